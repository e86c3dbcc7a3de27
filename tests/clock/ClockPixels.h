// A clock's pixels, as its parent's window shows them and as a clock of the
// same size, border and face paints a time by itself, and how many of two
// such pictures' pixels differ.
#pragma once

#include <windows.h>

#include <cstddef>
#include <vector>

#include "clock/rmClock.h"

inline std::vector<COLORREF> PixelsAt(HDC DC, int Left, int Top, int Width, int Height) {
  std::vector<COLORREF> pixels;
  for (int y = 0; y < Height; ++y)
    for (int x = 0; x < Width; ++x) pixels.push_back(GetPixel(DC, Left + x, Top + y));
  return pixels;
}

inline std::vector<COLORREF> ShownClockPixels(TrmClock& Clock) {
  const HWND parent = Clock.Parent()->Handle();
  const HDC dc = GetDC(parent);
  std::vector<COLORREF> pixels =
      PixelsAt(dc, Clock.Left(), Clock.Top(), Clock.Width(), Clock.Height());
  ReleaseDC(parent, dc);
  return pixels;
}

inline std::vector<COLORREF> PaintedClockPixels(const TrmClock& Clock, TTime Time) {
  TComponent owner(nullptr);
  auto* alike = New<TrmClock>(&owner);
  alike->SetBounds(0, 0, Clock.Width(), Clock.Height());
  alike->SetBorder(Clock.Border());
  alike->SetFaceColor(Clock.FaceColor());
  alike->SetFaceSize(Clock.FaceSize());
  alike->SetTime(Time);
  TBitmap picture(Clock.Width(), Clock.Height());
  alike->Perform(WM_PAINT, reinterpret_cast<WPARAM>(picture.Canvas().Handle()), 0);
  return PixelsAt(picture.Canvas().Handle(), 0, 0, Clock.Width(), Clock.Height());
}

inline std::size_t PixelDifferences(const std::vector<COLORREF>& A,
                                    const std::vector<COLORREF>& B) {
  std::size_t count = A.size() > B.size() ? A.size() - B.size() : B.size() - A.size();
  for (std::size_t i = 0; i < A.size() && i < B.size(); ++i) count += A[i] != B[i];
  return count;
}
