// Integers read from text, as the settings file holds them.
#pragma once

#include <cstdint>
#include <string>

// Reads a signed 32-bit integer: blanks around ignored, an optional sign, then
// decimal digits, or hexadecimal digits after "0x", "0X" or "$". A decimal
// number must lie in the signed 32-bit range. A hexadecimal one may run up to
// FFFFFFFF and stands for that 32-bit pattern ("0xFFFFFFFF" is -1); a minus
// sign before it negates the pattern. Returns false, leaving Value alone, for
// anything else.
bool TryStrToInt(const std::string& Text, std::int32_t& Value);

// The integer of Text, or Default when TryStrToInt refuses it.
std::int32_t StrToIntDef(const std::string& Text, std::int32_t Default);
