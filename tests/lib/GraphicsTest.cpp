/*
 * Draws with canvases on memory bitmaps and reads single pixels back to pin down which ones each
 * operation touches and in which colour. The canvas fixture starts from a white 24 by 24 picture
 * with an untouched pen, and the parameterized fixture builds on it to compare system colours with
 * those Windows reports. The remaining tests follow GDI handles past the life of their canvas or
 * bitmap, to show that selected objects are put back and created ones deleted.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "lib/Graphics.h"
#include "lib/SysUtils.h"

namespace {

// Red is the low byte and blue the third, so 0x0000FF is red and 0xFF0000 is blue. GetPixel
// returns the same layout, so the values compare directly.
const COLORREF White = 0xFFFFFF;
const TColor clRed = 0x0000FF;
const TColor clBlue = 0xFF0000;

class CanvasTest : public ::testing::Test {
protected:
  CanvasTest() : Picture(24, 24), Canvas(Picture.Canvas()) {
    // Gives each test a known background. The brush stays white afterwards, while the pen is left
    // as it was made, which the test of the new pen relies on.
    Canvas.Brush().SetColor(White);
    Canvas.FillRect(Rect(0, 0, 24, 24));
  }

  COLORREF Pixel(int X, int Y) { return GetPixel(Canvas.Handle(), X, Y); }

  // Must stay declared before Canvas: members are made in this order, and Canvas refers to the
  // canvas inside Picture.
  TBitmap Picture;
  TCanvas& Canvas;
};

TEST_F(CanvasTest, NewPenIsSolidBlackAndOnePixelWide) {
  Canvas.MoveTo(2, 10);
  Canvas.LineTo(20, 10);
  // The line covers columns 2 to 19, which is 18 pixels; column 20 is left out.
  for (int x = 2; x < 20; ++x) EXPECT_EQ(Pixel(x, 10), 0u) << "column " << x;
  EXPECT_EQ(Pixel(10, 9), White);
  EXPECT_EQ(Pixel(10, 11), White);
  EXPECT_EQ(Pixel(20, 10), White) << "the end point is not drawn";
}

TEST_F(CanvasTest, PenDrawsInItsColourAndWidth) {
  Canvas.Pen().SetColor(clNavy);
  // A width of 3 is centred on the line, so a line at row 10 covers rows 9, 10 and 11.
  Canvas.Pen().SetWidth(3);
  Canvas.MoveTo(2, 10);
  Canvas.LineTo(20, 10);
  EXPECT_EQ(Pixel(10, 9), clNavy);
  EXPECT_EQ(Pixel(10, 10), clNavy);
  EXPECT_EQ(Pixel(10, 11), clNavy);
  EXPECT_EQ(Pixel(10, 8), White);
  EXPECT_EQ(Pixel(10, 12), White);
}

TEST_F(CanvasTest, FillRectLeavesOutTheRightAndBottomEdges) {
  Canvas.Brush().SetColor(clRed);
  // Right and bottom are exclusive: the fill covers columns 2 to 5 and rows 3 to 7. The checks
  // take both extreme corners and a neighbour beyond each edge.
  Canvas.FillRect(Rect(2, 3, 6, 8));
  EXPECT_EQ(Pixel(2, 3), clRed);
  EXPECT_EQ(Pixel(5, 7), clRed);
  EXPECT_EQ(Pixel(6, 7), White);
  EXPECT_EQ(Pixel(5, 8), White);
  EXPECT_EQ(Pixel(1, 3), White);
  EXPECT_EQ(Pixel(2, 2), White);
}

TEST_F(CanvasTest, FrameRectOutlinesTheSameRectangleInTheBrushColour) {
  // The pen gets a different colour so that a frame drawn with the pen instead of the brush would
  // show.
  Canvas.Pen().SetColor(clBlue);
  Canvas.Brush().SetColor(clRed);
  Canvas.FrameRect(Rect(4, 4, 10, 9));
  EXPECT_EQ(Pixel(4, 4), clRed);
  EXPECT_EQ(Pixel(9, 8), clRed);
  EXPECT_EQ(Pixel(9, 4), clRed);
  EXPECT_EQ(Pixel(4, 8), clRed);
  EXPECT_EQ(Pixel(6, 6), White) << "inside stays";
  EXPECT_EQ(Pixel(10, 6), White);
  EXPECT_EQ(Pixel(6, 9), White);
}

TEST_F(CanvasTest, FrameRectOfTwoByTwoPaintsAllFourPixels) {
  Canvas.Brush().SetColor(clRed);
  Canvas.FrameRect(Rect(7, 7, 9, 9));
  // Scans the four painted pixels, columns and rows 7 and 8, along with a ring one pixel wide
  // around them. A frame this small has no inside left to stay white.
  for (int y = 6; y <= 9; ++y)
    for (int x = 6; x <= 9; ++x) {
      const bool inside = x >= 7 && x <= 8 && y >= 7 && y <= 8;
      EXPECT_EQ(Pixel(x, y), inside ? clRed : White) << x << ", " << y;
    }
}

TEST_F(CanvasTest, EllipseIsFilledWithTheBrushAndOutlinedWithThePen) {
  Canvas.Brush().SetColor(clRed);
  Canvas.Pen().SetColor(clBlue);
  // The box ends before 21, so the curve touches columns and rows 0 and 20 and has its centre at
  // 10, 10. The corner 0, 0 is inside the box but outside the curve.
  Canvas.Ellipse(0, 0, 21, 21);
  EXPECT_EQ(Pixel(10, 10), clRed);
  EXPECT_EQ(Pixel(0, 10), clBlue);
  EXPECT_EQ(Pixel(10, 0), clBlue);
  EXPECT_EQ(Pixel(0, 0), White);
  EXPECT_EQ(Pixel(21, 10), White);
}

TEST_F(CanvasTest, ArcRunsCounterClockwiseFromTheFirstRayToTheSecond) {
  Canvas.Pen().SetColor(clRed);
  // From the upper-right ray over the top and the left to the lower-left ray.
  Canvas.Arc(0, 0, 21, 21, 20, 0, 0, 20);
  EXPECT_EQ(Pixel(10, 0), clRed);
  EXPECT_EQ(Pixel(0, 10), clRed);
  EXPECT_EQ(Pixel(10, 20), White);
  EXPECT_EQ(Pixel(20, 10), White);
  Canvas.Pen().SetColor(clBlue);
  // With the two rays exchanged the arc takes the other half, over the bottom and the right. The
  // top keeps the red of the first arc, which shows that the halves don't overlap there.
  Canvas.Arc(0, 0, 21, 21, 0, 20, 20, 0);
  EXPECT_EQ(Pixel(10, 20), clBlue);
  EXPECT_EQ(Pixel(20, 10), clBlue);
  EXPECT_EQ(Pixel(10, 0), clRed);
}

TEST_F(CanvasTest, RgbColoursAreDrawnAsTheyAre) {
  // RGB puts red in the low byte, so the expected value is 0xF0CAA6.
  EXPECT_EQ(ColorToRGB(clSkyBlue), RGB(0xA6, 0xCA, 0xF0));
  Canvas.Brush().SetColor(clSkyBlue);
  Canvas.FillRect(Rect(0, 0, 4, 4));
  EXPECT_EQ(Pixel(1, 1), RGB(0xA6, 0xCA, 0xF0));
}

struct TSystemColorCase {
  const char* Name;
  TColor Color;
  int Index;
};

// GoogleTest finds this by argument type and prints the case's name in its messages instead of the
// raw bytes of the struct.
void PrintTo(const TSystemColorCase& Case, std::ostream* Out) { *Out << Case.Name; }

class SystemColorTest : public CanvasTest,
                        public ::testing::WithParamInterface<TSystemColorCase> {};

TEST_P(SystemColorTest, IsDrawnInTheSystemsColourOfItsIndex) {
  const COLORREF system = GetSysColor(GetParam().Index);
  EXPECT_EQ(ColorToRGB(GetParam().Color), system);
  Canvas.Brush().SetColor(GetParam().Color);
  Canvas.FillRect(Rect(0, 0, 4, 4));
  // Brush and pen turn their colours into drawing objects separately, so both are tried: the fill
  // at the top left for the brush, the line on row 10 for the pen.
  Canvas.Pen().SetColor(GetParam().Color);
  Canvas.MoveTo(0, 10);
  Canvas.LineTo(10, 10);
  EXPECT_EQ(Pixel(1, 1), system);
  EXPECT_EQ(Pixel(5, 10), system);
}

INSTANTIATE_TEST_SUITE_P(
    Colors, SystemColorTest,
    ::testing::Values(TSystemColorCase{"WindowFrame", clWindowFrame, COLOR_WINDOWFRAME},
                      TSystemColorCase{"BtnFace", clBtnFace, COLOR_BTNFACE},
                      TSystemColorCase{"BtnShadow", clBtnShadow, COLOR_BTNSHADOW},
                      TSystemColorCase{"BtnHighlight", clBtnHighlight, COLOR_BTNHIGHLIGHT}));

TEST(CanvasContextTest, PutsBackWhatItSelectedAndDeletesWhatItMade) {
  TMemoryDC dc(CreateCompatibleDC(nullptr));
  const HGDIOBJ originalPen = GetCurrentObject(dc.get(), OBJ_PEN);
  const HGDIOBJ originalBrush = GetCurrentObject(dc.get(), OBJ_BRUSH);
  HGDIOBJ madePen = nullptr;
  HGDIOBJ madeBrush = nullptr;
  {
    TCanvas canvas;
    canvas.SetHandle(dc.get());
    canvas.Pen().SetColor(clNavy);
    // The first drawing puts one pen into the context and the second replaces it. The canvas must
    // therefore remember the pen it found at the start, not merely the one before the last.
    canvas.Ellipse(0, 0, 4, 4);
    canvas.Pen().SetWidth(3);
    canvas.Brush().SetColor(clSilver);
    canvas.Ellipse(0, 0, 4, 4);
    // The handles are noted while still selected; after the block they serve only to ask whether
    // the objects exist.
    madePen = GetCurrentObject(dc.get(), OBJ_PEN);
    madeBrush = GetCurrentObject(dc.get(), OBJ_BRUSH);
    EXPECT_NE(madePen, originalPen);
    EXPECT_NE(madeBrush, originalBrush);
  }
  EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_PEN), originalPen);
  EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_BRUSH), originalBrush);
  // GetObjectType gives 0 for a handle that no longer names an object.
  EXPECT_EQ(GetObjectType(madePen), 0u) << "the canvas's pen outlived it";
  EXPECT_EQ(GetObjectType(madeBrush), 0u) << "the canvas's brush outlived it";
}

TEST(CanvasContextTest, ReplacedPenIsDeletedAtOnce) {
  TBitmap picture(4, 4);
  TCanvas& canvas = picture.Canvas();
  // Drawing first makes sure that the canvas's own pen is the one selected when its handle is
  // read.
  canvas.LineTo(1, 1);
  const HGDIOBJ first = GetCurrentObject(canvas.Handle(), OBJ_PEN);
  canvas.Pen().SetColor(clNavy);
  canvas.LineTo(2, 2);
  EXPECT_NE(GetCurrentObject(canvas.Handle(), OBJ_PEN), first);
  // A pen must not be deleted while it is selected, so the new one has to be in the context before
  // the old one goes.
  EXPECT_EQ(GetObjectType(first), 0u);
}

TEST(CanvasContextTest, DrawingWithoutAContextRaises) {
  // A canvas made on its own has no device context until SetHandle gives it one.
  TCanvas canvas;
  EXPECT_THROW(canvas.LineTo(1, 1), Exception);
  EXPECT_THROW(canvas.FillRect(Rect(0, 0, 1, 1)), Exception);
  EXPECT_THROW(canvas.MoveTo(1, 1), Exception);
}

TEST(BitmapTest, HasItsSizeAndACanvasOfItsOwn) {
  TBitmap picture(157, 161);
  EXPECT_EQ(picture.Width(), 157);
  EXPECT_EQ(picture.Height(), 161);
  BITMAP info{};
  // Asks GDI for the size of the bitmap actually selected, so the check doesn't rest on the
  // numbers the object remembers.
  ASSERT_NE(GetObjectA(GetCurrentObject(picture.Canvas().Handle(), OBJ_BITMAP), sizeof info, &info),
            0);
  EXPECT_EQ(info.bmWidth, 157);
  EXPECT_EQ(info.bmHeight, 161);
}

TEST(BitmapTest, EmptyPictureCanStillBeDrawnOn) {
  // A negative size counts as zero, and the picture still has a canvas that accepts drawing.
  TBitmap picture(0, -3);
  EXPECT_EQ(picture.Width(), 0);
  EXPECT_EQ(picture.Height(), 0);
  EXPECT_NO_THROW(picture.Canvas().FillRect(Rect(0, 0, 5, 5)));
}

TEST(BitmapTest, FreesEverythingItMade) {
  HGDIOBJ bitmap = nullptr;
  HDC dc = nullptr;
  {
    TBitmap picture(8, 8);
    dc = picture.Canvas().Handle();
    bitmap = GetCurrentObject(dc, OBJ_BITMAP);
    // Confirms that the handle names a bitmap now, so that the 0 after the block can only mean it
    // was deleted.
    ASSERT_EQ(GetObjectType(bitmap), static_cast<DWORD>(OBJ_BITMAP));
  }
  EXPECT_EQ(GetObjectType(bitmap), 0u);
  EXPECT_EQ(GetObjectType(dc), 0u);
}

}  // namespace
