// The main window made as the program makes it, in front of fakes: the
// notification area keeps what it is sent, the endpoint mute records its
// values and fails on demand, the clock is the test's, the settings file
// lies in a folder of the test's own and reports are kept, not shown.
#pragma once

#include "app/Mardune.h"
#include "app/MarduneClock.h"
#include "app/MarduneSettingsFile.h"
#include "app/MarduneVolumeApi.h"
#include "lib/Application.h"
#include "lib/ComInitialization.h"
#include "lib/ShellNotify.h"

#include "../lib/ProfileKeys.h"
#include "../lib/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

inline TDateTime At(int Hour, int Min, int Sec, int MSec = 0) {
  // 17 March: a day unlike its month.
  return EncodeDate(2026, 3, 17) +
         EncodeTime(static_cast<std::uint16_t>(Hour), static_cast<std::uint16_t>(Min),
                    static_cast<std::uint16_t>(Sec), static_cast<std::uint16_t>(MSec));
}

class MainWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    FSavedNotify = ShellNotifyIcon();
    ShellNotifyIcon() = [this](DWORD Message, PNOTIFYICONDATAA Data) {
      if (Message == NIM_MODIFY && (Data->uFlags & NIF_INFO)) Balloons.push_back(Data->szInfo);
      return TRUE;
    };
    FSavedVolume = MasterVolumeApi();
    MasterVolumeApi().SetEndpointMute = [this](IAudioEndpointVolume&, BOOL Mute) {
      Mutes.push_back(Mute != FALSE);
      return MuteResult;
    };
    FSavedClock = MainWindowClock();
    MainWindowClock() = [this] { return Clock; };
    FSavedLocation = SettingsFileLocation();
    SettingsFileLocation() = [this] { return SettingsFile; };
    Application->SetReporter([this](const std::string& Text, const std::string& Caption) {
      Reports.push_back(Caption + ": " + Text);
    });
    // A title of this process's own: test processes run side by side, and
    // each would take the others for a running instance.
    Application->SetTitle("HushvaleTest" + std::to_string(GetCurrentProcessId()));
    Application->Initialize();
    InitTimerManager();
    SleepMode = false;
  }

  void TearDown() override {
    if (Form1) Application->DestroyMainForm();
    Form1 = nullptr;
    DoneTimerManager();
    Application->SetReporter(nullptr);
    SettingsFileLocation() = FSavedLocation;
    MainWindowClock() = FSavedClock;
    MasterVolumeApi() = FSavedVolume;
    ShellNotifyIcon() = FSavedNotify;
  }

  void WriteSetting(const char* Section, const char* Key, const char* Value) {
    WriteProfileKey(SettingsFile, Section, Key, Value);
  }
  std::string ReadSetting(const char* Section, const char* Key) {
    return ReadProfileKey(SettingsFile, Section, Key);
  }

  // Sets the two times in the settings file and starts the window at Time.
  void StartWith(const char* SoundOff, const char* SoundOn, TDateTime Time) {
    WriteSetting("Time", "SoundOff", SoundOff);
    WriteSetting("Time", "SoundOn", SoundOn);
    Clock = Time;
    Start();
  }

  void Start() {
    Application->CreateForm(Form1);
    FMonitorWatch = std::make_unique<TMonitorWatch>(Application->Handle());
  }

  // One tick of the one-second timer at Time.
  void TickAt(TDateTime Time) {
    Clock = Time;
    Form1->Timer1Timer(Form1->Timer1);
  }

  std::vector<long> MonitorCommands() const { return FMonitorWatch->Commands(); }

  // The monitor power commands that reach the application's window.
  class TMonitorWatch {
  public:
    explicit TMonitorWatch(HWND Window)
        : FWindow(Window),
          FPrevious(reinterpret_cast<WNDPROC>(
              SetWindowLongPtrA(Window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Watch)))) {
      Current() = this;
    }
    TMonitorWatch(const TMonitorWatch&) = delete;
    TMonitorWatch& operator=(const TMonitorWatch&) = delete;
    ~TMonitorWatch() {
      SetWindowLongPtrA(FWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FPrevious));
      Current() = nullptr;
    }
    const std::vector<long>& Commands() const { return FCommands; }

  private:
    static TMonitorWatch*& Current() {
      static TMonitorWatch* watch = nullptr;
      return watch;
    }
    static LRESULT CALLBACK Watch(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam) {
      TMonitorWatch* watch = Current();
      if (Msg == WM_SYSCOMMAND && (WParam & 0xFFF0) == SC_MONITORPOWER)
        watch->FCommands.push_back(static_cast<long>(LParam));
      return CallWindowProcA(watch->FPrevious, Window, Msg, WParam, LParam);
    }

    HWND FWindow;
    WNDPROC FPrevious;
    std::vector<long> FCommands;
  };

  TComInitialization Com;
  TTempFolder Folder;
  std::string SettingsFile = Folder.File("hushvale.ini");
  TDateTime Clock = At(12, 0, 0);
  HRESULT MuteResult = S_OK;
  std::vector<bool> Mutes;
  std::vector<std::string> Balloons;
  std::vector<std::string> Reports;

private:
  TShellNotifyIcon FSavedNotify;
  TMasterVolumeApi FSavedVolume;
  std::function<TDateTime()> FSavedClock;
  std::function<std::string()> FSavedLocation;
  std::unique_ptr<TMonitorWatch> FMonitorWatch;
};
