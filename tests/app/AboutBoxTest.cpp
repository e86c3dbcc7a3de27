/*
 * Tests the about box while it is open. Execute returns after the box has closed, so each test
 * posts a step to a helper window beforehand, and the box's own loop dispatches it. The step
 * records what it finds and then triggers the closing of the box. The checks follow once Execute
 * is back, on that record and on the state left behind. Links go to a recording function instead
 * of the shell.
 */
#include "app/HushvaleAbout.h"
#include "lib/AboutBox.h"
#include "lib/Application.h"

#include "../lib/FormTesting.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Runs a step inside the about box's own message loop: a message posted before
// Execute reaches it once the box is up.
class TInsideTheLoop : public TWindowTarget {
public:
  static constexpr UINT Act = WM_APP + 21;

  TInsideTheLoop() {
    RegisterBoundClass("HushvaleTestInsideLoop");
    TWindowSpec spec{"HushvaleTestInsideLoop"};
    spec.Style = WS_POPUP;
    FWindow = CreateBoundWindow(*this, spec);
  }

  // Holds one step at a time: a second Post before the first is dispatched would replace it, and
  // the later step would run twice.
  void Post(std::function<void()> Step) {
    FStep = std::move(Step);
    PostMessageA(FWindow.get(), Act, 0, 0);
  }

  void WndProc(TMessage& Message) override {
    // Calling an empty std::function throws, so the message counts only when a step is set.
    if (Message.Msg == Act && FStep)
      FStep();
    else
      DefaultHandler(Message);
  }

private:
  TWindowHandle FWindow;
  std::function<void()> FStep;
};

BOOL CALLBACK KeepIfAboutBox(HWND Window, LPARAM Found) {
  char name[64] = {};
  GetClassNameA(Window, name, sizeof name);
  if (std::string(name) != "HushvaleAboutBox") return TRUE;
  *reinterpret_cast<HWND*>(Found) = Window;
  // FALSE ends the enumeration, so the first window of the class is the one kept.
  return FALSE;
}

// Covers the top-level windows of this thread, hidden ones too. A null result after Execute
// therefore means that the box was destroyed, not merely hidden.
HWND FindAboutBox() {
  HWND found = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), KeepIfAboutBox, reinterpret_cast<LPARAM>(&found));
  return found;
}

struct TChild {
  std::string ClassName;
  std::string Text;
  HWND Window;
};

std::vector<TChild> ChildrenOf(HWND Window) {
  std::vector<TChild> children;
  // Goes through the direct children from the top of the Z order down. The expected lists of texts
  // and the link indexes depend on this order.
  for (HWND child = GetWindow(Window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    char name[64] = {};
    GetClassNameA(child, name, sizeof name);
    children.push_back({name, WindowText(child), child});
  }
  return children;
}

// What the test saw while the box was open.
struct TSeen {
  bool Found = false;
  std::string Caption;
  std::vector<TChild> Children;
  HWND Owner = nullptr;
  // Starts true, so that a look that didn't take place can't pass for a disabled owner.
  bool OwnerEnabled = true;
  bool IconSet = false;
  RECT Bounds{};
};

class AboutBoxTest : public ::testing::Test {
protected:
  void SetUp() override {
    // A plain visible window serves as the main window, from which the box is expected to take its
    // owner and its centre.
    MainWindow = CreateWindowExA(0, "STATIC", "Hushvale", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                 300, 300, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    Application->SetMainWindow(MainWindow);
    Box = New<TacQuickAboutBox>(&Owner);
    Box->SetCaption("About Hushvale");
    Box->SetProductName(HushvaleProduct);
    Box->SetMaker(HushvaleMaker);
    Box->SetVersion(HushvaleVersion);
    Box->SetIcon(LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_INFORMATION)));
    Box->SetEmail(HushvaleEmail);
    Box->SetWebSite(HushvaleWebSite);
    // Kept for TearDown: the replacement captures this fixture and must not outlive it.
    FSavedOpen = AboutBoxShellOpen();
    AboutBoxShellOpen() = [this](const std::string& Target) { Opened.push_back(Target); };
  }

  void TearDown() override {
    AboutBoxShellOpen() = FSavedOpen;
    // Withdrawn before it is destroyed, so that the application isn't left with the handle of a
    // dead window.
    Application->SetMainWindow(nullptr);
    DestroyWindow(MainWindow);
  }

  // Opens the box, looks at it from inside its loop, then runs Then there.
  TSeen ExecuteAndLook(std::function<void(HWND Box)> Then) {
    TSeen seen;
    // The captured references hold because the step runs inside Execute, before this function
    // returns.
    Inside.Post([&] {
      HWND box = FindAboutBox();
      seen.Found = box != nullptr;
      if (!box) return;
      seen.Caption = WindowText(box);
      seen.Children = ChildrenOf(box);
      seen.Owner = GetWindow(box, GW_OWNER);
      seen.OwnerEnabled = IsWindowEnabled(MainWindow) != FALSE;
      GetWindowRect(box, &seen.Bounds);
      // Asks each child whatever its class; a static control that shows an icon answers with the
      // icon's handle.
      for (const TChild& child : seen.Children)
        if (SendMessageA(child.Window, STM_GETICON, 0, 0) != 0) seen.IconSet = true;
      Then(box);
    });
    Box->Execute();
    return seen;
  }

  static HWND ChildOfClass(HWND Box, const char* ClassName, int Index) {
    // Index goes down only on a child of the right class, so Index 1 passes over the first match
    // and returns the second.
    for (const TChild& child : ChildrenOf(Box))
      if (child.ClassName == ClassName && Index-- == 0) return child.Window;
    return nullptr;
  }

  static void Press(HWND Box, WPARAM Key) {
    HWND focus = GetFocus();
    // Posted, not sent, so that the key travels through the box's message loop as a typed one
    // would.
    PostMessageA(focus ? focus : Box, WM_KEYDOWN, Key, 0);
  }

  HWND MainWindow = nullptr;
  TComponent Owner{nullptr};
  TacQuickAboutBox* Box = nullptr;
  TInsideTheLoop Inside;
  std::vector<std::string> Opened;

private:
  TShellOpen FSavedOpen;
};

TEST_F(AboutBoxTest, ShowsItsSettingsOverTheDisabledMainWindowAndClosesOnEscape) {
  const TSeen seen = ExecuteAndLook([](HWND Box) { Press(Box, VK_ESCAPE); });

  ASSERT_TRUE(seen.Found);
  EXPECT_EQ(seen.Caption, "About Hushvale");
  EXPECT_EQ(seen.Owner, MainWindow);
  EXPECT_FALSE(seen.OwnerEnabled);
  EXPECT_TRUE(seen.IconSet);
  RECT owner{};
  GetWindowRect(MainWindow, &owner);
  // The sum of two edges is twice the centre, which avoids rounding by a division. An owner from 0
  // to 300 and a box from 24 to 275 give 300 and 299, half a pixel apart and still accepted.
  EXPECT_NEAR(seen.Bounds.left + seen.Bounds.right, owner.left + owner.right, 1)
      << "not centred across the main window";
  EXPECT_NEAR(seen.Bounds.top + seen.Bounds.bottom, owner.top + owner.bottom, 1)
      << "not centred down the main window";
  std::vector<std::string> statics;
  std::vector<std::string> links;
  std::vector<std::string> buttons;
  for (const TChild& child : seen.Children) {
    // Statics without text, such as one that only shows an icon, stay out of the list.
    if (child.ClassName == "Static" && !child.Text.empty()) statics.push_back(child.Text);
    if (child.ClassName == "SysLink") links.push_back(child.Text);
    if (child.ClassName == "Button") buttons.push_back(child.Text);
  }
  EXPECT_EQ(statics, (std::vector<std::string>{"Hushvale", "Pellicot", "Version 1.0.0"}));
  ASSERT_EQ(links.size(), 2u);
  EXPECT_NE(links[0].find("support@example.com"), std::string::npos);
  EXPECT_NE(links[1].find("https://example.com/hushvale"), std::string::npos);
  EXPECT_EQ(buttons, std::vector<std::string>{"OK"});

  EXPECT_EQ(FindAboutBox(), nullptr);
  EXPECT_TRUE(IsWindowEnabled(MainWindow));
  EXPECT_TRUE(Opened.empty());
}

TEST_F(AboutBoxTest, EnterClosesItThroughTheDefaultButton) {
  const TSeen seen = ExecuteAndLook([](HWND Box) { Press(Box, VK_RETURN); });
  ASSERT_TRUE(seen.Found);
  EXPECT_EQ(FindAboutBox(), nullptr);
  EXPECT_TRUE(IsWindowEnabled(MainWindow));
}

TEST_F(AboutBoxTest, CloseButtonOfTheCaptionClosesIt) {
  ExecuteAndLook([](HWND Box) { PostMessageA(Box, WM_SYSCOMMAND, SC_CLOSE, 0); });
  EXPECT_EQ(FindAboutBox(), nullptr);
  EXPECT_TRUE(IsWindowEnabled(MainWindow));
}

TEST_F(AboutBoxTest, LinksOpenTheMailAddressAndTheSiteOfTheSettings) {
  ExecuteAndLook([](HWND Box) {
    for (int index : {0, 1}) {
      HWND link = ChildOfClass(Box, "SysLink", index);
      NMLINK click{};
      click.hdr.hwndFrom = link;
      click.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(link));
      // One link gets the mouse notification and the other the keyboard one, so a single run
      // covers both codes.
      click.hdr.code = index == 0 ? NM_CLICK : NM_RETURN;
      SendMessageA(Box, WM_NOTIFY, click.hdr.idFrom, reinterpret_cast<LPARAM>(&click));
    }
    Press(Box, VK_ESCAPE);
  });
  EXPECT_EQ(Opened, (std::vector<std::string>{"mailto:support@example.com",
                                              "https://example.com/hushvale"}));
}

TEST_F(AboutBoxTest, QuitWhileOpenClosesItAndLeavesTheQuitToTheApplicationsLoop) {
  ExecuteAndLook([](HWND) { PostQuitMessage(7); });
  EXPECT_EQ(FindAboutBox(), nullptr);
  EXPECT_TRUE(IsWindowEnabled(MainWindow));
  MSG quit;
  // The exit code shows that the quit was passed on unchanged. Taking it off the queue also keeps
  // it from ending the loop of a later test.
  ASSERT_TRUE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(quit.wParam, 7u);
}

TEST_F(AboutBoxTest, OwnerDisabledBeforeStaysDisabled) {
  // The box has to bring back the state it found; simply enabling the owner on closing would fail
  // here.
  EnableWindow(MainWindow, FALSE);
  ExecuteAndLook([](HWND Box) { Press(Box, VK_ESCAPE); });
  EXPECT_FALSE(IsWindowEnabled(MainWindow));
}

}  // namespace
