/*
 * Current readings go through one replaceable clock, held by reference so that assigning to it
 * changes later readings.
 */
#include "MarduneClock.h"

#include <cmath>

std::function<TDateTime()>& MainWindowClock() {
  static std::function<TDateTime()> clock = Now;
  return clock;
}

TTime CurrentTimeOfDay() { return TimeOf(MainWindowClock()()); }

TLocalSeconds WholeLocalSeconds(TDateTime Value) {
  // Noon on day 2 gives 2 * 86400 + 43200 = 216000.
  return static_cast<TLocalSeconds>(std::floor(Value)) * SecsPerDay + SecondOfTheDay(Value);
}

TLocalSeconds CurrentLocalSeconds() { return WholeLocalSeconds(MainWindowClock()()); }
