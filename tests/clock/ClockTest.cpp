#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>

#include "ClockPixels.h"
#include "clock/rmClock.h"

namespace {

TEST(ClockTest, NewClockIsAHundredPixelSquareSingleBorderedSilverFace) {
  TComponent owner(nullptr);
  // The clock reads the time itself, so two readings around its creation give the range the value
  // must lie in.
  const TDateTime before = Now();
  auto* clock = New<TrmClock>(&owner);
  const TDateTime after = Now();
  EXPECT_EQ(clock->Width(), 100);
  EXPECT_EQ(clock->Height(), 100);
  EXPECT_TRUE(clock->ControlStyle() & csOpaque);
  EXPECT_EQ(clock->Border(), TClockBorder::cbSingle);
  EXPECT_EQ(clock->FaceColor(), clSilver);
  EXPECT_EQ(clock->FaceSize(), 100);
  EXPECT_GE(clock->Time(), before) << "the current date and time, not only the time of day";
  EXPECT_LE(clock->Time(), after);
  EXPECT_EQ(clock->Owner(), &owner);
}

TEST(ClockTest, AnswersEraseBackgroundWithOneAndErasesNothing) {
  TComponent owner(nullptr);
  auto* clock = New<TrmClock>(&owner);
  TBitmap picture(4, 4);
  picture.Canvas().Brush().SetColor(clNavy);
  picture.Canvas().FillRect(Rect(0, 0, 4, 4));
  const HDC dc = picture.Canvas().Handle();
  // The answer 1 tells Windows that the background is dealt with, while the pixel that is still
  // navy shows that nothing was drawn.
  EXPECT_EQ(clock->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0), 1);
  EXPECT_EQ(GetPixel(dc, 1, 1), ColorToRGB(clNavy));
}

// A clock on a shown parent window, with nothing left to paint.
class ClockRepaintTest : public ::testing::Test {
protected:
  ClockRepaintTest() : Owner(nullptr) {
    Parent = New<TWinControl>(&Owner);
    Parent->SetBounds(100, 100, 260, 240);
    Clock = New<TrmClock>(&Owner);
    Clock->SetBounds(32, 8, 157, 161);
    Clock->SetParent(Parent);
    // A fixed time, 6:00, gives the setter cases a known value to repeat. A quarter is exact in
    // binary, so the comparison has no rounding in it.
    Clock->SetTime(0.25);
    ShowWindow(Parent->Handle(), SW_SHOWNOACTIVATE);
    // Paints at once what showing the window left pending. Without it the update region would not
    // be empty when a test begins.
    UpdateWindow(Parent->Handle());
  }

  // The area must be exactly the clock's bounds, (32, 8) to (189, 169), so repainting the whole
  // parent fails too. FALSE avoids erasing, and the region stays as it is, so a second call still
  // reports the first request.
  bool RepaintAsked() {
    RECT area{};
    if (!GetUpdateRect(Parent->Handle(), &area, FALSE)) return false;
    EXPECT_EQ(area.left, 32);
    EXPECT_EQ(area.top, 8);
    EXPECT_EQ(area.right, 32 + 157);
    EXPECT_EQ(area.bottom, 8 + 161);
    return true;
  }

  TComponent Owner;
  TWinControl* Parent;
  TrmClock* Clock;
};

// Same sets the value the fixture's clock already has, Change a different one.
struct TSetterCase {
  const char* Name;
  std::function<void(TrmClock&)> Same;
  std::function<void(TrmClock&)> Change;
};

void PrintTo(const TSetterCase& Case, std::ostream* Out) { *Out << Case.Name; }

class SetterTest : public ClockRepaintTest, public ::testing::WithParamInterface<TSetterCase> {};

TEST_P(SetterTest, RepaintsOnlyWhenTheValueChanges) {
  ASSERT_FALSE(RepaintAsked());
  // Same has to run before Change, because a request stays in the update region once it is made.
  GetParam().Same(*Clock);
  EXPECT_FALSE(RepaintAsked()) << "the value it already had";
  GetParam().Change(*Clock);
  EXPECT_TRUE(RepaintAsked()) << "a new value";
}

// The last case moves the time to the very next double, about 5.6e-17 of a day later. A setter
// that compared with a tolerance or in whole milliseconds would miss it.
INSTANTIATE_TEST_SUITE_P(
    Properties, SetterTest,
    ::testing::Values(TSetterCase{"Border",
                                  [](TrmClock& C) { C.SetBorder(TClockBorder::cbSingle); },
                                  [](TrmClock& C) { C.SetBorder(TClockBorder::cbNone); }},
                      TSetterCase{"FaceColor", [](TrmClock& C) { C.SetFaceColor(clSilver); },
                                  [](TrmClock& C) { C.SetFaceColor(clSkyBlue); }},
                      TSetterCase{"FaceSize", [](TrmClock& C) { C.SetFaceSize(100); },
                                  [](TrmClock& C) { C.SetFaceSize(150); }},
                      TSetterCase{"Time", [](TrmClock& C) { C.SetTime(0.25); },
                                  [](TrmClock& C) { C.SetTime(EncodeTime(6, 0, 0, 1)); }},
                      TSetterCase{"TimeComparedExactly", [](TrmClock& C) { C.SetTime(0.25); },
                                  [](TrmClock& C) { C.SetTime(std::nextafter(0.25, 1.0)); }}));

TEST_F(ClockRepaintTest, ParentWindowShowsTheRepaintedClockAtItsBounds) {
  Clock->SetFaceColor(clSkyBlue);
  // Sends the paint message directly instead of waiting for a message loop, so the pixels are
  // ready to be read.
  UpdateWindow(Parent->Handle());
  const HDC dc = GetDC(Parent->Handle());
  const COLORREF face = GetPixel(dc, 32 + 30, 8 + 70);
  const COLORREF twelve = GetPixel(dc, 32 + 49, 8 + 4);
  // Column 31 is the last one left of the clock, so it shows the parent's own background.
  const COLORREF beside = GetPixel(dc, 31, 8 + 70);
  ReleaseDC(Parent->Handle(), dc);
  EXPECT_EQ(face, ColorToRGB(clSkyBlue));
  EXPECT_EQ(twelve, ColorToRGB(clWindowFrame));
  EXPECT_EQ(beside, ColorToRGB(clBtnFace));
}

TEST_F(ClockRepaintTest, TimeSetWhileTheParentIsHiddenShowsAsSoonAsItIsShown) {
  const TTime later = EncodeTime(9, 40, 0, 0);
  ASSERT_GT(PixelDifferences(PaintedClockPixels(*Clock, later),
                             PaintedClockPixels(*Clock, Clock->Time())),
            0u);
  ShowWindow(Parent->Handle(), SW_HIDE);
  Clock->SetTime(later);
  ShowWindow(Parent->Handle(), SW_SHOWNOACTIVATE);
  UpdateWindow(Parent->Handle());
  EXPECT_EQ(PixelDifferences(ShownClockPixels(*Clock), PaintedClockPixels(*Clock, later)), 0u);
}

}  // namespace
