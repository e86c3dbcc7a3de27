// Accurate timers on the real clock: ticks reach the thread that made the
// timer through its message loop.
#include "TimerTesting.h"

#include "lib/Application.h"
#include "lib/SysUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class AccurateTimerTest : public ::testing::Test {
protected:
  AccurateTimerTest() { InitTimerManager(); }
  ~AccurateTimerTest() override {
    // MakeCountingTimer gives its timers this owner, so they go with it while the manager still
    // exists.
    Free(Owner);
    DoneTimerManager();
  }

  TacCustomAccurateTimer* MakeCountingTimer(std::uint32_t Interval, int& Count) {
    auto* timer = New<TacCustomAccurateTimer>(Owner);
    timer->SetMonitorInterval(Interval);
    // Count is held by reference: the caller's variable must live as long as the timer can still
    // run a tick.
    timer->SetOnTimer([&Count](TObject*) { ++Count; });
    return timer;
  }

  TComponent* Owner = new TComponent(nullptr);
};

TEST_F(AccurateTimerTest, TicksTenTimesASecondAtAHundredMilliseconds) {
  int ticks = 0;
  MakeCountingTimer(100, ticks);
  PumpMessagesFor(1000);
  // Ten ticks are the ideal on the real clock; 8 to 11 leaves room for late wakes and for the
  // moment at which the timer joined.
  EXPECT_GE(ticks, 8);
  EXPECT_LE(ticks, 11);
}

TEST_F(AccurateTimerTest, TicksPostedWhileTheThreadIsBusyRunBackToBackAfterwards) {
  int ticks = 0;
  MakeCountingTimer(100, ticks);
  // Sleep runs no messages, so the ticks pile up in this thread's queue and the count stays 0
  // until ProcessMessages takes them.
  Sleep(1000);
  EXPECT_EQ(ticks, 0);
  Application->ProcessMessages();
  EXPECT_GE(ticks, 8);
  EXPECT_LE(ticks, 11);
}

TEST_F(AccurateTimerTest, TimerFreedWhileItsTickWaitsInTheQueueNeverRunsIt) {
  int ticks = 0;
  auto* timer = MakeCountingTimer(10, ticks);
  MSG message{};
  const DWORD start = GetTickCount();
  // PM_NOREMOVE leaves the tick in the queue, so it is still waiting when the timer is freed. The
  // wait ends after about 2 seconds if no tick comes.
  while (!PeekMessageA(&message, timer->Handle(), TickMessage, TickMessage, PM_NOREMOVE) &&
         GetTickCount() - start < 2000)
    Sleep(5);
  ASSERT_EQ(message.message, TickMessage) << "no tick was posted";
  Free(timer);
  PumpMessagesFor(50);
  EXPECT_EQ(ticks, 0);
}

TEST_F(AccurateTimerTest, TickMessageRunsDoTimerOnceWhateverItsParameters) {
  int ticks = 0;
  // The long interval keeps the manager's own ticks away, so the tick sent below is the only one
  // counted.
  auto* timer = MakeCountingTimer(1000000, ticks);
  TObject* sender = nullptr;
  int countSeen = -1;
  timer->SetOnTimer([&](TObject* Sender) {
    sender = Sender;
    countSeen = timer->Ticks();
  });
  EXPECT_EQ(SendMessageA(timer->Handle(), TickMessage, 5, 7), 0);
  EXPECT_EQ(timer->Ticks(), 1);
  EXPECT_EQ(sender, timer);
  EXPECT_EQ(countSeen, 1);  // the count comes before the event
}

TEST_F(AccurateTimerTest, MessagesOtherThanTheTickGetTheHiddenWindowsHandling) {
  auto* timer = New<TacCustomAccurateTimer>(Owner);
  EXPECT_EQ(SendMessageA(timer->Handle(), WM_QUERYENDSESSION, 0, 0), 1);
  EXPECT_TRUE(SetWindowTextA(timer->Handle(), "ticking"));
  char text[16] = {};
  // 7 is the length of "ticking" without the closing zero.
  EXPECT_EQ(GetWindowTextA(timer->Handle(), text, sizeof text), 7);
  EXPECT_STREQ(text, "ticking");
}

TEST_F(AccurateTimerTest, ExceptionFromOnTimerIsReportedAndTheTimerGoesOnTicking) {
  std::vector<std::string> reports;
  Application->SetReporter(
      [&](const std::string& Text, const std::string&) { reports.push_back(Text); });
  auto* timer = New<TacCustomAccurateTimer>(Owner);
  timer->SetMonitorInterval(20);
  timer->SetOnTimer([](TObject*) { throw Exception("tick failed"); });
  PumpMessagesFor(200);
  Application->SetReporter(nullptr);
  // A second report shows that the timer ticked again after the first exception.
  ASSERT_GE(reports.size(), 2u);
  EXPECT_EQ(reports.front(), "tick failed.");
}

}  // namespace
