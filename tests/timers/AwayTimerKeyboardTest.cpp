// Keystrokes typed into a window of the program's own reach the away timer
// through its keyboard hook. Under Wine the keystrokes are made with SendInput
// and go to the window that has the focus: these cases run alone.
#include "AwayTimerFixture.h"

namespace {

// A visible window of the program's own that has the keyboard focus.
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
  void WndProc(TMessage& Message) override { DefaultHandler(Message); }
  HWND Handle() const { return FWindow.get(); }

private:
  TWindowHandle FWindow;
};

TEST_F(AwayTimerTest, KeystrokeTypedIntoTheProgramsWindowWakesIt) {
  FallAsleep();
  TFocusedWindow window;
  PumpMessagesFor(50);
  ASSERT_EQ(GetForegroundWindow(), window.Handle());
  INPUT keys[2] = {};
  keys[0].type = keys[1].type = INPUT_KEYBOARD;
  keys[0].ki.wVk = keys[1].ki.wVk = 'A';
  keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
  ASSERT_EQ(SendInput(2, keys, sizeof(INPUT)), 2u);
  for (int i = 0; i < 50 && Timer->Sleeping(); ++i) PumpMessagesFor(20);
  EXPECT_EQ(Events, std::vector<std::string>{"awake"});
}

}  // namespace
