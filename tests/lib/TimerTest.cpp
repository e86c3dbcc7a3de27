/*
 * Checks a timer that calls its handler on the thread that made it, so ticks arrive while
 * PumpUntil runs that thread's messages. The tests give the timer a local owner, and its handler
 * changes local variables that the pumped condition then reads. Intervals of 10 ms keep the waits
 * short, while a condition that stays false turns PumpUntil into a plain wait of 150 ms.
 */
#include "lib/ExtCtrls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FormTesting.h"
#include "lib/SysUtils.h"

namespace {

TEST(TimerTest, DefaultsToEnabledEverySecond) {
  TComponent owner(nullptr);
  auto* timer = New<TTimer>(&owner);
  EXPECT_EQ(timer->Interval(), 1000u);
  EXPECT_TRUE(timer->Enabled());
}

TEST(TimerTest, TicksOnTheThreadThatMadeIt) {
  TComponent owner(nullptr);
  auto* timer = New<TTimer>(&owner);
  timer->SetInterval(10);
  std::vector<DWORD> threads;
  std::vector<TObject*> senders;
  timer->SetOnTimer([&](TObject* Sender) {
    threads.push_back(GetCurrentThreadId());
    senders.push_back(Sender);
  });
  ASSERT_TRUE(PumpUntil([&] { return threads.size() >= 3; }));
  EXPECT_EQ(threads, std::vector<DWORD>(threads.size(), GetCurrentThreadId()));
  EXPECT_EQ(senders.front(), timer);
}

TEST(TimerTest, AFailingTickIsReportedAndTheTicksGoOn) {
  TReportCatcher catcher;
  TComponent owner(nullptr);
  auto* timer = New<TTimer>(&owner);
  timer->SetInterval(10);
  int ticks = 0;
  timer->SetOnTimer([&](TObject*) {
    // The count rises before the throw, so the failed tick is counted too. Later ticks return
    // normally, which is why three ticks leave a single report.
    if (++ticks == 1) throw Exception("Tick failed");
  });
  ASSERT_TRUE(PumpUntil([&] { return ticks >= 3; }));
  EXPECT_EQ(catcher.Reports, std::vector<std::string>{"Tick failed."});
}

TEST(TimerTest, DisabledItStopsAndEnabledItStartsAgain) {
  TComponent owner(nullptr);
  auto* timer = New<TTimer>(&owner);
  timer->SetInterval(10);
  int ticks = 0;
  timer->SetOnTimer([&](TObject*) { ++ticks; });
  ASSERT_TRUE(PumpUntil([&] { return ticks >= 1; }));
  timer->SetEnabled(false);
  const int stopped = ticks;
  // Long enough for several ticks had it still been running.
  PumpUntil([] { return false; }, 150);
  EXPECT_EQ(ticks, stopped);
  timer->SetEnabled(true);
  EXPECT_TRUE(PumpUntil([&] { return ticks > stopped; }));
}

TEST(TimerTest, ANewIntervalTakesEffect) {
  TComponent owner(nullptr);
  auto* timer = New<TTimer>(&owner);
  int ticks = 0;
  // A minute is far longer than the 150 ms wait below, so no tick falls due until the interval is
  // shortened.
  timer->SetInterval(60000);
  timer->SetOnTimer([&](TObject*) { ++ticks; });
  PumpUntil([] { return false; }, 150);
  EXPECT_EQ(ticks, 0);
  timer->SetInterval(10);
  EXPECT_TRUE(PumpUntil([&] { return ticks >= 2; }));
}

}  // namespace
