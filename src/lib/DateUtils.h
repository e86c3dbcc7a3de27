// Dates and times as a double count of days since 30 December 1899: the whole
// part is the date, the fraction the time of day (0.5 is 12:00:00).
#pragma once

#include <cstdint>

using TDateTime = double;
using TTime = TDateTime;

constexpr double MSecsPerDay = 24.0 * 60 * 60 * 1000;

// The time of day of Value, rounded to the nearest millisecond; whole days are
// ignored. A value that is not a number or infinite decodes as midnight.
void DecodeTime(TDateTime Value, std::uint16_t& Hour, std::uint16_t& Min, std::uint16_t& Sec,
                std::uint16_t& MSec);

// The fraction of a day of a time of day; no range checks.
TTime EncodeTime(std::uint16_t Hour, std::uint16_t Min, std::uint16_t Sec, std::uint16_t MSec);

// The whole number of days from 30 December 1899 to the given day of the
// proleptic Gregorian calendar.
TDateTime EncodeDate(int Year, int Month, int Day);

// The current local date and time (Windows library only).
TDateTime Now();
