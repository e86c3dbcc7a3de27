// The away timer on the real manager, with the machine's tick count and cursor
// replaced so that idle time passes at once.
#include "TimerTesting.h"

#include "timers/acAwayTimer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TFakeMachine {
  std::uint32_t Tick = 5000;
  TPoint Cursor;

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

// A visible window of the program's own that has the keyboard focus.
class TFocusedWindow : public TWindowTarget {
public:
  TFocusedWindow() {
    RegisterBoundClass("HushvaleTestWindow");
    TWindowSpec spec{"HushvaleTestWindow", "keys"};
    spec.Style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
    spec.Width = 200;
    spec.Height = 100;
    FWindow = CreateBoundWindow(*this, spec);
    SetForegroundWindow(FWindow.get());
    SetFocus(FWindow.get());
  }
  void WndProc(TMessage& Message) override { DefaultHandler(Message); }
  HWND Handle() const { return FWindow.get(); }

private:
  TWindowHandle FWindow;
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

TEST_F(AwayTimerTest, StartsAwakeWithItsHookAndItsDefaults) {
  EXPECT_EQ(HookedAwayTimer, Timer);
  EXPECT_NE(KeyboardHook.get(), nullptr);
  EXPECT_EQ(Timer->MonitorInterval(), 100u);
  EXPECT_EQ(Timer->SleepInterval(), 300000u);
  EXPECT_TRUE(Timer->Active());
  EXPECT_FALSE(Timer->Sleeping());
  EXPECT_EQ(Timer->LastActivity(), 5000u);
}

TEST_F(AwayTimerTest, DestructionRemovesTheHookAndForgetsTheTimer) {
  Free(Timer);
  EXPECT_EQ(HookedAwayTimer, nullptr);
  EXPECT_EQ(KeyboardHook.get(), nullptr);
}

TEST_F(AwayTimerTest, TimerMadeWhileDesigningInstallsNothing) {
  Free(Timer);
  TComponent designer(nullptr);
  designer.SetDesigning(true);
  auto* designed = New<TacAwayTimer>(&designer, Machine.Input());
  EXPECT_EQ(HookedAwayTimer, nullptr);
  EXPECT_EQ(KeyboardHook.get(), nullptr);
  EXPECT_EQ(designed->LastActivity(), 0u);
}

TEST_F(AwayTimerTest, FallsAsleepOnTheManagersTicksAndWakesWhenTheCursorMoves) {
  FallAsleep();
  Machine.Cursor = {40, 50};
  for (int i = 0; i < 100 && Timer->Sleeping(); ++i) PumpMessagesFor(20);
  EXPECT_EQ(Events, std::vector<std::string>{"awake"});
}

TEST_F(AwayTimerTest, KeystrokeTypedIntoTheProgramsWindowWakesIt) {
  FallAsleep();
  TFocusedWindow window;
  PumpMessagesFor(50);
  INPUT keys[2] = {};
  keys[0].type = keys[1].type = INPUT_KEYBOARD;
  keys[0].ki.wVk = keys[1].ki.wVk = 'A';
  keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
  ASSERT_EQ(SendInput(2, keys, sizeof(INPUT)), 2u);
  for (int i = 0; i < 50 && Timer->Sleeping(); ++i) PumpMessagesFor(20);
  EXPECT_EQ(Events, std::vector<std::string>{"awake"});
}

TEST_F(AwayTimerTest, HookCallsOtherThanATakenKeystrokeRecordNothing) {
  FallAsleep();
  Machine.Tick += 10;
  KeyboardHookProc(-1, 'A', 0);
  KeyboardHookProc(HC_NOREMOVE, 'A', 0);
  EXPECT_TRUE(Timer->Sleeping());
  EXPECT_NE(Timer->LastActivity(), Machine.Tick);
  KeyboardHookProc(HC_ACTION, 'A', 0);
  EXPECT_FALSE(Timer->Sleeping());
  EXPECT_EQ(Timer->LastActivity(), Machine.Tick);
  EXPECT_EQ(Events, std::vector<std::string>{"awake"});
}

TEST_F(AwayTimerTest, KeystrokeWhileInactiveStillWakesIt) {
  FallAsleep();
  Timer->SetActive(false);
  KeyboardHookProc(HC_ACTION, 'A', 0);
  EXPECT_EQ(Events, std::vector<std::string>{"awake"});
}

TEST_F(AwayTimerTest, InactiveTimerGetsNoTicksAndKeepsItsState) {
  FallAsleep();
  Timer->SetActive(false);
  PumpMessagesFor(50);  // a tick already queued may still run
  Machine.Cursor = {7, 7};
  PumpMessagesFor(300);
  EXPECT_TRUE(Timer->Sleeping());
  Timer->SetActive(true);
  for (int i = 0; i < 100 && Timer->Sleeping(); ++i) PumpMessagesFor(20);
  EXPECT_EQ(Events, std::vector<std::string>{"awake"});
}

}  // namespace
