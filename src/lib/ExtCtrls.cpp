/*
 * Draws the bevel and runs the timer on a window of its own, which receives the WM_TIMER messages.
 * Every change of a timer setting passes through UpdateTimer.
 */
#include "ExtCtrls.h"

#include "HandleComponent.h"
#include "SysUtils.h"

namespace {
const UINT_PTR TimerId = 1;
}

void TBevel::Paint() {
  // Starts at (0, 0) because the parent has moved the origin to the control's corner.
  RECT frame{0, 0, Width(), Height()};
  DrawEdge(Canvas().Handle(), &frame, EDGE_ETCHED, BF_RECT);
}

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner), FHandle(AllocateHWnd(*this)) {}

TTimer::~TTimer() { KillTimer(FHandle.get(), TimerId); }

void TTimer::SetInterval(UINT Value) {
  if (Value == FInterval) return;
  FInterval = Value;
  UpdateTimer();
}

void TTimer::SetEnabled(bool Value) {
  if (Value == FEnabled) return;
  FEnabled = Value;
  UpdateTimer();
}

void TTimer::SetOnTimer(TNotifyEvent Value) {
  FOnTimer = std::move(Value);
  UpdateTimer();
}

void TTimer::UpdateTimer() {
  // Stopping first restarts the count and also covers the cases below, where no timer may run:
  // disabled, zero interval or no handler.
  KillTimer(FHandle.get(), TimerId);
  if (!FEnabled || FInterval == 0 || !FOnTimer) return;
  if (!SetTimer(FHandle.get(), TimerId, FInterval, nullptr))
    throw Exception::CreateFmt("Not enough timers available, system error %lu", GetLastError());
}

void TTimer::WndProc(TMessage& Message) {
  if (Message.Msg == WM_TIMER && Message.WParam == TimerId)
    Raise(FOnTimer, this);
  else
    DefaultHandler(Message);
}
