/*
 * Tests the main form against the fakes of its fixture: what it decides at the start, what a tick
 * of its one-second timer does, and what its commands and away handlers do. No test waits for time
 * to pass; it sets the clock and calls the timer's handler itself, so a whole night takes a few
 * calls. Results are read from the recorded mutes, balloons, monitor commands and reports, and
 * from the form's controls. ScheduleTest and CommandTest start the form in the day and then empty
 * the mutes and balloons, so that their checks see what the test itself caused.
 */
#include "MainWindowFixture.h"

#include "app/MarduneMonitor.h"
#include "lib/Application.h"
#include "lib/SysUtils.h"
#include "lib/TimeText.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Matched against the end of a balloon, so the text in front is not checked. The sound commands
// set the same words without the leading space.
const char* const MutedNotice = " Hushvale has turned the sound OFF";
const char* const UnmutedNotice = " Hushvale has turned the sound ON";

bool EndsWith(const std::string& Text, const std::string& End) {
  // The size is tested first: for a text shorter than End the subtraction would wrap, and compare
  // would throw.
  return Text.size() >= End.size() && Text.compare(Text.size() - End.size(), End.size(), End) == 0;
}

struct TStartCase {
  const char* Name;
  const char* SoundOff;
  const char* SoundOn;
  TDateTime Time;
  // The whole expected sequence of calls; an empty one says that the start must leave the sound
  // alone.
  std::vector<bool> Mutes;
  const char* Notice;  // nullptr: no balloon
  bool SleepMode;
};

// Lets GoogleTest print a failing case by its name instead of as raw bytes.
std::ostream& operator<<(std::ostream& Out, const TStartCase& Case) { return Out << Case.Name; }

class StartTest : public MainWindowTest, public ::testing::WithParamInterface<TStartCase> {};

TEST_P(StartTest, DecidesFromTheSetTimesAndLeavesTheAwayTimerRunning) {
  const TStartCase& c = GetParam();
  StartWith(c.SoundOff, c.SoundOn, c.Time);

  EXPECT_EQ(Mutes, c.Mutes);
  if (c.Notice) {
    ASSERT_EQ(Balloons.size(), 1u);
    EXPECT_TRUE(EndsWith(Balloons[0], c.Notice)) << Balloons[0];
  } else {
    EXPECT_TRUE(Balloons.empty());
  }
  EXPECT_EQ(SleepMode, c.SleepMode);
  EXPECT_TRUE(Form1->acAwayTimer1->Active());
  // Empty even where the start enters sleep mode; the words SLEEP MODE are expected from a tick
  // that passes the Sound Off time.
  EXPECT_EQ(Form1->Label4->Caption(), "");
  // Loading the times enables the button, so a start that succeeds has to disable it again
  // afterwards.
  EXPECT_FALSE(Form1->Button1->Enabled());
  EXPECT_TRUE(MonitorCommands().empty());
  EXPECT_FALSE(GetWindowLongA(Form1->Handle(), GWL_STYLE) & WS_MAXIMIZEBOX);
  EXPECT_FALSE(IsWindowVisible(Form1->Handle())) << "the window shows before it is restored";
  EXPECT_TRUE(Reports.empty());
}

// The cases pin the edges of the muted span. With 22:00 to 07:00 the span crosses midnight, and
// with 01:00 to 06:00 it lies within one day. A start at exactly 22:00:00.000 still counts as day,
// one a millisecond later as night, and 05:59:59.999 is still inside a night that ends at 06:00.
// Equal times leave no span, so nothing is decided.
INSTANTIATE_TEST_SUITE_P(
    Starts, StartTest,
    ::testing::Values(
        TStartCase{
            "InsideTheNight", "22:00:00", "07:00:00", At(2, 0, 0), {true}, MutedNotice, true},
        TStartCase{"InTheDay", "22:00:00", "07:00:00", At(12, 0, 0), {false}, UnmutedNotice, false},
        TStartCase{"AtTheSoundOffSecond",
                   "22:00:00",
                   "07:00:00",
                   At(22, 0, 0),
                   {false},
                   UnmutedNotice,
                   false},
        TStartCase{"JustAfterTheSoundOffSecond",
                   "22:00:00",
                   "07:00:00",
                   At(22, 0, 0, 1),
                   {true},
                   MutedNotice,
                   true},
        TStartCase{"InsideANightWithinTheDay",
                   "01:00:00",
                   "06:00:00",
                   At(5, 59, 59, 999),
                   {true},
                   MutedNotice,
                   true},
        TStartCase{"EqualTimes", "08:15:00", "08:15:00", At(8, 15, 0), {}, nullptr, false}),
    [](const ::testing::TestParamInfo<TStartCase>& Info) { return Info.param.Name; });

TEST_F(MainWindowTest, MixerFailureAtStartIsReportedAndTheWindowIsCompleted) {
  MuteResult = E_FAIL;
  StartWith("22:00:00", "07:00:00", At(2, 0, 0));

  ASSERT_EQ(Reports.size(), 1u);
  // A search that may begin no later than position 0 can match only at the start, so this is a
  // prefix test. The fixture's reporter puts the caption in front of the text.
  EXPECT_EQ(Reports[0].rfind(Application->Title() + ": SetMasterMuteValue failure", 0), 0u)
      << Reports[0];
  // The failed mute ends the decision: no balloon appears, and SleepMode stays false although
  // 02:00 lies in the night.
  EXPECT_TRUE(Balloons.empty());
  EXPECT_FALSE(SleepMode);
  // Loading the times enabled Save Settings, and the failure left it so.
  EXPECT_TRUE(Form1->Button1->Enabled());
  EXPECT_NE(Form1->acTrayIcon1, nullptr);
}

TEST_F(MainWindowTest, WithoutASettingsFileTheDefaultsLoad) {
  Clock = At(9, 41, 26, 300);
  Start();
  // The clock's 300 milliseconds are dropped: both editors must hold the whole second 9:41:26.
  EXPECT_DOUBLE_EQ(Form1->rmTimeSpinEdit1->Value(), EncodeTime(9, 41, 26, 0));
  EXPECT_DOUBLE_EQ(Form1->rmTimeSpinEdit2->Value(), EncodeTime(9, 41, 26, 0));
  EXPECT_TRUE(Form1->CheckBox1->Checked());
  // The same time in two units: 5 minutes in the editor are 5 times 60000 milliseconds in the
  // timer.
  EXPECT_EQ(Form1->acAwayTimer1->SleepInterval(), 300000u);
  EXPECT_EQ(Form1->rmSpinEdit1->Value(), 5);
  EXPECT_TRUE(Mutes.empty()) << "equal times read from the clock made a decision";
}

TEST_F(MainWindowTest, EndingWritesWhatTheControlsHold) {
  StartWith("22:00:00", "07:00:00", At(12, 0, 0));
  Form1->rmTimeSpinEdit1->SetValue(EncodeTime(23, 4, 5, 0));
  Form1->CheckBox1->SetChecked(false);
  Form1->rmSpinEdit1->SetValue(2);
  // Destroying the form is what writes the settings, so the file can be read only after this.
  Application->DestroyMainForm();
  Form1 = nullptr;

  EXPECT_EQ(ReadSetting("Monitor", "MonitorOff"), "0");
  // The interval is stored twice, as 2 minutes and as 2 times 60000 milliseconds.
  EXPECT_EQ(ReadSetting("Monitor", "AwayTimeClicks"), "120000");
  EXPECT_EQ(ReadSetting("Monitor", "AwayTimeMinutes"), "2");
  // The text of the time is not compared; it must be there and differ from the one written before
  // the start.
  EXPECT_NE(ReadSetting("Time", "SoundOff"), "22:00:00");
  EXPECT_NE(ReadSetting("Time", "SoundOff"), "<missing>");
}

// Covers a clock that passes Sound Off during the start. The start reads 21:59:59.999, decides for
// day and unmutes; later readings already give 22:00:00.001. If the form let its schedule begin at
// such a later reading, Sound Off would lie behind it and the tick at 22:00:00.500 would not mute.
TEST_F(MainWindowTest, StartDecidesAtTheMomentTheScheduleBegins) {
  WriteSetting("Time", "SoundOff", "22:00:00");
  WriteSetting("Time", "SoundOn", "07:00:00");
  // The clock passes the Sound Off second right after the start-up's own
  // reading of it, the first once the editors hold the loaded times.
  auto readsSinceLoaded = std::make_shared<int>(0);
  // The count rises only once the times are loaded, since the test of loaded comes first. It is
  // shared, so that copies of this function continue one count.
  MainWindowClock() = [this, readsSinceLoaded] {
    // The null test covers a reading made before Form1 is set.
    const bool loaded = Form1 && Form1->rmTimeSpinEdit1->Value() == EncodeTime(22, 0, 0, 0);
    if (!loaded || (*readsSinceLoaded)++ == 0) return At(21, 59, 59, 999);
    return Clock;
  };
  Clock = At(22, 0, 0, 1);
  Start();
  TickAt(At(22, 0, 0, 500));

  EXPECT_EQ(Mutes, (std::vector<bool>{false, true}))
      << "unmuted at the start, then muted once by the tick";
}

// The schedule from a start in the day, through a night: the Sound Off
// second, the Sound On second.
class ScheduleTest : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // Starts 1.8 seconds before Sound Off, so that the tests reach it with a tick or two.
    StartWith("22:00:00", "07:00:00", At(21, 59, 58, 200));
    Mutes.clear();
    Balloons.clear();
  }
};

TEST_F(ScheduleTest, SoundOffSecondMutesAndEntersSleepMode) {
  TickAt(At(21, 59, 59, 200));
  EXPECT_TRUE(Mutes.empty());
  TickAt(At(22, 0, 0, 210));

  EXPECT_EQ(Mutes, std::vector<bool>{true});
  ASSERT_EQ(Balloons.size(), 1u);
  EXPECT_TRUE(EndsWith(Balloons[0], MutedNotice)) << Balloons[0];
  EXPECT_TRUE(Form1->acAwayTimer1->Active());
  EXPECT_TRUE(SleepMode);
  EXPECT_EQ(Form1->Label4->Caption(), "SLEEP MODE");
  EXPECT_TRUE(MonitorCommands().empty());

  // Still within the second 22:00:00, so the form must act once on passing the set time, not on
  // each reading that matches it.
  TickAt(At(22, 0, 0, 900));
  EXPECT_EQ(Mutes.size(), 1u) << "a second tick in the same second muted again";
}

TEST_F(ScheduleTest, SoundOffSecondWithoutATickInItStillMutes) {
  // The two ticks step from 21:59:59.999 to 22:00:01.010, over the whole Sound Off second. A
  // comparison for equality would miss it; the form has to notice that the set time lies between
  // two readings.
  TickAt(At(21, 59, 59, 999));
  TickAt(At(22, 0, 1, 10));
  EXPECT_EQ(Mutes, std::vector<bool>{true});
  EXPECT_EQ(Form1->Label4->Caption(), "SLEEP MODE");
}

TEST_F(ScheduleTest, SoundOnSecondUnmutesAndReturnsToDayMode) {
  TickAt(At(22, 0, 0, 300));
  // Makes sure that the timer runs beforehand, so that finding it inactive below is the work of
  // the Sound On tick.
  Form1->acAwayTimer1->SetActive(true);
  Mutes.clear();
  Balloons.clear();
  // The date moves on to the 18th because the night crosses midnight: 07:00 on the 17th would lie
  // before the last tick.
  TickAt(EncodeDate(2026, 3, 18) + EncodeTime(6, 59, 59, 500));
  TickAt(EncodeDate(2026, 3, 18) + EncodeTime(7, 0, 0, 400));

  EXPECT_EQ(Mutes, std::vector<bool>{false});
  ASSERT_EQ(Balloons.size(), 1u);
  EXPECT_TRUE(EndsWith(Balloons[0], UnmutedNotice)) << Balloons[0];
  EXPECT_FALSE(SleepMode);
  EXPECT_EQ(MonitorCommands(), std::vector<long>{MonitorOn});
  EXPECT_FALSE(Form1->acAwayTimer1->Active());
  EXPECT_EQ(Form1->Label4->Caption(), "DAY MODE");
}

TEST_F(ScheduleTest, FailedMuteLeavesTheModeAsItWas) {
  // The label and the timer are given values that a successful mute would change, to SLEEP MODE
  // and to active. Finding them untouched shows that the failure came before either change.
  Form1->Label4->SetCaption("Sleeping");
  Form1->acAwayTimer1->SetActive(false);
  MuteResult = E_FAIL;
  Clock = At(22, 0, 0, 100);
  // Here the failure leaves the handler as an exception, whereas a failure at the start is
  // reported and the form is completed.
  EXPECT_THROW(Form1->Timer1Timer(Form1->Timer1), Exception);

  EXPECT_TRUE(Balloons.empty());
  EXPECT_FALSE(SleepMode);
  EXPECT_FALSE(Form1->acAwayTimer1->Active());
  EXPECT_EQ(Form1->Label4->Caption(), "Sleeping");
}

TEST_F(ScheduleTest, EveryTickShowsTheCurrentTime) {
  TickAt(At(21, 59, 59, 700));
  // Within a millisecond: the time of day comes from a date and time.
  EXPECT_NEAR(Form1->rmClock1->Time(), EncodeTime(21, 59, 59, 700), 1.0 / MSecsPerDay);
  EXPECT_EQ(Form1->Label1->Caption(), TimeToStr(EncodeTime(21, 59, 59, 700)));
}

TEST_F(ScheduleTest, ChangedSetTimeActsFromTheNextTick) {
  // The new time lies ahead of the start at 21:59:58.200, so the tick at 21:59:59.400 passes it.
  // The old time of 22:00:00 would not have been reached.
  Form1->rmTimeSpinEdit1->SetValue(EncodeTime(21, 59, 59, 0));
  TickAt(At(21, 59, 59, 400));
  EXPECT_EQ(Mutes, std::vector<bool>{true});
}

// The commands: each pair of twins shares one body.
class CommandTest : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    StartWith("22:00:00", "07:00:00", At(12, 0, 0));
    Mutes.clear();
    Balloons.clear();
    // A start at noon leaves the label empty; with a text in it, a command that wrongly touched
    // the label would show.
    Form1->Label4->SetCaption("DAY MODE");
  }
};

TEST_F(CommandTest, SoundCommandsSetTheBalloonTextWithoutChangingTheMode) {
  using THandler = void (TForm1::*)(TObject*);
  // Going through member pointers lets the four handlers share one set of checks, with the text as
  // trace to tell ON from OFF.
  const struct {
    THandler Handler;
    bool Mute;
    const char* Text;
  } cases[] = {
      {&TForm1::SoundOFF1Click, true, "Hushvale has turned the sound OFF"},
      {&TForm1::SoundOFF2Click, true, "Hushvale has turned the sound OFF"},
      {&TForm1::SoundON1Click, false, "Hushvale has turned the sound ON"},
      {&TForm1::SoundON2Click, false, "Hushvale has turned the sound ON"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    Mutes.clear();
    // Twins set the same text, so without this the second of a pair could pass on what the first
    // had left.
    Form1->acTrayIcon1->Win2kInfoBalloon().SetText("before");
    (Form1->*c.Handler)(nullptr);
    EXPECT_EQ(Mutes, std::vector<bool>{c.Mute});
    EXPECT_EQ(Form1->acTrayIcon1->Win2kInfoBalloon().Text(), c.Text);
    EXPECT_TRUE(Balloons.empty()) << "the balloon was shown";
    EXPECT_FALSE(SleepMode);
    EXPECT_EQ(Form1->Label4->Caption(), "DAY MODE");
  }
}

TEST_F(CommandTest, FailedSoundCommandLeavesTheBalloonText) {
  MuteResult = E_FAIL;
  Form1->acTrayIcon1->Win2kInfoBalloon().SetText("before");
  // The mute has to come before the new text; in the other order the balloon would tell of a
  // change that failed.
  EXPECT_THROW(Form1->SoundOFF1Click(nullptr), Exception);
  EXPECT_EQ(Form1->acTrayIcon1->Win2kInfoBalloon().Text(), "before");
}

TEST_F(CommandTest, MonitorCommandsSendTheirValues) {
  Form1->urnMonitorOff1Click(nullptr);
  Form1->urnMonitorOff2Click(nullptr);
  Form1->urnMonitorOn1Click(nullptr);
  EXPECT_EQ(MonitorCommands(), (std::vector<long>{MonitorOff, MonitorOff, MonitorOn}));
}

TEST_F(CommandTest, SleepTurnsTheMonitorOffOnlyInSleepMode) {
  // SleepMode is still false after a start at noon: the status changes all the same, and only the
  // monitor command depends on the mode.
  Form1->acAwayTimer1Sleep(Form1->acAwayTimer1);
  EXPECT_EQ(Form1->Label4->Caption(), "Sleeping");
  EXPECT_TRUE(MonitorCommands().empty());

  SleepMode = true;
  Form1->acAwayTimer1Sleep(Form1->acAwayTimer1);
  EXPECT_EQ(MonitorCommands(), std::vector<long>{MonitorOff});
}

TEST_F(CommandTest, AwakeEmptiesTheStatusAndTurnsTheMonitorOnInEitherMode) {
  Form1->acAwayTimer1Awake(Form1->acAwayTimer1);
  EXPECT_EQ(Form1->Label4->Caption(), "");
  SleepMode = true;
  Form1->Label4->SetCaption("SLEEP MODE");
  Form1->acAwayTimer1Awake(Form1->acAwayTimer1);
  EXPECT_EQ(Form1->Label4->Caption(), "");
  // Both calls add to one record, the first made in day mode and the second in sleep mode.
  EXPECT_EQ(MonitorCommands(), (std::vector<long>{MonitorOn, MonitorOn}));
}

TEST_F(CommandTest, ChangedTimeEnablesSaveSettingsWhichSavesAndStaysEnabled) {
  Form1->rmTimeSpinEdit2->SetValue(EncodeTime(6, 30, 0, 0));
  EXPECT_TRUE(Form1->Button1->Enabled());
  // Nine differs from the default of five, so the file and the running timer can be told apart:
  // the file gets 9 while the interval stays at 5 times 60000.
  Form1->rmSpinEdit1->SetValue(9);
  Form1->Button1Click(Form1->Button1);
  EXPECT_EQ(ReadSetting("Monitor", "AwayTimeMinutes"), "9");
  EXPECT_TRUE(Form1->Button1->Enabled());
  EXPECT_EQ(Form1->acAwayTimer1->SleepInterval(), 300000u) << "saving changed the running timer";
}

TEST_F(CommandTest, ExitCommandsEndTheProgram) {
  Form1->Exit1Click(nullptr);
  EXPECT_TRUE(Application->Terminated());
}

TEST_F(CommandTest, SoundPropertiesStartsTheControlPanelFromTheSystemFolder) {
  std::vector<std::string> started;
  int show = -1;
  const TProgramStarter saved = ProgramStarter();
  ProgramStarter() = [&](const std::string& Program, const std::string& CommandLine, int Show) {
    started = {Program, CommandLine};
    show = Show;
  };
  Form1->SoundProperties1Click(nullptr);
  // Put back before the checks: a failed ASSERT leaves the test at once, and the replacement
  // refers to this test's local variables.
  ProgramStarter() = saved;

  char system[MAX_PATH];
  GetSystemDirectoryA(system, MAX_PATH);
  const std::string program = std::string(system) + "\\rundll32.exe";
  ASSERT_EQ(started.size(), 2u);
  EXPECT_EQ(started[0], program);
  // The command line repeats the program as its first argument; the quotes keep a path with spaces
  // in one piece.
  EXPECT_EQ(started[1], "\"" + program + "\" shell32.dll,Control_RunDLL mmsys.cpl,,2");
  EXPECT_EQ(show, SW_SHOWNORMAL);
}

TEST_F(CommandTest, MenuCommandsReachTheirHandlers) {
  // Arrives as a menu choice would, so it covers the way from the command number through the
  // window to the handler, which the tests that call a handler directly pass by.
  SendMessageA(Form1->Handle(), WM_COMMAND, Form1->SoundOFF2->Command(), 0);
  EXPECT_EQ(Mutes, std::vector<bool>{true});
}

std::string MenuText(HMENU Menu, int Position) {
  char text[128];
  const int length = GetMenuStringA(Menu, Position, text, sizeof text, MF_BYPOSITION);
  // A separator is given as a dash, so that the expected lists can pin its place.
  if (GetMenuState(Menu, Position, MF_BYPOSITION) & MF_SEPARATOR) return "-";
  // Takes only as many characters as were reported, so an item without text, or a failed call,
  // gives an empty string and not unset bytes.
  return std::string(text, length > 0 ? length : 0);
}

std::vector<std::string> MenuTexts(HMENU Menu) {
  std::vector<std::string> texts;
  for (int i = 0; i < GetMenuItemCount(Menu); ++i) texts.push_back(MenuText(Menu, i));
  return texts;
}

TEST_F(CommandTest, MenusHoldTheirItemsInOrder) {
  const HMENU bar = GetMenu(Form1->Handle());
  // The menu attached to the window has to be the form's own menu object, since the checks below
  // read it through the window.
  ASSERT_EQ(bar, Form1->MainMenu->Handle());
  EXPECT_EQ(MenuTexts(bar),
            (std::vector<std::string>{"&File", "&Sound", "&Monitor", "Utilities", "&Help"}));
  EXPECT_EQ(MenuTexts(GetSubMenu(bar, 0)), (std::vector<std::string>{"-", "E&xit"}));
  EXPECT_EQ(MenuTexts(GetSubMenu(bar, 1)), (std::vector<std::string>{"&Sound ON", "Sound &OFF"}));
  EXPECT_EQ(MenuTexts(GetSubMenu(bar, 2)),
            (std::vector<std::string>{"Turn Monitor O&n", "Turn Monitor O&ff"}));
  EXPECT_EQ(MenuTexts(GetSubMenu(bar, 3)), (std::vector<std::string>{"Sound Properties"}));
  EXPECT_EQ(MenuTexts(GetSubMenu(bar, 4)), (std::vector<std::string>{"-", "&About..."}));

  const HMENU popup = Form1->PopupMenu1->Handle();
  EXPECT_EQ(MenuTexts(popup),
            (std::vector<std::string>{"Turn Monitor Off", "-", "Sound ON", "Sound OFF", "-",
                                      "&Restore Main Form", "-", "E&xit"}));
  // With FALSE the call returns the item's identifier rather than its position, which is why it
  // can be compared with a command number.
  EXPECT_EQ(GetMenuDefaultItem(popup, FALSE, 0), Form1->RestoreMainForm1->Command());
}

TEST_F(CommandTest, MinimizingHidesTheWindowInTheNotificationArea) {
  // The form starts hidden, so it is first restored and seen to be visible; otherwise the last
  // check would pass without any minimizing.
  Form1->RestoreMainForm1Click(nullptr);
  Application->RestoreMainWindow();
  ASSERT_TRUE(IsWindowVisible(Form1->Handle()));
  SendMessageA(Form1->Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
  EXPECT_FALSE(IsWindowVisible(Form1->Handle()));
}

}  // namespace
