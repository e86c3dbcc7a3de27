/*
 * Checks the conversion between times or dates and the day count that stores them: whole days in
 * front of the point, the time of day behind it. Tables cover decoding and dates; a loop sends
 * times through encoding and back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>

#include "lib/DateUtils.h"

namespace {

struct TDecodeCase {
  const char* Name;
  TDateTime Value;
  int Hour, Min, Sec, MSec;
};

void PrintTo(const TDecodeCase& Case, std::ostream* Out) { *Out << Case.Name; }

const double OneMSec = 1 / MSecsPerDay;

class DecodeTimeTest : public ::testing::TestWithParam<TDecodeCase> {};

TEST_P(DecodeTimeTest, GivesTheTimeOfDayRoundedToTheMillisecond) {
  const TDecodeCase& c = GetParam();
  // Values that no time can have, so a part that is left unset fails.
  std::uint16_t hour = 99, min = 99, sec = 99, msec = 9999;
  DecodeTime(c.Value, hour, min, sec, msec);
  EXPECT_EQ(hour, c.Hour);
  EXPECT_EQ(min, c.Min);
  EXPECT_EQ(sec, c.Sec);
  EXPECT_EQ(msec, c.MSec);
}

// Rounding comes before the parts are split, so 0.3 milliseconds before midnight becomes 0:00, not
// 24:00. A negative value counts its fraction without the sign: -1.25 is a quarter of a day, 6:00,
// not 18:00. NaN and infinity give midnight, as neither can be turned into an integer.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeTimeTest,
    ::testing::Values(
        TDecodeCase{"Midnight", 0.0, 0, 0, 0, 0}, TDecodeCase{"Noon", 0.5, 12, 0, 0, 0},
        TDecodeCase{"ThreeQuarters", 0.75, 18, 0, 0, 0},
        TDecodeCase{"WholeDaysIgnored", 45123.75, 18, 0, 0, 0},
        TDecodeCase{"PartsSeparated", (((13 * 60.0 + 27) * 60 + 45) * 1000 + 321) * OneMSec, 13, 27,
                    45, 321},
        TDecodeCase{"LessThanHalfAMSecShortRoundsUp",
                    (10 * 60 + 10) * 60000 * OneMSec - 0.4 * OneMSec, 10, 10, 0, 0},
        TDecodeCase{"MoreThanHalfAMSecShortRoundsDown",
                    (10 * 60 + 10) * 60000 * OneMSec - 0.6 * OneMSec, 10, 9, 59, 999},
        TDecodeCase{"LastMSecOfTheDayCarriesToMidnight", 1 - 0.3 * OneMSec, 0, 0, 0, 0},
        TDecodeCase{"LastMSecOfADateCarriesToMidnight", 45123 + 1 - 0.3 * OneMSec, 0, 0, 0, 0},
        TDecodeCase{"BeforeTheEpochCountsTheFractionForward", -1.25, 6, 0, 0, 0},
        TDecodeCase{"NotANumberIsMidnight", std::numeric_limits<double>::quiet_NaN(), 0, 0, 0, 0},
        TDecodeCase{"InfinityIsMidnight", std::numeric_limits<double>::infinity(), 0, 0, 0, 0}));

TEST(EncodeTimeTest, DecodesBackToItsParts) {
  for (int hour = 0; hour < 24; ++hour) {
    for (int min = 0; min < 60; min += 7) {
      std::uint16_t h, m, s, ms;
      // With 59.999 seconds, an error of one millisecond upwards would change the minute as well.
      DecodeTime(EncodeTime(hour, min, 59, 999), h, m, s, ms);
      EXPECT_EQ(h, hour);
      EXPECT_EQ(m, min);
      EXPECT_EQ(s, 59);
      EXPECT_EQ(ms, 999);
    }
  }
  EXPECT_DOUBLE_EQ(EncodeTime(18, 0, 0, 0), 0.75);
}

struct TDateCase {
  int Year, Month, Day;
  double Expected;
};

void PrintTo(const TDateCase& Case, std::ostream* Out) {
  *Out << Case.Year << '-' << Case.Month << '-' << Case.Day;
}

class EncodeDateTest : public ::testing::TestWithParam<TDateCase> {};

TEST_P(EncodeDateTest, CountsDaysFromTheThirtiethOfDecember1899) {
  const TDateCase& c = GetParam();
  EXPECT_EQ(EncodeDate(c.Year, c.Month, c.Day), c.Expected);
}

// 1 March 1900 is 61 because 1900 has no leap day: 2 for 1 January, then 31 and 28 days. 2000 has
// one, so 1 March follows 29 February. Dates before day 0 come out negative.
INSTANTIATE_TEST_SUITE_P(Cases, EncodeDateTest,
                         ::testing::Values(TDateCase{1899, 12, 30, 0}, TDateCase{1899, 12, 31, 1},
                                           TDateCase{1900, 3, 1, 61}, TDateCase{1970, 1, 1, 25569},
                                           TDateCase{2000, 2, 29, 36585},
                                           TDateCase{2000, 3, 1, 36586},
                                           TDateCase{2100, 3, 1, 73110},
                                           TDateCase{1800, 1, 1, -36522}));

}  // namespace
