#include "MarduneStartup.h"

#include <cstdint>

TStartupDecision StartupDecision(TTime Off, TTime On, TTime Now) {
  // Whole milliseconds: a reading at the very start of a set second is that
  // second, never a hair before it.
  const std::uint32_t off = MillisecondOfTheDay(Off);
  const std::uint32_t on = MillisecondOfTheDay(On);
  const std::uint32_t now = MillisecondOfTheDay(Now);
  if (on == off) return TStartupDecision::sdNone;
  const bool insideQuietPeriod = on < off ? now < on || now > off : now > off && now < on;
  return insideQuietPeriod ? TStartupDecision::sdMute : TStartupDecision::sdUnmute;
}

std::optional<TScheduleEdge> EdgeGivenBy(TStartupDecision Decision) {
  switch (Decision) {
    case TStartupDecision::sdMute:
      return TScheduleEdge::seSoundOff;
    case TStartupDecision::sdUnmute:
      return TScheduleEdge::seSoundOn;
    case TStartupDecision::sdNone:
      break;
  }
  return std::nullopt;
}
