// The timer engine: one time-critical thread per process that wakes at every
// 10 ms boundary of the tick count and has due timers post themselves a tick,
// which then runs on the thread that made the timer.
#pragma once

#include "lib/HandleComponent.h"
#include "lib/Thread.h"
#include "lib/ThreadList.h"
#include "timers/acTimerMath.h"

#include <atomic>
#include <cstdint>
#include <functional>

// The private message a timer posts to its own hidden window.
constexpr UINT TickMessage = 0x3A55;

// The clocks the manager reads; tests replace them to drive time.
struct TacTimerClock {
  std::function<std::uint32_t()> TickCount;
  std::function<void(std::uint32_t Milliseconds)> Sleep;
  std::function<TLocalTime()> LocalTime;
};
TacTimerClock SystemTimerClock();

class TacCustomTimer;
class TacCustomAccurateTimer;

class TacTimerManager : public TThread {
public:
  explicit TacTimerManager(TacTimerClock Clock = SystemTimerClock());
  // Stops the thread and waits for it before the lists go.
  ~TacTimerManager() override;

  void AddTimer(TacCustomTimer* Timer);
  // Returns only when no pass uses the timer any more.
  void RemoveTimer(TacCustomTimer* Timer, bool FreeIt);

protected:
  void Execute() override;

private:
  // False when the thread was asked to stop during the walk.
  bool ServeAccurateTimers(std::uint32_t Elapsed);
  bool ServeCalendarTimers(const TLocalTime& Time);

  TacTimerClock FClock;
  TacThreadList<TacCustomAccurateTimer> FAccurateTimers;
  TacThreadList<TacCustomTimer> FCalendarTimers;
  std::uint32_t FLastTick = 0;
  std::uint16_t FLastSecond = 0;
};

// The one manager of the process, between InitTimerManager and DoneTimerManager.
extern TacTimerManager* TimerManager;
void InitTimerManager(TacTimerClock Clock = SystemTimerClock());
void DoneTimerManager();

class TacCustomTimer : public TacHandleComponent {
public:
  explicit TacCustomTimer(TComponent* AOwner);

  // Registration waits for the whole construction and removal comes before any
  // teardown, so that the manager never meets a half-made timer.
  void AfterConstruction() override;
  void BeforeDestruction() override;

  bool Active() const { return FActive.load(std::memory_order_relaxed); }
  void SetActive(bool Value) { FActive.store(Value, std::memory_order_relaxed); }
  std::int32_t Ticks() const { return FTicks; }

  virtual void DoTimer();
  virtual bool IsActive() const;
  virtual void Reset();

  // Posts the tick to the hidden window; a tick that can't be posted is lost.
  void PostTick();

  void WndProc(TMessage& Message) override;

protected:
  // What a calendar timer is ticked by; empty sets never match.
  TacTimerSchedule FSchedule;
  // The local time of its last tick, kept by the manager.
  TLocalTime FLastFired{};

private:
  friend void CheckSchedule(TacCustomTimer* Timer, const TLocalTime& Time);

  std::atomic<bool> FActive{true};
  std::int32_t FTicks = 0;
  // Whether the manager knows the timer: the designing flag may change in
  // between, and the timer must leave exactly when it joined.
  bool FRegistered = false;
};

// Ticks a calendar timer whose schedule allows the local time.
void CheckSchedule(TacCustomTimer* Timer, const TLocalTime& Time);

class TacCustomAccurateTimer : public TacCustomTimer {
public:
  explicit TacCustomAccurateTimer(TComponent* AOwner);

  std::uint32_t MonitorInterval() const { return FMonitorInterval.load(std::memory_order_relaxed); }
  void SetMonitorInterval(std::uint32_t Value) {
    FMonitorInterval.store(Value, std::memory_order_relaxed);
  }
  const TNotifyEvent& OnTimer() const { return FOnTimer; }
  void SetOnTimer(TNotifyEvent Value) { FOnTimer = std::move(Value); }
  std::uint32_t Elapsed() const { return FElapsed.load(std::memory_order_relaxed); }

  // Called by the manager on every pass with the time since the previous one.
  void AddElapsed(std::uint32_t Milliseconds);

  void DoTimer() override;
  void Reset() override;

private:
  std::atomic<std::uint32_t> FElapsed{0};
  TNotifyEvent FOnTimer;
  std::atomic<std::uint32_t> FMonitorInterval{1000};
};
