/*
 * Decides on each tick whether the user is active or away, and raises events on the changes.
 * Cursor movement and outside calls meet in NotifyActivity, which restarts the idle time and ends
 * sleep.
 */
#include "acAwayDetector.h"

TacAwayDetector::TacAwayDetector(TObject* Sender, TacAwayInput Input)
    : FSender(Sender), FInput(std::move(Input)) {}

void TacAwayDetector::NotifyActivity(std::uint32_t TickCount) {
  FLastActivity = TickCount;
  if (FSleeping) {
    // The state changes before the event, so that a tick nested in a handler
    // does not wake the timer a second time.
    FSleeping = false;
    Raise(FOnAwake, FSender);
  }
}

void TacAwayDetector::DetectActivity() {
  TPoint position{0, 0};
  const bool known = FInput.CursorPos(position);
  if (known && (position.X != FLastCursorPos.X || position.Y != FLastCursorPos.Y)) {
    FLastCursorPos = position;
    // The new position is already stored, so a tick nested in the wake event does not see the same
    // movement again.
    NotifyActivity(FInput.TickCount());
  } else if (FSleepInterval != 0 && !FSleeping &&
             TicksBetween(FLastActivity, FInput.TickCount()) > FSleepInterval) {
    FSleeping = true;
    Raise(FOnSleep, FSender);
  }

  // The tick that falls asleep skips the active event, while the one that wakes raises it.
  if (!FSleeping) DoActiveTimer();

  // Without a listener the stored screen saver state is not updated.
  if (FOnScreenSaverStart || FOnScreenSaverEnd) {
    const bool running = FInput.ScreenSaverRunning();
    if (running != FScreenSaverActive) {
      FScreenSaverActive = running;
      Raise(running ? FOnScreenSaverStart : FOnScreenSaverEnd, FSender);
    }
  }
}

void TacAwayDetector::DoActiveTimer() { Raise(FOnActiveTimer, FSender); }
