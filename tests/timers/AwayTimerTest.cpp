/*
 * Follows the away timer between awake and asleep, with the tick count and cursor taken from a
 * fake machine and keystrokes made by calling the hook procedure directly. The ticks still come
 * from the real manager, so cases that wait for a change pump messages in a bounded loop. Handlers
 * append to Events, and comparing the whole vector shows that nothing else was raised besides the
 * expected event. FallAsleep empties Events, so only what follows it counts.
 */
#include "AwayTimerFixture.h"

#include "lib/Application.h"
#include "lib/SysUtils.h"

namespace {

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

TEST_F(AwayTimerTest, TicksNeitherCountNorRaiseTheAccurateTimersEvent) {
  int timerEvents = 0;
  Timer->SetOnTimer([&](TObject*) { ++timerEvents; });
  Timer->SetOnActiveTimer([this](TObject*) { Events.push_back("active"); });
  // SendMessage runs the tick before it returns, and no queued tick is pumped here, so exactly one
  // "active" is expected.
  SendMessageA(Timer->Handle(), TickMessage, 0, 0);
  EXPECT_EQ(Events, std::vector<std::string>{"active"});
  EXPECT_EQ(Timer->Ticks(), 0);
  EXPECT_EQ(timerEvents, 0);
}

TEST_F(AwayTimerTest, TimerMadeWhileDesigningInstallsNothing) {
  // The fixture's timer holds the hook, so it must go first for the null checks below to speak of
  // the designed timer.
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

TEST_F(AwayTimerTest, HookCallsOtherThanATakenKeystrokeRecordNothing) {
  FallAsleep();
  // With the fake clock moved on, LastActivity can equal Machine.Tick only if a hook call recorded
  // it.
  Machine.Tick += 10;
  KeyboardHookProc(-1, 'A', 0);
  // HC_NOREMOVE reports a key that was only peeked at and stays in the queue; it will be reported
  // again when it is taken.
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

TEST_F(AwayTimerTest, ReactivatedTimerLongIdleFallsAsleepOnItsFirstTick) {
  Timer->SetOnActiveTimer([this](TObject*) { Events.push_back("active"); });
  Timer->SetActive(false);
  PumpMessagesFor(50);  // a tick already queued may still run
  Events.clear();
  Machine.Tick += Timer->SleepInterval() + 1;
  PumpMessagesFor(200);
  EXPECT_FALSE(Timer->Sleeping());
  Timer->SetActive(true);
  for (int i = 0; i < 100 && !Timer->Sleeping(); ++i) PumpMessagesFor(20);
  // The missing "active" shows that the tick which puts the timer to sleep does not raise
  // OnActiveTimer as well.
  EXPECT_EQ(Events, std::vector<std::string>{"sleep"});
}

TEST_F(AwayTimerTest, FailingReportOfAnAwakeHandlerStaysInsideTheHook) {
  FallAsleep();
  Timer->SetOnAwake([](TObject*) { throw Exception("awake failed"); });
  int reports = 0;
  Application->SetReporter([&](const std::string&, const std::string&) {
    ++reports;
    throw Exception("report failed");
  });
  // Both the handler and the reporter throw, yet neither exception may leave the hook procedure,
  // which Windows calls. The timer still ends up awake.
  EXPECT_NO_THROW(KeyboardHookProc(HC_ACTION, 'A', 0));
  Application->SetReporter(nullptr);
  EXPECT_EQ(reports, 1);
  EXPECT_FALSE(Timer->Sleeping());
}

}  // namespace
