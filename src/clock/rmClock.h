// The analog clock: a windowless control showing the time of day of its Time
// on a circular face with twelve hour marks, a minute hand, an hour hand and
// an optional circular border. It reads no clock after it is made: its owner
// sets Time.
#pragma once

#include <cstdint>

#include "lib/Colors.h"
#include "lib/Controls.h"
#include "lib/DateUtils.h"

enum class TClockBorder : std::uint8_t { cbNone, cbSingle, cbRaised, cbLowered };

class TrmCustomClock : public TGraphicControl {
public:
  explicit TrmCustomClock(TComponent* AOwner);

  void WndProc(TMessage& Message) override;

  // The colours of the border's upper-left and lower-right halves; cbNone has
  // none and leaves both as they are.
  void GetBorderColors(TColor& UpperLeft, TColor& LowerRight) const;

protected:
  TClockBorder Border() const { return FBorder; }
  void SetBorder(TClockBorder Value);
  TColor FaceColor() const { return FFaceColor; }
  void SetFaceColor(TColor Value);
  int FaceSize() const { return FFaceSize; }
  void SetFaceSize(int Value);
  TTime Time() const { return FTime; }
  void SetTime(TTime Value);

  void Paint() override;

private:
  void WMEraseBkgnd(TMessage& Message);

  TClockBorder FBorder = TClockBorder::cbSingle;
  TColor FFaceColor = clSilver;
  TTime FTime;
  int FFaceSize = 100;
  TColor FHandColor = clNavy;
};

class TrmClock : public TrmCustomClock {
public:
  using TrmCustomClock::TrmCustomClock;

  using TrmCustomClock::Border;
  using TrmCustomClock::FaceColor;
  using TrmCustomClock::FaceSize;
  using TrmCustomClock::SetBorder;
  using TrmCustomClock::SetFaceColor;
  using TrmCustomClock::SetFaceSize;
  using TrmCustomClock::SetTime;
  using TrmCustomClock::Time;
};
