#include "MarduneSchedule.h"

#include <cstdint>

namespace {

std::int64_t FloorMod(std::int64_t Value, std::int64_t Divisor) {
  const std::int64_t remainder = Value % Divisor;
  return remainder < 0 ? remainder + Divisor : remainder;
}

// How long ago, within the last day, a second of the day last came: 0 when it
// is the present second.
std::int64_t SecondsSince(std::int64_t SetSecond, std::int64_t NowOfDay) {
  const std::int64_t ago = NowOfDay - SetSecond;
  return ago < 0 ? ago + SecsPerDay : ago;
}

}  // namespace

TLocalSeconds LocalSecondsOf(int Year, int Month, int Day, int Hour, int Min, int Sec) {
  const auto days = static_cast<std::int64_t>(EncodeDate(Year, Month, Day));
  return days * SecsPerDay + (Hour * 60 + Min) * 60 + Sec;
}

void TSoundSchedule::Start(TLocalSeconds Now) {
  FStarted = true;
  FPrevious = Now;
  FGiven.reset();
}

void TSoundSchedule::StartFrom(TLocalSeconds Now, std::optional<TScheduleEdge> Given) {
  Start(Now - 1);
  FGiven = Given;
}

std::vector<TScheduleEdge> TSoundSchedule::Step(TLocalSeconds Now, TTime Off, TTime On) {
  const TLocalSeconds previous = FPrevious;
  const bool started = FStarted;
  const std::optional<TScheduleEdge> given = FGiven;
  // Set only until the first tick after StartFrom, which left the previous
  // second just before the start's own.
  const TLocalSeconds givenAt = previous + 1;
  Start(Now);
  std::vector<TScheduleEdge> due;
  if (!started || Off == On) return due;

  // A set second is due when it came after the previous tick's second, that
  // is less than the interval ago; a clock put back leaves no interval.
  const std::int64_t interval = Now - previous;
  const std::int64_t nowOfDay = FloorMod(Now, SecsPerDay);
  const std::int64_t offAgo = SecondsSince(SecondOfTheDay(Off), nowOfDay);
  const std::int64_t onAgo = SecondsSince(SecondOfTheDay(On), nowOfDay);
  // An edge whose last coming is the start's own second, with the outcome the
  // start already gave, would only repeat it.
  const bool offDue =
      offAgo < interval && !(given == TScheduleEdge::seSoundOff && Now - offAgo == givenAt);
  const bool onDue =
      onAgo < interval && !(given == TScheduleEdge::seSoundOn && Now - onAgo == givenAt);
  // Both in one interval: the one that came later runs last, so that it holds.
  if (offDue && onDue && onAgo > offAgo) {
    due = {TScheduleEdge::seSoundOn, TScheduleEdge::seSoundOff};
  } else {
    if (offDue) due.push_back(TScheduleEdge::seSoundOff);
    if (onDue) due.push_back(TScheduleEdge::seSoundOn);
  }
  return due;
}
