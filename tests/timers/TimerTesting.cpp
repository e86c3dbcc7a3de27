/*
 * Lets a test drive the manager's thread pass by pass and take or run the ticks in its own message
 * queue. The manager's sleep blocks until a permit is granted; the test sets the tick, grants one
 * and waits for the next recorded sleep, which marks the end of the pass. One mutex guards the
 * permits, the sleep flag, the time and the list of sleeps, while the tick is atomic because it is
 * read without the lock.
 */
#include "TimerTesting.h"

#include "lib/Application.h"

TSteppedClock::TSteppedClock(std::uint32_t StartTick, TLocalTime StartTime)
    : FTick(StartTick), FTime(StartTime) {}

TacTimerClock TSteppedClock::Clock() {
  return {
      [this] { return FTick.load(); },
      [this](std::uint32_t Milliseconds) {
        std::unique_lock<std::mutex> lock(FMutex);
        FSleeps.push_back(Milliseconds);
        FAsleep = true;
        FChanged.notify_all();
        FChanged.wait(lock, [this] { return FPermits > 0; });
        --FPermits;
        FAsleep = false;
      },
      [this] {
        std::lock_guard<std::mutex> lock(FMutex);
        return FTime;
      },
  };
}

void TSteppedClock::WaitUntilSleeping() {
  std::unique_lock<std::mutex> lock(FMutex);
  // FAsleep stays true after a permit is granted until the thread wakes and takes it, so the
  // permits must be back at 0 too.
  FChanged.wait(lock, [this] { return FAsleep && FPermits == 0; });
}

void TSteppedClock::RunPass(std::uint32_t Tick) {
  std::unique_lock<std::mutex> lock(FMutex);
  FChanged.wait(lock, [this] { return FAsleep && FPermits == 0; });
  const std::size_t before = FSleeps.size();
  FTick.store(Tick);
  ++FPermits;
  FChanged.notify_all();
  // A new entry in the list proves that the pass is over; FAsleep could still be true from the
  // sleep just ended.
  FChanged.wait(lock, [&] { return FSleeps.size() > before; });
}

void TSteppedClock::RunPass(std::uint32_t Tick, const TLocalTime& Time) {
  {
    std::lock_guard<std::mutex> lock(FMutex);
    FTime = Time;
  }
  RunPass(Tick);
}

void TSteppedClock::Release(std::uint32_t Tick) {
  std::lock_guard<std::mutex> lock(FMutex);
  FTick.store(Tick);
  ++FPermits;
  FChanged.notify_all();
}

std::vector<std::uint32_t> TSteppedClock::Sleeps() {
  std::lock_guard<std::mutex> lock(FMutex);
  return FSleeps;
}

TSteppedManager::TSteppedManager(std::uint32_t StartTick, TLocalTime StartTime)
    : Stepped(StartTick, StartTime) {
  InitTimerManager(Stepped.Clock());
  Stepped.WaitUntilSleeping();
}

TSteppedManager::~TSteppedManager() {
  // The request comes before the permit, so the thread wakes to find it. Without the permit it
  // would stay blocked in its sleep.
  TimerManager->Terminate();
  Stepped.Release(Stepped.Tick());
  DoneTimerManager();
}

std::vector<HWND> TakeQueuedTicks() {
  std::vector<HWND> windows;
  MSG message;
  while (PeekMessageA(&message, nullptr, TickMessage, TickMessage, PM_REMOVE))
    windows.push_back(message.hwnd);
  return windows;
}

void PumpMessagesFor(DWORD Milliseconds) {
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < Milliseconds) {
    Application->ProcessMessages();
    // Waits up to 5 ms or until a message arrives, which keeps the loop from spinning.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
  }
  Application->ProcessMessages();
}
