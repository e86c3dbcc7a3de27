/*
 * Decides when a timer is due, keeping no state: one function adds milliseconds up against an
 * interval, the other looks up fields of a local time in bit sets.
 */
#include "acTimerMath.h"

TElapsedStep AccumulateElapsed(std::uint32_t Elapsed, std::uint32_t Milliseconds,
                               std::uint32_t Interval) {
  const std::uint32_t total = Elapsed + Milliseconds;
  // Tested before the remainder below, which would divide by zero.
  if (Interval == 0) return {0, true};
  // 900 held plus 2350 at an interval of 1000 makes 3250: one tick, 250 kept.
  if (total < Interval) return {total, false};
  // Whole intervals beyond the first are dropped: one handover, one tick.
  return {total % Interval, true};
}

namespace {
// Shifting a 64-bit value by 64 or more is undefined, hence the range test first.
bool InSet(std::uint64_t Set, std::uint16_t Value) { return Value < 64 && (Set >> Value & 1u); }
}  // namespace

bool MatchesSchedule(const TacTimerSchedule& Schedule, const TLocalTime& Time) {
  return InSet(Schedule.FSeconds, Time.wSecond) && InSet(Schedule.FMinutes, Time.wMinute) &&
         InSet(Schedule.FHours, Time.wHour) && InSet(Schedule.FDays, Time.wDay) &&
         InSet(Schedule.FMonths, Time.wMonth) && InSet(Schedule.FDaysOfWeek, Time.wDayOfWeek);
}
