/*
 * Compares the program's time texts with those of the system, over several locales and seconds of
 * the day, and reads them back. The expected text is asked of the system during the run, so the
 * tests follow the user's own settings. The last test checks the clock reading between two system
 * readings.
 */
#include "lib/TimeText.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

// Splits a second of the day, 0 to 86399: 47107 gives 13:05:07. The date is fixed and does not
// enter the time text.
SYSTEMTIME SystemTimeOf(std::uint32_t Second) {
  SYSTEMTIME time{};
  time.wYear = 2026;
  time.wMonth = 3;
  time.wDay = 17;
  time.wHour = static_cast<WORD>(Second / 3600);
  time.wMinute = static_cast<WORD>(Second / 60 % 60);
  time.wSecond = static_cast<WORD>(Second % 60);
  time.wMilliseconds = 678;
  return time;
}

// The system's own text of a time in a locale's format; empty when the
// locale is unknown.
std::string SystemTimeText(LCID Locale, std::uint32_t Second) {
  const SYSTEMTIME time = SystemTimeOf(Second);
  char buffer[128];
  const int length = GetTimeFormatA(Locale, 0, &time, nullptr, buffer, sizeof buffer);
  // The length counts the closing null, which is left out of the string; 0 means failure.
  return length > 0 ? std::string(buffer, static_cast<std::size_t>(length) - 1) : std::string();
}

// The picked seconds lie around midnight, noon and the ends of the day. The step of 4321 is
// 1:12:01, so hour, minute and second all move.
std::vector<std::uint32_t> SecondsToTry() {
  std::vector<std::uint32_t> seconds{
      0,    1, 59, 3600, 11 * 3600 + 59 * 60 + 59, 12 * 3600, 12 * 3600 + 1, 13 * 3600 + 5 * 60 + 7,
      86399};
  for (std::uint32_t second = 0; second < 86400; second += 4321) seconds.push_back(second);
  return seconds;
}

// The system formats times of these locales itself: our text must be its
// text, and must read back.
TEST(LocaleTimeTextTest, FormatsAsTheSystemDoesAndReadsItBack) {
  const LCID locales[] = {LOCALE_USER_DEFAULT,
                          0x0409,
                          0x0809,
                          0x0407,
                          0x040B,
                          0x040C,
                          0x0C0C,
                          0x0804,
                          0x0404,
                          0x0411,
                          0x0412,
                          0x041E,
                          0x0419,
                          0x0C09};
  int compared = 0;
  for (const LCID locale : locales) {
    const TLongTimeFormat format = LongTimeFormatOf(locale);
    for (const std::uint32_t second : SecondsToTry()) {
      const std::string expected = SystemTimeText(locale, second);
      if (expected.empty()) continue;
      // A time is a fraction of a day. The extra 0.678 seconds must be cut off, not rounded up.
      const TTime value = (second + 0.678) / 86400;
      ++compared;
      EXPECT_EQ(FormatTimeText(value, format), expected)
          << std::hex << locale << " pattern " << format.Pattern;
      const std::optional<TTime> parsed = ParseTimeText(expected, format);
      ASSERT_TRUE(parsed.has_value()) << std::hex << locale << ": " << expected;
      EXPECT_EQ(SecondOfTheDay(*parsed), second) << std::hex << locale << ": " << expected;
    }
  }
  // There are 29 seconds to try, so at least 58 comparisons, two locales' worth, must have been
  // made; skipping unknown locales cannot empty the test.
  EXPECT_GE(compared, static_cast<int>(SecondsToTry().size()) * 2);
}

TEST(LocaleTimeTextTest, TimeToStrIsTheUsersLongTimeFormat) {
  // Just short of the next second: 86399.999 must still show the day's last second, not midnight.
  for (const std::uint32_t second : SecondsToTry())
    EXPECT_EQ(TimeToStr((second + 0.999) / 86400), SystemTimeText(LOCALE_USER_DEFAULT, second));
}

TEST(LocaleTimeTextTest, TheUsersFormatIsTheSystems) {
  char pattern[80], am[80], pm[80];
  ASSERT_GT(GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_STIMEFORMAT, pattern, sizeof pattern), 0);
  ASSERT_GT(GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_S1159, am, sizeof am), 0);
  ASSERT_GT(GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_S2359, pm, sizeof pm), 0);
  const TLongTimeFormat format = LocaleLongTimeFormat();
  EXPECT_EQ(format.Pattern, pattern);
  EXPECT_EQ(format.AMDesignator, am);
  EXPECT_EQ(format.PMDesignator, pm);
}

// For example, 01:02:03.004 gives 3723004.
std::uint32_t MSecOfDay(const SYSTEMTIME& Time) {
  return ((Time.wHour * 60u + Time.wMinute) * 60u + Time.wSecond) * 1000u + Time.wMilliseconds;
}

TEST(TimeTest, IsTheLocalTimeOfDayWithMilliseconds) {
  SYSTEMTIME before, after;
  GetLocalTime(&before);
  const TTime now = Time();
  GetLocalTime(&after);
  ASSERT_GE(now, 0.0);
  ASSERT_LT(now, 1.0);
  const double msec = now * MSecsPerDay;
  // A later reading that is smaller means the day changed in between, and the bounds below would
  // not hold.
  if (MSecOfDay(after) < MSecOfDay(before)) GTEST_SKIP() << "midnight passed during the test";
  // Half a millisecond either way allows for the rounding of a fraction of a day.
  EXPECT_GE(msec, MSecOfDay(before) - 0.5);
  EXPECT_LE(msec, MSecOfDay(after) + 0.5);
}

}  // namespace
