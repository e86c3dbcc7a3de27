/*
 * Does the text work of the spin editors without touching a window. Reading and stepping both end
 * in Bounded, which works in long long so that a sum of two ints cannot overflow before it is cut
 * back. The picker format comes from splitting the locale pattern into tokens, leaving out seconds
 * if asked, and writing the rest anew.
 */
#include "SpinText.h"

#include "TimeFormatTokens.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <utility>

namespace {

// Equal bounds mean no bounds: 7 stays 7 with 0 and 0, but becomes 5 with 1 and 5. If Min is above
// Max, the result is Max. The second cut makes the callers' cast to int exact.
long long Bounded(long long Value, int Min, int Max) {
  if (Min != Max) Value = std::min<long long>(std::max<long long>(Value, Min), Max);
  return std::min<long long>(std::max<long long>(Value, INT_MIN), INT_MAX);
}

// The cast is needed because isspace is undefined for negative characters.
bool IsBlank(char C) { return std::isspace(static_cast<unsigned char>(C)) != 0; }

// The picker's letters for a field: the same as the locale's, its width kept.
std::string FieldLetters(const TTimeToken& Token) {
  switch (Token.Field) {
    case TTimeField::Hour12:
      return std::string(Token.Width, 'h');
    case TTimeField::Hour24:
      return std::string(Token.Width, 'H');
    case TTimeField::Minute:
      return std::string(Token.Width, 'm');
    case TTimeField::Second:
      return std::string(Token.Width, 's');
    case TTimeField::MarkerFirstChar:
      return "t";
    case TTimeField::Marker:
      return "tt";
    case TTimeField::Literal:
      break;
  }
  return std::string();
}

}  // namespace

int SpinEditValue(const std::string& Text, int Min, int Max) {
  std::size_t begin = 0;
  std::size_t end = Text.size();
  while (begin < end && IsBlank(Text[begin])) ++begin;
  while (end > begin && IsBlank(Text[end - 1])) --end;
  const std::string number = Text.substr(begin, end - begin);
  if (number.empty()) return Min;
  // A lone sign stops the reading at its start; a number beyond the long long
  // range reads as its end, which lies beyond the int range as well.
  char* stop = nullptr;
  const long long value = std::strtoll(number.c_str(), &stop, 10);
  // The whole text must be a number: "+7" gives 7, while "12a" gives Min and not 12.
  if (stop != number.c_str() + number.size() || value < INT_MIN || value > INT_MAX) return Min;
  return static_cast<int>(Bounded(value, Min, Max));
}

int SpinEditStep(int Value, int Delta, int Min, int Max) {
  return static_cast<int>(Bounded(static_cast<long long>(Value) + Delta, Min, Max));
}

std::string PickerTimeFormat(const std::string& LocaleFormat, bool ShowSeconds) {
  TTimeTokens kept;
  for (TTimeToken& token : TokenizeTimeFormat(LocaleFormat)) {
    const bool literal = token.Field == TTimeField::Literal;
    const bool afterLiteral = !kept.empty() && kept.back().Field == TTimeField::Literal;
    if (!ShowSeconds && token.Field == TTimeField::Second) {
      // The separator goes with its field: "h:mm:ss tt" keeps h, ":", mm, then " " and tt.
      if (afterLiteral) kept.pop_back();
      continue;
    }
    if (literal && afterLiteral)
      kept.back().Text += token.Text;
    else
      kept.push_back(std::move(token));
  }
  std::string format;
  for (const TTimeToken& token : kept) {
    if (token.Field != TTimeField::Literal) {
      format += FieldLetters(token);
      continue;
    }
    // Quoted, so that letters in the text are not taken for fields; a quote inside is doubled, and
    // o'clock becomes 'o''clock'.
    format += '\'';
    for (char c : token.Text) format += c == '\'' ? std::string("''") : std::string(1, c);
    format += '\'';
  }
  return format;
}
