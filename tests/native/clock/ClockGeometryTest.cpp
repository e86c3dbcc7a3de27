/*
 * Checks the pixel geometry of a clock face: its measures, the hour marks and the ends of both
 * hands. ClockLayout works all of it out from a size and a time, so each test calls it and
 * compares whole pixels, where the direction of rounding decides the result.
 */
#include <gtest/gtest.h>

#include <climits>
#include <ostream>

#include "clock/rmClockGeometry.h"

namespace {

void PrintPoint(const TPoint& P, std::ostream* Out) { *Out << '(' << P.X << ", " << P.Y << ')'; }

}  // namespace

// Found by argument-dependent lookup for TPoint, which lives in the global namespace.
void PrintTo(const TPoint& P, std::ostream* Out) { PrintPoint(P, Out); }

namespace {

TTime At(int Hour, int Min, int Sec = 0, int MSec = 0) { return EncodeTime(Hour, Min, Sec, MSec); }

TEST(ClockLayoutTest, MeasuresOfTheMainWindowsFace) {
  // S is the size less one, but R is half of the size itself: 150 / 2 = 75, where 149 / 2 would
  // give 74. Rm is what is left of R after Q, 75 - 7.
  const TClockLayout layout = ClockLayout(150, At(3, 0));
  EXPECT_EQ(layout.S, 149);
  EXPECT_EQ(layout.R, 75);
  EXPECT_EQ(layout.Q, 7);
  EXPECT_EQ(layout.Rm, 68);
}

TEST(ClockLayoutTest, MeasuresOfTheDefaultFace) {
  const TClockLayout layout = ClockLayout(100, At(3, 0));
  EXPECT_EQ(layout.S, 99);
  EXPECT_EQ(layout.R, 50);
  EXPECT_EQ(layout.Q, 5);
  EXPECT_EQ(layout.Rm, 45);
  EXPECT_EQ(layout.Marks[0], Point(50, 5));
}

// Integer division drops the fraction: -151 / 2 is -75, while rounding down would give -76.
TEST(ClockLayoutTest, OddAndNegativeSizesDivideTowardZero) {
  const TClockLayout odd = ClockLayout(151, At(0, 0));
  EXPECT_EQ(odd.S, 150);
  EXPECT_EQ(odd.R, 75);
  const TClockLayout negative = ClockLayout(-151, At(0, 0));
  EXPECT_EQ(negative.S, -152);
  EXPECT_EQ(negative.R, -75);
  EXPECT_EQ(negative.Q, -7);
  EXPECT_EQ(negative.Rm, -68);
  EXPECT_EQ(negative.Marks[0], Point(-75, -7));
}

// INT_MIN less one has to wrap to INT_MAX without signed overflow, which is undefined in C++. At
// 3:00 the hour hand points right, so its end must lie beyond R even at the largest size.
TEST(ClockLayoutTest, ExtremeSizesStayDefined) {
  const TClockLayout largest = ClockLayout(INT_MAX, At(3, 0));
  EXPECT_EQ(largest.R, INT_MAX / 2);
  EXPECT_GT(largest.HourHandEnd.X, largest.R);
  const TClockLayout smallest = ClockLayout(INT_MIN, At(3, 0));
  EXPECT_EQ(smallest.S, INT_MAX);
  EXPECT_EQ(smallest.R, INT_MIN / 2);
}

struct TMarkCase {
  int Index;
  TPoint Centre;
  // Where a product is a whole number in exact arithmetic, the precision of the
  // sine decides whether it truncates to that number or one below: either is right.
  TPoint OneNearerTheCentre;
};

void PrintTo(const TMarkCase& Case, std::ostream* Out) {
  *Out << (Case.Index == 0 ? 12 : Case.Index) << " o'clock at ";
  PrintPoint(Case.Centre, Out);
}

class HourMarkTest : public ::testing::TestWithParam<TMarkCase> {};

// Each product is cut to whole pixels before it is added to the centre. At one o'clock 68 * sin 30
// is 34, giving 109, but a sine just below one half gives 33 and 108; 68 * cos 30 is 58.9, so 75 -
// 58 = 17.
TEST_P(HourMarkTest, CentresOfTheMainWindowsFace) {
  const TMarkCase& c = GetParam();
  const TPoint centre = ClockLayout(150, At(0, 0)).Marks[c.Index];
  EXPECT_TRUE(centre == c.Centre || centre == c.OneNearerTheCentre)
      << "(" << centre.X << ", " << centre.Y << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Face150, HourMarkTest,
    ::testing::Values(TMarkCase{0, {75, 7}, {75, 7}}, TMarkCase{1, {109, 17}, {108, 17}},
                      TMarkCase{2, {133, 41}, {133, 42}}, TMarkCase{3, {143, 75}, {143, 75}},
                      TMarkCase{4, {133, 109}, {133, 108}}, TMarkCase{5, {109, 133}, {108, 133}},
                      TMarkCase{6, {75, 143}, {75, 143}}, TMarkCase{7, {41, 133}, {42, 133}},
                      TMarkCase{8, {17, 109}, {17, 108}}, TMarkCase{9, {7, 75}, {7, 75}},
                      TMarkCase{10, {17, 41}, {17, 42}}, TMarkCase{11, {41, 17}, {42, 17}}));

struct THandCase {
  const char* Name;
  int FaceSize;
  TTime Time;
  TPoint Minute;
  TPoint Hour;
};

void PrintTo(const THandCase& Case, std::ostream* Out) { *Out << Case.Name; }

class HandTest : public ::testing::TestWithParam<THandCase> {};

TEST_P(HandTest, HandsEndWhereTheTimeOfDayPointsThem) {
  const THandCase& c = GetParam();
  const TClockLayout layout = ClockLayout(c.FaceSize, c.Time);
  EXPECT_EQ(layout.MinuteHandEnd, c.Minute);
  EXPECT_EQ(layout.HourHandEnd, c.Hour);
}

// Times count in days, so this is the fraction of a day that one millisecond takes.
const double OneMSec = 1 / MSecsPerDay;

// The hour hand creeps with the minutes, so at 6:30 it ends at 63, left of the centre at 75, but
// seconds move neither hand. A time 0.4 milliseconds short of 10:10 rounds up to it; 0.6 short
// becomes 10:09:59.999, and the minute hand stands on 9.
INSTANTIATE_TEST_SUITE_P(
    Cases, HandTest,
    ::testing::Values(
        THandCase{"Face150At0300", 150, At(3, 0), {75, 8}, {123, 75}},
        THandCase{"Face150At1010", 150, At(10, 10), {133, 42}, {36, 48}},
        THandCase{"Face150At0000", 150, At(0, 0), {75, 8}, {75, 27}},
        THandCase{"Face150At1200", 150, At(12, 0), {75, 8}, {75, 27}},
        THandCase{"Face150At1500IsAt0300", 150, At(15, 0), {75, 8}, {123, 75}},
        THandCase{"Face150At2210IsAt1010", 150, At(22, 10), {133, 42}, {36, 48}},
        THandCase{"Face150At0630", 150, At(6, 30), {75, 142}, {63, 122}},
        THandCase{"Face150SecondsNeverShow", 150, At(10, 10, 59, 999), {133, 42}, {36, 48}},
        THandCase{"Face150DateIgnored", 150, 45123 + At(10, 10), {133, 42}, {36, 48}},
        THandCase{
            "Face150HalfAMSecShortOf1010", 150, At(10, 10) - 0.4 * OneMSec, {133, 42}, {36, 48}},
        THandCase{"Face150MoreThanHalfAMSecShortOf1010Is1009",
                  150,
                  At(10, 10) - 0.6 * OneMSec,
                  {129, 36},
                  {35, 48}},
        THandCase{"Face100At0300", 100, At(3, 0), {50, 5}, {82, 50}},
        THandCase{"Face100At0915", 100, At(9, 15), {95, 50}, {18, 46}}));

}  // namespace
