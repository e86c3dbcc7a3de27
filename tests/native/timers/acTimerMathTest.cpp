/*
 * Checks the plain arithmetic behind the timers: how long to sleep, how far an unsigned 32-bit
 * tick count has moved, when an interval is due, and whether a local time fits a schedule. No
 * thread, window or real clock takes part. The sleep and interval cases come from tables, where a
 * struct holds both input and expected result and PrintTo makes a failing case readable. The
 * schedule cases share one fixed Sunday and change a single field or set at a time.
 */
#include "timers/acTimerMath.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct SleepCase {
  std::uint32_t Tick;
  std::uint32_t Sleep;
};
void PrintTo(const SleepCase& Case, std::ostream* Out) { *Out << "tick " << Case.Tick; }

class SleepLengthTest : public ::testing::TestWithParam<SleepCase> {};

// A tick already on a multiple of ten sleeps the full ten, never 0: 1000 gives 10, while 1007
// gives 10 - 7 = 3.
TEST_P(SleepLengthTest, WakesAtTheNextMultipleOfTen) {
  EXPECT_EQ(SleepLength(GetParam().Tick), GetParam().Sleep);
}

INSTANTIATE_TEST_SUITE_P(Cases, SleepLengthTest,
                         ::testing::Values(SleepCase{1007, 3}, SleepCase{1000, 10},
                                           SleepCase{1009, 1}, SleepCase{1, 9}, SleepCase{0, 10},
                                           // 2^32 - 1 ends in 5: the count is unsigned
                                           SleepCase{4294967295u, 5}));

// Unsigned subtraction works modulo 2^32, so one wrap does no harm: 6 steps lead from 4294967290
// to 0 and 4 more to 4, which makes 10.
TEST(TicksBetweenTest, CountsAcrossTheWrapOfTheCounter) {
  EXPECT_EQ(TicksBetween(4294967290u, 4u), 10u);
  EXPECT_EQ(TicksBetween(100u, 350u), 250u);
  EXPECT_EQ(TicksBetween(7u, 7u), 0u);
}

struct ElapsedCase {
  std::uint32_t Elapsed;
  std::uint32_t Handover;
  std::uint32_t Interval;
  bool Due;
  std::uint32_t Kept;
};
void PrintTo(const ElapsedCase& Case, std::ostream* Out) {
  *Out << Case.Elapsed << "+" << Case.Handover << " of " << Case.Interval;
}

class AccumulateElapsedTest : public ::testing::TestWithParam<ElapsedCase> {};

// One call reports at most one tick, however many intervals the sum covers, and keeps the sum
// modulo the interval: 0 + 250 at 100 is due once and keeps 50, not 150. A late pass thus drops
// ticks instead of causing a burst.
TEST_P(AccumulateElapsedTest, TicksAtMostOnceAndKeepsTheRemainder) {
  const ElapsedCase& c = GetParam();
  const TElapsedStep step = AccumulateElapsed(c.Elapsed, c.Handover, c.Interval);
  EXPECT_EQ(step.Due, c.Due);
  EXPECT_EQ(step.Elapsed, c.Kept);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AccumulateElapsedTest,
    ::testing::Values(ElapsedCase{80, 10, 100, false, 90},           // short of the interval
                      ElapsedCase{90, 10, 100, true, 0},             // equality ticks
                      ElapsedCase{95, 10, 100, true, 5},             // remainder carried over
                      ElapsedCase{99, 0, 100, false, 99},            // nothing handed over
                      ElapsedCase{0, 250, 100, true, 50},            // whole intervals dropped
                      ElapsedCase{900, 10, 100, true, 10},           // interval lowered meanwhile
                      ElapsedCase{50, 10, 1000, false, 60},          // interval raised meanwhile
                      ElapsedCase{5, 10, 0, true, 0},                // interval 0 never divides
                      ElapsedCase{4294967295u, 1, 100, false, 0}));  // sum wraps

// Each step's Elapsed is fed into the next call. The sums run 10, 20 and so on to 100, where the
// tenth is due and the count restarts at 0.
TEST(AccumulateElapsedTest, TicksOnEveryTenthHandoverOfTenMilliseconds) {
  std::uint32_t elapsed = 0;
  int ticks = 0;
  for (int pass = 1; pass <= 100; ++pass) {
    const TElapsedStep step = AccumulateElapsed(elapsed, 10, 100);
    elapsed = step.Elapsed;
    if (step.Due) {
      ++ticks;
      EXPECT_EQ(pass % 10, 0) << "tick on pass " << pass;
      EXPECT_EQ(elapsed, 0u);
    }
  }
  EXPECT_EQ(ticks, 10);
}

// 2024-03-17 was a Sunday; its day and month differ.
const TLocalTime SundayNoon{2024, 3, 0, 17, 12, 30, 45, 0};

TacTimerSchedule FullSchedule() {
  const std::uint64_t all = ~std::uint64_t{0};
  return {all, all, all, all, all, all};
}

TEST(MatchesScheduleTest, FullSetsMatchEveryTime) {
  EXPECT_TRUE(MatchesSchedule(FullSchedule(), SundayNoon));
  EXPECT_TRUE(MatchesSchedule(FullSchedule(), TLocalTime{1999, 12, 6, 31, 23, 59, 59, 999}));
}

TEST(MatchesScheduleTest, AnyEmptySetNeverMatches) {
  // Pointers to members let one loop empty each set in turn while the other five stay full, so one
  // failing field is enough to refuse the time.
  for (std::uint64_t TacTimerSchedule::*set :
       {&TacTimerSchedule::FSeconds, &TacTimerSchedule::FMinutes, &TacTimerSchedule::FHours,
        &TacTimerSchedule::FDays, &TacTimerSchedule::FMonths, &TacTimerSchedule::FDaysOfWeek}) {
    TacTimerSchedule schedule = FullSchedule();
    schedule.*set = 0;
    EXPECT_FALSE(MatchesSchedule(schedule, SundayNoon));
  }
}

TEST(MatchesScheduleTest, EachFieldIsTestedAgainstItsOwnSet) {
  TacTimerSchedule schedule;
  schedule.FSeconds = std::uint64_t{1} << 45;
  schedule.FMinutes = std::uint64_t{1} << 30;
  schedule.FHours = std::uint64_t{1} << 12;
  schedule.FDays = std::uint64_t{1} << 17;
  schedule.FMonths = std::uint64_t{1} << 3;
  schedule.FDaysOfWeek = std::uint64_t{1} << 0;  // Sunday is bit 0
  EXPECT_TRUE(MatchesSchedule(schedule, SundayNoon));

  // Only the weekday changes and the date stays the 17th, so the weekday is tested as given and
  // not worked out from the date.
  TLocalTime monday = SundayNoon;
  monday.wDayOfWeek = 1;
  EXPECT_FALSE(MatchesSchedule(schedule, monday));
  TLocalTime nextSecond = SundayNoon;
  nextSecond.wSecond = 46;
  EXPECT_FALSE(MatchesSchedule(schedule, nextSecond));
}

TEST(MatchesScheduleTest, ValuesAboveSixtyThreeAreNeverMembers) {
  TLocalTime odd = SundayNoon;
  odd.wSecond = 64;  // would alias bit 0 if shifted blindly
  EXPECT_FALSE(MatchesSchedule(FullSchedule(), odd));
  // 1000 is 40 modulo 64, so a shift that wrapped would find it in the full set.
  odd.wSecond = 1000;
  EXPECT_FALSE(MatchesSchedule(FullSchedule(), odd));
}

}  // namespace
