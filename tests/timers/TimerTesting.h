// Helpers of the timer tests: a manager clock that the test advances one pass
// at a time, and a look at the ticks waiting in the thread's queue.
#pragma once

#include "timers/acTimer.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

class TSteppedClock {
public:
  explicit TSteppedClock(std::uint32_t StartTick, TLocalTime StartTime = {});

  TacTimerClock Clock();

  // Waits until the manager sleeps (again).
  void WaitUntilSleeping();
  // Lets the manager wake at Tick, run one pass and go to sleep again.
  void RunPass(std::uint32_t Tick);
  void RunPass(std::uint32_t Tick, const TLocalTime& Time);
  // Wakes the manager at Tick without waiting for it to sleep again.
  void Release(std::uint32_t Tick);

  std::vector<std::uint32_t> Sleeps();
  std::uint32_t Tick() const { return FTick.load(); }

private:
  std::atomic<std::uint32_t> FTick;
  std::mutex FMutex;
  std::condition_variable FChanged;
  TLocalTime FTime;
  std::vector<std::uint32_t> FSleeps;
  int FPermits = 0;
  bool FAsleep = false;
};

// A manager on the stepped clock for the length of a test.
class TSteppedManager {
public:
  explicit TSteppedManager(std::uint32_t StartTick, TLocalTime StartTime = {});
  ~TSteppedManager();
  TSteppedClock Stepped;
};

// Takes the ticks waiting in this thread's queue, in their order, without
// running them; gives the windows they were posted to.
std::vector<HWND> TakeQueuedTicks();

// Runs this thread's messages for the given time.
void PumpMessagesFor(DWORD Milliseconds);
