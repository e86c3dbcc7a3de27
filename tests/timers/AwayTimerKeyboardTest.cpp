// Keystrokes typed into a window of the program's own reach the away timer
// through its keyboard hook. Under Wine the keystrokes are made with SendInput
// and go to the window that has the focus: these cases run alone.
#include "AwayTimerFixture.h"

namespace {

// A visible window of the program's own that has the keyboard focus and
// keeps the keys that reach it.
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
  void WndProc(TMessage& Message) override {
    if (Message.Msg == WM_KEYDOWN) KeysDown.push_back(static_cast<char>(Message.WParam));
    DefaultHandler(Message);
  }
  HWND Handle() const { return FWindow.get(); }
  std::string KeysDown;

private:
  TWindowHandle FWindow;
};

// Presses and releases each key in turn.
void Type(const std::string& Keys) {
  std::vector<INPUT> inputs;
  for (char key : Keys) {
    INPUT down{};
    down.type = INPUT_KEYBOARD;
    down.ki.wVk = static_cast<WORD>(key);
    INPUT up = down;
    up.ki.dwFlags = KEYEVENTF_KEYUP;
    inputs.push_back(down);
    inputs.push_back(up);
  }
  ASSERT_EQ(SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)),
            inputs.size());
}

TEST_F(AwayTimerTest, KeystrokeTypedIntoTheProgramsWindowWakesIt) {
  FallAsleep();
  TFocusedWindow window;
  PumpMessagesFor(50);
  ASSERT_EQ(GetForegroundWindow(), window.Handle());
  Type("A");
  for (int i = 0; i < 50 && Timer->Sleeping(); ++i) PumpMessagesFor(20);
  EXPECT_EQ(Events, std::vector<std::string>{"awake"});
  EXPECT_EQ(window.KeysDown, "A");
}

TEST_F(AwayTimerTest, FreeingAnOlderTimerLeavesTheNewerOneItsHook) {
  auto* newer = New<TacAwayTimer>(Owner, Machine.Input());
  Free(Timer);
  Timer = newer;
  Timer->SetOnAwake([this](TObject*) { Events.push_back("awake"); });
  FallAsleep();
  TFocusedWindow window;
  PumpMessagesFor(50);
  ASSERT_EQ(GetForegroundWindow(), window.Handle());
  Type("A");
  for (int i = 0; i < 50 && Timer->Sleeping(); ++i) PumpMessagesFor(20);
  EXPECT_EQ(Events, std::vector<std::string>{"awake"});
}

// A hook installed before the away timer's: it sees what the away timer's hook
// passes on and swallows the key B.
std::string KeysPassedOn;
HHOOK EarlierHook = nullptr;
LRESULT CALLBACK SwallowingHookProc(int Code, WPARAM WParam, LPARAM LParam) {
  const bool keyDown = (LParam & (LPARAM{1} << 31)) == 0;
  if (Code == HC_ACTION && keyDown) KeysPassedOn.push_back(static_cast<char>(WParam));
  if (Code == HC_ACTION && WParam == 'B') return 1;
  return CallNextHookEx(EarlierHook, Code, WParam, LParam);
}

TEST_F(AwayTimerTest, HookPassesEveryKeystrokeOnAndReturnsTheNextHooksVerdict) {
  Free(Timer);
  KeysPassedOn.clear();
  EarlierHook = SetWindowsHookExA(WH_KEYBOARD, SwallowingHookProc, nullptr, GetCurrentThreadId());
  ASSERT_NE(EarlierHook, nullptr);
  Timer = New<TacAwayTimer>(Owner, Machine.Input());
  TFocusedWindow window;
  PumpMessagesFor(50);
  ASSERT_EQ(GetForegroundWindow(), window.Handle());
  Type("AB");
  for (int i = 0; i < 50 && KeysPassedOn.size() < 2; ++i) PumpMessagesFor(20);
  PumpMessagesFor(50);
  UnhookWindowsHookEx(EarlierHook);
  EXPECT_EQ(KeysPassedOn, "AB");
  EXPECT_EQ(window.KeysDown, "A");
}

}  // namespace
