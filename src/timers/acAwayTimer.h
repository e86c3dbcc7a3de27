// The away timer: an accurate timer that looks ten times a second whether the
// cursor has moved, hears of keystrokes in the program's own windows through a
// keyboard hook, and raises OnSleep after SleepInterval without input and
// OnAwake at the next input.
#pragma once

#include "timers/acAwayDetector.h"
#include "timers/acTimer.h"

#include <memory>
#include <type_traits>

// The machine's own tick count, cursor and screen saver.
TacAwayInput SystemAwayInput();

class TacCustomAwayTimer : public TacCustomAccurateTimer, public TacAwayDetector {
public:
  explicit TacCustomAwayTimer(TComponent* AOwner, TacAwayInput Input = SystemAwayInput());
  ~TacCustomAwayTimer() override;

  void DoTimer() override;
};

class TacAwayTimer : public TacCustomAwayTimer {
public:
  using TacCustomAwayTimer::TacCustomAwayTimer;
};

struct THookDeleter {
  void operator()(HHOOK Hook) const { UnhookWindowsHookEx(Hook); }
};
using THookHandle = std::unique_ptr<std::remove_pointer_t<HHOOK>, THookDeleter>;

// One keyboard hook and one hooked timer per process, on the main thread only.
extern TacCustomAwayTimer* HookedAwayTimer;
extern THookHandle KeyboardHook;

LRESULT CALLBACK KeyboardHookProc(int Code, WPARAM WParam, LPARAM LParam);
