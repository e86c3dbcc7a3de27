// Hushvale as a user meets it: started from its file, hidden in the
// notification area, restored from its icon, ended from its window, started
// twice. Everything is seen from this separate process.
#include "RunningProgram.h"

#include "lib/TrayIcon.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <set>
#include <string>
#include <utility>

namespace {

using namespace std::chrono_literals;

// Seconds of the day of a time text such as "9:05:07 PM", "21:05:07" or
// "AM 9:05:07"; -1 when it is none.
int SecondsOfDay(std::string Text) {
  bool pm = false, marker = false;
  for (const char* name : {"AM", "PM"}) {
    const std::size_t at = Text.find(name);
    if (at == std::string::npos) continue;
    marker = true;
    pm = name[0] == 'P';
    Text.erase(at, 2);
  }
  int hours = 0, minutes = 0, seconds = 0;
  if (std::sscanf(Text.c_str(), " %d:%d:%d", &hours, &minutes, &seconds) != 3) return -1;
  if (marker) hours = hours % 12 + (pm ? 12 : 0);
  return (hours * 60 + minutes) * 60 + seconds;
}

std::string TimeText(int SecondsOfDay) {
  char text[16];
  SecondsOfDay %= 86400;
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", SecondsOfDay / 3600, SecondsOfDay / 60 % 60,
                SecondsOfDay % 60);
  return text;
}

int NowSecondsOfDay() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return (now.wHour * 60 + now.wMinute) * 60 + now.wSecond;
}

// The time text under the clock.
HWND TimeLabel(const TRunningProgram& Program) { return ChildAt(Program.MainWindow(), 64, 176); }

// Waits for the program to have made its windows, put its icon into the
// notification area and run its start-up: the time text under the clock
// shows a time from the first tick on, and ticks come only once the creation
// handler has returned.
void WaitUntilStarted(const TRunningProgram& Program) {
  ASSERT_TRUE(WaitUntil([&] {
    return Program.ApplicationWindow() && Program.MainWindow() && Program.TrayIconWindow() &&
           WindowText(TimeLabel(Program)).find(':') != std::string::npos;
  })) << "the program did not come up with its windows, its icon and its first tick";
}

// A double click on the icon, as the notification area reports it.
void DoubleClickIcon(const TRunningProgram& Program) {
  PostMessageA(Program.TrayIconWindow(), TacTrayIcon::CallbackMessage, 1, WM_LBUTTONDBLCLK);
}

// Set times far from now: the start unmutes, and no edge comes during a test.
void WriteTimesFarFromNow(const TProgramCopy& Copy) {
  const int now = NowSecondsOfDay();
  Copy.WriteSetting("Time", "SoundOff", TimeText(now + 3 * 3600));
  Copy.WriteSetting("Time", "SoundOn", TimeText(now + 5 * 3600));
}

// A copy of the program under a name of its own, for which Wine has no sound
// drivers: it finds no sound device, and its mute at start fails.
struct TCopyWithoutSound {
  TCopyWithoutSound() { WriteTimesFarFromNow(Copy); }

  TProgramCopy Copy{"hushvale-without-sound"};
  TNoSoundDrivers NoSound{Copy.Name() + ".exe"};
};

// Waits while Report stays up, for long enough that a user would read it;
// false when it closed by itself before.
bool StaysUp(HWND Report) {
  return !WaitUntil([&] { return !IsWindow(Report); }, 3s);
}

// The program's report box, once it is up and its text holds Expected;
// nullptr, with the failure told, when none comes.
HWND ReportHolding(const TRunningProgram& Program, const std::string& Expected) {
  HWND report = nullptr;
  if (!WaitUntil([&] { return (report = Program.ReportBox()) != nullptr; })) {
    ADD_FAILURE() << "no report came";
    return nullptr;
  }
  const std::string text = TRunningProgram::ReportText(report);
  EXPECT_NE(text.find(Expected), std::string::npos) << text;
  return report;
}

// Report stays up while Program runs on, and OK then ends Program within
// ExitWait, with exit code 0.
void ExpectReportStaysUntilOkThenTheProgramEnds(const TRunningProgram& Program, HWND Report,
                                                std::chrono::milliseconds ExitWait) {
  ASSERT_TRUE(StaysUp(Report)) << "the report closed before the user could read it";
  EXPECT_FALSE(Program.WaitForExit(0ms)) << "the program ended with its report up";
  PostMessageA(Report, WM_COMMAND, IDOK, 0);
  DWORD code = 1;
  ASSERT_TRUE(Program.WaitForExit(ExitWait, &code)) << "the program kept running after OK";
  EXPECT_EQ(code, 0u);
}

class HushvaleTest : public ::testing::Test {
protected:
  void SetUp() override { WriteTimesFarFromNow(Copy); }

  TProgramCopy Copy;
};

TEST_F(HushvaleTest, StartsHiddenWithItsIconAndShowsItsWindowFromTheIcon) {
  TRunningProgram program(Copy);
  WaitUntilStarted(program);
  const HWND window = program.MainWindow();
  EXPECT_FALSE(IsWindowVisible(window));

  DoubleClickIcon(program);
  ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(window) != FALSE; }));

  const LONG style = GetWindowLongA(window, GWL_STYLE);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_TRUE(style & WS_THICKFRAME);
  RECT bounds;
  GetWindowRect(window, &bounds);
  EXPECT_EQ(bounds.right - bounds.left, 223);
  EXPECT_EQ(bounds.bottom - bounds.top, 488);

  std::set<std::string> texts;
  for (HWND child : ChildWindows(window)) texts.insert(WindowText(child));
  for (const char* text : {"Sound &Off", "&Sound On", "Sleep After (minutes)", "&Save Settings",
                           "Monitor OFF When Idle"})
    EXPECT_EQ(texts.count(text), 1u) << text;

  const HWND saveButton = ChildAt(window, 64, 400);
  ASSERT_NE(saveButton, nullptr);
  EXPECT_FALSE(IsWindowEnabled(saveButton)) << "Save Settings after the start";
  const HWND monitorOff = ChildAt(window, 24, 304);
  ASSERT_NE(monitorOff, nullptr);
  EXPECT_EQ(SendMessageA(monitorOff, BM_GETCHECK, 0, 0), BST_CHECKED);
  const HWND status = ChildAt(window, 24, 200);
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(WindowText(status), "");
  const HWND timeText = TimeLabel(program);
  ASSERT_NE(timeText, nullptr);
  EXPECT_TRUE(WaitUntil(
      [&] { return std::abs(SecondsOfDay(WindowText(timeText)) - NowSecondsOfDay()) <= 2; }, 5s))
      << WindowText(timeText);
}

TEST_F(HushvaleTest, ClosingTheWindowEndsTheProgramAndWritesTheSettings) {
  const std::string soundOff = Copy.ReadSetting("Time", "SoundOff");
  const std::string soundOn = Copy.ReadSetting("Time", "SoundOn");
  Copy.WriteSetting("Monitor", "MonitorOff", "0");
  Copy.WriteSetting("Monitor", "AwayTimeClicks", "120000");
  Copy.WriteSetting("Monitor", "AwayTimeMinutes", "7");
  TRunningProgram program(Copy);
  WaitUntilStarted(program);
  DeleteFileA(Copy.SettingsPath().c_str());

  PostMessageA(program.MainWindow(), WM_CLOSE, 0, 0);
  DWORD code = 1;
  ASSERT_TRUE(program.WaitForExit(10s, &code));
  EXPECT_EQ(code, 0u);
  EXPECT_EQ(SecondsOfDay(Copy.ReadSetting("Time", "SoundOff")), SecondsOfDay(soundOff));
  EXPECT_EQ(SecondsOfDay(Copy.ReadSetting("Time", "SoundOn")), SecondsOfDay(soundOn));
  EXPECT_EQ(Copy.ReadSetting("Monitor", "MonitorOff"), "0");
  // The idle time in the file follows the minutes shown, not the idle time loaded.
  EXPECT_EQ(Copy.ReadSetting("Monitor", "AwayTimeClicks"), "420000");
  EXPECT_EQ(Copy.ReadSetting("Monitor", "AwayTimeMinutes"), "7");
}

TEST_F(HushvaleTest, SecondStartBringsTheFirstForwardWritesTheSettingsAndEnds) {
  TRunningProgram first(Copy);
  WaitUntilStarted(first);
  ASSERT_FALSE(IsWindowVisible(first.MainWindow()));
  DeleteFileA(Copy.SettingsPath().c_str());

  TRunningProgram second(Copy);
  DWORD code = 1;
  ASSERT_TRUE(second.WaitForExit(15s, &code)) << "the second instance kept running";
  EXPECT_EQ(code, 0u);
  EXPECT_NE(Copy.ReadSetting("Monitor", "AwayTimeMinutes"), "<missing>")
      << "the second instance wrote no settings";
  EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(first.MainWindow()) != FALSE; }, 5s))
      << "the first instance was not brought forward";
  EXPECT_FALSE(first.WaitForExit(0ms));
}

TEST_F(HushvaleTest, StartAfterTheFirstWasKilledRunsNormally) {
  {
    TRunningProgram crashed(Copy);
    WaitUntilStarted(crashed);
    crashed.Kill();
  }
  TRunningProgram program(Copy);
  WaitUntilStarted(program);
  EXPECT_FALSE(program.WaitForExit(2s)) << "the program took the dead instance for a running one";
}

TEST(HushvaleWithoutSoundTest, MixerFailureAtStartIsReportedOnceAndTheProgramGoesOn) {
  const TCopyWithoutSound withoutSound;
  TRunningProgram program(withoutSound.Copy);
  const HWND report = ReportHolding(program, "SetMasterMuteValue failure");
  ASSERT_NE(report, nullptr) << "no report of the failed mute";
  PostMessageA(report, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(report); })) << "the report stayed after OK";

  WaitUntilStarted(program);
  EXPECT_FALSE(WaitUntil([&] { return program.ReportBox() != nullptr; }, 2s)) << "a second report";
  DoubleClickIcon(program);
  EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(program.MainWindow()) != FALSE; }));
}

// The status line through a night of a few seconds: the Sound Off second,
// idleness, input, idleness again and the Sound On second.
TEST_F(HushvaleTest, StatusLineFollowsTheScheduleAndTheUsersInput) {
  const auto started = std::chrono::steady_clock::now();
  const int start = NowSecondsOfDay();
  Copy.WriteSetting("Time", "SoundOff", TimeText(start + 5));
  Copy.WriteSetting("Time", "SoundOn", TimeText(start + 14));
  Copy.WriteSetting("Monitor", "AwayTimeClicks", "1500");
  SetCursorPos(300, 300);
  TRunningProgram program(Copy);
  WaitUntilStarted(program);
  const HWND status = ChildAt(program.MainWindow(), 24, 200);
  ASSERT_NE(status, nullptr);
  const auto statusIs = [&](const char* Text) {
    return WaitUntil([&] { return WindowText(status) == Text; }, 15s);
  };

  ASSERT_TRUE(statusIs("SLEEP MODE")) << WindowText(status);
  SetCursorPos(340, 320);
  ASSERT_TRUE(statusIs("")) << "input did not wake the program: " << WindowText(status);
  ASSERT_TRUE(statusIs("Sleeping")) << WindowText(status);
  ASSERT_TRUE(statusIs("DAY MODE")) << WindowText(status);
  // The Sound On second begins at least 13 s after the second the test began in.
  EXPECT_GE(std::chrono::steady_clock::now() - started, 12500ms) << "day mode came early";

  PostMessageA(program.MainWindow(), WM_CLOSE, 0, 0);
  ASSERT_TRUE(program.WaitForExit(10s));
  EXPECT_EQ(SecondsOfDay(Copy.ReadSetting("Time", "SoundOff")), (start + 5) % 86400);
  EXPECT_EQ(SecondsOfDay(Copy.ReadSetting("Time", "SoundOn")), (start + 14) % 86400);
}

TEST_F(HushvaleTest, SecondStartsReportStaysUntilOkThenItEndsAndTheFirstGoesOn) {
  TRunningProgram first(Copy);
  WaitUntilStarted(first);
  ASSERT_FALSE(IsWindowVisible(first.MainWindow()));
  // The same program from another copy: its mute at start fails while it
  // ends as the second instance.
  const TCopyWithoutSound withoutSound;
  TRunningProgram second(withoutSound.Copy);
  const HWND report = ReportHolding(second, "SetMasterMuteValue failure");
  ASSERT_NE(report, nullptr) << "no report of the failed mute";
  ExpectReportStaysUntilOkThenTheProgramEnds(second, report, 15s);
  if (HasFatalFailure()) return;
  EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(first.MainWindow()) != FALSE; }, 5s))
      << "the first instance was not brought forward";
  EXPECT_FALSE(first.WaitForExit(0ms));
}

// A folder where the settings file was: the program can no longer write it.
class TFolderInPlaceOf {
public:
  explicit TFolderInPlaceOf(std::string File) : FPath(std::move(File)) {
    DeleteFileA(FPath.c_str());
    CreateDirectoryA(FPath.c_str(), nullptr);
  }
  TFolderInPlaceOf(const TFolderInPlaceOf&) = delete;
  TFolderInPlaceOf& operator=(const TFolderInPlaceOf&) = delete;
  ~TFolderInPlaceOf() { RemoveDirectoryA(FPath.c_str()); }

  bool Made() const {
    const DWORD attributes = GetFileAttributesA(FPath.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
  }

private:
  std::string FPath;
};

void CloseTheWindow(const TRunningProgram& Program) {
  PostMessageA(Program.MainWindow(), WM_CLOSE, 0, 0);
}

void ChooseExitFromTheIconsMenu(const TRunningProgram& Program) {
  PostMessageA(Program.TrayIconWindow(), TacTrayIcon::CallbackMessage, 1, WM_RBUTTONUP);
  HWND menu = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (menu = Program.OpenMenu()) != nullptr; }))
      << "the icon's menu did not open";
  // The access key of "E&xit".
  PostMessageA(menu, WM_CHAR, 'x', 1);
}

struct TEndCase {
  const char* Name;
  void (*End)(const TRunningProgram& Program);
};

std::ostream& operator<<(std::ostream& Out, const TEndCase& Case) { return Out << Case.Name; }

class UnwritableSettingsTest : public HushvaleTest,
                               public ::testing::WithParamInterface<TEndCase> {};

TEST_P(UnwritableSettingsTest, ReportOfTheFailedSaveStaysUntilOkThenTheProgramEnds) {
  TRunningProgram program(Copy);
  WaitUntilStarted(program);
  TFolderInPlaceOf folder(Copy.SettingsPath());
  ASSERT_TRUE(folder.Made());

  GetParam().End(program);
  const HWND report = ReportHolding(program, "Unable to write to " + Copy.SettingsPath());
  ASSERT_NE(report, nullptr) << "no report of the failed save";
  ExpectReportStaysUntilOkThenTheProgramEnds(program, report, 10s);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, UnwritableSettingsTest,
    ::testing::Values(TEndCase{"WindowClosed", CloseTheWindow},
                      TEndCase{"ExitFromTheIconsMenu", ChooseExitFromTheIconsMenu}),
    [](const ::testing::TestParamInfo<TEndCase>& Info) { return std::string(Info.param.Name); });

}  // namespace
