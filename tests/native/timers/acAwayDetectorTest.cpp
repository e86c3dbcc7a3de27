/*
 * Drives the away detector by hand, without a real clock, cursor or screen saver. A fake machine
 * supplies these through callbacks, and the fixture's handlers write each event into a journal. A
 * test changes the machine, runs one tick and compares the events in the order they were raised.
 * Input reaches the detector in two ways: a cursor change found during a tick, or a direct call of
 * NotifyActivity.
 */
#include "timers/acAwayDetector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TFakeMachine {
  std::uint32_t Tick = 0;
  TPoint Cursor{0, 0};
  bool CursorKnown = true;
  bool ScreenSaver = false;
  int ScreenSaverQueries = 0;

  // The callbacks hold a pointer to this machine and read its fields when called. Later changes
  // are therefore seen by the next tick, and the machine must outlive the detector and stay where
  // it is.
  TacAwayInput Input() {
    return {
        [this] { return Tick; },
        [this](TPoint& Position) {
          // A failed query leaves the caller's position untouched.
          if (CursorKnown) Position = Cursor;
          return CursorKnown;
        },
        [this] {
          ++ScreenSaverQueries;
          return ScreenSaver;
        },
    };
  }
};

// TObject stands first among the bases so that it is constructed before its pointer is handed to
// the detector as the event sender. The using-declaration lets the tests call DetectActivity.
class TTestDetector : public TObject, public TacAwayDetector {
public:
  explicit TTestDetector(TFakeMachine& Machine) : TacAwayDetector(this, Machine.Input()) {}
  using TacAwayDetector::DetectActivity;
};

class AwayDetectorTest : public ::testing::Test {
protected:
  AwayDetectorTest() : Detector(Machine) {
    Detector.SetSleepInterval(1000);
    Detector.SetOnSleep(Record("sleep"));
    Detector.SetOnAwake(Record("awake"));
    Detector.SetOnActiveTimer(Record("active"));
    // Like the timer's construction: input just seen at the start.
    Detector.NotifyActivity(Machine.Tick);
  }

  TNotifyEvent Record(std::string Name) {
    // The name is captured by copy because the handler is called long after Record has returned.
    return [this, Name](TObject* Sender) {
      EXPECT_EQ(Sender, static_cast<TObject*>(&Detector));
      Events.push_back(Name);
    };
  }

  // One tick at the given time; returns the events it raised.
  std::vector<std::string> TickAt(std::uint32_t Tick) {
    Machine.Tick = Tick;
    // Events from earlier ticks are dropped, so the result holds those of this tick alone.
    Events.clear();
    Detector.DetectActivity();
    return Events;
  }

  void FallAsleep() {
    // One tick past the interval, because an idle time equal to it still counts as awake. With the
    // fixture's values this is 1001.
    ASSERT_EQ(TickAt(Detector.LastActivity() + Detector.SleepInterval() + 1),
              std::vector<std::string>{"sleep"});
  }

  using Journal = std::vector<std::string>;
  // Must stay declared before the detector: members are constructed in this order, and the
  // detector is built from the machine.
  TFakeMachine Machine;
  TTestDetector Detector;
  Journal Events;
};

TEST_F(AwayDetectorTest, AwakeWithoutInputStaysAwakeUpToTheIdleTimeAndSleepsJustAfter) {
  EXPECT_EQ(TickAt(500), Journal{"active"});
  EXPECT_EQ(TickAt(1000), Journal{"active"});  // exactly the idle time: still awake
  EXPECT_EQ(TickAt(1001), Journal{"sleep"});
  EXPECT_TRUE(Detector.Sleeping());
}

TEST_F(AwayDetectorTest, AsleepWithoutInputRaisesNothingMore) {
  FallAsleep();
  EXPECT_EQ(TickAt(5000), Journal{});
  EXPECT_EQ(TickAt(90000), Journal{});
}

TEST_F(AwayDetectorTest, CursorMovedWhileAsleepWakesThenRaisesTheActiveTick) {
  FallAsleep();
  Machine.Cursor = {10, 20};
  EXPECT_EQ(TickAt(7000), (Journal{"awake", "active"}));
  EXPECT_FALSE(Detector.Sleeping());
  EXPECT_EQ(Detector.LastActivity(), 7000u);
  EXPECT_EQ(Detector.LastCursorPos().X, 10);
  EXPECT_EQ(Detector.LastCursorPos().Y, 20);
}

TEST_F(AwayDetectorTest, CursorMovedWhileAwakeOnlyMovesTheLastInputOn) {
  Machine.Cursor = {0, 1};
  EXPECT_EQ(TickAt(900), Journal{"active"});
  EXPECT_EQ(Detector.LastActivity(), 900u);
  // The idle time now counts from 900, so 1900 would still be awake and 1901 is the first tick
  // that sleeps.
  EXPECT_EQ(TickAt(1901), Journal{"sleep"});
}

TEST_F(AwayDetectorTest, CursorAtTheOriginOnTheFirstTickIsNoInput) {
  // The cursor matches the position the detector starts with, so the first tick must not take it
  // for a movement.
  EXPECT_EQ(TickAt(10), Journal{"active"});
  EXPECT_EQ(Detector.LastActivity(), 0u);
}

TEST_F(AwayDetectorTest, KeystrokeWakesASleepingTimerWithoutAnActiveTick) {
  FallAsleep();
  Events.clear();
  Detector.NotifyActivity(8000);
  EXPECT_EQ(Events, Journal{"awake"});
  EXPECT_EQ(Detector.LastActivity(), 8000u);
  EXPECT_EQ(Detector.LastCursorPos().X, 0);
}

TEST_F(AwayDetectorTest, FailedCursorQueryCountsAsNoMovementAndKeepsThePosition) {
  Machine.Cursor = {3, 4};
  TickAt(100);
  Machine.CursorKnown = false;
  // The cursor moves while its query fails. If the new position were used, tick 1100 would count
  // as input and 1101 would not sleep.
  Machine.Cursor = {50, 60};
  EXPECT_EQ(TickAt(1100), Journal{"active"});
  EXPECT_EQ(TickAt(1101), Journal{"sleep"});
  EXPECT_EQ(Detector.LastCursorPos().X, 3);
}

TEST_F(AwayDetectorTest, IdleTimeIsMeasuredAcrossTheWrapOfTheTickCount) {
  Detector.NotifyActivity(4294967200u);  // 96 ms short of the wrap
  Detector.SetSleepInterval(296);
  // Unsigned subtraction carries the difference across the wrap: 200 - 4294967200 is 296 modulo
  // 2^32.
  EXPECT_EQ(TickAt(200), Journal{"active"});  // 296 ms: not more than the idle time
  EXPECT_EQ(TickAt(201), Journal{"sleep"});
}

TEST_F(AwayDetectorTest, IdleTimeZeroOrTheLargestNeverSleeps) {
  // Zero switches sleeping off. The largest interval can't be exceeded, as no 32-bit difference is
  // greater than it.
  for (std::uint32_t interval : {0u, 4294967295u}) {
    Detector.SetSleepInterval(interval);
    EXPECT_EQ(TickAt(4294967294u), Journal{"active"}) << interval;
    EXPECT_EQ(TickAt(4294967295u), Journal{"active"}) << interval;
  }
}

TEST_F(AwayDetectorTest, StateChangesAlsoWithoutHandlers) {
  Detector.SetOnSleep(nullptr);
  Detector.SetOnAwake(nullptr);
  EXPECT_EQ(TickAt(1001), Journal{});
  EXPECT_TRUE(Detector.Sleeping());
  Machine.Cursor = {1, 1};
  EXPECT_EQ(TickAt(1100), Journal{"active"});
  EXPECT_FALSE(Detector.Sleeping());
}

TEST_F(AwayDetectorTest, NestedTickInsideTheSleepHandlerRaisesNoSecondSleep) {
  int sleeps = 0;
  Detector.SetOnSleep([&](TObject*) {
    ++sleeps;
    // The nested tick finds the detector asleep only if the state changed before the handler was
    // called. The counter keeps a failure from turning into endless recursion.
    if (sleeps == 1) Detector.DetectActivity();
  });
  TickAt(1001);
  EXPECT_EQ(sleeps, 1);
}

TEST_F(AwayDetectorTest, NestedInputInsideTheAwakeHandlerRaisesNoSecondAwake) {
  FallAsleep();
  int awakes = 0;
  Detector.SetOnAwake([&](TObject*) {
    ++awakes;
    // The same rule for waking: the state has to be awake already when this handler reports more
    // input.
    if (awakes == 1) Detector.NotifyActivity(8001);
  });
  Detector.NotifyActivity(8000);
  EXPECT_EQ(awakes, 1);
  EXPECT_FALSE(Detector.Sleeping());
}

TEST_F(AwayDetectorTest, HandlerExceptionLeavesTheNewStateAndSkipsTheRestOfTheTick) {
  Detector.SetOnSleep([](TObject*) { throw 1; });
  Detector.SetOnScreenSaverStart(Record("saver start"));
  Machine.ScreenSaver = true;
  Machine.Tick = 1001;
  EXPECT_THROW(Detector.DetectActivity(), int);
  EXPECT_TRUE(Detector.Sleeping());
  // The screen saver is polled after the sleep event, so the exception skips it and its start is
  // not recorded.
  EXPECT_FALSE(Detector.ScreenSaverActive());
}

TEST_F(AwayDetectorTest, ScreenSaverIsNotAskedWhenNobodyListens) {
  Machine.ScreenSaver = true;
  TickAt(10);
  EXPECT_EQ(Machine.ScreenSaverQueries, 0);
  EXPECT_FALSE(Detector.ScreenSaverActive());
}

TEST_F(AwayDetectorTest, ScreenSaverChangesAreReportedAfterTheActiveTick) {
  Detector.SetOnScreenSaverStart(Record("saver start"));
  Detector.SetOnScreenSaverEnd(Record("saver end"));
  Machine.ScreenSaver = true;
  EXPECT_EQ(TickAt(10), (Journal{"active", "saver start"}));
  // The screen saver is still running, but an unchanged state raises no event.
  EXPECT_EQ(TickAt(20), Journal{"active"});
  Machine.ScreenSaver = false;
  EXPECT_EQ(TickAt(30), (Journal{"active", "saver end"}));
}

TEST_F(AwayDetectorTest, ScreenSaverIsPolledWhileAsleepToo) {
  Detector.SetOnScreenSaverStart(Record("saver start"));
  FallAsleep();
  Machine.ScreenSaver = true;
  EXPECT_EQ(TickAt(3000), Journal{"saver start"});
}

TEST_F(AwayDetectorTest, OnlyTheEndListenedForRecordsTheStartSilently) {
  Detector.SetOnScreenSaverEnd(Record("saver end"));
  Machine.ScreenSaver = true;
  EXPECT_EQ(TickAt(10), Journal{"active"});
  // The start has no handler but must be recorded, or the later stop would not look like a change
  // and its event would be lost.
  EXPECT_TRUE(Detector.ScreenSaverActive());
  Machine.ScreenSaver = false;
  EXPECT_EQ(TickAt(20), (Journal{"active", "saver end"}));
}

}  // namespace
