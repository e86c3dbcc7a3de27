#include "MarduneSchedule.h"

#include <cstdint>

namespace {

std::int64_t FloorMod(std::int64_t Value, std::int64_t Divisor) {
  const std::int64_t remainder = Value % Divisor;
  return remainder < 0 ? remainder + Divisor : remainder;
}

// The second of the day that a set time shows in its editor.
std::int64_t SecondOfDay(TTime Value) {
  std::uint16_t hour, min, sec, msec;
  DecodeTime(Value, hour, min, sec, msec);
  return (hour * 60 + min) * 60 + sec;
}

// The last second no later than Now that falls on the given second of a day.
TLocalSeconds LastComing(std::int64_t SecondOfDay, TLocalSeconds Now) {
  return Now - FloorMod(Now - SecondOfDay, SecsPerDay);
}

}  // namespace

TLocalSeconds LocalSecondsOf(int Year, int Month, int Day, int Hour, int Min, int Sec) {
  const auto days = static_cast<std::int64_t>(EncodeDate(Year, Month, Day));
  return days * SecsPerDay + (Hour * 60 + Min) * 60 + Sec;
}

void TSoundSchedule::Start(TLocalSeconds Now) {
  FStarted = true;
  FPrevious = Now;
}

std::vector<TScheduleEdge> TSoundSchedule::Step(TLocalSeconds Now, TTime Off, TTime On) {
  const TLocalSeconds previous = FPrevious;
  const bool started = FStarted;
  Start(Now);
  std::vector<TScheduleEdge> due;
  if (!started || Now <= previous || Off == On) return due;

  const TLocalSeconds offCame = LastComing(SecondOfDay(Off), Now);
  const TLocalSeconds onCame = LastComing(SecondOfDay(On), Now);
  const bool offDue = offCame > previous;
  const bool onDue = onCame > previous;
  // Both in one interval: the one that came later runs last, so that it holds.
  if (offDue && onDue && onCame < offCame) {
    due = {TScheduleEdge::seSoundOn, TScheduleEdge::seSoundOff};
  } else {
    if (offDue) due.push_back(TScheduleEdge::seSoundOff);
    if (onDue) due.push_back(TScheduleEdge::seSoundOn);
  }
  return due;
}
