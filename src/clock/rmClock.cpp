/*
 * Paints an analog clock into an off-screen bitmap and copies it to the control in one step, so no
 * half-drawn face shows. The setters store a changed value and invalidate the control. Paint then
 * takes every position from ClockLayout and draws background, face, marks, hands and border in
 * that order, later parts covering earlier ones.
 */
#include "rmClock.h"

#include "lib/Graphics.h"
#include "rmClockGeometry.h"

TrmCustomClock::TrmCustomClock(TComponent* AOwner) : TGraphicControl(AOwner), FTime(Now()) {
  // Paint fills the whole rectangle, so nothing behind the control has to be drawn first.
  SetControlStyle(ControlStyle() | csOpaque);
  SetWidth(100);
  SetHeight(100);
}

void TrmCustomClock::WndProc(TMessage& Message) {
  if (Message.Msg == WM_ERASEBKGND)
    WMEraseBkgnd(Message);
  else
    TGraphicControl::WndProc(Message);
}

// A nonzero result reports the background as erased, which leaves the filling to Paint.
void TrmCustomClock::WMEraseBkgnd(TMessage& Message) { Message.Result = 1; }

void TrmCustomClock::GetBorderColors(TColor& UpperLeft, TColor& LowerRight) const {
  switch (FBorder) {
    case TClockBorder::cbSingle:
      UpperLeft = clWindowFrame;
      LowerRight = clWindowFrame;
      break;
    case TClockBorder::cbRaised:
      UpperLeft = clBtnHighlight;
      LowerRight = clBtnShadow;
      break;
    case TClockBorder::cbLowered:
      UpperLeft = clBtnShadow;
      LowerRight = clBtnHighlight;
      break;
    case TClockBorder::cbNone:
      break;
  }
}

void TrmCustomClock::SetBorder(TClockBorder Value) {
  if (Value == FBorder) return;
  FBorder = Value;
  Invalidate();
}

void TrmCustomClock::SetFaceColor(TColor Value) {
  if (Value == FFaceColor) return;
  FFaceColor = Value;
  Invalidate();
}

void TrmCustomClock::SetFaceSize(int Value) {
  if (Value == FFaceSize) return;
  FFaceSize = Value;
  Invalidate();
}

void TrmCustomClock::SetTime(TTime Value) {
  // Exact: a time a millisecond on within the same minute is a new time too.
  if (Value == FTime) return;
  FTime = Value;
  Invalidate();
}

void TrmCustomClock::Paint() {
  const int w = Width();
  const int h = Height();
  TBitmap picture(w, h);
  TCanvas& canvas = picture.Canvas();
  canvas.Brush().SetColor(clBtnFace);
  canvas.FillRect(Rect(0, 0, w, h));

  const TClockLayout layout = ClockLayout(FFaceSize, FTime);
  // Only the bordered styles have colours.
  TColor upperLeft = clBtnFace;
  TColor lowerRight = clBtnFace;
  GetBorderColors(upperLeft, lowerRight);

  canvas.Brush().SetColor(FFaceColor);
  // With the pen in the brush's colour the ellipse shows no outline of its own.
  canvas.Pen().SetColor(FFaceColor);
  canvas.Ellipse(0, 0, layout.S, layout.S);

  canvas.Brush().SetColor(clWindowFrame);
  // Right and bottom are exclusive, so for face size 100 the 12 o'clock mark at (50, 5) fills the
  // 2 by 2 pixels from (49, 4) to (50, 5).
  for (const TPoint& mark : layout.Marks)
    canvas.FrameRect(Rect(mark.X - 1, mark.Y - 1, mark.X + 1, mark.Y + 1));

  canvas.Pen().SetWidth(3);
  canvas.Pen().SetColor(FHandColor);
  canvas.MoveTo(layout.R, layout.R);
  canvas.LineTo(layout.MinuteHandEnd.X, layout.MinuteHandEnd.Y);
  canvas.MoveTo(layout.R, layout.R);
  canvas.LineTo(layout.HourHandEnd.X, layout.HourHandEnd.Y);

  if (FBorder != TClockBorder::cbNone) {
    const int s = layout.S;
    canvas.Pen().SetWidth(1);
    canvas.Pen().SetColor(upperLeft);
    // Arcs run counterclockwise: this one goes from the top-right corner's direction to the
    // bottom-left's, the next one back along the lower right.
    canvas.Arc(0, 0, s, s, s, 0, 0, s);
    canvas.Pen().SetColor(lowerRight);
    canvas.Arc(0, 0, s, s, 0, s, s, 0);
  }

  BitBlt(Canvas().Handle(), 0, 0, w, h, canvas.Handle(), 0, 0, SRCCOPY);
}
