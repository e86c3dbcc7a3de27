#include "TimeText.h"

#include "TimeFormatTokens.h"

#include <cstddef>
#include <vector>

namespace {

bool IsHour(const TTimeToken& Token) {
  return Token.Field == TTimeField::Hour12 || Token.Field == TTimeField::Hour24;
}

// Gives the index of the first match, or Tokens.size() when there is none; callers test for that
// size before using the index.
template <class Predicate>
std::size_t FindToken(const TTimeTokens& Tokens, Predicate Matches) {
  for (std::size_t i = 0; i < Tokens.size(); ++i)
    if (Matches(Tokens[i])) return i;
  return Tokens.size();
}

std::size_t FindField(const TTimeTokens& Tokens, TTimeField Field) {
  return FindToken(Tokens, [Field](const TTimeToken& Token) { return Token.Field == Field; });
}

// Every time text carries hours, minutes and seconds, whatever the pattern
// leaves out.
TTimeTokens CompletePattern(const std::string& Pattern) {
  TTimeTokens tokens = TokenizeTimeFormat(Pattern);
  const std::size_t hour = FindToken(tokens, IsHour);
  const std::size_t minute = FindField(tokens, TTimeField::Minute);
  if (hour == tokens.size() || minute == tokens.size()) return TokenizeTimeFormat("HH:mm:ss");
  if (FindField(tokens, TTimeField::Second) == tokens.size()) {
    std::string separator = ":";
    if (hour + 2 == minute && tokens[hour + 1].Field == TTimeField::Literal)
      separator = tokens[hour + 1].Text;
    tokens.insert(
        tokens.begin() + static_cast<std::ptrdiff_t>(minute) + 1,
        {TTimeToken{TTimeField::Literal, 0, separator}, TTimeToken{TTimeField::Second, 2, {}}});
  }
  return tokens;
}

// Width is a minimum: 7 in width 2 gives "07", 12 in width 1 stays "12".
std::string Number(unsigned Value, std::size_t Width) {
  std::string text = std::to_string(Value);
  if (text.size() < Width) text.insert(0, Width - text.size(), '0');
  return text;
}

bool IsBlank(char C) { return C == ' ' || C == '\t'; }
bool IsDigit(char C) { return C >= '0' && C <= '9'; }
// Bytes outside A to Z pass unchanged, so other letters in a marker or literal must match exactly.
char LowerAscii(char C) { return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C; }

std::string Trim(const std::string& Text) {
  std::size_t first = 0, last = Text.size();
  while (first < last && IsBlank(Text[first])) ++first;
  while (last > first && IsBlank(Text[last - 1])) --last;
  return Text.substr(first, last - first);
}

bool SameText(const std::string& Text, std::size_t Pos, const std::string& Word) {
  // An empty word matches nowhere, so a locale without designators never appears to have a marker
  // in the text.
  if (Word.empty() || Pos + Word.size() > Text.size()) return false;
  for (std::size_t i = 0; i < Word.size(); ++i)
    if (LowerAscii(Text[Pos + i]) != LowerAscii(Word[i])) return false;
  return true;
}

struct TMarker {
  std::string Text;
  bool AfterNoon;
};

// The whole designators come before their first characters, because TakeMarker stops at the first
// match: trying "P" first on "PM 9:05" would leave "M 9:05", which no longer parses.
std::vector<TMarker> MarkersOf(const TLongTimeFormat& Format, bool FirstCharToo) {
  std::vector<TMarker> markers{{Format.AMDesignator, false}, {Format.PMDesignator, true}};
  if (FirstCharToo) {
    markers.push_back({Format.AMDesignator.substr(0, 1), false});
    markers.push_back({Format.PMDesignator.substr(0, 1), true});
  }
  return markers;
}

// Takes a marker off the start or the end of Text. Returns whether one was
// there and, in AfterNoon, which.
bool TakeMarker(std::string& Text, const std::vector<TMarker>& Markers, bool& AfterNoon) {
  for (const TMarker& marker : Markers) {
    if (SameText(Text, 0, marker.Text)) {
      // Trimming again lets the digits start at position 0 and lets the caller recognize the end
      // of the time by the text's size.
      Text = Trim(Text.substr(marker.Text.size()));
      AfterNoon = marker.AfterNoon;
      return true;
    }
    if (Text.size() >= marker.Text.size() &&
        SameText(Text, Text.size() - marker.Text.size(), marker.Text)) {
      Text = Trim(Text.substr(0, Text.size() - marker.Text.size()));
      AfterNoon = marker.AfterNoon;
      return true;
    }
  }
  return false;
}

// The fields of the pattern without its markers. The blanks that separated a
// marker from the time stay: a literal's blanks may match none.
TTimeTokens BodyOf(const TTimeTokens& Tokens) {
  TTimeTokens body;
  for (const TTimeToken& token : Tokens)
    if (token.Field != TTimeField::Marker && token.Field != TTimeField::MarkerFirstChar)
      body.push_back(token);
  return body;
}

// A run of blanks in the literal stands for any run of blanks, or none.
bool MatchLiteral(const std::string& Text, std::size_t& Pos, const std::string& Literal) {
  std::size_t i = 0;
  while (i < Literal.size()) {
    // Neither side needs a blank for the other to match: the literal ", " accepts "," alone as
    // well as "," with several blanks after it.
    if (IsBlank(Literal[i])) {
      while (i < Literal.size() && IsBlank(Literal[i])) ++i;
      while (Pos < Text.size() && IsBlank(Text[Pos])) ++Pos;
      continue;
    }
    if (Pos >= Text.size() || LowerAscii(Text[Pos]) != LowerAscii(Literal[i])) return false;
    ++Pos;
    ++i;
  }
  return true;
}

// Advances Pos past the digits it takes, even when they are too few. It stops at MaxDigits, so a
// further digit is left for the next token to reject; the callers' limit of two keeps Value below
// 100.
bool ReadDigits(const std::string& Text, std::size_t& Pos, std::size_t MinDigits,
                std::size_t MaxDigits, unsigned& Value) {
  std::size_t count = 0;
  Value = 0;
  while (count < MaxDigits && Pos < Text.size() && IsDigit(Text[Pos])) {
    Value = Value * 10 + static_cast<unsigned>(Text[Pos] - '0');
    ++Pos;
    ++count;
  }
  return count >= MinDigits;
}

// True when only seconds and literals remain from From on, so stopping after the minutes loses no
// hour.
bool OnlySecondsLeft(const TTimeTokens& Body, std::size_t From) {
  for (std::size_t i = From; i < Body.size(); ++i)
    if (IsHour(Body[i]) || Body[i].Field == TTimeField::Minute) return false;
  return true;
}

// With Twelve, the hours are those of a 12-hour clock, 1 to 12, and AfterNoon
// says which half of the day; otherwise they run from 0 to 23.
std::optional<TTime> Checked(unsigned Hour, unsigned Min, unsigned Sec, bool Twelve,
                             bool AfterNoon) {
  if (Min > 59 || Sec > 59) return std::nullopt;
  if (Twelve) {
    if (Hour < 1 || Hour > 12) return std::nullopt;
    Hour = Hour % 12 + (AfterNoon ? 12 : 0);
  } else if (Hour > 23) {
    return std::nullopt;
  }
  return EncodeTime(static_cast<std::uint16_t>(Hour), static_cast<std::uint16_t>(Min),
                    static_cast<std::uint16_t>(Sec), 0);
}

std::optional<TTime> ParseLocaleForm(std::string Text, const TLongTimeFormat& Format) {
  const TTimeTokens tokens = CompletePattern(Format.Pattern);
  const bool firstCharMarker = FindField(tokens, TTimeField::MarkerFirstChar) != tokens.size();
  bool afterNoon = false;
  const bool hasMarker = TakeMarker(Text, MarkersOf(Format, firstCharMarker), afterNoon);
  const TTimeTokens body = BodyOf(tokens);
  unsigned hour = 0, min = 0, sec = 0;
  bool twelveHourField = false;
  std::size_t pos = 0;
  for (std::size_t i = 0; i < body.size(); ++i) {
    const TTimeToken& token = body[i];
    if (token.Field == TTimeField::Literal) {
      if (!MatchLiteral(Text, pos, token.Text)) return std::nullopt;
      continue;
    }
    unsigned value = 0;
    if (!ReadDigits(Text, pos, 1, 2, value)) return std::nullopt;
    if (IsHour(token)) {
      hour = value;
      twelveHourField = token.Field == TTimeField::Hour12;
    }
    if (token.Field == TTimeField::Second) sec = value;
    if (token.Field == TTimeField::Minute) {
      min = value;
      // The seconds may be left out: text that ends with the minutes is whole.
      if (pos == Text.size() && OnlySecondsLeft(body, i + 1)) break;
    }
  }
  if (pos != Text.size()) return std::nullopt;
  // A 24-hour field gives the hour whole, whatever marker stands beside it: a
  // user's "HH:mm:ss tt" writes "22:00:00 PM".
  return Checked(hour, min, sec, hasMarker && twelveHourField, afterNoon);
}

// Minutes and seconds need exactly two digits here, unlike in the locale form: "9:05" passes,
// "9:5" does not. A colon after the minutes commits the text to having seconds.
std::optional<TTime> Parse24Hour(const std::string& Text) {
  std::size_t pos = 0;
  unsigned hour = 0, min = 0, sec = 0;
  if (!ReadDigits(Text, pos, 1, 2, hour)) return std::nullopt;
  if (pos >= Text.size() || Text[pos++] != ':') return std::nullopt;
  if (!ReadDigits(Text, pos, 2, 2, min)) return std::nullopt;
  if (pos < Text.size()) {
    if (Text[pos++] != ':') return std::nullopt;
    if (!ReadDigits(Text, pos, 2, 2, sec)) return std::nullopt;
  }
  if (pos != Text.size()) return std::nullopt;
  return Checked(hour, min, sec, false, false);
}

}  // namespace

std::string FormatTimeText(TTime Value, const TLongTimeFormat& Format) {
  const std::uint32_t seconds = SecondOfTheDay(Value);
  // For example, 47105 seconds give hour 13, min 785 % 60 = 5 and sec 5.
  const unsigned hour = seconds / 3600, min = seconds / 60 % 60, sec = seconds % 60;
  const std::string& marker = hour < 12 ? Format.AMDesignator : Format.PMDesignator;
  std::string text;
  for (const TTimeToken& token : CompletePattern(Format.Pattern)) {
    switch (token.Field) {
      case TTimeField::Literal:
        text += token.Text;
        break;
      case TTimeField::Hour12:
        // Midnight and noon both show as 12, and 13 shows as 1; the marker tells the halves of the
        // day apart.
        text += Number(hour % 12 == 0 ? 12 : hour % 12, token.Width);
        break;
      case TTimeField::Hour24:
        text += Number(hour, token.Width);
        break;
      case TTimeField::Minute:
        text += Number(min, token.Width);
        break;
      case TTimeField::Second:
        text += Number(sec, token.Width);
        break;
      case TTimeField::MarkerFirstChar:
        text += marker.substr(0, 1);
        break;
      case TTimeField::Marker:
        text += marker;
        break;
    }
  }
  return text;
}

std::optional<TTime> ParseTimeText(const std::string& Text, const TLongTimeFormat& Format) {
  const std::string trimmed = Trim(Text);
  // The locale's form goes first; with the pattern "H.mm", "9:05" fails there on the separator and
  // is read by Parse24Hour.
  if (const std::optional<TTime> value = ParseLocaleForm(trimmed, Format)) return value;
  return Parse24Hour(trimmed);
}
