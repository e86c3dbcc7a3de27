#include "DateUtils.h"

#include <algorithm>
#include <cmath>

std::uint32_t MillisecondOfTheDay(TDateTime Value) {
  // Rounding the whole value, not its fraction, carries 23:59:59.9996 over to
  // midnight; the fraction of a date before 1899 counts forward like any other.
  double milliseconds = std::round(Value * MSecsPerDay);
  if (!std::isfinite(milliseconds)) milliseconds = 0;
  return static_cast<std::uint32_t>(std::fmod(std::fabs(milliseconds), MSecsPerDay));
}

void DecodeTime(TDateTime Value, std::uint16_t& Hour, std::uint16_t& Min, std::uint16_t& Sec,
                std::uint16_t& MSec) {
  std::uint32_t ofDay = MillisecondOfTheDay(Value);
  MSec = static_cast<std::uint16_t>(ofDay % 1000);
  ofDay /= 1000;
  Sec = static_cast<std::uint16_t>(ofDay % 60);
  ofDay /= 60;
  Min = static_cast<std::uint16_t>(ofDay % 60);
  Hour = static_cast<std::uint16_t>(ofDay / 60);
}

TTime EncodeTime(std::uint16_t Hour, std::uint16_t Min, std::uint16_t Sec, std::uint16_t MSec) {
  const double milliseconds = ((Hour * 60.0 + Min) * 60.0 + Sec) * 1000.0 + MSec;
  return milliseconds / MSecsPerDay;
}

TDateTime EncodeDate(int Year, int Month, int Day) {
  // Days from 1 March of year 0, so that the leap day falls at a year's end.
  const long long y = Month <= 2 ? Year - 1LL : Year;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yearOfEra = y - era * 400;
  const long long monthFromMarch = Month > 2 ? Month - 3 : Month + 9;
  const long long dayOfYear = (153 * monthFromMarch + 2) / 5 + Day - 1;
  const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  const long long fromMarchYear0 = era * 146097 + dayOfEra;
  // 1 March of year 0 lies 693899 days before 30 December 1899.
  return static_cast<TDateTime>(fromMarchYear0 - 693899);
}

TTime TimeOf(TDateTime Value) { return MillisecondOfTheDay(Value) / MSecsPerDay; }

std::uint32_t SecondOfTheDay(TDateTime Value) {
  const double lastMSec = MSecsPerDay - 1;
  const double fraction = std::isfinite(Value) ? std::fabs(std::fmod(Value, 1.0)) : 0;
  const double milliseconds = std::min(std::round(fraction * MSecsPerDay), lastMSec);
  return static_cast<std::uint32_t>(milliseconds) / 1000;
}
