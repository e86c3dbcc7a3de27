// The arithmetic of the timer engine, free of any system call: the sleep to the
// next 10 ms boundary, the millisecond count of accurate timers and the
// schedule test of calendar timers.
#pragma once

#include <cstdint>

// How long the manager sleeps so that it wakes when the tick count reaches its
// next multiple of 10: 1 to 10 ms, never 0.
inline std::uint32_t SleepLength(std::uint32_t TickCount) { return 10 - TickCount % 10; }

// Milliseconds between two readings of the wrapping 32-bit tick counter.
inline std::uint32_t TicksBetween(std::uint32_t Earlier, std::uint32_t Later) {
  return Later - Earlier;
}

struct TElapsedStep {
  std::uint32_t Elapsed;  // what is kept for the next handover
  bool Due;               // whether one tick is to be posted
};

// One handover of Milliseconds to an accurate timer that holds Elapsed: at most
// one tick, the remainder kept. An interval of 0 ticks on every handover.
TElapsedStep AccumulateElapsed(std::uint32_t Elapsed, std::uint32_t Milliseconds,
                               std::uint32_t Interval);

// The local time as the system gives it.
struct TLocalTime {
  std::uint16_t wYear;
  std::uint16_t wMonth;
  std::uint16_t wDayOfWeek;
  std::uint16_t wDay;
  std::uint16_t wHour;
  std::uint16_t wMinute;
  std::uint16_t wSecond;
  std::uint16_t wMilliseconds;
};

// Six sets of allowed values: bit n of a set allows the value n (0 to 63).
struct TacTimerSchedule {
  std::uint64_t FSeconds = 0;
  std::uint64_t FMinutes = 0;
  std::uint64_t FHours = 0;
  std::uint64_t FDays = 0;
  std::uint64_t FMonths = 0;
  std::uint64_t FDaysOfWeek = 0;
};

bool MatchesSchedule(const TacTimerSchedule& Schedule, const TLocalTime& Time);
