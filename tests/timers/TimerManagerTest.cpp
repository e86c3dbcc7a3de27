// The manager's passes, driven one at a time on a stepped clock.
#include "TimerTesting.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class TCalendarTimer : public TacCustomTimer {
public:
  // The schedule is set after the base constructor has run. That is early enough because the
  // manager's thread sleeps until the test lets it run a pass.
  TCalendarTimer(TComponent* AOwner, const TacTimerSchedule& Schedule) : TacCustomTimer(AOwner) {
    FSchedule = Schedule;
  }
  TLocalTime LastFired() const { return FLastFired; }
};

// Asks the manager to stop while the manager serves it.
class TStoppingTimer : public TacCustomAccurateTimer {
public:
  using TacCustomAccurateTimer::TacCustomAccurateTimer;
  // The manager asks this during its walk, so the stop request arrives in the middle of a pass.
  // Returning true lets this timer still get its own share of the time.
  bool IsActive() const override {
    TimerManager->Terminate();
    return true;
  }
};

// 2024-03-17 was a Sunday; its day and month differ.
TLocalTime AtSecond(std::uint16_t Second) { return TLocalTime{2024, 3, 0, 17, 12, 30, Second, 0}; }

TacTimerSchedule EverySecond() {
  const std::uint64_t all = ~std::uint64_t{0};
  return {all, all, all, all, all, all};
}

class TimerManagerTest : public ::testing::Test {
protected:
  explicit TimerManagerTest(std::uint32_t StartTick = 1000) : Manager(StartTick) {}

  TacCustomAccurateTimer* MakeTimer(std::uint32_t Interval) {
    auto* timer = New<TacCustomAccurateTimer>(&Owner);
    timer->SetMonitorInterval(Interval);
    return timer;
  }

  TSteppedClock& Clock() { return Manager.Stepped; }

  // Declared before Owner and so destroyed after it: the timers go while the manager still exists.
  TSteppedManager Manager;
  TComponent Owner{nullptr};
};

TEST_F(TimerManagerTest, RunsAtTimeCriticalPriority) {
  EXPECT_EQ(TimerManager->SystemPriority(), THREAD_PRIORITY_TIME_CRITICAL);
}

TEST_F(TimerManagerTest, SleepsToTheNextMultipleOfTenOfTheTickCount) {
  Clock().RunPass(1007);
  Clock().RunPass(1010);
  const std::vector<std::uint32_t> sleeps = Clock().Sleeps();
  // Two passes leave three sleeps, because the manager was already in its first sleep when the
  // test began.
  ASSERT_EQ(sleeps.size(), 3u);
  EXPECT_EQ(sleeps[0], 10u);  // started at 1000
  EXPECT_EQ(sleeps[1], 3u);
  EXPECT_EQ(sleeps[2], 10u);
}

TEST_F(TimerManagerTest, HandsEachPassTheCounterAdvanceSinceThePreviousOne) {
  auto* timer = MakeTimer(1000);
  Clock().RunPass(1010);
  EXPECT_EQ(timer->Elapsed(), 10u);
  // The tick moves by 27 although the sleep asked for was 10, so Elapsed goes from 10 to 37.
  Clock().RunPass(1037);  // a late wake: the real advance is handed over
  EXPECT_EQ(timer->Elapsed(), 37u);
}

TEST_F(TimerManagerTest, TimerJoiningLateGetsOnlyTheTimeSinceThePreviousPass) {
  // These passes run with no timer registered. The one that joins afterwards is owed 90012 - 90000
  // = 12, not the time since the manager started.
  for (std::uint32_t tick : {1010u, 50000u, 90000u}) Clock().RunPass(tick);
  auto* timer = MakeTimer(1000);
  Clock().RunPass(90012);
  EXPECT_EQ(timer->Elapsed(), 12u);
}

// Six passes of 10 bring Elapsed to 60, and the 50 inactive passes add nothing. Three more reach
// 90 without a tick, and the fourth reaches 100, which is due and leaves 0.
TEST_F(TimerManagerTest, InactiveTimerIsSkippedAndGoesOnFromItsRemainder) {
  auto* timer = MakeTimer(100);
  std::uint32_t tick = 1000;
  for (int i = 0; i < 6; ++i) Clock().RunPass(tick += 10);
  timer->SetActive(false);
  for (int i = 0; i < 50; ++i) Clock().RunPass(tick += 10);
  EXPECT_EQ(timer->Elapsed(), 60u);
  EXPECT_TRUE(TakeQueuedTicks().empty());

  timer->SetActive(true);
  for (int i = 0; i < 3; ++i) Clock().RunPass(tick += 10);
  EXPECT_TRUE(TakeQueuedTicks().empty());
  Clock().RunPass(tick += 10);
  EXPECT_EQ(TakeQueuedTicks(), std::vector<HWND>{timer->Handle()});
  EXPECT_EQ(timer->Elapsed(), 0u);
}

// Each pass walks the timers in the order they joined, so two passes give first, second, first,
// second rather than each timer's ticks in a group.
TEST_F(TimerManagerTest, TimersDueInOnePassTickInTheOrderOfRegistration) {
  auto* first = MakeTimer(10);
  auto* second = MakeTimer(10);
  Clock().RunPass(1010);
  Clock().RunPass(1020);
  EXPECT_EQ(TakeQueuedTicks(), (std::vector<HWND>{first->Handle(), second->Handle(),
                                                  first->Handle(), second->Handle()}));
}

// The zero interval is due on both passes, while the other timer stands at 10 after the first and
// is due at 20 on the second. Hence zero, zero, other.
TEST_F(TimerManagerTest, IntervalZeroTicksOnEveryPassAndStopsNobody) {
  auto* zero = MakeTimer(0);
  auto* other = MakeTimer(20);
  Clock().RunPass(1010);
  Clock().RunPass(1020);
  EXPECT_EQ(TakeQueuedTicks(),
            (std::vector<HWND>{zero->Handle(), zero->Handle(), other->Handle()}));
}

TEST_F(TimerManagerTest, TimerAddedTwiceIsServedOncePerPass) {
  auto* timer = MakeTimer(1000);
  // The timer joined when it was made, so this is the second time. Served twice, it would show 20
  // instead of 10.
  TimerManager->AddTimer(timer);
  Clock().RunPass(1010);
  EXPECT_EQ(timer->Elapsed(), 10u);
}

TEST_F(TimerManagerTest, RemovedTimerIsNoLongerServedAndRemovingAStrangerChangesNothing) {
  auto* kept = MakeTimer(1000);
  auto* removed = MakeTimer(1000);
  TimerManager->RemoveTimer(removed, false);
  // By the second call the timer is already gone, which makes it the stranger of the test's name.
  TimerManager->RemoveTimer(removed, false);
  Clock().RunPass(1010);
  EXPECT_EQ(kept->Elapsed(), 10u);
  EXPECT_EQ(removed->Elapsed(), 0u);
}

TEST_F(TimerManagerTest, TimerMadeWhileDesigningIsNeverServed) {
  TComponent designer(nullptr);
  designer.SetDesigning(true);
  auto* timer = New<TacCustomAccurateTimer>(&designer);
  timer->SetMonitorInterval(10);
  Clock().RunPass(1010);
  EXPECT_EQ(timer->Elapsed(), 0u);
  EXPECT_TRUE(TakeQueuedTicks().empty());
}

// Leaving has to depend on whether the timer joined, not on its designing state at the end;
// otherwise the manager would keep a pointer to a freed timer. Calling BeforeDestruction by hand
// makes the timer leave while its Elapsed can still be read.
TEST_F(TimerManagerTest, TimerThatJoinedLeavesEvenWhenItIsDesigningByThen) {
  auto* timer = MakeTimer(1000);
  timer->SetDesigning(true);
  timer->BeforeDestruction();
  Clock().RunPass(1010);
  EXPECT_EQ(timer->Elapsed(), 0u);
}

TEST_F(TimerManagerTest, ResetClearsTheTicksAndTheElapsedTime) {
  auto* timer = MakeTimer(100);
  Clock().RunPass(1030);
  // A tick sent by hand raises Ticks without touching Elapsed, so both have something to clear
  // although only 30 of the 100 ms have passed.
  SendMessageA(timer->Handle(), TickMessage, 0, 0);
  ASSERT_EQ(timer->Elapsed(), 30u);
  ASSERT_EQ(timer->Ticks(), 1);
  timer->Reset();
  EXPECT_EQ(timer->Elapsed(), 0u);
  EXPECT_EQ(timer->Ticks(), 0);
}

TEST_F(TimerManagerTest, StopRequestedWhileSleepingEndsTheThreadWithinThatPass) {
  auto* timer = MakeTimer(10);
  TimerManager->Terminate();
  // RunPass would wait for another sleep that never comes once the thread is stopping, so the test
  // uses Release and then waits for the thread itself. The request is seen right after the sleep,
  // before a timer is served.
  Clock().Release(1010);
  TimerManager->WaitFor();
  EXPECT_EQ(timer->Elapsed(), 0u);
  EXPECT_TRUE(TakeQueuedTicks().empty());
  EXPECT_EQ(Clock().Sleeps().size(), 1u);
}

// The request is looked at between timers: the one being served keeps its 10, and the next in the
// walk gets nothing. The single recorded sleep shows that the thread did not start another round.
TEST_F(TimerManagerTest, StopRequestedDuringAWalkServesNoFurtherTimer) {
  auto* stopping = New<TStoppingTimer>(&Owner);
  stopping->SetMonitorInterval(1000);
  auto* later = MakeTimer(1000);
  Clock().Release(1010);
  TimerManager->WaitFor();
  EXPECT_EQ(stopping->Elapsed(), 10u);
  EXPECT_EQ(later->Elapsed(), 0u);
  EXPECT_EQ(Clock().Sleeps().size(), 1u);
}

class CalendarTest : public TimerManagerTest {};

// The clock starts at second 0, so the first pass sees no change. The step to 1 ticks, the
// repeated 1 does not, and the jump to 5 ticks once: two ticks over four passes.
TEST_F(CalendarTest, ChecksOncePerChangeOfTheLocalSecond) {
  auto* timer = New<TCalendarTimer>(&Owner, EverySecond());
  Clock().RunPass(1010, AtSecond(0));  // the manager starts believing it is second 0
  EXPECT_TRUE(TakeQueuedTicks().empty());
  Clock().RunPass(1020, AtSecond(1));
  Clock().RunPass(1030, AtSecond(1));
  Clock().RunPass(1040, AtSecond(5));  // seconds 2 to 4 are never tested
  EXPECT_EQ(TakeQueuedTicks(), (std::vector<HWND>{timer->Handle(), timer->Handle()}));
  EXPECT_EQ(timer->LastFired().wSecond, 5);
  EXPECT_EQ(timer->LastFired().wYear, 2024);
  EXPECT_EQ(timer->LastFired().wMonth, 3);
  EXPECT_EQ(timer->LastFired().wDay, 17);
}

TEST_F(CalendarTest, TimerIsTickedOnlyWhenItsScheduleAllowsTheTime) {
  TacTimerSchedule onlySecondTwo = EverySecond();
  onlySecondTwo.FSeconds = std::uint64_t{1} << 2;
  auto* timer = New<TCalendarTimer>(&Owner, onlySecondTwo);
  // This timer's schedule allows all three passes, so only its inactive state can keep it out of
  // the queue.
  auto* inactive = New<TCalendarTimer>(&Owner, EverySecond());
  inactive->SetActive(false);
  Clock().RunPass(1010, AtSecond(1));
  Clock().RunPass(1020, AtSecond(2));
  Clock().RunPass(1030, AtSecond(3));
  EXPECT_EQ(TakeQueuedTicks(), std::vector<HWND>{timer->Handle()});
}

class WrappingTimerManagerTest : public TimerManagerTest {
protected:
  // Starts six steps below the wrap to 0, so a first pass at tick 4 crosses it: 6 + 4 = 10.
  WrappingTimerManagerTest() : TimerManagerTest(4294967290u) {}
};

TEST_F(WrappingTimerManagerTest, ElapsedTimeIsCountedAcrossTheWrapOfTheCounter) {
  auto* timer = MakeTimer(1000);
  Clock().RunPass(4);
  EXPECT_EQ(timer->Elapsed(), 10u);
}

}  // namespace
