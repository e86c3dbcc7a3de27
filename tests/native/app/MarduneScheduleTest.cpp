#include "app/MarduneSchedule.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Which edges a tick gave, as "off", "on", "off on", or "" for none.
std::string Text(const std::vector<TScheduleEdge>& Edges) {
  // Edges are joined in the order they were returned, so "off on" and "on off" are different
  // results and the tests check the order too.
  std::string text;
  for (TScheduleEdge edge : Edges) {
    if (!text.empty()) text += ' ';
    text += edge == TScheduleEdge::seSoundOff ? "off" : "on";
  }
  return text;
}

// A day of March 2026 unless told otherwise: the day never equals the month.
TLocalSeconds At(int Day, int Hour, int Min, int Sec, int Month = 3) {
  return LocalSecondsOf(2026, Month, Day, Hour, Min, Sec);
}

// One clock reading and the edges it must yield, written as Text gives them.
struct TTick {
  TLocalSeconds Now;
  const char* Runs;
};

struct TScheduleCase {
  const char* Name;
  TTime Off, On;
  // Left empty, the schedule is not started and its first tick has to do that job.
  std::optional<TLocalSeconds> Start;
  std::vector<TTick> Ticks;
};

void PrintTo(const TScheduleCase& Case, std::ostream* Out) { *Out << Case.Name; }

// Each tick in turn runs what it must.
void ExpectTicks(TSoundSchedule& Schedule, const std::vector<TTick>& Ticks, TTime Off, TTime On) {
  for (std::size_t tick = 0; tick < Ticks.size(); ++tick)
    EXPECT_EQ(Text(Schedule.Step(Ticks[tick].Now, Off, On)), Ticks[tick].Runs) << "tick " << tick;
}

class SoundScheduleTest : public ::testing::TestWithParam<TScheduleCase> {};

TEST_P(SoundScheduleTest, RunsEachSetSecondOnceWhenATickPassesIt) {
  const TScheduleCase& c = GetParam();
  TSoundSchedule schedule;
  if (c.Start) schedule.Start(*c.Start);
  ExpectTicks(schedule, c.Ticks, c.Off, c.On);
}

// Set times are fractions of a day without a date, so the same value comes round again each day.
const TTime TenPm = EncodeTime(22, 0, 0, 0);
const TTime SevenAm = EncodeTime(7, 0, 0, 0);
const TTime Midnight = EncodeTime(0, 0, 0, 0);
const TTime QuarterPastEight = EncodeTime(8, 15, 0, 0);

// A span leaves out its start and includes its end. From 21:59:59 to 22:00:01 it contains
// 22:00:00, so a late tick still runs off; a start at 22:00:00 does not. After days away each edge
// runs once, ordered by its latest occurrence: from noon on the 7th to 08:00 on the 11th these are
// off on the 10th at 22:00 and on on the 11th at 07:00. A clock put back yields nothing itself,
// but time passed again can run an edge again. Equal set times yield no edges.
INSTANTIATE_TEST_SUITE_P(
    Ticks, SoundScheduleTest,
    ::testing::Values(
        TScheduleCase{"NormalTicksAcrossOff",
                      TenPm,
                      SevenAm,
                      At(7, 21, 59, 58),
                      {{At(7, 21, 59, 59), ""}, {At(7, 22, 0, 0), "off"}, {At(7, 22, 0, 1), ""}}},
        TScheduleCase{"NormalTicksAcrossOn",
                      TenPm,
                      SevenAm,
                      At(8, 6, 59, 58),
                      {{At(8, 6, 59, 59), ""}, {At(8, 7, 0, 0), "on"}, {At(8, 7, 0, 1), ""}}},
        // 21:59:59.999, then 22:00:01.010: no tick falls in 22:00:00.
        TScheduleCase{"LateTickOverTheSetSecond",
                      TenPm,
                      SevenAm,
                      At(7, 21, 59, 58),
                      {{At(7, 21, 59, 59), ""}, {At(7, 22, 0, 1), "off"}, {At(7, 22, 0, 2), ""}}},
        TScheduleCase{"TwoTicksInTheSetSecond",
                      TenPm,
                      SevenAm,
                      At(7, 21, 59, 58),
                      {{At(7, 21, 59, 59), ""},
                       {At(7, 22, 0, 0), "off"},
                       {At(7, 22, 0, 0), ""},
                       {At(7, 22, 0, 1), ""}}},
        TScheduleCase{
            "MidnightAtAMonthsEnd",
            Midnight,
            SevenAm,
            At(31, 23, 59, 58),
            {{At(31, 23, 59, 59), ""}, {At(1, 0, 0, 1, 4), "off"}, {At(1, 0, 0, 2, 4), ""}}},
        TScheduleCase{"ClockPutBackAcrossOff",
                      TenPm,
                      SevenAm,
                      At(7, 21, 59, 58),
                      {{At(7, 21, 59, 59), ""},
                       {At(7, 22, 0, 0), "off"},
                       {At(7, 22, 0, 1), ""},
                       {At(7, 21, 0, 1), ""},
                       {At(7, 21, 59, 59), ""},
                       {At(7, 22, 0, 1), "off"},
                       {At(7, 22, 0, 2), ""}}},
        TScheduleCase{"ClockPutBackIntoTheSetSecond",
                      TenPm,
                      SevenAm,
                      At(7, 21, 59, 59),
                      {{At(7, 22, 0, 0), "off"},
                       {At(7, 22, 0, 1), ""},
                       {At(7, 22, 0, 0), ""},
                       {At(7, 22, 0, 1), ""}}},
        TScheduleCase{"ClockPutForwardAcrossOff",
                      TenPm,
                      SevenAm,
                      At(7, 21, 29, 59),
                      {{At(7, 21, 30, 0), ""}, {At(7, 22, 30, 0), "off"}, {At(7, 22, 30, 1), ""}}},
        TScheduleCase{"AsleepOverOffThenOn",
                      TenPm,
                      SevenAm,
                      At(7, 21, 0, 0),
                      {{At(8, 8, 0, 0), "off on"}, {At(8, 8, 0, 1), ""}}},
        TScheduleCase{"AsleepOverOnThenOff",
                      TenPm,
                      SevenAm,
                      At(8, 6, 0, 0),
                      {{At(8, 23, 0, 0), "on off"}, {At(8, 23, 0, 1), ""}}},
        TScheduleCase{"ExactlyOneDay",
                      TenPm,
                      SevenAm,
                      At(7, 12, 0, 0),
                      {{At(8, 12, 0, 0), "off on"}, {At(8, 12, 0, 1), ""}}},
        TScheduleCase{"DaysAwayEndingAfterOn",
                      TenPm,
                      SevenAm,
                      At(7, 12, 0, 0),
                      {{At(11, 8, 0, 0), "off on"}}},
        TScheduleCase{"DaysAwayEndingAfterOff",
                      TenPm,
                      SevenAm,
                      At(7, 12, 0, 0),
                      {{At(11, 23, 0, 0), "on off"}}},
        // 06:59:58 as a fraction of a day comes to a hair under 25198 seconds.
        TScheduleCase{"SetTimeJustShortOfItsSecond",
                      TenPm,
                      EncodeTime(6, 59, 58, 0),
                      At(8, 6, 59, 56),
                      {{At(8, 6, 59, 57), ""}, {At(8, 6, 59, 58), "on"}, {At(8, 6, 59, 59), ""}}},
        TScheduleCase{"BeforeTheDateEpoch",
                      TenPm,
                      SevenAm,
                      LocalSecondsOf(1899, 11, 29, 21, 59, 58),
                      {{LocalSecondsOf(1899, 11, 29, 21, 59, 59), ""},
                       {LocalSecondsOf(1899, 11, 29, 22, 0, 0), "off"},
                       {LocalSecondsOf(1899, 11, 29, 22, 0, 1), ""}}},
        TScheduleCase{"EqualSetTimes",
                      QuarterPastEight,
                      QuarterPastEight,
                      At(7, 8, 14, 59),
                      {{At(7, 8, 15, 0), ""}, {At(7, 8, 15, 1), ""}, {At(12, 9, 0, 0), ""}}},
        // A tick seeded in the set second has run it.
        TScheduleCase{
            "StartInTheSetSecond", TenPm, SevenAm, At(7, 22, 0, 0), {{At(7, 22, 0, 1), ""}}},
        TScheduleCase{"StartJustBeforeTheSetSecond",
                      TenPm,
                      SevenAm,
                      At(7, 21, 59, 59),
                      {{At(7, 22, 0, 1), "off"}}},
        TScheduleCase{"TickBeforeStartOnlySeeds",
                      TenPm,
                      SevenAm,
                      std::nullopt,
                      {{At(7, 22, 0, 0), ""}, {At(7, 22, 0, 1), ""}, {At(8, 7, 0, 0), "on"}}}));

struct TStartFromCase {
  const char* Name;
  TLocalSeconds Start;
  std::optional<TScheduleEdge> Given;
  std::vector<TTick> Ticks;
};

void PrintTo(const TStartFromCase& Case, std::ostream* Out) { *Out << Case.Name; }

class SoundScheduleStartTest : public ::testing::TestWithParam<TStartFromCase> {};

// Sound Off 22:00:00, Sound On 07:00:00.
TEST_P(SoundScheduleStartTest, RunsTheStartsOwnSecondUnlessTheStartGaveItsOutcome) {
  const TStartFromCase& c = GetParam();
  TSoundSchedule schedule;
  schedule.StartFrom(c.Start, c.Given);
  ExpectTicks(schedule, c.Ticks, TenPm, SevenAm);
}

constexpr auto OffEdge = TScheduleEdge::seSoundOff;
constexpr auto OnEdge = TScheduleEdge::seSoundOn;

INSTANTIATE_TEST_SUITE_P(
    Starts, SoundScheduleStartTest,
    ::testing::Values(
        TStartFromCase{"UnmutedInTheOffSecond",
                       At(7, 22, 0, 0),
                       OnEdge,
                       {{At(7, 22, 0, 0), "off"}, {At(7, 22, 0, 0), ""}, {At(7, 22, 0, 1), ""}}},
        TStartFromCase{"UnmutedInTheOffSecondFirstTickLate",
                       At(7, 22, 0, 0),
                       OnEdge,
                       {{At(7, 22, 0, 1), "off"}, {At(7, 22, 0, 2), ""}}},
        TStartFromCase{"MutedInTheOffSecond",
                       At(7, 22, 0, 0),
                       OffEdge,
                       {{At(7, 22, 0, 0), ""}, {At(7, 22, 0, 1), ""}}},
        TStartFromCase{"UnmutedInTheOnSecond",
                       At(8, 7, 0, 0),
                       OnEdge,
                       {{At(8, 7, 0, 0), ""}, {At(8, 7, 0, 1), ""}}},
        TStartFromCase{"MutedJustBeforeTheOnSecond",
                       At(8, 6, 59, 59),
                       OffEdge,
                       {{At(8, 6, 59, 59), ""}, {At(8, 7, 0, 0), "on"}, {At(8, 7, 0, 1), ""}}},
        TStartFromCase{"NoDecisionInTheOffSecond",
                       At(7, 22, 0, 0),
                       std::nullopt,
                       {{At(7, 22, 0, 0), "off"}, {At(7, 22, 0, 1), ""}}},
        TStartFromCase{"OutcomeGivenForTheStartsSecondAlone",
                       At(7, 22, 0, 0),
                       OffEdge,
                       {{At(8, 22, 0, 5), "on off"}}},
        TStartFromCase{"OutcomeGivenForTheFirstTickAlone",
                       At(7, 22, 0, 0),
                       OffEdge,
                       {{At(7, 22, 0, 0), ""}, {At(7, 21, 59, 59), ""}, {At(7, 22, 0, 0), "off"}}}),
    [](const ::testing::TestParamInfo<TStartFromCase>& Info) { return Info.param.Name; });

TEST(SoundScheduleSetTimesTest, ATimeChangedBetweenTicksActsFromTheNextTick) {
  TSoundSchedule schedule;
  schedule.Start(At(7, 21, 59, 58));
  const TTime later = EncodeTime(22, 0, 5, 0);
  EXPECT_EQ(Text(schedule.Step(At(7, 21, 59, 59), TenPm, SevenAm)), "");
  // The span from 21:59:59 to 22:00:03 contains the old off time, 22:00:00, but this step already
  // uses 22:00:05, so nothing runs. The next span, up to 22:00:06, contains the new time.
  EXPECT_EQ(Text(schedule.Step(At(7, 22, 0, 3), later, SevenAm)), "");
  EXPECT_EQ(Text(schedule.Step(At(7, 22, 0, 6), later, SevenAm)), "off");
}

TEST(SoundScheduleSetTimesTest, ATimeMovedIntoThePastWaitsForTheNextDay) {
  TSoundSchedule schedule;
  schedule.Start(At(7, 22, 10, 0));
  const TTime earlier = EncodeTime(22, 5, 0, 0);
  // At 22:05:00 the new off time lies before the start at 22:10:00, so no span reaches it that
  // day. The long step to 22:04:59 on the 8th passes 07:00 and yields on alone; off follows one
  // second later.
  EXPECT_EQ(Text(schedule.Step(At(7, 22, 10, 1), earlier, SevenAm)), "");
  EXPECT_EQ(Text(schedule.Step(At(8, 22, 4, 59), earlier, SevenAm)), "on");
  EXPECT_EQ(Text(schedule.Step(At(8, 22, 5, 0), earlier, SevenAm)), "off");
}

// Three days of ticks that alternately advance one and two seconds, so that
// every other second has no tick: each edge runs once a day, on the first tick
// at or after its second.
TEST(SoundScheduleDaysTest, EachEdgeRunsOnceADayOnTheFirstTickAtOrAfterIt) {
  const TTime off = EncodeTime(22, 0, 1, 0);
  const TTime on = EncodeTime(7, 0, 2, 0);
  const TLocalSeconds firstDay = At(7, 0, 0, 0);
  TSoundSchedule schedule;
  schedule.Start(firstDay);
  std::vector<TLocalSeconds> offRuns, onRuns;
  TLocalSeconds now = firstDay;
  // The limit is tested before the clock advances, so the last tick lands exactly on the end of
  // the third day, at midnight, where neither edge is due.
  for (int tick = 0; now < firstDay + 3 * SecsPerDay; ++tick) {
    now += tick % 2 == 0 ? 1 : 2;
    for (TScheduleEdge edge : schedule.Step(now, off, on)) {
      (edge == TScheduleEdge::seSoundOff ? offRuns : onRuns).push_back(now);
    }
  }
  // From the day's start the ticks fall on seconds 1, 3, 4, 6, 7, ...: those
  // that leave 0 or 1 over when divided by 3. Second 79201 (22:00:01) has a
  // tick; second 25202 (07:00:02) has none, so the tick after it runs.
  const std::vector<TLocalSeconds> expectedOff = {firstDay + 79201, firstDay + SecsPerDay + 79201,
                                                  firstDay + 2 * SecsPerDay + 79201};
  // A day has 86400 seconds, which 3 divides evenly, so the pattern of ticks is the same on all
  // three days. Comparing whole lists also catches an edge that runs twice or not at all.
  EXPECT_EQ(offRuns, expectedOff);
  const std::vector<TLocalSeconds> expectedOn = {firstDay + 25203, firstDay + SecsPerDay + 25203,
                                                 firstDay + 2 * SecsPerDay + 25203};
  EXPECT_EQ(onRuns, expectedOn);
}

struct TLocalSecondsCase {
  const char* Name;
  int Year, Month, Day, Hour, Min, Sec;
  // Signed, since moments before the epoch count downwards from zero.
  TLocalSeconds Seconds;
};

void PrintTo(const TLocalSecondsCase& Case, std::ostream* Out) { *Out << Case.Name; }

class LocalSecondsTest : public ::testing::TestWithParam<TLocalSecondsCase> {};

TEST_P(LocalSecondsTest, CountsFromTheStartOfTheDateTimeEpoch) {
  const TLocalSecondsCase& c = GetParam();
  EXPECT_EQ(LocalSecondsOf(c.Year, c.Month, c.Day, c.Hour, c.Min, c.Sec), c.Seconds);
}

// The second before the epoch must give -1. In FieldsApart all six parts differ, so swapped
// arguments would change the result: day 46088 times 86400 plus 47045 seconds for 13:04:05 makes
// 3982050245.
INSTANTIATE_TEST_SUITE_P(
    Dates, LocalSecondsTest,
    ::testing::Values(TLocalSecondsCase{"Epoch", 1899, 12, 30, 0, 0, 0, 0},
                      TLocalSecondsCase{"LastSecondBeforeTheEpoch", 1899, 12, 29, 23, 59, 59, -1},
                      TLocalSecondsCase{"FieldsApart", 2026, 3, 7, 13, 4, 5, 3982050245},
                      TLocalSecondsCase{"LeapDay", 2024, 2, 29, 1, 2, 3, 3918330123}));

}  // namespace
