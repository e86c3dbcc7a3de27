// Starts in the first and last milliseconds around the two set seconds: the
// decision at the start and the ticks that follow it make each change once.
#include "MainWindowFixture.h"

#include "app/MarduneMonitor.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct TDay {
  const char* Name;
  int Year, Month, Day;
};

struct TSetSecondCase {
  const char* Name;
  int Hour, Min, Sec, MSec;
  // The mutes (true) and unmutes (false), each with its notice.
  std::vector<bool> Changes;
  bool SleepMode;
  bool AwayTimerActive;
  const char* Status;
  std::vector<long> MonitorCommands;
};

void PrintTo(const TDay& Day, std::ostream* Out) { *Out << Day.Name; }
void PrintTo(const TSetSecondCase& Case, std::ostream* Out) { *Out << Case.Name; }

// 17 March 2026: a date whose whole days leave its fraction a hair short of
// 07:00:00 and 22:00:00 when the time of day is taken from it in floating
// point.
const TDay Days[] = {
    {"17March2026", 2026, 3, 17}, {"29February2024", 2024, 2, 29}, {"5October2031", 2031, 10, 5}};

const TSetSecondCase Cases[] = {
    {"FirstMillisecondOfSoundOff", 22, 0, 0, 0, {false, true}, true, true, "SLEEP MODE", {}},
    {"SecondMillisecondOfSoundOff", 22, 0, 0, 1, {true}, true, true, "", {}},
    {"FirstMillisecondOfSoundOn", 7, 0, 0, 0, {false}, false, true, "", {}},
    {"LastMillisecondBeforeSoundOn",
     6,
     59,
     59,
     999,
     {true, false},
     false,
     false,
     "DAY MODE",
     {MonitorOn}}};

class StartInASetSecondTest
    : public MainWindowTest,
      public ::testing::WithParamInterface<std::tuple<TDay, TSetSecondCase>> {
protected:
  TDateTime OnTheDay(int Hour, int Min, int Sec, int MSec) const {
    const TDay& day = std::get<0>(GetParam());
    return EncodeDate(day.Year, day.Month, day.Day) +
           EncodeTime(static_cast<std::uint16_t>(Hour), static_cast<std::uint16_t>(Min),
                      static_cast<std::uint16_t>(Sec), static_cast<std::uint16_t>(MSec));
  }
};

TEST_P(StartInASetSecondTest, DecisionAndTicksMakeEachChangeOnceWithItsNotice) {
  const TSetSecondCase& c = std::get<1>(GetParam());
  StartWith("22:00:00", "07:00:00", OnTheDay(c.Hour, c.Min, c.Sec, c.MSec));
  // A tick in the start's own second, then one in the next.
  TickAt(OnTheDay(c.Hour, c.Min, c.Sec, 999));
  TickAt(OnTheDay(c.Hour, c.Min, c.Sec, 999) + 0.5 / SecsPerDay);

  EXPECT_EQ(Mutes, c.Changes);
  ASSERT_EQ(Balloons.size(), c.Changes.size());
  for (std::size_t i = 0; i < c.Changes.size(); ++i) {
    const std::string sentence = c.Changes[i] ? "the sound OFF" : "the sound ON";
    EXPECT_EQ(Balloons[i].substr(Balloons[i].size() - sentence.size()), sentence) << Balloons[i];
  }
  EXPECT_EQ(SleepMode, c.SleepMode);
  EXPECT_EQ(Form1->acAwayTimer1->Active(), c.AwayTimerActive);
  EXPECT_EQ(Form1->Label4->Caption(), c.Status);
  EXPECT_EQ(MonitorCommands(), c.MonitorCommands);
  EXPECT_TRUE(Reports.empty());
}

INSTANTIATE_TEST_SUITE_P(Starts, StartInASetSecondTest,
                         ::testing::Combine(::testing::ValuesIn(Days), ::testing::ValuesIn(Cases)),
                         [](const auto& Info) {
                           return std::string(std::get<0>(Info.param).Name) + "_" +
                                  std::get<1>(Info.param).Name;
                         });

}  // namespace
