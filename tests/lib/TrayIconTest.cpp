#include "lib/TrayIcon.h"

#include "MenuDriver.h"
#include "lib/Application.h"
#include "lib/Controls.h"
#include "lib/ShellNotify.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Windows that this thread activates, in order, seen through a thread-local
// hook: the foreground window itself is shared by every process on the
// desktop, which tests running in parallel take from each other.
class TActivationWatch {
public:
  // A null module handle is accepted because the hook procedure lies in this process and the hook
  // is tied to one of its own threads. Emptying the list here means it holds only what happened
  // since the newest watch began.
  TActivationWatch() : FHook(SetWindowsHookExA(WH_CBT, Hook, nullptr, GetCurrentThreadId())) {
    Activated().clear();
  }
  // A copy would unhook the same handle a second time when destroyed.
  TActivationWatch(const TActivationWatch&) = delete;
  TActivationWatch& operator=(const TActivationWatch&) = delete;
  ~TActivationWatch() { UnhookWindowsHookEx(FHook); }

  // A hook procedure is handed no pointer to its object, so the list is static and shared. Two
  // watches alive at once would record the same activation twice.
  static std::vector<HWND>& Activated() {
    static std::vector<HWND> windows;
    return windows;
  }

private:
  static LRESULT CALLBACK Hook(int Code, WPARAM WParam, LPARAM LParam) {
    // The code arrives before the window is activated, with its handle in WParam. The next hook's
    // result must be passed on, since a nonzero return would prevent the activation.
    if (Code == HCBT_ACTIVATE) Activated().push_back(reinterpret_cast<HWND>(WParam));
    return CallNextHookEx(nullptr, Code, WParam, LParam);
  }

  HHOOK FHook;
};

struct TShellCall {
  DWORD Message;
  // A copy of the caller's structure, so that it can be read after the call has returned.
  NOTIFYICONDATAA Data;
};

// Stands in for the notification area: keeps every call the icon makes, and a
// plain visible window stands in for the main window.
class TrayIconTest : public ::testing::Test {
protected:
  // The recorder logs a call before it picks the answer, so refused calls appear in Calls too.
  // RefuseAdds touches NIM_ADD alone and counts down: at 2, the first two adds return FALSE and
  // the third returns Accept, which also answers modifies and deletes.
  void SetUp() override {
    FSavedNotify = ShellNotifyIcon();
    ShellNotifyIcon() = [this](DWORD Message, PNOTIFYICONDATAA Data) {
      Calls.push_back({Message, *Data});
      if (Message == NIM_ADD && RefuseAdds > 0) {
        --RefuseAdds;
        return FALSE;
      }
      return Accept;
    };
    MainWindow = CreateWindowExA(0, "STATIC", "Hushvale", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                 200, 200, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    // A fatal failure in SetUp makes the framework skip the test body, so the tests can rely on
    // this window.
    ASSERT_NE(MainWindow, nullptr);
    Application->SetMainWindow(MainWindow);
  }

  // Takes the window away from the application before destroying it, and sets ShowMainForm back
  // because the StartMinimized tests leave it false. The saved notify function must return as
  // well, since the recorder keeps a pointer to this fixture.
  void TearDown() override {
    Application->SetMainWindow(nullptr);
    Application->SetShowMainForm(true);
    DestroyWindow(MainWindow);
    ShellNotifyIcon() = FSavedNotify;
  }

  TacTrayIcon* MakeIcon() { return New<TacTrayIcon>(&Owner); }

  // The icon's menu as the main window's form gives it, with the restore item.
  TMenuItem* MakeMenu(TacTrayIcon& Icon) {
    auto* menu = New<TPopupMenu>(&Owner);
    // Restore has to stay the first item: the test that uses ChooseFirstItem expects to hit it.
    TMenuItem* restore = menu->Add("&Restore Main Form");
    menu->Add("-");
    menu->Add("E&xit");
    Icon.SetPopupMenu(menu);
    Icon.SetPopupMenuRestoreItem(restore);
    return restore;
  }

  // What the notification area does on mouse input at the icon.
  void MouseAtIcon(UINT MouseMessage) {
    // Window, message and id are taken from the first recorded call, which must be the icon's add,
    // so don't clear Calls before using this. The id travels in WParam and the mouse message in
    // LParam. SendMessageA returns once the icon has handled the input, so a menu it opened has
    // closed by then.
    ASSERT_FALSE(Calls.empty());
    const NOTIFYICONDATAA& added = Calls.front().Data;
    SendMessageA(added.hWnd, added.uCallbackMessage, added.uID, MouseMessage);
  }

  // A minimized window still counts as visible here, which lets the tests tell hiding in the tray
  // from plain minimizing.
  bool MainWindowShown() const { return IsWindowVisible(MainWindow) != FALSE; }

  std::vector<TShellCall> Calls;
  BOOL Accept = TRUE;
  // The number of adds still to refuse, as a taskbar not yet ready does.
  int RefuseAdds = 0;
  HWND MainWindow = nullptr;
  TComponent Owner{nullptr};

private:
  TShellNotifyIcon FSavedNotify;
};

TEST_F(TrayIconTest, EntersTheNotificationAreaWhenMadeAndLeavesWhenFreed) {
  TacTrayIcon* icon = MakeIcon();
  ASSERT_EQ(Calls.size(), 1u);
  // Taken by value because Calls grows further down, and a reference into the vector could dangle
  // after it reallocates.
  const NOTIFYICONDATAA added = Calls[0].Data;
  EXPECT_EQ(Calls[0].Message, static_cast<DWORD>(NIM_ADD));
  EXPECT_EQ(added.cbSize, sizeof(NOTIFYICONDATAA));
  EXPECT_EQ(added.hWnd, icon->Handle());
  EXPECT_EQ(added.uFlags, static_cast<UINT>(NIF_MESSAGE | NIF_ICON | NIF_TIP));
  EXPECT_NE(added.hIcon, nullptr);

  icon->SetHint("Hushvale");
  ASSERT_EQ(Calls.size(), 2u);
  EXPECT_EQ(Calls[1].Message, static_cast<DWORD>(NIM_MODIFY));
  EXPECT_STREQ(Calls[1].Data.szTip, "Hushvale");
  EXPECT_EQ(Calls[1].Data.uID, added.uID);

  Free(icon);
  ASSERT_EQ(Calls.size(), 3u);
  EXPECT_EQ(Calls[2].Message, static_cast<DWORD>(NIM_DELETE));
  EXPECT_EQ(Calls[2].Data.hWnd, added.hWnd);
  EXPECT_EQ(Calls[2].Data.uID, added.uID);
}

TEST_F(TrayIconTest, ItsWindowIsHiddenAndTopLevelSoThatBroadcastsReachIt) {
  TacTrayIcon* icon = MakeIcon();
  EXPECT_FALSE(IsWindowVisible(icon->Handle()));
  // A top-level window has the desktop as its parent. A message-only window would be hidden too,
  // but broadcasts such as TaskbarCreated would pass it by.
  EXPECT_EQ(GetAncestor(icon->Handle(), GA_PARENT), GetDesktopWindow());
}

TEST_F(TrayIconTest, LongHintIsCutToWhatTheNotificationAreaHolds) {
  TacTrayIcon* icon = MakeIcon();
  const std::string hint(200, 'h');
  icon->SetHint(hint);
  // The expected length follows the size of the structure's field: if szTip holds 128 bytes, 127
  // of the 200 characters remain and the last byte is the terminator.
  EXPECT_EQ(std::string(Calls.back().Data.szTip),
            hint.substr(0, sizeof Calls.back().Data.szTip - 1));
}

// One balloon setting with the exact dwInfoFlags it must give. The sound choice is a flag added to
// the icon's own: iiError with NoSound becomes NIIF_ERROR | NIIF_NOSOUND.
struct BalloonCase {
  TBalloonIcon Icon;
  bool NoSound;
  DWORD InfoFlags;
  const char* Name;
};

// The test framework finds this by argument type, so it must stay in the namespace of BalloonCase.
void PrintTo(const BalloonCase& Case, std::ostream* Out) { *Out << Case.Name; }

class TrayIconBalloonTest : public TrayIconTest,
                            public ::testing::WithParamInterface<BalloonCase> {};

TEST_P(TrayIconBalloonTest, ShowBalloonSendsTheBalloonWithTheIconData) {
  TacTrayIcon* icon = MakeIcon();
  icon->SetHint("Hushvale");
  TacWin2kInfoBalloon& balloon = icon->Win2kInfoBalloon();
  balloon.SetEnabled(true);
  balloon.SetIcon(GetParam().Icon);
  balloon.SetNoSound(GetParam().NoSound);
  balloon.SetTitle("Hushvale");
  balloon.SetTimeout(10000);
  balloon.SetText("05/03/2024 - 07:30 -  Hushvale has turned the sound OFF");
  // Forgets the add and whatever the setters sent, so the single call counted below comes from
  // ShowBalloon.
  Calls.clear();

  icon->ShowBalloon();

  ASSERT_EQ(Calls.size(), 1u);
  const NOTIFYICONDATAA& sent = Calls[0].Data;
  EXPECT_EQ(Calls[0].Message, static_cast<DWORD>(NIM_MODIFY));
  EXPECT_EQ(sent.hWnd, icon->Handle());
  EXPECT_EQ(sent.uFlags, static_cast<UINT>(NIF_MESSAGE | NIF_ICON | NIF_TIP | NIF_INFO));
  EXPECT_STREQ(sent.szTip, "Hushvale");
  EXPECT_STREQ(sent.szInfo, "05/03/2024 - 07:30 -  Hushvale has turned the sound OFF");
  EXPECT_STREQ(sent.szInfoTitle, "Hushvale");
  EXPECT_EQ(sent.uTimeout, 10000u);
  EXPECT_EQ(sent.dwInfoFlags, GetParam().InfoFlags);
}

// The last argument turns each Name into the test's suffix, so names must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Icons, TrayIconBalloonTest,
    ::testing::Values(
        BalloonCase{TBalloonIcon::iiInfo, false, NIIF_INFO, "Info"},
        BalloonCase{TBalloonIcon::iiInfo, true, NIIF_INFO | NIIF_NOSOUND, "InfoNoSound"},
        BalloonCase{TBalloonIcon::iiNone, false, NIIF_NONE, "None"},
        BalloonCase{TBalloonIcon::iiWarning, false, NIIF_WARNING, "Warning"},
        BalloonCase{TBalloonIcon::iiError, true, NIIF_ERROR | NIIF_NOSOUND, "ErrorNoSound"}),
    [](const ::testing::TestParamInfo<BalloonCase>& Info) { return std::string(Info.param.Name); });

TEST_F(TrayIconTest, BalloonTextReachesTheNotificationAreaCutTo255Characters) {
  TacTrayIcon* icon = MakeIcon();
  icon->Win2kInfoBalloon().SetEnabled(true);
  std::string text;
  // Cycling through 26 letters makes a shifted or wrongly cut text differ from the expected one.
  // The last character kept has index 254, and 254 % 26 = 20 gives 'U'.
  for (int i = 0; i < 300; ++i) text += static_cast<char>('A' + i % 26);
  icon->Win2kInfoBalloon().SetText(text);
  icon->ShowBalloon();
  EXPECT_EQ(std::string(Calls.back().Data.szInfo), text.substr(0, 255));
}

TEST_F(TrayIconTest, DisabledBalloonSendsTheIconDataWithoutIt) {
  TacTrayIcon* icon = MakeIcon();
  // SetEnabled is not called, so the test also fixes that a balloon starts out disabled.
  icon->Win2kInfoBalloon().SetText("not shown");
  icon->ShowBalloon();
  EXPECT_EQ(Calls.back().Message, static_cast<DWORD>(NIM_MODIFY));
  EXPECT_EQ(Calls.back().Data.uFlags & NIF_INFO, 0u);
  EXPECT_STREQ(Calls.back().Data.szInfo, "");
}

TEST_F(TrayIconTest, RefusedBalloonIsNotReported) {
  TacTrayIcon* icon = MakeIcon();
  icon->Win2kInfoBalloon().SetEnabled(true);
  // Refusal begins only after the icon was added, so it hits the balloon alone. The count of one
  // below shows that ShowBalloon does not try again.
  Accept = FALSE;
  Calls.clear();
  EXPECT_NO_THROW(icon->ShowBalloon());
  EXPECT_EQ(Calls.size(), 1u);
}

TEST_F(TrayIconTest, NewTaskbarGetsTheIconAgainWithTheStoredBalloonText) {
  TacTrayIcon* icon = MakeIcon();
  icon->SetHint("Hushvale");
  icon->Win2kInfoBalloon().SetEnabled(true);
  icon->Win2kInfoBalloon().SetTitle("Hushvale");
  icon->Win2kInfoBalloon().SetText("Hushvale has turned the sound ON");
  Calls.clear();

  // Registering the same name again yields the same message number, so this matches the one the
  // icon listens for. Sending it to the one window keeps other programs out of the test.
  // ShowBalloon was not called, yet the new add carries the balloon.
  SendMessageA(icon->Handle(), RegisterWindowMessageA("TaskbarCreated"), 0, 0);

  ASSERT_EQ(Calls.size(), 1u);
  EXPECT_EQ(Calls[0].Message, static_cast<DWORD>(NIM_ADD));
  EXPECT_EQ(Calls[0].Data.hWnd, icon->Handle());
  EXPECT_TRUE(Calls[0].Data.uFlags & NIF_INFO);
  EXPECT_STREQ(Calls[0].Data.szTip, "Hushvale");
  EXPECT_STREQ(Calls[0].Data.szInfo, "Hushvale has turned the sound ON");
}

TEST_F(TrayIconTest, StartMinimizedKeepsTheMainWindowFromBeingShown) {
  TacTrayIcon* icon = MakeIcon();
  // The application object is shared, so this makes sure that the false below is the icon's doing.
  ASSERT_TRUE(Application->ShowMainForm());
  icon->SetStartMinimized(true);
  EXPECT_FALSE(Application->ShowMainForm());
}

TEST_F(TrayIconTest, RestoreItemIsTheMenusDefault) {
  TacTrayIcon* icon = MakeIcon();
  TMenuItem* restore = MakeMenu(*icon);
  EXPECT_TRUE(restore->Default());
  EXPECT_EQ(GetMenuDefaultItem(icon->PopupMenu()->Handle(), FALSE, 0), restore->Command());
}

// What the open menu showed, seen from inside its modal loop.
struct TMenuSeen {
  bool Opened = false;
  // Zero also means an enabled item, so a menu that did not open looks like one with restore
  // enabled. Check Opened as well.
  UINT RestoreState = 0;
  // The lookup skips disabled items, so this names the restore item only while that item is
  // enabled.
  UINT DefaultItem = 0;
  std::vector<HWND> ActivatedBefore;
};

class TrayIconMenuTest : public TrayIconTest {
protected:
  // The callback must be set before the click, because MouseAtIcon does not return until the menu
  // has closed. It may refer to locals of this method since it runs within that call. EndMenu is
  // what ends the modal loop; without it the test would hang. The activations are copied inside
  // the callback so that later ones don't count.
  TMenuSeen RightClickAndDismiss(TacTrayIcon& Icon, TMenuItem& Restore) {
    TMenuSeen seen;
    TActivationWatch watch;
    HMENU menu = Icon.PopupMenu()->Handle();
    WhenMenuOpens([&] {
      seen.Opened = true;
      seen.RestoreState = GetMenuState(menu, Restore.Command(), MF_BYCOMMAND);
      seen.DefaultItem = GetMenuDefaultItem(menu, FALSE, 0);
      seen.ActivatedBefore = TActivationWatch::Activated();
      EndMenu();
    });
    MouseAtIcon(WM_RBUTTONUP);
    return seen;
  }
};

TEST_F(TrayIconMenuTest, RightClickOpensTheMenuWithRestoreEnabledWhileTheWindowIsHidden) {
  TacTrayIcon* icon = MakeIcon();
  TMenuItem* restore = MakeMenu(*icon);
  ShowWindow(MainWindow, SW_HIDE);

  const TMenuSeen seen = RightClickAndDismiss(*icon, *restore);

  EXPECT_TRUE(seen.Opened);
  EXPECT_FALSE(seen.RestoreState & (MF_GRAYED | MF_DISABLED));
  EXPECT_EQ(seen.DefaultItem, restore->Command());
  // Other programs may take the foreground afterwards; the icon's window
  // must have been made the foreground window first.
  ASSERT_FALSE(seen.ActivatedBefore.empty());
  EXPECT_EQ(seen.ActivatedBefore.front(), icon->Handle());
}

TEST_F(TrayIconMenuTest, RightClickGraysRestoreWhileTheWindowIsShown) {
  TacTrayIcon* icon = MakeIcon();
  TMenuItem* restore = MakeMenu(*icon);

  const TMenuSeen seen = RightClickAndDismiss(*icon, *restore);

  EXPECT_TRUE(seen.Opened);
  EXPECT_TRUE(seen.RestoreState & MF_GRAYED);
  EXPECT_FALSE(restore->Enabled());
}

TEST_F(TrayIconMenuTest, AfterTheMenuANullMessageFollowsForTheIconsWindow) {
  TacTrayIcon* icon = MakeIcon();
  TMenuItem* restore = MakeMenu(*icon);
  MSG stale;
  // Empties the queue of earlier null messages, which would otherwise let the check below pass
  // without the menu having posted one.
  while (PeekMessageA(&stale, icon->Handle(), WM_NULL, WM_NULL, PM_REMOVE)) {
  }
  RightClickAndDismiss(*icon, *restore);
  MSG message;
  EXPECT_TRUE(PeekMessageA(&message, icon->Handle(), WM_NULL, WM_NULL, PM_REMOVE));
}

TEST_F(TrayIconMenuTest, ChoosingRestoreRunsItsHandlerAndThenShowsTheWindow) {
  TacTrayIcon* icon = MakeIcon();
  TMenuItem* restore = MakeMenu(*icon);
  ShowWindow(MainWindow, SW_HIDE);
  // Holds one entry per click with the window's state at that moment, so comparing it with {false}
  // proves both that the handler ran once and that it ran before the window was shown.
  std::vector<bool> shownAtClick;
  restore->SetOnClick([&](TObject*) { shownAtClick.push_back(MainWindowShown()); });

  WhenMenuOpens([&] { ChooseFirstItem(icon->Handle()); });
  MouseAtIcon(WM_RBUTTONUP);

  EXPECT_EQ(shownAtClick, std::vector<bool>{false});
  EXPECT_TRUE(MainWindowShown());
}

TEST_F(TrayIconTest, DoubleClickOnHiddenWindowRunsRestoreItemThenShowsIt) {
  TacTrayIcon* icon = MakeIcon();
  icon->SetOptions(oDblClickRestore);
  TMenuItem* restore = MakeMenu(*icon);
  ShowWindow(MainWindow, SW_HIDE);
  std::vector<bool> shownAtClick;
  restore->SetOnClick([&](TObject*) { shownAtClick.push_back(MainWindowShown()); });

  MouseAtIcon(WM_LBUTTONDBLCLK);

  EXPECT_EQ(shownAtClick, std::vector<bool>{false});
  EXPECT_TRUE(MainWindowShown());
}

TEST_F(TrayIconTest, DoubleClickOnShownWindowHidesItWithoutTheRestoreItem) {
  TacTrayIcon* icon = MakeIcon();
  icon->SetOptions(oDblClickRestore);
  TMenuItem* restore = MakeMenu(*icon);
  int clicks = 0;
  restore->SetOnClick([&](TObject*) { ++clicks; });

  MouseAtIcon(WM_LBUTTONDBLCLK);

  EXPECT_FALSE(MainWindowShown());
  EXPECT_EQ(clicks, 0);
}

TEST_F(TrayIconTest, DoubleClickDoesNothingWithoutTheOption) {
  TacTrayIcon* icon = MakeIcon();
  // The other option is set here, which shows that minimizing to the tray does not bring
  // double-click handling with it.
  icon->SetOptions(oMinimizeToTray);
  MakeMenu(*icon);
  MouseAtIcon(WM_LBUTTONDBLCLK);
  EXPECT_TRUE(MainWindowShown());
}

TEST_F(TrayIconTest, MinimizingHidesTheMainWindowToTheIconAndDoubleClickRestoresIt) {
  TacTrayIcon* icon = MakeIcon();
  icon->SetOptions(oMinimizeToTray | oDblClickRestore);
  MakeMenu(*icon);

  Application->Minimize();
  EXPECT_FALSE(MainWindowShown());

  MouseAtIcon(WM_LBUTTONDBLCLK);
  EXPECT_TRUE(MainWindowShown());
  // Being visible is not enough: a window that was shown again but left minimized would pass the
  // check above and fail here.
  EXPECT_FALSE(IsIconic(MainWindow));
}

TEST_F(TrayIconTest, WithoutMinimizeToTrayTheMinimizedWindowStaysShown) {
  TacTrayIcon* icon = MakeIcon();
  icon->SetOptions(oDblClickRestore);
  Application->Minimize();
  EXPECT_TRUE(MainWindowShown());
  EXPECT_TRUE(IsIconic(MainWindow));
}

TEST_F(TrayIconTest, FreedIconNoLongerHidesTheMinimizedWindow) {
  TacTrayIcon* icon = MakeIcon();
  icon->SetOptions(oMinimizeToTray);
  // The application outlives the icon, so freeing the icon has to end its part in minimizing.
  Free(icon);
  Application->Minimize();
  EXPECT_TRUE(MainWindowShown());
}

// The icon needs to react to minimizing without displacing a handler that was there first. The
// count goes to 1 with the icon present and to 2 after it is freed, so the handler survives both
// its arrival and its departure.
TEST_F(TrayIconTest, MinimizeHandlerSetBeforeTheIconStillRuns) {
  int raised = 0;
  Application->SetOnMinimize([&](TObject*) { ++raised; });
  TacTrayIcon* icon = MakeIcon();
  icon->SetOptions(oMinimizeToTray);

  Application->Minimize();
  EXPECT_EQ(raised, 1);
  EXPECT_FALSE(MainWindowShown());

  Free(icon);
  Application->Minimize();
  EXPECT_EQ(raised, 2);
  // The handler refers to a local variable, so it must be gone before this test returns.
  Application->SetOnMinimize(nullptr);
}

TEST_F(TrayIconTest, FreeingOneIconLeavesTheOtherHidingTheMinimizedWindow) {
  TacTrayIcon* kept = MakeIcon();
  kept->SetOptions(oMinimizeToTray);
  // The icon made last is the one freed, so its removal must not take the earlier icon's reaction
  // to minimizing with it.
  TacTrayIcon* freed = MakeIcon();
  Free(freed);

  Application->Minimize();
  EXPECT_FALSE(MainWindowShown());
  Free(kept);
}

// A main window whose minimize goes to the application, as the form routes it.
class TMinimizingWindow : public TWindowTarget {
public:
  TMinimizingWindow() {
    RegisterBoundClass("HushvaleTestMinimizing");
    TWindowSpec spec{"HushvaleTestMinimizing"};
    spec.Caption = "Hushvale";
    spec.Style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
    spec.Width = 200;
    spec.Height = 200;
    FWindow = CreateBoundWindow(*this, spec);
  }
  HWND Handle() const { return FWindow.get(); }

  void WndProc(TMessage& Message) override {
    // Windows uses the low four bits of the command itself, so they are masked off: 0xF022 still
    // reads as SC_MINIMIZE, 0xF020. The command is not passed on to DefaultHandler, which leaves
    // the minimizing to the application.
    if (Message.Msg == WM_SYSCOMMAND && (Message.WParam & 0xFFF0) == SC_MINIMIZE)
      Application->Minimize();
    else
      DefaultHandler(Message);
  }

private:
  TWindowHandle FWindow;
};

TEST_F(TrayIconTest, RealMinimizeHidesTheWindowInTheTrayAndDoubleClickBringsItBack) {
  TMinimizingWindow window;
  // Replaces the fixture's plain window, which does not route its minimize command to the
  // application. No menu is set either, so the double click has to restore the window without a
  // restore item.
  Application->SetMainWindow(window.Handle());
  TacTrayIcon* icon = MakeIcon();
  icon->SetOptions(oMinimizeToTray | oDblClickRestore);

  SendMessageA(window.Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
  EXPECT_FALSE(IsWindowVisible(window.Handle()));

  MouseAtIcon(WM_LBUTTONDBLCLK);
  EXPECT_TRUE(IsWindowVisible(window.Handle()));
  EXPECT_FALSE(IsIconic(window.Handle()));
  Free(icon);
}

TEST_F(TrayIconTest, NewTaskbarWhileTheIconStaysRefreshesItWithoutItsOldBalloon) {
  TacTrayIcon* icon = MakeIcon();
  icon->SetHint("Hushvale");
  icon->Win2kInfoBalloon().SetEnabled(true);
  icon->Win2kInfoBalloon().SetText("Hushvale has turned the sound OFF");
  Calls.clear();
  // The shell refuses to add an icon it already has.
  RefuseAdds = 1;

  SendMessageA(icon->Handle(), RegisterWindowMessageA("TaskbarCreated"), 0, 0);

  ASSERT_EQ(Calls.size(), 2u);
  EXPECT_EQ(Calls[0].Message, static_cast<DWORD>(NIM_ADD));
  EXPECT_EQ(Calls[1].Message, static_cast<DWORD>(NIM_MODIFY));
  EXPECT_EQ(Calls[1].Data.hWnd, icon->Handle());
  EXPECT_EQ(Calls[1].Data.uFlags, static_cast<UINT>(NIF_MESSAGE | NIF_ICON | NIF_TIP))
      << "the icon that stayed showed its old balloon again";
  EXPECT_STREQ(Calls[1].Data.szTip, "Hushvale");
  EXPECT_EQ(Calls[1].Data.uCallbackMessage, TacTrayIcon::CallbackMessage);
  EXPECT_STREQ(Calls[1].Data.szInfo, "");
}

TEST_F(TrayIconTest, StartMinimizedHidesTheShownMainWindow) {
  TacTrayIcon* icon = MakeIcon();
  icon->SetStartMinimized(true);
  EXPECT_FALSE(MainWindowShown());
}

TEST_F(TrayIconTest, StartMinimizedHidesTheOwningFormsWindow) {
  TWinControl form(nullptr);
  form.SetBounds(0, 0, 200, 200);
  ShowWindow(form.Handle(), SW_SHOW);
  // With no main window set, the icon has to find the window to hide through its owner.
  Application->SetMainWindow(nullptr);
  auto* icon = New<TacTrayIcon>(&form);

  icon->SetStartMinimized(true);

  EXPECT_FALSE(IsWindowVisible(form.Handle()));
  EXPECT_FALSE(Application->ShowMainForm());
}

class TrayIconLogOnTest : public TrayIconTest {
protected:
  // What the icon's own timer does for it once the shell has had time.
  void RetryTimerFires(TacTrayIcon& Icon) {
    // Delivers the timer message directly instead of waiting for it. It arrives whether or not a
    // timer is running, so tests check the timer itself with KillTimer.
    SendMessageA(Icon.Handle(), WM_TIMER, TacTrayIcon::AddRetryTimer, 0);
  }
  size_t Adds() const {
    size_t adds = 0;
    for (const TShellCall& call : Calls) adds += call.Message == NIM_ADD;
    return adds;
  }
};

TEST_F(TrayIconLogOnTest, IconThatTheTaskbarRefusesIsAddedAgainUntilItIsTaken) {
  // Set before the icon is made, so that the add at creation is refused (1), the first retry too
  // (2), and the second retry is taken (3).
  RefuseAdds = 2;
  TacTrayIcon* icon = MakeIcon();
  icon->SetHint("Hushvale");
  icon->Win2kInfoBalloon().SetEnabled(true);
  icon->Win2kInfoBalloon().SetText("Hushvale has turned the sound ON");
  ASSERT_EQ(Adds(), 1u);

  RetryTimerFires(*icon);
  EXPECT_EQ(Adds(), 2u);
  RetryTimerFires(*icon);
  ASSERT_EQ(Adds(), 3u);
  EXPECT_EQ(Calls.back().Message, static_cast<DWORD>(NIM_ADD));
  EXPECT_STREQ(Calls.back().Data.szTip, "Hushvale");
  EXPECT_STREQ(Calls.back().Data.szInfo, "Hushvale has turned the sound ON");

  // Taken: the timer is gone and a late tick adds nothing.
  EXPECT_FALSE(KillTimer(icon->Handle(), TacTrayIcon::AddRetryTimer));
  RetryTimerFires(*icon);
  EXPECT_EQ(Adds(), 3u);
}

TEST_F(TrayIconLogOnTest, IconTakenAtOnceStartsNoRetries) {
  TacTrayIcon* icon = MakeIcon();
  // KillTimer fails when there is no such timer, so a false result means that none was running.
  EXPECT_FALSE(KillTimer(icon->Handle(), TacTrayIcon::AddRetryTimer));
}

TEST_F(TrayIconLogOnTest, RetriesStopAfterTheirNumber) {
  RefuseAdds = 1000;
  TacTrayIcon* icon = MakeIcon();
  // Fires three ticks more than there are retries. The surplus must add nothing, leaving the first
  // add plus AddRetries.
  for (unsigned i = 0; i < TacTrayIcon::AddRetries + 3; ++i) RetryTimerFires(*icon);
  EXPECT_EQ(Adds(), 1u + TacTrayIcon::AddRetries);
  EXPECT_FALSE(KillTimer(icon->Handle(), TacTrayIcon::AddRetryTimer));
}

TEST_F(TrayIconLogOnTest, NewTaskbarThatRefusesTheIconStartsTheRetries) {
  TacTrayIcon* icon = MakeIcon();
  Calls.clear();
  // Unlike RefuseAdds, this refuses a modify as well, so the icon cannot be kept that way and has
  // to fall back on the timer.
  Accept = FALSE;
  SendMessageA(icon->Handle(), RegisterWindowMessageA("TaskbarCreated"), 0, 0);
  Accept = TRUE;
  RetryTimerFires(*icon);
  EXPECT_EQ(Adds(), 2u);
  EXPECT_FALSE(KillTimer(icon->Handle(), TacTrayIcon::AddRetryTimer));
}

}  // namespace
