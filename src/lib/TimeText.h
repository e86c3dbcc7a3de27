// Times of day as text in a locale's long time format, both ways.
#pragma once

#include "DateUtils.h"

#include <cstdint>
#include <optional>
#include <string>

// A locale's long time format: its pattern in the system's picture language
// (h and hh for 12-hour hours, H and HH for 24-hour hours, m/mm, s/ss, t for
// the first character of the marker and tt for the whole marker, text in
// single quotes as it stands, two single quotes for one) and its markers
// before and after noon, which may be empty.
struct TLongTimeFormat {
  std::string Pattern;
  std::string AMDesignator;
  std::string PMDesignator;
};

// The time of day of Value in Format, in whole seconds (milliseconds dropped,
// never 24:00:00). A pattern without minutes or seconds still shows them: the
// seconds follow the minutes after the separator between hours and minutes,
// and a pattern without hours or minutes is replaced by "HH:mm:ss".
std::string FormatTimeText(TTime Value, const TLongTimeFormat& Format);

// The time of day that Text gives, in whole seconds. Accepted, blanks around
// ignored: Format's own form (any field of one or two digits, the seconds
// optional, the marker before or after the time), or a 24-hour "H:MM:SS" or
// "H:MM" whatever Format is, so that a file written under another locale still
// loads. The hours run as the format's hour field says: with h or hh and a
// marker from 1 to 12 (12 before noon is midnight, 12 after noon is noon);
// with H or HH, or without a marker, from 0 to 23. Anything else: no time.
std::optional<TTime> ParseTimeText(const std::string& Text, const TLongTimeFormat& Format);

// The user's long time format as the system gives it (Windows library only).
TLongTimeFormat LocaleLongTimeFormat();

// The long time format of a locale identifier (Windows library only).
TLongTimeFormat LongTimeFormatOf(std::uint32_t Locale);

// Value in the user's long time format (Windows library only).
std::string TimeToStr(TTime Value);
