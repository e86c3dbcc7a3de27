#include "rmClockGeometry.h"

#include <cmath>
#include <cstdint>

namespace {

const double Pi = 3.14159265358979323846;

// Angle runs clockwise from 12 o'clock. Each product is truncated toward zero
// before it is added, so every point lies up to a pixel nearer the centre than
// rounding would put it.
TPoint PointAt(int R, double Angle, double Length) {
  return Point(R + static_cast<int>(Length * std::sin(Angle)),
               R - static_cast<int>(Length * std::cos(Angle)));
}

}  // namespace

TClockLayout ClockLayout(int FaceSize, TTime Time) {
  TClockLayout layout{};
  // Any size is taken, the most negative one too: it wraps as the face's
  // drawing calls would.
  layout.S = static_cast<int>(static_cast<std::int64_t>(FaceSize) - 1);
  layout.R = FaceSize / 2;
  layout.Q = layout.R / 10;
  layout.Rm = layout.R - layout.Q;

  for (int mark = 0; mark < 12; ++mark) {
    const double angle = mark * 5 * 2 * Pi / 60;
    layout.Marks[mark] = PointAt(layout.R, angle, layout.Rm);
  }

  std::uint16_t hour, min, sec, msec;
  DecodeTime(Time, hour, min, sec, msec);
  const double minuteAngle = min * 2 * Pi / 60;
  layout.MinuteHandEnd = PointAt(layout.R, minuteAngle, layout.R * 0.9);
  const double hourAngle = (hour % 12) * 2 * Pi / 12 + minuteAngle / 12;
  layout.HourHandEnd = PointAt(layout.R, hourAngle, layout.R * 0.65);
  return layout;
}
