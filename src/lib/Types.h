// Points and rectangles in pixels, as the drawing code passes them around.
#pragma once

struct TPoint {
  int X;
  int Y;
};

inline bool operator==(const TPoint& A, const TPoint& B) { return A.X == B.X && A.Y == B.Y; }

// Half-open: the pixels from Left to Right - 1 and from Top to Bottom - 1.
struct TRect {
  int Left;
  int Top;
  int Right;
  int Bottom;
};

inline TPoint Point(int X, int Y) { return TPoint{X, Y}; }
inline TRect Rect(int Left, int Top, int Right, int Bottom) {
  return TRect{Left, Top, Right, Bottom};
}
