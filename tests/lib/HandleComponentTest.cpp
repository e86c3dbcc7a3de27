/*
 * Checks that a component with a hidden window receives that window's messages in its own virtual
 * procedure and takes the window with it when freed. A probe answers one private message, or
 * throws on demand, and passes the rest to its base class. The last tests send that message with a
 * reporter set on Application, to show that no exception crosses back into the code that sent it.
 */
#include "lib/Application.h"
#include "lib/HandleComponent.h"
#include "lib/SysUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Numbers from WM_APP upwards are left to applications, so no system message is mistaken for this
// one.
const UINT TestMessage = WM_APP + 7;

class TProbe : public TacHandleComponent {
public:
  using TacHandleComponent::TacHandleComponent;
  std::vector<UINT> Seen;
  bool Fail = false;

  void WndProc(TMessage& Message) override {
    if (Message.Msg == TestMessage) {
      Seen.push_back(Message.Msg);
      // Thrown after the message is noted but before Result is set, so a failing message never
      // answers 42.
      if (Fail) throw Exception("probe failed");
      Message.Result = 42;
      return;
    }
    TacHandleComponent::WndProc(Message);
  }
};

TEST(HandleComponentTest, HiddenWindowBelongsToTheConstructingThread) {
  TComponent owner(nullptr);
  // Owned by the component on the stack, the probe is destroyed with its owner at the end of the
  // test.
  auto* probe = New<TProbe>(&owner);
  ASSERT_NE(probe->Handle(), nullptr);
  EXPECT_FALSE(IsWindowVisible(probe->Handle()));
  EXPECT_EQ(GetWindowThreadProcessId(probe->Handle(), nullptr), GetCurrentThreadId());
  EXPECT_EQ(GetParent(probe->Handle()), nullptr);
}

TEST(HandleComponentTest, MessagesReachTheObjectsWindowProcedure) {
  TComponent owner(nullptr);
  auto* probe = New<TProbe>(&owner);
  EXPECT_EQ(SendMessageA(probe->Handle(), TestMessage, 0, 0), 42);
  EXPECT_EQ(probe->Seen.size(), 1u);
}

TEST(HandleComponentTest, AnswersQueryEndSessionWithOneAndDefaultsTheRest) {
  TComponent owner(nullptr);
  auto* probe = New<TProbe>(&owner);
  EXPECT_EQ(SendMessageA(probe->Handle(), WM_QUERYENDSESSION, 0, 0), 1);
  SendMessageA(probe->Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("caption"));
  char text[16] = {};
  // The returned length leaves out the terminating null: "caption" has 7 characters.
  EXPECT_EQ(SendMessageA(probe->Handle(), WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text)),
            7);
  EXPECT_STREQ(text, "caption");
}

TEST(HandleComponentTest, WindowGoesWithItsComponent) {
  TComponent owner(nullptr);
  auto* probe = New<TProbe>(&owner);
  // Copied beforehand, since the probe can't be asked for its handle once it is freed.
  HWND window = probe->Handle();
  Free(probe);
  EXPECT_FALSE(IsWindow(window));
}

TEST(HandleComponentTest, ExceptionLeavingTheWindowProcedureIsReported) {
  std::vector<std::string> reports;
  Application->SetTitle("Pellicot");
  Application->SetReporter([&](const std::string& Text, const std::string& Caption) {
    reports.push_back(Caption + ": " + Text);
  });
  TComponent owner(nullptr);
  auto* probe = New<TProbe>(&owner);
  probe->Fail = true;
  EXPECT_EQ(SendMessageA(probe->Handle(), TestMessage, 0, 0), 0);
  // The reporter refers to the local vector, so it has to be taken off before the vector goes out
  // of scope.
  Application->SetReporter(nullptr);
  EXPECT_EQ(reports, std::vector<std::string>{"Pellicot: probe failed."});
}

TEST(HandleComponentTest, FailingReportStaysInsideTheWindowProcedure) {
  int reports = 0;
  Application->SetReporter([&](const std::string&, const std::string&) {
    ++reports;
    // The call is counted before the throw. A total of 1 shows that the reporter's own failure
    // isn't reported in turn.
    throw Exception("report failed");
  });
  TComponent owner(nullptr);
  auto* probe = New<TProbe>(&owner);
  probe->Fail = true;
  // Starts at a value the window doesn't return, so the 0 checked below must come from
  // SendMessageA.
  LRESULT result = -1;
  EXPECT_NO_THROW(result = SendMessageA(probe->Handle(), TestMessage, 0, 0));
  Application->SetReporter(nullptr);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(reports, 1);
}

}  // namespace
