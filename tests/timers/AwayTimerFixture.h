// The away timer on the real manager, with the machine's tick count and cursor
// replaced so that idle time passes at once.
#pragma once

#include "TimerTesting.h"

#include "timers/acAwayTimer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct TFakeMachine {
  std::uint32_t Tick = 5000;
  TPoint Cursor{0, 0};

  TacAwayInput Input() {
    return {
        [this] { return Tick; },
        [this](TPoint& Position) {
          Position = Cursor;
          return true;
        },
        [] { return false; },
    };
  }
};

class AwayTimerTest : public ::testing::Test {
protected:
  AwayTimerTest() {
    InitTimerManager();
    Timer = New<TacAwayTimer>(Owner, Machine.Input());
    Timer->SetOnSleep([this](TObject*) { Events.push_back("sleep"); });
    Timer->SetOnAwake([this](TObject*) { Events.push_back("awake"); });
  }
  ~AwayTimerTest() override {
    Free(Owner);
    DoneTimerManager();
  }

  // Lets the idle time pass on the fake clock and waits for the real ticks to
  // put the timer to sleep.
  void FallAsleep() {
    Machine.Tick += Timer->SleepInterval() + 1;
    for (int i = 0; i < 100 && !Timer->Sleeping(); ++i) PumpMessagesFor(20);
    ASSERT_TRUE(Timer->Sleeping());
    Events.clear();
  }

  TFakeMachine Machine;
  TComponent* Owner = new TComponent(nullptr);
  TacAwayTimer* Timer;
  std::vector<std::string> Events;
};
