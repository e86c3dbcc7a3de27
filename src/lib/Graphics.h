// Drawing: pens, brushes, a canvas over a device context and an off-screen
// bitmap with a canvas of its own.
#pragma once

#include <windows.h>

#include "Colors.h"
#include "GdiObjects.h"
#include "Types.h"

inline RECT ToRECT(const TRect& Rect) { return RECT{Rect.Left, Rect.Top, Rect.Right, Rect.Bottom}; }

// The RGB value a colour is drawn in: system colours through the system's table.
COLORREF ColorToRGB(TColor Color);

// Lines and outlines: always solid.
class TPen {
public:
  TColor Color() const { return FColor; }
  void SetColor(TColor Value) { FColor = Value; }
  int Width() const { return FWidth; }
  void SetWidth(int Value) { FWidth = Value; }

  bool operator==(const TPen& Other) const {
    return FColor == Other.FColor && FWidth == Other.FWidth;
  }

private:
  TColor FColor = clBlack;
  int FWidth = 1;
};

// Fills: always solid.
class TBrush {
public:
  TColor Color() const { return FColor; }
  void SetColor(TColor Value) { FColor = Value; }

  bool operator==(const TBrush& Other) const { return FColor == Other.FColor; }

private:
  TColor FColor = 0xFFFFFF;
};

// Draws on a device context it does not own. Pen and brush are plain settings;
// the GDI objects for them are made when a drawing operation needs them, and
// everything selected is put back when the canvas lets go of the context.
class TCanvas {
public:
  TCanvas() = default;
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;
  ~TCanvas() { SetHandle(nullptr); }

  HDC Handle() const { return FHandle; }
  void SetHandle(HDC Value);

  TPen& Pen() { return FPen; }
  TBrush& Brush() { return FBrush; }

  void FillRect(const TRect& Rect);
  void FrameRect(const TRect& Rect);
  void Ellipse(int X1, int Y1, int X2, int Y2);
  void Arc(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4);
  void MoveTo(int X, int Y);
  void LineTo(int X, int Y);

private:
  HDC RequireHandle() const;
  void RequirePen();
  HBRUSH RequireBrush();

  HDC FHandle = nullptr;
  TPen FPen;
  TBrush FBrush;
  TPen FPenMade;
  TBrush FBrushMade;
  TSelectedObject FPenObject;
  TSelectedObject FBrushObject;
};

// An off-screen picture of a fixed size with its own canvas. Three bytes a
// pixel hold every RGB colour exactly, in a quarter less fresh memory than four:
// a paint that makes its picture anew spends most of its time on that memory.
class TBitmap {
public:
  TBitmap(int Width, int Height);
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  TCanvas& Canvas() { return FCanvas; }

private:
  int FWidth;
  int FHeight;
  TMemoryDC FDC;
  TSelectedObject FBitmap;
  TCanvas FCanvas;
};
