#include "MarduneClock.h"

#include <cmath>

std::function<TDateTime()>& MainWindowClock() {
  static std::function<TDateTime()> clock = Now;
  return clock;
}

TTime CurrentTimeOfDay() {
  const TDateTime now = MainWindowClock()();
  return now - std::floor(now);
}

TLocalSeconds CurrentLocalSeconds() {
  const TDateTime now = MainWindowClock()();
  const double days = std::floor(now);
  // To the nearest millisecond first, so that a time that is a whole second
  // does not fall into the second before it.
  const auto milliseconds = static_cast<TLocalSeconds>(std::llround((now - days) * MSecsPerDay));
  return static_cast<TLocalSeconds>(days) * SecsPerDay + milliseconds / 1000;
}
