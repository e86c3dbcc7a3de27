/*
 * Checks how a date-time value, counted in days, is reduced to its time of day and then to whole
 * seconds.
 */
#include "lib/DateUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

TEST(TimeOfTest, KeepsTheFractionOfTheDay) {
  EXPECT_DOUBLE_EQ(TimeOf(45123.75), 0.75);
  EXPECT_DOUBLE_EQ(TimeOf(0.3), 0.3);
  // The fraction loses its sign: -1.25 gives 0.25, not the 0.75 left above the day below.
  EXPECT_DOUBLE_EQ(TimeOf(-1.25), 0.25);
  EXPECT_EQ(TimeOf(46000.0), 0.0);
  EXPECT_EQ(TimeOf(std::numeric_limits<double>::quiet_NaN()), 0.0);
  EXPECT_EQ(TimeOf(std::numeric_limits<double>::infinity()), 0.0);
}

TEST(SecondOfTheDayTest, CountsEveryWholeSecondOfADayBuiltFromItsParts) {
  for (std::uint16_t hour = 0; hour < 24; ++hour)
    for (std::uint16_t min = 0; min < 60; ++min)
      for (std::uint16_t sec = 0; sec < 60; ++sec) {
        const std::uint32_t expected = (hour * 60u + min) * 60u + sec;
        const TTime value = EncodeTime(hour, min, sec, 0);
        ASSERT_EQ(SecondOfTheDay(value), expected) << hour << ':' << min << ':' << sec;
        // A day number in front leaves fewer bits for the fraction, yet the second must not slip.
        ASSERT_EQ(SecondOfTheDay(46012 + value), expected) << hour << ':' << min << ':' << sec;
      }
}

TEST(SecondOfTheDayTest, DropsTheMillisecondsAndNeverReachesTheNextDay) {
  EXPECT_EQ(SecondOfTheDay(EncodeTime(13, 5, 7, 999)), 47107u);
  EXPECT_EQ(SecondOfTheDay(EncodeTime(23, 59, 59, 999)), 86399u);
  // The largest double below 1; rounding to the nearest second would give 86400, which belongs to
  // the next day.
  EXPECT_EQ(SecondOfTheDay(std::nextafter(1.0, 0.0)), 86399u);
  EXPECT_EQ(SecondOfTheDay(45123 + (1 - 1e-10)), 86399u);
  EXPECT_EQ(SecondOfTheDay(-1.25), 21600u);
}

}  // namespace
