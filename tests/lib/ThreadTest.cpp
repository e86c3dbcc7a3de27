/*
 * Checks the life of a thread object: it is made suspended, Resume lets Execute run, Terminate
 * asks it to stop and WaitFor waits for its end. What both threads touch while Execute runs is
 * atomic.
 */
#include "lib/SysUtils.h"
#include "lib/Thread.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

class TCountingThread : public TThread {
public:
  explicit TCountingThread(std::atomic<bool>* Ran = nullptr) : FRan(Ran) {}
  // Ends the thread here, while the members that Execute uses still exist; in the base destructor
  // it would be too late.
  ~TCountingThread() override {
    Terminate();
    WaitFor();
  }
  std::atomic<int> Passes{0};
  std::atomic<DWORD> ThreadId{0};
  // A plain bool will do, as it is set before Resume.
  bool FailOnStart = false;

private:
  std::atomic<bool>* FRan;

protected:
  void Execute() override {
    if (FRan) *FRan = true;
    ThreadId = GetCurrentThreadId();
    if (FailOnStart) throw Exception("broken");
    while (!Terminated()) {
      ++Passes;
      Sleep(1);
    }
  }
};

// Its members are set only after a pause in its constructor.
class TLateThread : public TThread {
public:
  TLateThread() {
    Sleep(50);
    FReady = true;
  }
  ~TLateThread() override {
    Terminate();
    WaitFor();
  }
  std::atomic<bool> SawReady{false};

protected:
  void Execute() override { SawReady = FReady.load(); }

private:
  std::atomic<bool> FReady{false};
};

TEST(ThreadTest, ExecuteSeesTheWholeObject) {
  TLateThread thread;
  // Had the thread started during construction, Execute could have run in the 50 ms pause and seen
  // FReady still false.
  thread.Resume();
  thread.WaitFor();
  EXPECT_TRUE(thread.SawReady.load());
}

TEST(ThreadTest, SuspendedThreadRunsOnlyAfterResume) {
  TCountingThread thread;
  Sleep(50);
  EXPECT_EQ(thread.Passes.load(), 0);
  thread.Resume();
  // Waits for the first pass, about a second at most: 200 times 5 ms.
  for (int i = 0; i < 200 && thread.Passes.load() == 0; ++i) Sleep(5);
  EXPECT_GT(thread.Passes.load(), 0);
  EXPECT_NE(thread.ThreadId.load(), GetCurrentThreadId());
}

TEST(ThreadTest, TerminateAndWaitForEndTheLoop) {
  TCountingThread thread;
  thread.Resume();
  for (int i = 0; i < 200 && thread.Passes.load() == 0; ++i) Sleep(5);
  thread.Terminate();
  thread.WaitFor();
  const int passes = thread.Passes.load();
  Sleep(20);
  EXPECT_EQ(thread.Passes.load(), passes);
}

TEST(ThreadTest, TakesTheTimeCriticalPriority) {
  TCountingThread thread;
  thread.SetPriority(TThreadPriority::tpTimeCritical);
  EXPECT_EQ(thread.SystemPriority(), THREAD_PRIORITY_TIME_CRITICAL);
}

TEST(ThreadTest, ExceptionLeavingExecuteIsKept) {
  TCountingThread thread;
  thread.FailOnStart = true;
  thread.Resume();
  thread.WaitFor();
  ASSERT_TRUE(thread.FatalException());
  EXPECT_THROW(std::rethrow_exception(thread.FatalException()), Exception);
}

TEST(ThreadTest, ThreadTerminatedBeforeItWasResumedNeverRunsExecute) {
  // Kept outside the thread object because it is read after the object is deleted.
  std::atomic<bool> ran{false};
  delete new TCountingThread(&ran);
  EXPECT_FALSE(ran.load());
}

}  // namespace
