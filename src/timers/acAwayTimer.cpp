#include "acAwayTimer.h"

#include "lib/Application.h"
#include "lib/ScreenSaver.h"

TacCustomAwayTimer* HookedAwayTimer = nullptr;
THookHandle KeyboardHook;

TacAwayInput SystemAwayInput() {
  return {
      [] { return static_cast<std::uint32_t>(GetTickCount()); },
      [](TPoint& Position) {
        POINT point;
        if (!GetCursorPos(&point)) return false;
        Position = {point.x, point.y};
        return true;
      },
      IsScreenSaverRunning,
  };
}

TacCustomAwayTimer::TacCustomAwayTimer(TComponent* AOwner, TacAwayInput Input)
    : TacCustomAccurateTimer(AOwner), TacAwayDetector(this, std::move(Input)) {
  SetMonitorInterval(100);
  if (IsDesigning()) return;
  // The timer starts awake, as if input had just been seen.
  NotifyActivity(CurrentTickCount());
  HookedAwayTimer = this;
  // A failed hook leaves only the cursor as a sign of input.
  KeyboardHook.reset(
      SetWindowsHookExA(WH_KEYBOARD, KeyboardHookProc, nullptr, GetCurrentThreadId()));
}

TacCustomAwayTimer::~TacCustomAwayTimer() {
  // A later timer took the hook over; it alone may release it.
  if (HookedAwayTimer != this) return;
  KeyboardHook.reset();
  HookedAwayTimer = nullptr;
}

void TacCustomAwayTimer::DoTimer() { DetectActivity(); }

LRESULT CALLBACK KeyboardHookProc(int Code, WPARAM WParam, LPARAM LParam) {
  // Only a keystroke taken from the queue counts; one merely looked at does not.
  if (Code == HC_ACTION && HookedAwayTimer) {
    try {
      HookedAwayTimer->NotifyActivity(HookedAwayTimer->CurrentTickCount());
    } catch (...) {
      Application->HandleException();
    }
  }
  return CallNextHookEx(KeyboardHook.get(), Code, WParam, LParam);
}
