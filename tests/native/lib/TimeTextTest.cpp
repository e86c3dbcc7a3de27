#include "lib/TimeText.h"

#include "../TimeOfDay.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

const TLongTimeFormat Us{"h:mm:ss tt", "AM", "PM"};
const TLongTimeFormat TwentyFour{"HH:mm:ss", "", ""};
// Markers before the time, in the system's ANSI code page of the locale.
const TLongTimeFormat Chinese{"tt hh:mm:ss", "\xC9\xCF\xCE\xE7", "\xCF\xC2\xCE\xE7"};
const TLongTimeFormat Finnish{"H.mm.ss", "", ""};
const TLongTimeFormat Spelled{"HH' h 'mm' min 'ss' s'", "", ""};
const TLongTimeFormat Quote{"hh:mm:ss 'o''clock' tt", "am", "pm"};
const TLongTimeFormat FirstChar{"h:mm:ss t", "AM", "PM"};
const TLongTimeFormat NoSeconds{"h:mm tt", "AM", "PM"};
const TLongTimeFormat DotsNoSeconds{"H.mm", "", ""};
const TLongTimeFormat NoHours{"mm:ss", "AM", "PM"};
const TLongTimeFormat Empty{"", "", ""};
const TLongTimeFormat Symbols{"H:mm:ss", "vorm.", "nachm."};
// 24-hour fields beside a marker, as a user may set them.
const TLongTimeFormat TwentyFourMarked{"HH:mm:ss tt", "AM", "PM"};
const TLongTimeFormat ShortTwentyFourMarked{"H:mm:ss tt", "AM", "PM"};
const TLongTimeFormat MarkedTwentyFour{"tt HH:mm:ss", "AM", "PM"};

const std::vector<const TLongTimeFormat*> AllFormats{&Us,
                                                     &TwentyFour,
                                                     &Chinese,
                                                     &Finnish,
                                                     &Spelled,
                                                     &Quote,
                                                     &FirstChar,
                                                     &NoSeconds,
                                                     &DotsNoSeconds,
                                                     &NoHours,
                                                     &Empty,
                                                     &Symbols,
                                                     &TwentyFourMarked,
                                                     &ShortTwentyFourMarked,
                                                     &MarkedTwentyFour};

struct TFormatCase {
  const char* Name;
  const TLongTimeFormat* Format;
  TTime Value;
  std::string Expected;
};

// The name is printed instead of the text, which may hold bytes of an ANSI code page.
void PrintTo(const TFormatCase& Case, std::ostream* Out) { *Out << Case.Name; }

class FormatTimeTextTest : public ::testing::TestWithParam<TFormatCase> {};

TEST_P(FormatTimeTextTest, WritesTheFormatsFields) {
  EXPECT_EQ(FormatTimeText(GetParam().Value, *GetParam().Format), GetParam().Expected);
}

// Twelve-hour formats write hour 0 as 12 AM and hour 12 as 12 PM. Fractions of a second are cut
// off, so 1 - 1e-12 stays at 11:59:59 PM, yet 10:00:00 must not drop to 9:59:59 because its
// fraction is inexact. A date is ignored: 45123.75 is 18 hours into its day. Missing seconds
// follow the minutes with the separator used after the hours, so "H.mm" gives 13.05.07. A pattern
// without hours is replaced by a 24-hour one.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatTimeTextTest,
    ::testing::Values(
        TFormatCase{"UsAfternoon", &Us, At(13, 5, 7), "1:05:07 PM"},
        TFormatCase{"UsMidnight", &Us, At(0, 0, 0), "12:00:00 AM"},
        TFormatCase{"UsNoon", &Us, At(12, 0, 0), "12:00:00 PM"},
        TFormatCase{"UsLastSecondBeforeNoon", &Us, At(11, 59, 59, 999), "11:59:59 AM"},
        TFormatCase{"UsLastMomentOfTheDay", &Us, 1 - 1e-12, "11:59:59 PM"},
        TFormatCase{"UsWholeSecondsKept", &Us, At(10, 0, 0), "10:00:00 AM"},
        TFormatCase{"UsDateIgnored", &Us, 45123.75, "6:00:00 PM"},
        TFormatCase{"TwentyFourPadded", &TwentyFour, At(9, 5, 3), "09:05:03"},
        TFormatCase{"TwentyFourLastSecond", &TwentyFour, At(23, 59, 59, 999), "23:59:59"},
        TFormatCase{"ChineseMorning", &Chinese, At(8, 4, 9), "\xC9\xCF\xCE\xE7 08:04:09"},
        TFormatCase{"ChineseEvening", &Chinese, At(20, 4, 9), "\xCF\xC2\xCE\xE7 08:04:09"},
        TFormatCase{"ChineseMidnight", &Chinese, At(0, 30, 0), "\xC9\xCF\xCE\xE7 12:30:00"},
        TFormatCase{"Finnish", &Finnish, At(7, 8, 9), "7.08.09"},
        TFormatCase{"SpelledLiterals", &Spelled, At(13, 5, 7), "13 h 05 min 07 s"},
        TFormatCase{"QuoteInLiteral", &Quote, At(13, 5, 7), "01:05:07 o'clock pm"},
        TFormatCase{"FirstCharOfMarker", &FirstChar, At(13, 5, 7), "1:05:07 P"},
        TFormatCase{"SecondsAddedAfterMinutes", &NoSeconds, At(13, 5, 7), "1:05:07 PM"},
        TFormatCase{"SecondsTakeTheHoursSeparator", &DotsNoSeconds, At(13, 5, 7), "13.05.07"},
        TFormatCase{"NoHoursGivesTwentyFourHours", &NoHours, At(13, 5, 7), "13:05:07"},
        TFormatCase{"EmptyPatternGivesTwentyFourHours", &Empty, At(13, 5, 7), "13:05:07"},
        TFormatCase{"FieldsToldApart", &TwentyFour, At(21, 43, 5), "21:43:05"}));

struct TParseCase {
  const char* Name;
  const TLongTimeFormat* Format;
  std::string Text;
  // Empty when the text has to be refused.
  std::optional<TTime> Expected;
};

void PrintTo(const TParseCase& Case, std::ostream* Out) { *Out << Case.Name; }

class ParseTimeTextTest : public ::testing::TestWithParam<TParseCase> {};

TEST_P(ParseTimeTextTest, ReadsTheTimeOrNone) {
  const std::optional<TTime> parsed = ParseTimeText(GetParam().Text, *GetParam().Format);
  // Has to stop the test on a mismatch: the comparison below reads the expected time, which may be
  // empty. When both are empty there is nothing more to compare.
  ASSERT_EQ(parsed.has_value(), GetParam().Expected.has_value());
  if (parsed) {
    EXPECT_EQ(*parsed, *GetParam().Expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Accepted, ParseTimeTextTest,
    ::testing::Values(
        TParseCase{"UsAfternoon", &Us, "1:05:07 PM", At(13, 5, 7)},
        TParseCase{"UsMorning", &Us, "9:43:21 AM", At(9, 43, 21)},
        TParseCase{"UsMidnight", &Us, "12:00:00 AM", At(0, 0, 0)},
        TParseCase{"UsNoon", &Us, "12:00:00 PM", At(12, 0, 0)},
        TParseCase{"UsAfterMidnight", &Us, "12:30:15 am", At(0, 30, 15)},
        TParseCase{"UsMarkerBefore", &Us, "PM 1:05:07", At(13, 5, 7)},
        TParseCase{"UsBlanksAround", &Us, " \t 1:05:07 PM \t", At(13, 5, 7)},
        TParseCase{"UsMarkerUnspaced", &Us, "1:05:07PM", At(13, 5, 7)},
        TParseCase{"UsTwoDigitHours", &Us, "01:05:07 PM", At(13, 5, 7)},
        TParseCase{"UsNoSeconds", &Us, "1:05 PM", At(13, 5, 0)},
        TParseCase{"UsTwentyFourHours", &Us, "13:05:07", At(13, 5, 7)},
        TParseCase{"UsTwentyFourMidnight", &Us, "0:00:00", At(0, 0, 0)},
        TParseCase{"ChineseEvening", &Chinese, "\xCF\xC2\xCE\xE7 08:04:09", At(20, 4, 9)},
        TParseCase{"ChineseMidnight", &Chinese, "\xC9\xCF\xCE\xE7 12:00:00", At(0, 0, 0)},
        TParseCase{"ChineseMarkerAfter", &Chinese, "08:04:09 \xCF\xC2\xCE\xE7", At(20, 4, 9)},
        TParseCase{"ChineseTwentyFourHours", &Chinese, "20:04:09", At(20, 4, 9)},
        TParseCase{"Finnish", &Finnish, "7.08.09", At(7, 8, 9)},
        TParseCase{"FinnishNoSeconds", &Finnish, "7.08", At(7, 8, 0)},
        TParseCase{"FinnishTwentyFourHours", &Finnish, "17:08:09", At(17, 8, 9)},
        TParseCase{"FinnishTwentyFourHoursNoSeconds", &Finnish, "17:08", At(17, 8, 0)},
        TParseCase{"SpelledLiterals", &Spelled, "13 h 05 min 07 s", At(13, 5, 7)},
        TParseCase{"SpelledLiteralsBlanksLoose", &Spelled, "13h05min07s", At(13, 5, 7)},
        TParseCase{"QuoteInLiteral", &Quote, "01:05:07 o'clock pm", At(13, 5, 7)},
        TParseCase{"FirstCharOfMarker", &FirstChar, "1:05:07 P", At(13, 5, 7)},
        TParseCase{"WholeMarkerWhereFirstCharIsWritten", &FirstChar, "1:05:07 AM", At(1, 5, 7)},
        TParseCase{"LongMarkers", &Symbols, "nachm. 15:04:05", At(15, 4, 5)},
        TParseCase{"TwentyFourFieldTakesItsHourWhole", &Symbols, "nachm. 3:04:05", At(3, 4, 5)},
        TParseCase{"TwentyFourMarkedEvening", &TwentyFourMarked, "22:00:00 PM", At(22, 0, 0)},
        TParseCase{"TwentyFourMarkedMidnight", &TwentyFourMarked, "00:15:00 AM", At(0, 15, 0)},
        TParseCase{"TwentyFourMarkedNoon", &TwentyFourMarked, "12:00:00 PM", At(12, 0, 0)},
        TParseCase{"TwentyFourMarkedMorning", &TwentyFourMarked, "09:30:00 AM", At(9, 30, 0)},
        TParseCase{"ShortTwentyFourMarked", &ShortTwentyFourMarked, "0:05:07 AM", At(0, 5, 7)},
        TParseCase{"MarkedTwentyFourBefore", &MarkedTwentyFour, "PM 22:00:00", At(22, 0, 0)},
        TParseCase{"TwentyFourLastSecond", &TwentyFour, "23:59:59", At(23, 59, 59)},
        TParseCase{"TwentyFourSingleDigits", &TwentyFour, "7:8:9", At(7, 8, 9)}));

INSTANTIATE_TEST_SUITE_P(
    Refused, ParseTimeTextTest,
    ::testing::Values(TParseCase{"HourAboveTwelveWithMarker", &Us, "13:05:07 PM", std::nullopt},
                      TParseCase{"HourZeroWithMarker", &Us, "0:05:07 AM", std::nullopt},
                      TParseCase{"MinuteSixty", &Us, "1:60:00 PM", std::nullopt},
                      TParseCase{"SecondSixty", &Us, "1:05:60 PM", std::nullopt},
                      TParseCase{"HourTwentyFour", &TwentyFour, "24:00:00", std::nullopt},
                      TParseCase{"MarkedHourTwentyFour", &TwentyFourMarked, "24:00:00 PM",
                                 std::nullopt},
                      TParseCase{"UsHourTwentyFour", &Us, "24:00:00", std::nullopt},
                      TParseCase{"Empty", &Us, "", std::nullopt},
                      TParseCase{"Blanks", &Us, "   ", std::nullopt},
                      TParseCase{"MarkerAlone", &Us, "PM", std::nullopt},
                      TParseCase{"UnknownMarker", &Us, "1:05:07 XM", std::nullopt},
                      TParseCase{"TwoMarkers", &Us, "PM 1:05:07 PM", std::nullopt},
                      TParseCase{"TrailingJunk", &Us, "1:05:07 PM x", std::nullopt},
                      TParseCase{"TrailingSeparator", &Us, "1:05:", std::nullopt},
                      TParseCase{"MissingMinutes", &Us, "1::07", std::nullopt},
                      TParseCase{"HoursAlone", &Us, "12", std::nullopt},
                      TParseCase{"ThreeDigitHours", &TwentyFour, "100:00:00", std::nullopt},
                      TParseCase{"FourFields", &TwentyFour, "1:05:07:09", std::nullopt},
                      TParseCase{"Milliseconds", &TwentyFour, "10:00:00.500", std::nullopt},
                      TParseCase{"Negative", &TwentyFour, "-1:00:00", std::nullopt},
                      TParseCase{"Number", &TwentyFour, "300000", std::nullopt},
                      TParseCase{"Hexadecimal", &TwentyFour, "0x10", std::nullopt},
                      TParseCase{"FinnishWithMarker", &Finnish, "7.08.09 PM", std::nullopt},
                      TParseCase{"FallbackNeedsTwoDigitMinutes", &Finnish, "12:5", std::nullopt},
                      TParseCase{"FallbackHasNoMarker", &Finnish, "1:05:07 PM", std::nullopt},
                      TParseCase{"OtherLocalesSeparator", &Us, "7.08.09", std::nullopt},
                      TParseCase{"ChineseOtherMarker", &Chinese, "PM 08:04:09", std::nullopt},
                      TParseCase{"SpelledWrongLiteral", &Spelled, "13 h 05 mn 07 s", std::nullopt},
                      TParseCase{"FirstCharNotTakenWithoutT", &Us, "1:05:07 P", std::nullopt}));

// What the formatter writes, the parser reads back to the second, in every
// format.
TEST(TimeTextRoundTripTest, ReadsBackWhatItWrites) {
  for (const TLongTimeFormat* format : AllFormats) {
    for (std::uint32_t second = 0; second < 86400; ++second) {
      const TTime whole = second / 86400.0;
      const TTime withMSecs = whole + 0.999 / 86400;
      const std::string text = FormatTimeText(withMSecs, *format);
      const std::optional<TTime> parsed = ParseTimeText(text, *format);
      ASSERT_TRUE(parsed.has_value()) << format->Pattern << ": " << text;
      ASSERT_EQ(SecondOfTheDay(*parsed), second) << format->Pattern << ": " << text;
      ASSERT_EQ(*parsed, At(static_cast<int>(second / 3600), static_cast<int>(second / 60 % 60),
                            static_cast<int>(second % 60)))
          << format->Pattern << ": " << text;
    }
  }
}

// Random texts: time texts of random formats with a few random changes, texts
// of random pieces, and plain bytes. None is read beyond its end, and each one
// read is a whole second of a day that reads back alike.
TEST(TimeTextRoundTripTest, SurvivesRandomTexts) {
  // The fixed seed lets a failing round be repeated.
  std::mt19937 random(20261221);
  // Holds values on and just past the limits, such as 59, 60 and 24, and "\xC9", the first byte of
  // a Chinese marker without the rest.
  const std::vector<std::string> pieces{"1", "12", "5",  "0", "59", "60",   "24", ":", ".",
                                        " ", "AM", "PM", "h", "'",  "\xC9", "-",  "x", ""};
  auto pick = [&random](const std::vector<std::string>& From) {
    return From[random() % From.size()];
  };
  int read = 0;
  for (int round = 0; round < 30000; ++round) {
    const TLongTimeFormat& format = *AllFormats[random() % AllFormats.size()];
    std::string text;
    if (round % 3 == 0) {
      // The text's format is drawn apart from the one used for reading, so many texts reach the
      // parser in another locale's form.
      text =
          FormatTimeText((random() % 86400) / 86400.0, *AllFormats[random() % AllFormats.size()]);
      // Makes up to two changes. An erasure may empty the text, and the loop must then end, since
      // a remainder by a size of 0 is undefined.
      for (std::uint32_t changes = random() % 3; changes > 0 && !text.empty(); --changes) {
        const std::size_t at = random() % text.size();
        if (random() % 2) {
          text.erase(at, 1);
        } else {
          text.insert(at, pick(pieces));
        }
      }
    } else if (round % 3 == 1) {
      const std::size_t length = random() % 9;
      for (std::size_t i = 0; i < length; ++i) text += pick(pieces);
    } else {
      const std::size_t length = random() % 20;
      // Any byte can occur, including null characters and bytes above 127.
      for (std::size_t i = 0; i < length; ++i) text += static_cast<char>(random() % 256);
    }
    const std::optional<TTime> parsed = ParseTimeText(text, format);
    // A refusal is a valid outcome for a random text; the checks below hold for what was read.
    if (!parsed) continue;
    ++read;
    ASSERT_GE(*parsed, 0.0) << text;
    // 1.0 would already be midnight of the next day.
    ASSERT_LT(*parsed, 1.0) << text;
    const std::uint32_t second = SecondOfTheDay(*parsed);
    ASSERT_EQ(*parsed, At(static_cast<int>(second / 3600), static_cast<int>(second / 60 % 60),
                          static_cast<int>(second % 60)))
        << text;
    // Compares optionals, so a refusal of the rewritten text fails as well as a different time.
    ASSERT_EQ(ParseTimeText(FormatTimeText(*parsed, format), format), parsed) << text;
  }
  // Without this a parser that refused everything would pass, because each round would leave the
  // loop before its checks.
  EXPECT_GT(read, 1000);
}

}  // namespace
