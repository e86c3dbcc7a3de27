/*
 * Draws through GDI with pens and brushes made on demand. A drawing call first gets what it needs
 * from RequirePen, RequireBrush or RequireHandle, which throw when the canvas has no device
 * context, and then calls GDI. A bitmap selects its pixels into a memory context and hands that
 * context to its canvas, so that drawing there lands in the bitmap.
 */
#include "Graphics.h"

#include <algorithm>

#include "SysUtils.h"

COLORREF ColorToRGB(TColor Color) {
  return IsSystemColor(Color) ? GetSysColor(SystemColorIndex(Color)) : Color;
}

void TCanvas::SetHandle(HDC Value) {
  if (Value == FHandle) return;
  // The old context gets back what it had selected before the new one is entered. Pen and brush
  // objects already made move along and are not made again.
  FPenObject.Bind(Value);
  FBrushObject.Bind(Value);
  FHandle = Value;
}

HDC TCanvas::RequireHandle() const {
  if (!FHandle) throw Exception("Canvas does not allow drawing");
  return FHandle;
}

void TCanvas::RequirePen() {
  RequireHandle();
  // The settings are compared with those the object was made from, so changing a colour or width
  // costs nothing until the next drawing.
  if (FPenObject.Get() && FPen == FPenMade) return;
  TGdiObject pen(CreatePen(PS_SOLID, FPen.Width(), ColorToRGB(FPen.Color())));
  if (!pen) throw Exception::CreateFmt("Cannot create a pen, system error %lu", GetLastError());
  FPenObject.Replace(std::move(pen));
  FPenMade = FPen;
}

HBRUSH TCanvas::RequireBrush() {
  RequireHandle();
  if (!FBrushObject.Get() || !(FBrush == FBrushMade)) {
    TGdiObject brush(CreateSolidBrush(ColorToRGB(FBrush.Color())));
    if (!brush)
      throw Exception::CreateFmt("Cannot create a brush, system error %lu", GetLastError());
    // Reached only with a valid brush: after a failed creation the former brush stays selected and
    // FBrushMade still describes it.
    FBrushObject.Replace(std::move(brush));
    FBrushMade = FBrush;
  }
  return static_cast<HBRUSH>(FBrushObject.Get());
}

void TCanvas::FillRect(const TRect& Rect) {
  const HBRUSH brush = RequireBrush();
  const RECT area = ToRECT(Rect);
  ::FillRect(FHandle, &area, brush);
}

void TCanvas::FrameRect(const TRect& Rect) {
  // The frame is drawn with the brush, so the pen's colour and width have no effect on it.
  const HBRUSH brush = RequireBrush();
  const RECT area = ToRECT(Rect);
  ::FrameRect(FHandle, &area, brush);
}

void TCanvas::Ellipse(int X1, int Y1, int X2, int Y2) {
  RequirePen();
  RequireBrush();
  ::Ellipse(FHandle, X1, Y1, X2, Y2);
}

void TCanvas::Arc(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4) {
  RequirePen();
  ::Arc(FHandle, X1, Y1, X2, Y2, X3, Y3, X4, Y4);
}

void TCanvas::MoveTo(int X, int Y) { MoveToEx(RequireHandle(), X, Y, nullptr); }

void TCanvas::LineTo(int X, int Y) {
  RequirePen();
  ::LineTo(FHandle, X, Y);
}

TBitmap::TBitmap(int Width, int Height)
    : FWidth(std::max(Width, 0)), FHeight(std::max(Height, 0)), FDC(CreateCompatibleDC(nullptr)) {
  if (!FDC)
    throw Exception::CreateFmt("Cannot create a device context, system error %lu", GetLastError());
  // A DIB section cannot be empty: an empty picture keeps one pixel nobody sees.
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = std::max(FWidth, 1);
  info.bmiHeader.biHeight = -std::max(FHeight, 1);  // top-down, like the screen
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  TGdiObject bitmap(CreateDIBSection(FDC.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!bitmap)
    throw Exception::CreateFmt("Cannot create a %d by %d bitmap, system error %lu", FWidth, FHeight,
                               GetLastError());
  // With no bitmap held yet, Bind only notes the context; Replace then selects the bitmap and
  // remembers the one it displaced.
  FBitmap.Bind(FDC.get());
  FBitmap.Replace(std::move(bitmap));
  FCanvas.SetHandle(FDC.get());
}
