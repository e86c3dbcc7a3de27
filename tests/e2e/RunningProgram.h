// Hushvale started as a user starts it, seen from outside: a copy of the
// program in a folder of its own (so that its settings file is private), its
// process, and its windows found by their process and caption.
#pragma once

#include "../lib/FormTesting.h"
#include "../lib/TempFolder.h"
#include "lib/Handles.h"

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

// The program's copy in a scratch folder and its settings file beside it.
class TProgramCopy {
public:
  // The copy's file is Name with ".exe", its settings file Name with ".ini".
  explicit TProgramCopy(const std::string& Name = "hushvale");

  const std::string& Name() const { return FName; }
  std::string ExePath() const { return FFolder.Path() + "\\" + FName + ".exe"; }
  std::string SettingsPath() const { return FFolder.Path() + "\\" + FName + ".ini"; }

  void WriteSetting(const char* Section, const char* Key, const std::string& Value) const;
  // The value in the settings file, or "<missing>".
  std::string ReadSetting(const char* Section, const char* Key) const;

private:
  std::string FName;
  TTempFolder FFolder;
};

// Wine's sound drivers switched off for the program files of one name, in
// this Wine prefix, while the object lives: those programs find no sound
// device at all.
class TNoSoundDrivers {
public:
  explicit TNoSoundDrivers(const std::string& ExeName);
  TNoSoundDrivers(const TNoSoundDrivers&) = delete;
  TNoSoundDrivers& operator=(const TNoSoundDrivers&) = delete;
  ~TNoSoundDrivers();

private:
  std::string FKey;
};

class TRunningProgram {
public:
  static constexpr const char* MessageBoxClass = "#32770";
  static constexpr const char* MenuClass = "#32768";

  // Starts the program; the environment is the test's, with Extra added.
  explicit TRunningProgram(const TProgramCopy& Copy, const std::vector<std::string>& Extra = {});
  TRunningProgram(const TRunningProgram&) = delete;
  TRunningProgram& operator=(const TRunningProgram&) = delete;
  // Kills a program still running, so that no test leaves one behind.
  ~TRunningProgram();

  // True when the process ended within Timeout; its exit code in Code.
  bool WaitForExit(std::chrono::milliseconds Timeout, DWORD* Code = nullptr) const;
  void Kill();

  // The process's top-level window with this caption, of the class
  // ClassName or, with Other set, of any other class; nullptr when none.
  HWND TopLevelWindow(const std::string& Caption, const std::string& ClassName = "",
                      bool Other = true) const;
  // The application window ("Pellicot") and the main window ("Hushvale").
  HWND ApplicationWindow() const { return TopLevelWindow("Pellicot", MessageBoxClass); }
  HWND MainWindow() const { return TopLevelWindow("Hushvale"); }
  // A message box titled with the application title: an error report.
  HWND ReportBox() const { return TopLevelWindow("Pellicot", MessageBoxClass, false); }
  // The text of a message box.
  static std::string ReportText(HWND Box);
  // The popup menu the program shows; nullptr when none is open.
  HWND OpenMenu() const;
  // The hidden window that the notification-area icon belongs to: the one
  // the notification area knows an icon of.
  HWND TrayIconWindow() const;

private:
  TKernelHandle FProcess;
  DWORD FProcessId = 0;
};

// Waits until Condition holds, polling; false when Timeout passed first.
bool WaitUntil(const std::function<bool()>& Condition,
               std::chrono::milliseconds Timeout = std::chrono::seconds(20));

// Whether the notification area knows an icon of Window with this number.
bool NotificationAreaHasIcon(HWND Window, UINT Id);

// The child windows of Parent, in z-order (the order they were made).
std::vector<HWND> ChildWindows(HWND Parent);
// The child of Parent whose top-left corner sits at X, Y of the client area.
HWND ChildAt(HWND Parent, int X, int Y);
