/*
 * Splits a time pattern in one pass from left to right: quoted text and unknown characters gather
 * in literal tokens, and runs of a field letter become one field each.
 */
#include "TimeFormatTokens.h"

namespace {

// Extends the last literal or starts one, so two literals never stand side by side.
void AddLiteral(TTimeTokens& Tokens, char C) {
  if (Tokens.empty() || Tokens.back().Field != TTimeField::Literal)
    Tokens.push_back({TTimeField::Literal, 0, std::string()});
  Tokens.back().Text += C;
}

}  // namespace

TTimeTokens TokenizeTimeFormat(const std::string& Pattern) {
  TTimeTokens tokens;
  std::size_t i = 0;
  while (i < Pattern.size()) {
    const char c = Pattern[i];
    if (c == '\'') {
      ++i;
      // Letters in here are plain text. A missing closing quote makes the rest of the pattern
      // literal.
      while (i < Pattern.size()) {
        if (Pattern[i] == '\'') {
          if (i + 1 < Pattern.size() && Pattern[i + 1] == '\'') {
            AddLiteral(tokens, '\'');
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        AddLiteral(tokens, Pattern[i++]);
      }
      continue;
    }
    std::size_t run = 1;
    while (i + run < Pattern.size() && Pattern[i + run] == c) ++run;
    // Longer runs count as two: "hhh" has width 2.
    const std::size_t width = run > 1 ? 2 : 1;
    switch (c) {
      case 'h':
        tokens.push_back({TTimeField::Hour12, width, {}});
        break;
      case 'H':
        tokens.push_back({TTimeField::Hour24, width, {}});
        break;
      case 'm':
        tokens.push_back({TTimeField::Minute, width, {}});
        break;
      case 's':
        tokens.push_back({TTimeField::Second, width, {}});
        break;
      case 't':
        tokens.push_back({run > 1 ? TTimeField::Marker : TTimeField::MarkerFirstChar, 0, {}});
        break;
      default:
        for (std::size_t k = 0; k < run; ++k) AddLiteral(tokens, c);
        break;
    }
    // Skips the whole run, so "mm" gives one token and not two.
    i += run;
  }
  return tokens;
}
