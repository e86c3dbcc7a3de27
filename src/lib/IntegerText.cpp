#include "IntegerText.h"

#include <cstddef>

namespace {

bool IsBlank(char C) { return C == ' ' || C == '\t'; }

int DigitValue(char C, int Base) {
  int value = 99;
  if (C >= '0' && C <= '9') value = C - '0';
  if (C >= 'a' && C <= 'f') value = C - 'a' + 10;
  if (C >= 'A' && C <= 'F') value = C - 'A' + 10;
  return value < Base ? value : -1;
}

}  // namespace

bool TryStrToInt(const std::string& Text, std::int32_t& Value) {
  std::size_t first = 0, last = Text.size();
  while (first < last && IsBlank(Text[first])) ++first;
  while (last > first && IsBlank(Text[last - 1])) --last;

  std::size_t pos = first;
  const bool negative = pos < last && Text[pos] == '-';
  if (pos < last && (Text[pos] == '-' || Text[pos] == '+')) ++pos;

  int base = 10;
  if (pos + 1 < last && Text[pos] == '0' && (Text[pos + 1] == 'x' || Text[pos + 1] == 'X')) {
    base = 16;
    pos += 2;
  } else if (pos < last && Text[pos] == '$') {
    base = 16;
    ++pos;
  }
  if (pos == last) return false;

  // Magnitudes are capped just above the largest the base allows, so the
  // accumulator cannot overflow however many digits follow.
  const std::uint64_t limit =
      base == 16 ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
  std::uint64_t magnitude = 0;
  for (; pos < last; ++pos) {
    const int digit = DigitValue(Text[pos], base);
    if (digit < 0) return false;
    magnitude = magnitude * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
    if (magnitude > limit) return false;
  }

  const auto pattern = static_cast<std::uint32_t>(magnitude);
  const std::uint32_t signedPattern = negative ? 0u - pattern : pattern;
  // Taking a 32-bit pattern to int32_t keeps the bits: required from C++20,
  // and how GCC and Clang define it before.
  Value = static_cast<std::int32_t>(signedPattern);
  return true;
}

std::int32_t StrToIntDef(const std::string& Text, std::int32_t Default) {
  std::int32_t value = Default;
  return TryStrToInt(Text, value) ? value : Default;
}
