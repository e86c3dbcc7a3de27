#include "lib/ComInitialization.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// Each case runs on a thread of its own, so that no other test's apartment is
// touched.
template <class F>
void OnFreshThread(F Body) {
  std::thread thread(Body);
  thread.join();
}

TEST(ComInitializationTest, JoinsASingleThreadedApartmentAndLeavesItAgain) {
  OnFreshThread([] {
    {
      TComInitialization com;
      EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), RPC_E_CHANGED_MODE);
    }
    const HRESULT again = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    EXPECT_EQ(again, S_OK);
    if (SUCCEEDED(again)) CoUninitialize();
  });
}

TEST(ComInitializationTest, AFailedInitialisationTakesNothingAway) {
  OnFreshThread([] {
    ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
    { TComInitialization com; }
    // Still initialised once: the failed attempt was not balanced by an
    // uninitialisation of its own.
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_FALSE);
    CoUninitialize();
    CoUninitialize();
  });
}

}  // namespace
