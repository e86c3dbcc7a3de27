// Dates and times as a double count of days since 30 December 1899: the whole
// part is the date, the fraction the time of day (0.5 is 12:00:00).
#pragma once

#include <cstdint>

using TDateTime = double;
using TTime = TDateTime;

constexpr double MSecsPerDay = 24.0 * 60 * 60 * 1000;

// The milliseconds since midnight of the time of day of Value, rounded to the
// nearest millisecond, 0 to 86399999; whole days are ignored. A value that is
// not a number or infinite gives midnight.
std::uint32_t MillisecondOfTheDay(TDateTime Value);

// The time of day of Value, rounded to the nearest millisecond; whole days are
// ignored. A value that is not a number or infinite decodes as midnight.
void DecodeTime(TDateTime Value, std::uint16_t& Hour, std::uint16_t& Min, std::uint16_t& Sec,
                std::uint16_t& MSec);

// The fraction of a day of a time of day; no range checks.
TTime EncodeTime(std::uint16_t Hour, std::uint16_t Min, std::uint16_t Sec, std::uint16_t MSec);

// The whole number of days from 30 December 1899 to the given day of the
// proleptic Gregorian calendar.
TDateTime EncodeDate(int Year, int Month, int Day);

// The time of day of Value, a fraction in [0, 1), taken to the nearest
// millisecond as DecodeTime takes it: exactly the EncodeTime of its parts, so
// that it compares equal to a set time in its very second, which the fraction
// left by a large date's whole days can miss by a hair. A date before 1899
// counts its fraction forward. Not a number or infinite: midnight.
TTime TimeOf(TDateTime Value);

// The whole seconds since midnight of the time of day of Value, 0 to 86399:
// milliseconds are dropped, so the last moments of a day stay at 23:59:59.
// The value is first taken to the nearest millisecond, so that a time built
// from whole seconds does not lose one to the representation of a day's
// fraction.
std::uint32_t SecondOfTheDay(TDateTime Value);

// The current local date and time (Windows library only).
TDateTime Now();

// The current local time of day, with milliseconds (Windows library only).
TTime Time();
