// A time of day from its parts, as the tests write one.
#pragma once

#include "lib/DateUtils.h"

#include <cstdint>

inline TTime At(int Hour, int Min, int Sec, int MSec = 0) {
  return EncodeTime(static_cast<std::uint16_t>(Hour), static_cast<std::uint16_t>(Min),
                    static_cast<std::uint16_t>(Sec), static_cast<std::uint16_t>(MSec));
}
