#include "SpinText.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

namespace {

long long Bounded(long long Value, int Min, int Max) {
  if (Min != Max) Value = std::min<long long>(std::max<long long>(Value, Min), Max);
  return std::min<long long>(std::max<long long>(Value, INT_MIN), INT_MAX);
}

bool IsBlank(char C) { return std::isspace(static_cast<unsigned char>(C)) != 0; }

bool IsTimeField(char C) { return C == 'h' || C == 'H' || C == 'm' || C == 's' || C == 't'; }

struct TFormatPart {
  std::string Text;
  bool Field;
};

// Fields are runs of one letter; literals are the rest, quotes of the locale
// format taken off.
std::vector<TFormatPart> SplitFormat(const std::string& Format) {
  std::vector<TFormatPart> parts;
  for (std::size_t i = 0; i < Format.size();) {
    const char c = Format[i];
    if (IsTimeField(c)) {
      std::size_t end = i;
      while (end < Format.size() && Format[end] == c) ++end;
      parts.push_back({Format.substr(i, end - i), true});
      i = end;
      continue;
    }
    std::string literal;
    if (c == '\'') {
      std::size_t end = Format.find('\'', i + 1);
      if (end == std::string::npos) end = Format.size();
      literal = Format.substr(i + 1, end - i - 1);
      i = std::min(end + 1, Format.size());
    } else {
      literal = std::string(1, c);
      ++i;
    }
    if (!parts.empty() && !parts.back().Field)
      parts.back().Text += literal;
    else
      parts.push_back({literal, false});
  }
  return parts;
}

}  // namespace

int SpinEditValue(const std::string& Text, int Min, int Max) {
  std::size_t begin = 0;
  std::size_t end = Text.size();
  while (begin < end && IsBlank(Text[begin])) ++begin;
  while (end > begin && IsBlank(Text[end - 1])) --end;
  const std::string number = Text.substr(begin, end - begin);
  if (number.empty()) return Min;
  const bool signOnly = number.size() == 1 && (number[0] == '+' || number[0] == '-');
  if (signOnly) return Min;
  errno = 0;
  char* stop = nullptr;
  const long long value = std::strtoll(number.c_str(), &stop, 10);
  if (errno == ERANGE || stop != number.c_str() + number.size() || value < INT_MIN ||
      value > INT_MAX)
    return Min;
  return static_cast<int>(Bounded(value, Min, Max));
}

int SpinEditStep(int Value, int Delta, int Min, int Max) {
  return static_cast<int>(Bounded(static_cast<long long>(Value) + Delta, Min, Max));
}

std::string PickerTimeFormat(const std::string& LocaleFormat, bool ShowSeconds) {
  std::vector<TFormatPart> kept;
  for (TFormatPart& part : SplitFormat(LocaleFormat)) {
    if (!ShowSeconds && part.Field && part.Text[0] == 's') {
      if (!kept.empty() && !kept.back().Field) kept.pop_back();
      continue;
    }
    if (!part.Field && !kept.empty() && !kept.back().Field)
      kept.back().Text += part.Text;
    else
      kept.push_back(std::move(part));
  }
  std::string format;
  for (const TFormatPart& part : kept) {
    if (part.Field) {
      format += part.Text;
      continue;
    }
    format += '\'';
    for (char c : part.Text) format += c == '\'' ? std::string("''") : std::string(1, c);
    format += '\'';
  }
  return format;
}
