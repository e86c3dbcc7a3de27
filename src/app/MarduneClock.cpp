#include "MarduneClock.h"

#include <cmath>

std::function<TDateTime()>& MainWindowClock() {
  static std::function<TDateTime()> clock = Now;
  return clock;
}

TTime CurrentTimeOfDay() { return TimeOf(MainWindowClock()()); }

TLocalSeconds CurrentLocalSeconds() {
  const TDateTime now = MainWindowClock()();
  return static_cast<TLocalSeconds>(std::floor(now)) * SecsPerDay + SecondOfTheDay(now);
}
