#include "OneInstanceHelperCodes.h"
#include "lib/Application.h"
#include "lib/Handles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Long enough for a process start under any load; only a fault reaches it.
const DWORD ChildTimeout = 60000;

std::string HelperPath() {
  const std::string exe = Application->ExeName();
  return exe.substr(0, exe.find_last_of('\\') + 1) + "one_instance_helper.exe";
}

class TChild {
public:
  explicit TChild(const std::string& Arguments) {
    std::string commandLine = "\"" + HelperPath() + "\" " + Arguments;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                       &startup, &info)) {
      FProcess.reset(info.hProcess);
      CloseHandle(info.hThread);
    }
  }

  bool Started() const { return FProcess != nullptr; }
  HANDLE Process() const { return FProcess.get(); }

  // The exit code, or -1 when the process has not ended in time.
  int Wait() const {
    if (WaitForSingleObject(FProcess.get(), ChildTimeout) != WAIT_OBJECT_0) return -1;
    DWORD code = 0;
    GetExitCodeProcess(FProcess.get(), &code);
    return static_cast<int>(code);
  }

  ~TChild() {
    if (FProcess && WaitForSingleObject(FProcess.get(), 0) == WAIT_TIMEOUT)
      TerminateProcess(FProcess.get(), 1);
  }

private:
  TKernelHandle FProcess;
};

// Each test runs its instances under a title of its own, so that tests running
// side by side never see each other's instances.
class OneInstanceTest : public ::testing::Test {
protected:
  void SetUp() override {
    Title = std::string("Pellicot") +
            ::testing::UnitTest::GetInstance()->current_test_info()->name() +
            std::to_string(GetCurrentProcessId());
    ReadyName = Title + ".Ready";
    Ready.reset(CreateEventA(nullptr, TRUE, FALSE, ReadyName.c_str()));
    ASSERT_NE(Ready, nullptr);
  }

  // A first instance that holds on until a second one restores it.
  std::unique_ptr<TChild> StartHolder() {
    auto holder = std::make_unique<TChild>("hold " + Title + " " + ReadyName);
    EXPECT_TRUE(holder->Started());
    HANDLE waits[] = {Ready.get(), holder->Process()};
    EXPECT_EQ(WaitForMultipleObjects(2, waits, FALSE, ChildTimeout), WAIT_OBJECT_0);
    return holder;
  }

  int Probe() { return TChild("probe " + Title).Wait(); }

  std::string Title;
  std::string ReadyName;
  TKernelHandle Ready;
};

TEST_F(OneInstanceTest, AloneTheInstanceRuns) { EXPECT_EQ(Probe(), HelperRanAsFirst); }

TEST_F(OneInstanceTest, SecondStartEndsHiddenAndTheRunningInstanceIsRestored) {
  auto holder = StartHolder();
  TKernelHandle instanceMutex(
      OpenMutexA(SYNCHRONIZE, FALSE, (Title + "Hushvale.OneInstance.Default").c_str()));
  EXPECT_NE(instanceMutex, nullptr);

  EXPECT_EQ(Probe(), HelperEndedAsSecond);
  EXPECT_EQ(holder->Wait(), HelperWasRestored);
}

TEST_F(OneInstanceTest, InstanceOfAnotherTitleIsNoOtherInstance) {
  auto holder = StartHolder();
  const std::string ownTitle = Title;
  Title += "Other";
  EXPECT_EQ(Probe(), HelperRanAsFirst);
  Title = ownTitle;
  EXPECT_EQ(Probe(), HelperEndedAsSecond);
  EXPECT_EQ(holder->Wait(), HelperWasRestored);
}

TEST_F(OneInstanceTest, InstanceThatWasKilledLeavesItsPlaceToTheNext) {
  auto holder = StartHolder();
  // Kept open here, the instance mutex outlives its owner and is abandoned.
  TKernelHandle instanceMutex(
      OpenMutexA(SYNCHRONIZE, FALSE, (Title + "Hushvale.OneInstance.Default").c_str()));
  ASSERT_NE(instanceMutex, nullptr);
  TerminateProcess(holder->Process(), 1);
  ASSERT_EQ(holder->Wait(), 1);

  EXPECT_EQ(Probe(), HelperRanAsFirst);
}

}  // namespace
