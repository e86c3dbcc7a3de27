// The daily schedule's decision of which set times a tick has reached. Ticks
// come about once a second but are neither aligned to the clock's seconds nor
// punctual, so a set second is taken as reached when it lies anywhere between
// the previous tick's second and this one's, not only when a tick falls in it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "lib/DateUtils.h"

// A local date and time in whole seconds, counted from midnight at the start
// of 30 December 1899, the day that TDateTime counts from.
using TLocalSeconds = std::int64_t;

constexpr std::int64_t SecsPerDay = 24 * 60 * 60;

// The local seconds of a calendar date and a time of day.
TLocalSeconds LocalSecondsOf(int Year, int Month, int Day, int Hour, int Min, int Sec);

enum class TScheduleEdge { seSoundOff, seSoundOn };

class TSoundSchedule {
public:
  // Seeds the schedule as if a tick had come in the second Now: the first tick
  // looks back no further than the end of that second.
  void Start(TLocalSeconds Now);

  // Begins the schedule at the program's start, in the second Now in which the
  // settings were read: that second's own set time still runs on the first
  // tick, unless the start has already given its outcome. Given is the edge
  // whose mute or unmute the start made, if any.
  void StartFrom(TLocalSeconds Now, std::optional<TScheduleEdge> Given);

  // One tick in the second Now, with the set times as they are at this tick.
  // Gives the edges whose set second of the day came after the previous tick's
  // second and no later than Now, in the order in which they came (each at
  // most once, at its last coming within an interval of a day or more).
  // Nothing is due when the set times are equal, when the clock has not moved
  // on since the previous tick or has been put back, or before Start.
  std::vector<TScheduleEdge> Step(TLocalSeconds Now, TTime Off, TTime On);

private:
  bool FStarted = false;
  TLocalSeconds FPrevious = 0;
  // The edge that the start gave in its own second, until the first tick.
  std::optional<TScheduleEdge> FGiven;
};
