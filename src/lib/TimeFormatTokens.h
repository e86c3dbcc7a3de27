// The pieces of a locale time pattern such as "h:mm:ss tt": its fields, and
// the text between them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

enum class TTimeField { Literal, Hour12, Hour24, Minute, Second, MarkerFirstChar, Marker };

struct TTimeToken {
  TTimeField Field;
  std::size_t Width;  // 1 or 2 digits for the numbers
  std::string Text;   // for a literal
};

using TTimeTokens = std::vector<TTimeToken>;

// Runs of h, H, m, s and t are fields; everything else is literal text, with
// quotes taken off and a doubled quote standing for one. Adjacent literal
// text makes one token.
TTimeTokens TokenizeTimeFormat(const std::string& Pattern);
