/*
 * Paints a clock into a bitmap in memory and checks single pixels of the result. A fixture test
 * adjusts the clock, calls Paint and then reads the picture through Pixel or the helpers that walk
 * and sample it; reading before the first Paint would use an empty pointer. The border cases share
 * that fixture and run once per style. The default-size and GDI object tests draw into bitmaps of
 * their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <vector>

#include "clock/rmClock.h"

namespace {

const COLORREF Magenta = RGB(255, 0, 255);

TTime At(int Hour, int Min, int Sec = 0, int MSec = 0) { return EncodeTime(Hour, Min, Sec, MSec); }

// The main window's clock by default; each paint goes into a picture of the
// main window clock's size that starts out magenta, so that an unpainted pixel
// shows.
class ClockPictureTest : public ::testing::Test {
protected:
  ClockPictureTest() : Owner(nullptr), Clock(New<TrmClock>(&Owner)) {
    // The control is larger than its face of 150, which leaves 7 columns at the right and 11 rows
    // at the bottom where only the background may show.
    Clock->SetBounds(32, 8, 157, 161);
    Clock->SetBorder(TClockBorder::cbNone);
    Clock->SetFaceColor(clSkyBlue);
    Clock->SetFaceSize(150);
  }

  // Every call makes a new picture, so nothing of an earlier time can remain in it. The device
  // context travels in WPARAM, which lets the clock paint without a window.
  void Paint(TTime Time) {
    Clock->SetTime(Time);
    Picture = std::make_unique<TBitmap>(157, 161);
    Picture->Canvas().Brush().SetColor(Magenta);
    Picture->Canvas().FillRect(Rect(0, 0, 157, 161));
    Clock->Perform(WM_PAINT, reinterpret_cast<WPARAM>(Picture->Canvas().Handle()), 0);
  }

  COLORREF Pixel(int X, int Y) const { return GetPixel(Picture->Canvas().Handle(), X, Y); }

  // Where the walk from (X, Y) by (DX, DY) first meets a pixel that is not
  // the button face; off the picture when there is none.
  TPoint FirstInsideAt(int X, int Y, int DX, int DY) const {
    // GetPixel reports plain RGB values, so the system colour has to be resolved before the
    // comparison. An unpainted magenta pixel ends the walk too and shows up as a wrong colour.
    const COLORREF outside = ColorToRGB(clBtnFace);
    for (; X >= 0 && Y >= 0 && X < Picture->Width() && Y < Picture->Height(); X += DX, Y += DY)
      if (Pixel(X, Y) != outside) break;
    return {X, Y};
  }
  // When the walk leaves the picture, GetPixel answers CLR_INVALID. That is no RGB colour, so the
  // caller's comparison fails.
  COLORREF FirstInside(int X, int Y, int DX, int DY) const {
    const TPoint at = FirstInsideAt(X, Y, DX, DY);
    return Pixel(at.X, at.Y);
  }

  // Samples nine points from 10% to 90% of the way and leaves out both ends. The limit of 0.95
  // absorbs the rounding of the added tenths. From (75, 75) to (75, 8) the first sample is y = 75
  // - 6.7, rounded to 68.
  void ExpectNavyAlong(TPoint From, TPoint To) const {
    for (double t = 0.1; t < 0.95; t += 0.1) {
      const int x = static_cast<int>(std::lround(From.X + t * (To.X - From.X)));
      const int y = static_cast<int>(std::lround(From.Y + t * (To.Y - From.Y)));
      EXPECT_EQ(Pixel(x, y), ColorToRGB(clNavy)) << "at (" << x << ", " << y << ")";
    }
  }

  // Owner stands before Clock because members are built in the order of declaration and the clock
  // is created with Owner's address.
  TComponent Owner;
  TrmClock* Clock;
  std::unique_ptr<TBitmap> Picture;
};

// The system colours depend on the desktop scheme. If two of them were equal, a picture test could
// pass with the wrong one, so each must occur exactly once in the list.
TEST(ClockColoursTest, SchemeColoursDifferSoThatPicturesTellThemApart) {
  const COLORREF colours[] = {ColorToRGB(clBtnFace),
                              ColorToRGB(clWindowFrame),
                              ColorToRGB(clBtnHighlight),
                              ColorToRGB(clBtnShadow),
                              ColorToRGB(clSkyBlue),
                              ColorToRGB(clNavy),
                              Magenta};
  for (COLORREF a : colours) EXPECT_EQ(std::count(std::begin(colours), std::end(colours), a), 1);
}

TEST_F(ClockPictureTest, TwelveOClockMarkIsATwoByTwoSquareInTheWindowFrameColour) {
  Paint(At(2, 35));  // no hand near a quarter mark
  const COLORREF frame = ColorToRGB(clWindowFrame);
  const COLORREF face = ColorToRGB(clSkyBlue);
  // The block is one pixel wider than the mark on each side: 4 of its 16 pixels belong to the
  // mark, and the ring of 12 round it must be face.
  for (int y = 5; y <= 8; ++y)
    for (int x = 73; x <= 76; ++x) {
      const bool mark = x >= 74 && x <= 75 && y >= 6 && y <= 7;
      EXPECT_EQ(Pixel(x, y), mark ? frame : face) << x << ", " << y;
    }
  EXPECT_EQ(Pixel(142, 74), frame) << "3 o'clock";
  EXPECT_EQ(Pixel(143, 75), frame);
  EXPECT_EQ(Pixel(144, 75), face);
  EXPECT_EQ(Pixel(74, 142), frame) << "6 o'clock";
  EXPECT_EQ(Pixel(6, 74), frame) << "9 o'clock";
}

TEST_F(ClockPictureTest, FaceFillsItsCircleAndTheButtonFaceEverythingElse) {
  Paint(At(2, 35));
  const COLORREF face = ColorToRGB(clSkyBlue);
  const COLORREF outside = ColorToRGB(clBtnFace);
  EXPECT_EQ(Pixel(75, 40), face);
  EXPECT_EQ(Pixel(40, 100), face);
  EXPECT_EQ(Pixel(110, 110), face);
  EXPECT_EQ(Pixel(3, 75), face);
  EXPECT_EQ(Pixel(0, 0), outside);
  EXPECT_EQ(Pixel(148, 0), outside);
  EXPECT_EQ(Pixel(0, 148), outside);
  EXPECT_EQ(Pixel(148, 148), outside);
  // The face ends before column and row 150. ASSERT stops at the first wrong pixel instead of
  // reporting hundreds.
  for (int y = 0; y < 161; ++y)
    for (int x = 150; x < 157; ++x) ASSERT_EQ(Pixel(x, y), outside) << x << ", " << y;
  for (int y = 150; y < 161; ++y)
    for (int x = 0; x < 157; ++x) ASSERT_EQ(Pixel(x, y), outside) << x << ", " << y;
}

TEST_F(ClockPictureTest, HandsAreNavyThreePixelLinesFromTheCentre) {
  // At three o'clock both hands lie along the axes, so their edges can be checked without rounding
  // a slanted line.
  Paint(At(3, 0));
  ExpectNavyAlong({75, 75}, {75, 8});
  ExpectNavyAlong({75, 75}, {123, 75});
  for (int y = 20; y <= 60; y += 10) {
    EXPECT_EQ(Pixel(74, y), ColorToRGB(clNavy));
    EXPECT_EQ(Pixel(76, y), ColorToRGB(clNavy));
    EXPECT_EQ(Pixel(72, y), ColorToRGB(clSkyBlue));
    EXPECT_EQ(Pixel(78, y), ColorToRGB(clSkyBlue));
  }
  EXPECT_EQ(Pixel(75, 4), ColorToRGB(clSkyBlue)) << "the minute hand stops short of the rim";
  EXPECT_EQ(Pixel(127, 75), ColorToRGB(clSkyBlue)) << "the hour hand is shorter";
  Paint(At(10, 10));
  // The tips follow from the lengths seen at three o'clock, 67 and 48. At 10:10 the minute hand
  // stands at 60 degrees: 75 + 67 * 0.866 is 133 and 75 - 67 * 0.5 is 41.5, rounded to 42. The
  // hour hand has moved on to 305 degrees, which gives (36, 48).
  ExpectNavyAlong({75, 75}, {133, 42});
  ExpectNavyAlong({75, 75}, {36, 48});
}

TEST_F(ClockPictureTest, SmallerControlCutsTheFaceOffAtItsRightAndBottom) {
  // The face size stays 150 while the control shrinks, and the picture keeps its full size, so any
  // paint beyond the control would cover magenta.
  Clock->SetBounds(0, 0, 60, 50);
  Paint(At(2, 35));
  EXPECT_EQ(Pixel(59, 49), ColorToRGB(clSkyBlue));
  for (int y = 0; y < 161; ++y) {
    for (int x = 0; x < 157; ++x) {
      if (x < 60 && y < 50) continue;
      ASSERT_EQ(Pixel(x, y), Magenta) << "beyond the control at " << x << ", " << y;
    }
  }
}

// One border style with the colours expected on the two halves of the outline. Without a border
// the walk meets the face first, so that case expects the face colour twice.
struct TBorderCase {
  TClockBorder Border;
  const char* Name;
  TColor UpperLeft;
  TColor LowerRight;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the case.
void PrintTo(const TBorderCase& Case, std::ostream* Out) { *Out << Case.Name; }

// The parameter comes through WithParamInterface because the base fixture already derives from
// Test; TestWithParam would bring in a second Test base.
class ClockBorderTest : public ClockPictureTest,
                        public ::testing::WithParamInterface<TBorderCase> {};

TEST_P(ClockBorderTest, ArcsOnTheFacesOutline) {
  Clock->SetBorder(GetParam().Border);
  Paint(At(2, 35));
  const COLORREF upperLeft = ColorToRGB(GetParam().UpperLeft);
  const COLORREF lowerRight = ColorToRGB(GetParam().LowerRight);
  // The outline runs round the box (0, 0) to (149, 149), right and bottom edges left out.
  EXPECT_EQ(FirstInsideAt(0, 74, 1, 0).X, 0);
  EXPECT_EQ(FirstInsideAt(74, 0, 0, 1).Y, 0);
  EXPECT_EQ(FirstInsideAt(156, 74, -1, 0).X, 148);
  EXPECT_EQ(FirstInsideAt(74, 160, 0, -1).Y, 148);
  EXPECT_EQ(FirstInside(0, 74, 1, 0), upperLeft) << "left";
  EXPECT_EQ(FirstInside(74, 0, 0, 1), upperLeft) << "top";
  EXPECT_EQ(FirstInside(156, 74, -1, 0), lowerRight) << "right";
  EXPECT_EQ(FirstInside(74, 160, 0, -1), lowerRight) << "bottom";
  // The halves meet on the rays through the upper-right and lower-left corners.
  EXPECT_EQ(FirstInside(120, 0, 0, 1), upperLeft) << "above the upper-right ray";
  // The pairs of walks hit the outline close to the rays, on either side. With the centre near
  // (74, 74), column 120 meets it about 46 to the right and 58 above, so above the ray; row 30
  // meets it about 59 to the right and 44 above, so below.
  EXPECT_EQ(FirstInside(156, 30, -1, 0), lowerRight) << "below the upper-right ray";
  EXPECT_EQ(FirstInside(0, 120, 1, 0), upperLeft) << "above the lower-left ray";
  EXPECT_EQ(FirstInside(30, 160, 0, -1), lowerRight) << "below the lower-left ray";
  EXPECT_EQ(Pixel(40, 100), ColorToRGB(clSkyBlue)) << "the face stays";
}

INSTANTIATE_TEST_SUITE_P(
    Styles, ClockBorderTest,
    ::testing::Values(TBorderCase{TClockBorder::cbNone, "None", clSkyBlue, clSkyBlue},
                      TBorderCase{TClockBorder::cbSingle, "Single", clWindowFrame, clWindowFrame},
                      TBorderCase{TClockBorder::cbRaised, "Raised", clBtnHighlight, clBtnShadow},
                      TBorderCase{TClockBorder::cbLowered, "Lowered", clBtnShadow,
                                  clBtnHighlight}));

const double OneMSec = 1 / MSecsPerDay;

// Only the time is set here, so bounds, face size, colour and border are the ones a new clock has.
TEST(ClockSizesTest, DefaultClockCentresItsTwelveOClockMarkAtFiftyAndFive) {
  TComponent owner(nullptr);
  auto* clock = New<TrmClock>(&owner);
  clock->SetTime(At(2, 35));
  TBitmap picture(100, 100);
  const HDC dc = picture.Canvas().Handle();
  clock->Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
  EXPECT_EQ(GetPixel(dc, 49, 4), ColorToRGB(clWindowFrame));
  EXPECT_EQ(GetPixel(dc, 50, 5), ColorToRGB(clWindowFrame));
  EXPECT_EQ(GetPixel(dc, 51, 5), ColorToRGB(clSilver));
  EXPECT_EQ(GetPixel(dc, 30, 70), ColorToRGB(clSilver));
  int edge = 0;
  while (edge < 50 && GetPixel(dc, edge, 49) == ColorToRGB(clBtnFace)) ++edge;
  EXPECT_EQ(GetPixel(dc, edge, 49), ColorToRGB(clWindowFrame)) << "single border";
}

// More paints than a process may hold GDI objects (about 65000 under Wine,
// 10000 by default on Windows): one object left behind per paint would make a
// later paint fail to make its bitmap, pen or brush.
TEST_F(ClockPictureTest, PaintsLeaveNoGdiObjectBehind) {
  // One bitmap serves all paints. Paint() would create one per call and mix its own GDI objects
  // into the count.
  TBitmap target(157, 161);
  const WPARAM dc = reinterpret_cast<WPARAM>(target.Canvas().Handle());
  // The first paint comes before the count, so objects that are created once and kept belong to
  // the starting number.
  Clock->Perform(WM_PAINT, dc, 0);
  const DWORD before = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
  for (int paint = 0; paint < 70000; ++paint) {
    // Moves the clock on by one minute per paint, so the hands are drawn at ever new angles; 1440
    // paints make a day.
    Clock->SetTime(paint * OneMSec * 60000);
    ASSERT_NO_THROW(Clock->Perform(WM_PAINT, dc, 0)) << "paint " << paint;
  }
  EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), before);
}

}  // namespace
