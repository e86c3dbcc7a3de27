// The main window as its user meets it: nights one after another, the icon's
// menu, and the idle time kept in the settings file.
#include "MainWindowFixture.h"

#include "app/MarduneMonitor.h"
#include "lib/Application.h"
#include "lib/TrayIcon.h"

#include "../lib/MenuDriver.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

TEST_F(MainWindowTest, EverySoundOffSecondStartsTheAwayTimerThatTheSoundOnSecondStopped) {
  StartWith("22:00:00", "07:00:00", At(21, 59, 58, 200));
  const TDateTime nextDay = EncodeDate(2026, 3, 18);
  TickAt(At(22, 0, 0, 200));
  TickAt(nextDay + EncodeTime(6, 59, 59, 500));
  TickAt(nextDay + EncodeTime(7, 0, 0, 400));
  ASSERT_FALSE(Form1->acAwayTimer1->Active()) << "the Sound On second left the away timer on";

  TickAt(nextDay + EncodeTime(21, 59, 59, 600));
  TickAt(nextDay + EncodeTime(22, 0, 0, 300));

  EXPECT_TRUE(Form1->acAwayTimer1->Active()) << "the second night runs without the away timer";
  EXPECT_TRUE(SleepMode);
  EXPECT_EQ(Mutes, (std::vector<bool>{false, true, false, true}))
      << "unmuted at the start, then one night and the Sound Off of the next";
}

TEST_F(MainWindowTest, IdleTimeOfTheSettingsFileIsTheAwayTimersInterval) {
  // Neither the default of five minutes nor the minutes of the file.
  WriteSetting("Monitor", "AwayTimeClicks", "60000");
  WriteSetting("Monitor", "AwayTimeMinutes", "7");
  StartWith("22:00:00", "07:00:00", At(12, 0, 0));

  EXPECT_EQ(Form1->acAwayTimer1->SleepInterval(), 60000u);
  EXPECT_EQ(Form1->rmSpinEdit1->Value(), 7);
}

// An item of the icon's menu and all it does: every other effect stays away.
struct TIconMenuCase {
  const char* Name;
  TMenuItem* TForm1::*Item;
  std::vector<long> MonitorCommands;
  std::vector<bool> Mutes;
  bool ShowsTheWindow;
  bool EndsTheProgram;
};

std::ostream& operator<<(std::ostream& Out, const TIconMenuCase& Case) { return Out << Case.Name; }

class IconMenuTest : public MainWindowTest, public ::testing::WithParamInterface<TIconMenuCase> {};

TEST_P(IconMenuTest, ChosenItemDoesItsOwnCommandAlone) {
  // The application's end cannot be taken back within a process.
  if (Application->Terminated()) GTEST_SKIP() << "an earlier test of this process ended it";
  const TIconMenuCase& c = GetParam();
  StartWith("22:00:00", "07:00:00", At(12, 0, 0));
  Mutes.clear();
  ASSERT_FALSE(IsWindowVisible(Form1->Handle()));
  const HWND iconWindow = Form1->acTrayIcon1->Handle();
  const HMENU menu = Form1->PopupMenu1->Handle();
  const UINT command = (Form1->*c.Item)->Command();

  // The notification area tells the icon's window of the right click; the
  // menu gives back the item chosen from the keyboard while it is open.
  WhenMenuOpens([&] { ChooseItem(iconWindow, menu, command); });
  SendMessageA(iconWindow, TacTrayIcon::CallbackMessage, 1, WM_RBUTTONUP);

  EXPECT_EQ(MonitorCommands(), c.MonitorCommands);
  EXPECT_EQ(Mutes, c.Mutes);
  EXPECT_EQ(IsWindowVisible(Form1->Handle()) != FALSE, c.ShowsTheWindow);
  EXPECT_EQ(Application->Terminated(), c.EndsTheProgram);
  EXPECT_TRUE(Reports.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Items, IconMenuTest,
    ::testing::Values(
        TIconMenuCase{"TurnMonitorOff", &TForm1::urnMonitorOff2, {MonitorOff}, {}, false, false},
        TIconMenuCase{"SoundOn", &TForm1::SoundON1, {}, {false}, false, false},
        TIconMenuCase{"SoundOff", &TForm1::SoundOFF1, {}, {true}, false, false},
        TIconMenuCase{"RestoreMainForm", &TForm1::RestoreMainForm1, {}, {}, true, false},
        TIconMenuCase{"Exit", &TForm1::Exit1, {}, {}, false, true}),
    [](const ::testing::TestParamInfo<TIconMenuCase>& Info) { return Info.param.Name; });

}  // namespace
