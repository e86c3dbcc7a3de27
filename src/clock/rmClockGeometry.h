// Where the parts of the clock face lie for a face size and a time of day.
// Every position is measured from the control's top-left corner: the face is
// drawn in the box (0, 0) to (S, S) whatever the size of the control.
#pragma once

#include <array>

#include "lib/DateUtils.h"
#include "lib/Types.h"

struct TClockLayout {
  int S;   // right and bottom of the face's box: FaceSize - 1
  int R;   // centre (R, R) and radius: FaceSize div 2
  int Q;   // R div 10, the hour marks' distance from the rim
  int Rm;  // R - Q, the hour marks' distance from the centre
  // Centres of the hour marks, from 12 o'clock clockwise.
  std::array<TPoint, 12> Marks;
  TPoint MinuteHandEnd;
  TPoint HourHandEnd;
};

// Hours and minutes of Time, rounded to the millisecond; seconds never show.
TClockLayout ClockLayout(int FaceSize, TTime Time);
