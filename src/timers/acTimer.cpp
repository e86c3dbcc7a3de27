/*
 * Runs two lists of timers from one background thread: accurate timers are handed the milliseconds
 * since the last pass, calendar timers are tested against the local time when its second changes.
 * A due timer does no work on that thread; it posts a message to its own window, and WndProc turns
 * the message into DoTimer. InitTimerManager has to come before a timer is constructed outside the
 * designer, and DoneTimerManager after the last registered timer has gone, because joining and
 * leaving both go through the global manager.
 */
#include "acTimer.h"

TacTimerClock SystemTimerClock() {
  return {
      [] { return static_cast<std::uint32_t>(GetTickCount()); },
      [](std::uint32_t Milliseconds) { Sleep(Milliseconds); },
      [] {
        SYSTEMTIME now;
        GetLocalTime(&now);
        return TLocalTime{now.wYear, now.wMonth,  now.wDayOfWeek, now.wDay,
                          now.wHour, now.wMinute, now.wSecond,    now.wMilliseconds};
      },
  };
}

TacTimerManager* TimerManager = nullptr;

void InitTimerManager(TacTimerClock Clock) { TimerManager = new TacTimerManager(std::move(Clock)); }

void DoneTimerManager() {
  delete TimerManager;
  TimerManager = nullptr;
}

namespace {
// The manager's loop needs little stack, and Wine commits the whole of a
// thread's reserved stack at once.
const std::size_t ManagerStackSize = 256 * 1024;
}  // namespace

TacTimerManager::TacTimerManager(TacTimerClock Clock)
    : TThread(ManagerStackSize), FClock(std::move(Clock)) {
  // Resume comes last: the loop uses the clock and both lists, which are built by the time this
  // body runs.
  SetPriority(TThreadPriority::tpTimeCritical);
  Resume();
}

TacTimerManager::~TacTimerManager() {
  Terminate();
  WaitFor();
}

void TacTimerManager::AddTimer(TacCustomTimer* Timer) {
  // The dynamic type picks the list. This works because timers join from AfterConstruction and
  // leave from BeforeDestruction, while the whole object exists; inside the base constructor the
  // cast would fail and choose the calendar list.
  if (auto* accurate = dynamic_cast<TacCustomAccurateTimer*>(Timer)) {
    TacThreadList<TacCustomAccurateTimer>::TLocked locked(FAccurateTimers);
    locked.Items().Add(accurate);
  } else {
    TacThreadList<TacCustomTimer>::TLocked locked(FCalendarTimers);
    locked.Items().Add(Timer);
  }
}

// Takes the lock that a pass holds for its whole walk, so a call made during a pass waits for its
// end.
void TacTimerManager::RemoveTimer(TacCustomTimer* Timer, bool FreeIt) {
  if (auto* accurate = dynamic_cast<TacCustomAccurateTimer*>(Timer)) {
    TacThreadList<TacCustomAccurateTimer>::TLocked locked(FAccurateTimers);
    locked.Items().Remove(accurate, FreeIt);
  } else {
    TacThreadList<TacCustomTimer>::TLocked locked(FCalendarTimers);
    locked.Items().Remove(Timer, FreeIt);
  }
}

void TacTimerManager::Execute() {
  FLastTick = FClock.TickCount();
  while (!Terminated()) {
    FClock.Sleep(SleepLength(FClock.TickCount()));
    const std::uint32_t now = FClock.TickCount();
    if (FAccurateTimers.UnlockedCount() > 0 && !ServeAccurateTimers(TicksBetween(FLastTick, now)))
      return;
    // Moves on even when the list is empty, so the first accurate timer to join is not handed the
    // idle time before it.
    FLastTick = now;

    const TLocalTime time = FClock.LocalTime();
    // Many passes fall within one second; the first to see a new value goes on, so a matching
    // timer gets one tick for it. A second in which no pass falls is not made up.
    if (time.wSecond == FLastSecond) continue;
    FLastSecond = time.wSecond;
    if (!ServeCalendarTimers(time)) return;
  }
}

bool TacTimerManager::ServeAccurateTimers(std::uint32_t Elapsed) {
  TacThreadList<TacCustomAccurateTimer>::TLocked locked(FAccurateTimers);
  TacObjectList<TacCustomAccurateTimer>& timers = locked.Items();
  for (std::size_t i = 0; i < timers.Count(); ++i) {
    if (Terminated()) return false;
    // Time that passes while a timer is inactive is not added; what it had gathered before is
    // kept.
    if (timers[i]->IsActive()) timers[i]->AddElapsed(Elapsed);
  }
  return true;
}

bool TacTimerManager::ServeCalendarTimers(const TLocalTime& Time) {
  TacThreadList<TacCustomTimer>::TLocked locked(FCalendarTimers);
  TacObjectList<TacCustomTimer>& timers = locked.Items();
  for (std::size_t i = 0; i < timers.Count(); ++i) {
    if (Terminated()) return false;
    if (timers[i]->IsActive()) CheckSchedule(timers[i], Time);
  }
  return true;
}

void CheckSchedule(TacCustomTimer* Timer, const TLocalTime& Time) {
  if (!MatchesSchedule(Timer->FSchedule, Time)) return;
  Timer->PostTick();
  Timer->FLastFired = Time;
}

TacCustomTimer::TacCustomTimer(TComponent* AOwner) : TacHandleComponent(AOwner) {}

void TacCustomTimer::AfterConstruction() {
  TacHandleComponent::AfterConstruction();
  if (IsDesigning()) return;
  TimerManager->AddTimer(this);
  FRegistered = true;
}

void TacCustomTimer::BeforeDestruction() {
  if (FRegistered) TimerManager->RemoveTimer(this, false);
  FRegistered = false;
  TacHandleComponent::BeforeDestruction();
}

void TacCustomTimer::DoTimer() {
  // The count wraps: unsigned arithmetic keeps the overflow defined.
  FTicks = static_cast<std::int32_t>(static_cast<std::uint32_t>(FTicks) + 1u);
}

bool TacCustomTimer::IsActive() const { return Active(); }

void TacCustomTimer::Reset() { FTicks = 0; }

void TacCustomTimer::PostTick() { PostMessageA(Handle(), TickMessage, 0, 0); }

void TacCustomTimer::WndProc(TMessage& Message) {
  if (Message.Msg == TickMessage)
    DoTimer();
  else
    TacHandleComponent::WndProc(Message);
}

TacCustomAccurateTimer::TacCustomAccurateTimer(TComponent* AOwner) : TacCustomTimer(AOwner) {}

void TacCustomAccurateTimer::AddElapsed(std::uint32_t Milliseconds) {
  // With an interval of 1000 and 995 held, a handover of 10 makes 1005: a tick is posted and 5 is
  // kept.
  const TElapsedStep step =
      AccumulateElapsed(FElapsed.load(std::memory_order_relaxed), Milliseconds, MonitorInterval());
  FElapsed.store(step.Elapsed, std::memory_order_relaxed);
  if (step.Due) PostTick();
}

void TacCustomAccurateTimer::DoTimer() {
  // Counts first, so that an OnTimer handler reading Ticks finds the present tick included.
  TacCustomTimer::DoTimer();
  Raise(FOnTimer, this);
}

void TacCustomAccurateTimer::Reset() {
  TacCustomTimer::Reset();
  FElapsed.store(0, std::memory_order_relaxed);
}
