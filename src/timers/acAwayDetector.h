// The idle detection of the away timer, free of any system call: the machine's
// tick count, cursor and screen saver are reached through TacAwayInput.
#pragma once

#include "lib/Classes.h"
#include "lib/Types.h"
#include "timers/acTimerMath.h"

#include <cstdint>
#include <functional>

struct TacAwayInput {
  std::function<std::uint32_t()> TickCount;
  // False when the cursor position cannot be read.
  std::function<bool(TPoint& Position)> CursorPos;
  std::function<bool()> ScreenSaverRunning;
};

class TacAwayDetector {
public:
  // Sender is the object the events are raised with.
  TacAwayDetector(TObject* Sender, TacAwayInput Input);
  TacAwayDetector(const TacAwayDetector&) = delete;
  TacAwayDetector& operator=(const TacAwayDetector&) = delete;

  // 0 means never.
  std::uint32_t SleepInterval() const { return FSleepInterval; }
  void SetSleepInterval(std::uint32_t Value) { FSleepInterval = Value; }

  const TNotifyEvent& OnScreenSaverStart() const { return FOnScreenSaverStart; }
  void SetOnScreenSaverStart(TNotifyEvent Value) { FOnScreenSaverStart = std::move(Value); }
  const TNotifyEvent& OnScreenSaverEnd() const { return FOnScreenSaverEnd; }
  void SetOnScreenSaverEnd(TNotifyEvent Value) { FOnScreenSaverEnd = std::move(Value); }
  const TNotifyEvent& OnSleep() const { return FOnSleep; }
  void SetOnSleep(TNotifyEvent Value) { FOnSleep = std::move(Value); }
  const TNotifyEvent& OnAwake() const { return FOnAwake; }
  void SetOnAwake(TNotifyEvent Value) { FOnAwake = std::move(Value); }
  const TNotifyEvent& OnActiveTimer() const { return FOnActiveTimer; }
  void SetOnActiveTimer(TNotifyEvent Value) { FOnActiveTimer = std::move(Value); }

  bool Sleeping() const { return FSleeping; }
  std::uint32_t LastActivity() const { return FLastActivity; }
  TPoint LastCursorPos() const { return FLastCursorPos; }
  bool ScreenSaverActive() const { return FScreenSaverActive; }

  // Input seen at the given tick count: wakes the timer when it sleeps.
  void NotifyActivity(std::uint32_t TickCount);
  std::uint32_t CurrentTickCount() const { return FInput.TickCount(); }

protected:
  virtual ~TacAwayDetector() = default;

  // One tick: look for input, raise OnActiveTimer while awake, then poll the
  // screen saver when anybody listens for it.
  void DetectActivity();
  // Raises OnActiveTimer; a descendant may act on awake ticks here.
  virtual void DoActiveTimer();

private:
  TObject* FSender;
  TacAwayInput FInput;
  std::uint32_t FSleepInterval = 300000;
  TNotifyEvent FOnScreenSaverStart;
  TNotifyEvent FOnScreenSaverEnd;
  TNotifyEvent FOnSleep;
  TNotifyEvent FOnAwake;
  TNotifyEvent FOnActiveTimer;
  TPoint FLastCursorPos{0, 0};
  std::uint32_t FLastActivity = 0;
  bool FSleeping = false;
  bool FScreenSaverActive = false;
};
