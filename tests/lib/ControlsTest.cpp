/*
 * Checks how a windowed parent creates its window, erases and paints itself, and draws the graphic
 * controls placed on it, which have no window of their own. The parent counts its erase and paint
 * messages and the controls count their paints, while pixels and update regions show where the
 * drawing went. Tests on a visible window add controls first and then call Show, which uses up the
 * first paint, so that later counts come from the step under test. A last test drives a control
 * without a parent, painting into a bitmap.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/Application.h"
#include "lib/Controls.h"
#include "lib/SysUtils.h"

namespace {

// A TColor keeps red in its low byte, as COLORREF does. The tests still pass it through ColorToRGB
// before comparing it with a pixel.
const TColor clRed = 0x0000FF;
const COLORREF Magenta = RGB(255, 0, 255);

// Counts the messages before the base class handles them, so a message is counted even if its
// handling goes wrong.
class TProbeParent : public TWinControl {
public:
  using TWinControl::TWinControl;
  int Erased = 0;
  int Painted = 0;

  void WndProc(TMessage& Message) override {
    if (Message.Msg == WM_ERASEBKGND) ++Erased;
    if (Message.Msg == WM_PAINT) ++Painted;
    TWinControl::WndProc(Message);
  }
};

// Fills more than its own area, so that clipping to its bounds shows.
class TProbeControl : public TGraphicControl {
public:
  TProbeControl(TComponent* AOwner, TControlStyle Style) : TGraphicControl(AOwner) {
    SetControlStyle(Style);
  }
  int Painted = 0;
  bool Fail = false;

protected:
  void Paint() override {
    // Counted before the failure, so a paint that throws is counted too.
    ++Painted;
    if (Fail) throw Exception("paint failed");
    Canvas().Brush().SetColor(clRed);
    // A 30 by 40 control fills from -5, -5 to 35, 45 in its own coordinates, so without clipping
    // the colour would spill 5 pixels over each edge.
    Canvas().FillRect(Rect(-5, -5, Width() + 5, Height() + 5));
  }
};

// Holds a window's device context for reading pixels. It cannot be copied, since each copy would
// release the same context again.
class TWindowDC {
public:
  explicit TWindowDC(HWND Window) : FWindow(Window), FDC(GetDC(Window)) {}
  TWindowDC(const TWindowDC&) = delete;
  TWindowDC& operator=(const TWindowDC&) = delete;
  ~TWindowDC() { ReleaseDC(FWindow, FDC); }
  COLORREF Pixel(int X, int Y) const { return GetPixel(FDC, X, Y); }

private:
  HWND FWindow;
  HDC FDC;
};

class ControlsTest : public ::testing::Test {
protected:
  ControlsTest() : Owner(nullptr) {
    Parent = New<TProbeParent>(&Owner);
    Parent->SetBounds(100, 100, 240, 180);
  }

  TProbeControl* AddControl(TControlStyle Style, int Left, int Top, int Width, int Height) {
    auto* control = New<TProbeControl>(&Owner, Style);
    control->SetBounds(Left, Top, Width, Height);
    // The parent is set last, so the control already has its final bounds when it joins.
    control->SetParent(Parent);
    return control;
  }

  // Shown and drawn once, with nothing left to paint.
  void Show() {
    // UpdateWindow delivers the pending WM_PAINT at once, without a message loop. The parent's
    // counters are then reset but the controls' are not, so a control painted here starts its test
    // at 1.
    ShowWindow(Parent->Handle(), SW_SHOWNOACTIVATE);
    UpdateWindow(Parent->Handle());
    Parent->Erased = 0;
    Parent->Painted = 0;
  }

  // FALSE asks for the area without erasing it, so looking does not change the counts. With
  // nothing to paint the rectangle is empty.
  RECT UpdateRect() {
    RECT area{};
    GetUpdateRect(Parent->Handle(), &area, FALSE);
    return area;
  }

  TComponent Owner;
  TProbeParent* Parent;
};

// The right and bottom edges lie outside the window: 100 + 240 gives 340 and 100 + 180 gives 280.
// After the move the right edge is 120 + 200, or 320.
TEST_F(ControlsTest, WindowIsMadeOnFirstUseAtTheControlsBounds) {
  EXPECT_FALSE(Parent->HandleAllocated());
  const HWND window = Parent->Handle();
  EXPECT_TRUE(Parent->HandleAllocated());
  EXPECT_EQ(Parent->Handle(), window);
  RECT bounds{};
  GetWindowRect(window, &bounds);
  EXPECT_EQ(bounds.left, 100);
  EXPECT_EQ(bounds.top, 100);
  EXPECT_EQ(bounds.right, 340);
  EXPECT_EQ(bounds.bottom, 280);
  Parent->SetBounds(120, 110, 200, 150);
  GetWindowRect(window, &bounds);
  EXPECT_EQ(bounds.left, 120);
  EXPECT_EQ(bounds.right, 320);
}

TEST_F(ControlsTest, WindowDestroyedFromOutsideIsForgotten) {
  // The window goes without the control being asked, so the control has to notice the destruction
  // itself or it would keep a dead handle.
  DestroyWindow(Parent->Handle());
  EXPECT_FALSE(Parent->HandleAllocated());
}

TEST_F(ControlsTest, ParentPaintsAControlAtItsBoundsClippedToThem) {
  auto* control = AddControl(csOpaque, 10, 20, 30, 40);
  Show();
  EXPECT_EQ(control->Painted, 1);
  const TWindowDC window(Parent->Handle());
  // At 10, 20 with a size of 30 by 40 the control covers x from 10 to 39 and y from 20 to 59. The
  // pixels just past those limits must keep the parent's face colour.
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  EXPECT_EQ(window.Pixel(10, 20), ColorToRGB(clRed))
      << "the canvas's origin is the control's corner";
  EXPECT_EQ(window.Pixel(39, 59), ColorToRGB(clRed));
  EXPECT_EQ(window.Pixel(9, 20), face);
  EXPECT_EQ(window.Pixel(10, 19), face);
  EXPECT_EQ(window.Pixel(40, 59), face);
  EXPECT_EQ(window.Pixel(39, 60), face);
}

TEST_F(ControlsTest, InvalidateAsksTheParentToRepaintTheControlsAreaLater) {
  auto* control = AddControl(csOpaque, 10, 20, 30, 40);
  Show();
  ASSERT_EQ(control->Painted, 1);
  control->Invalidate();
  EXPECT_EQ(control->Painted, 1) << "nothing is painted before the message loop runs";
  const RECT area = UpdateRect();
  EXPECT_EQ(area.left, 10);
  EXPECT_EQ(area.top, 20);
  EXPECT_EQ(area.right, 40);
  EXPECT_EQ(area.bottom, 60);
  Application->ProcessMessages();
  EXPECT_EQ(control->Painted, 2);
}

// The invalidated area decides whether the parent erases: an opaque control covers its whole area,
// so erasing beneath it would only cause flicker, while the other control needs a fresh
// background.
TEST_F(ControlsTest, OpaqueControlIsRepaintedWithoutErasing) {
  auto* opaque = AddControl(csOpaque, 10, 20, 30, 40);
  auto* other = AddControl(0, 100, 20, 30, 40);
  Show();
  opaque->Invalidate();
  UpdateWindow(Parent->Handle());
  EXPECT_EQ(Parent->Painted, 1);
  EXPECT_EQ(Parent->Erased, 0);
  EXPECT_EQ(opaque->Painted, 2);
  EXPECT_EQ(other->Painted, 1) << "a control outside the area to paint is left alone";
  other->Invalidate();
  UpdateWindow(Parent->Handle());
  EXPECT_EQ(Parent->Erased, 1);
  EXPECT_EQ(other->Painted, 2);
}

TEST_F(ControlsTest, ParentErasesAroundOpaqueControlsOnly) {
  AddControl(csOpaque, 10, 20, 30, 40);
  AddControl(0, 100, 20, 30, 40);
  // The magenta marks what the parent leaves alone: pixels still magenta after the message were
  // not erased. Sending the message with the bitmap's context keeps the controls' own painting out
  // of the result.
  TBitmap picture(200, 100);
  picture.Canvas().Brush().SetColor(Magenta);
  picture.Canvas().FillRect(Rect(0, 0, 200, 100));
  const HDC dc = picture.Canvas().Handle();
  EXPECT_EQ(SendMessageA(Parent->Handle(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0), 1);
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  EXPECT_EQ(GetPixel(dc, 10, 20), Magenta);
  EXPECT_EQ(GetPixel(dc, 39, 59), Magenta);
  EXPECT_EQ(GetPixel(dc, 40, 59), face);
  EXPECT_EQ(GetPixel(dc, 100, 20), face);
  EXPECT_EQ(GetPixel(dc, 5, 5), face);
}

TEST_F(ControlsTest, MovingAControlRepaintsWhereItWasAndWhereItIs) {
  auto* control = AddControl(csOpaque, 10, 20, 30, 40);
  Show();
  control->SetBounds(10, 20, 30, 40);
  EXPECT_FALSE(GetUpdateRect(Parent->Handle(), nullptr, FALSE)) << "same bounds, no repaint";
  control->SetBounds(150, 100, 20, 20);
  // The region is examined instead of its bounding rectangle, which would run from 10, 20 to 170,
  // 120 and so take in 100, 80, a point in neither the old nor the new place.
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  GetUpdateRgn(Parent->Handle(), region, FALSE);
  EXPECT_TRUE(PtInRegion(region, 15, 25));
  EXPECT_TRUE(PtInRegion(region, 160, 110));
  EXPECT_FALSE(PtInRegion(region, 100, 80));
  DeleteObject(region);
  UpdateWindow(Parent->Handle());
  EXPECT_EQ(Parent->Erased, 1) << "the area left behind is erased";
}

TEST_F(ControlsTest, ExceptionLeavingPaintIsReportedAndThePaintEnds) {
  std::vector<std::string> reports;
  Application->SetReporter(
      [&](const std::string& Text, const std::string&) { reports.push_back(Text); });
  auto* control = AddControl(csOpaque, 10, 20, 30, 40);
  control->Fail = true;
  Show();
  // The reporter refers to a local vector but belongs to the global Application, so it is removed
  // before the test can end.
  Application->SetReporter(nullptr);
  EXPECT_EQ(reports, std::vector<std::string>{"paint failed."});
  // The paint has to be completed even after an exception; an area left invalid would bring
  // WM_PAINT again and again.
  EXPECT_FALSE(GetUpdateRect(Parent->Handle(), nullptr, FALSE));
  EXPECT_EQ(control->Canvas().Handle(), nullptr);
}

TEST_F(ControlsTest, ControlsLeaveTheirParentWhenEitherGoes) {
  auto* first = AddControl(0, 0, 0, 10, 10);
  auto* second = AddControl(0, 0, 0, 10, 10);
  EXPECT_EQ(Parent->Controls(), (std::vector<TControl*>{first, second}));
  Free(first);
  EXPECT_EQ(Parent->Controls(), std::vector<TControl*>{second});
  second->SetParent(nullptr);
  EXPECT_TRUE(Parent->Controls().empty());
  // The second control belongs to Owner, not to Parent, so it outlives the parent and must not
  // keep a pointer to it.
  second->SetParent(Parent);
  Free(Parent);
  EXPECT_EQ(second->Parent(), nullptr);
}

TEST(GraphicControlTest, PaintsOnlyIntoAGivenContext) {
  TComponent owner(nullptr);
  auto* control = New<TProbeControl>(&owner, 0);
  control->SetBounds(0, 0, 4, 4);
  // Without a device context in the first parameter there is nothing to draw into, so the request
  // is ignored.
  control->Perform(WM_PAINT, 0, 0);
  EXPECT_EQ(control->Painted, 0);
  TBitmap picture(4, 4);
  control->Perform(WM_PAINT, reinterpret_cast<WPARAM>(picture.Canvas().Handle()), 0);
  EXPECT_EQ(control->Painted, 1);
  EXPECT_EQ(GetPixel(picture.Canvas().Handle(), 3, 3), ColorToRGB(clRed));
  EXPECT_EQ(control->Canvas().Handle(), nullptr) << "the canvas lets go after the paint";
}

}  // namespace
