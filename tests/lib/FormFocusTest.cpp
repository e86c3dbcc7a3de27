/*
 * Checks where the keyboard focus goes within a form and how a time editor answers keys and
 * clicks. The focus tests post keys to the focused window and then pump the queue through the
 * dialog manager, which handles access keys and Tab before normal dispatch. The editor tests skip
 * the queue and send messages straight to the control, so their results can be read at once. Both
 * fixtures show the form and bring it to the foreground before setting the focus, and free it at
 * the end.
 */
#include "lib/Forms.h"

#include <gtest/gtest.h>

#include <vector>

#include "FormTesting.h"
#include <commctrl.h>

#include "lib/Spin.h"
#include "lib/StdCtrls.h"

namespace {

// The main window's settings corner: two labels made before the editors they
// name, so that the tab stop after either label is the first editor.
class FormFocusTest : public ::testing::Test {
protected:
  FormFocusTest() {
    Form = New<TForm>(nullptr);
    Form->SetBounds(60, 60, 240, 200);
    SoundOffLabel = Put<TLabel>(28, 24);
    SoundOffLabel->SetCaption("Sound &Off");
    SoundOnLabel = Put<TLabel>(28, 56);
    SoundOnLabel->SetCaption("&Sound On");
    SoundOff = Put<TrmTimeSpinEdit>(88, 20);
    SoundOn = Put<TrmTimeSpinEdit>(88, 52);
    // The editors are made in the order in which Tab is expected to visit them.
    Minutes = Put<TrmSpinEdit>(88, 90);
    SoundOffLabel->SetFocusControl(SoundOff);
    SoundOnLabel->SetFocusControl(SoundOn);
    ShowWindow(Form->Handle(), SW_SHOW);
    SetForegroundWindow(Form->Handle());
    // The focus starts in the editor that neither label names, so an access key has to move it to
    // pass.
    Minutes->SetFocus();
  }
  ~FormFocusTest() override { Free(Form); }

  template <class T>
  T* Put(int Left, int Top) {
    // The form is both owner and parent of the control.
    auto* control = New<T>(Form);
    control->SetBounds(Left, Top, 90, 21);
    control->SetParent(Form);
    return control;
  }

  // Alt and a key, as the keyboard gives them to the focused window.
  static void PostAltKey(char Key) {
    // Bit 29 says that Alt is held down.
    PostMessageA(GetFocus(), WM_SYSCHAR, static_cast<WPARAM>(Key), 1 << 29);
  }

  static void PostKey(UINT Key) {
    PostMessageA(GetFocus(), WM_KEYDOWN, Key, 1);
    // The two top bits mark a key that was down and is now being released; the low bit is a repeat
    // count of 1.
    PostMessageA(GetFocus(), WM_KEYUP, Key, 0xC0000001);
  }

  // The loop the application runs: the form's dialog manager first.
  void PumpThroughDialogManager() {
    MSG message;
    // Peeking ends the loop once the queue is empty, where GetMessage would wait for more.
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      // A message the dialog manager has handled must not be dispatched a second time.
      if (IsDialogMessageA(Form->Handle(), &message)) continue;
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
  }

  TForm* Form;
  TLabel* SoundOffLabel;
  TLabel* SoundOnLabel;
  TrmTimeSpinEdit* SoundOff;
  TrmTimeSpinEdit* SoundOn;
  TrmSpinEdit* Minutes;
};

TEST_F(FormFocusTest, LabelsAccessKeyFocusesItsControlThroughTheDialogManager) {
  ASSERT_TRUE(Minutes->Focused());
  // The tab stop after the label is SoundOff, so reaching SoundOn shows that the label's own focus
  // control decides. The small letter here and the capital below show that case does not matter.
  PostAltKey('s');
  PumpThroughDialogManager();
  EXPECT_TRUE(SoundOn->Focused());
  PostAltKey('O');
  PumpThroughDialogManager();
  EXPECT_TRUE(SoundOff->Focused());
}

TEST_F(FormFocusTest, TabFollowsTheLayoutsOrder) {
  SoundOff->SetFocus();
  PostKey(VK_TAB);
  PumpThroughDialogManager();
  EXPECT_TRUE(SoundOn->Focused());
  PostKey(VK_TAB);
  PumpThroughDialogManager();
  EXPECT_TRUE(Minutes->Focused());
}

TEST_F(FormFocusTest, TheFocusReturnsToTheControlThatHadItWhenTheFormIsActivatedAgain) {
  SoundOn->SetFocus();
  // The control has to be remembered at deactivation. Moving the focus to the form itself
  // afterwards makes sure that the activation brings it back, as otherwise it would never have
  // left.
  SendMessageA(Form->Handle(), WM_ACTIVATE, WA_INACTIVE, 0);
  ::SetFocus(Form->Handle());
  SendMessageA(Form->Handle(), WM_ACTIVATE, WA_ACTIVE, 0);
  EXPECT_TRUE(SoundOn->Focused());
}

TEST_F(FormFocusTest, OnActivateEachTimeTheFormBecomesTheActiveWindow) {
  std::vector<TObject*> senders;
  // Set after the form is already shown and active, so the first activation is not among the
  // senders.
  Form->SetOnActivate([&](TObject* Sender) { senders.push_back(Sender); });
  HWND other = CreateWindowExA(0, "STATIC", "other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100,
                               100, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  SetActiveWindow(other);
  EXPECT_TRUE(senders.empty()) << "leaving the form activates nothing of it";
  SetActiveWindow(Form->Handle());
  EXPECT_EQ(senders, std::vector<TObject*>{Form});
  SetActiveWindow(other);
  SetActiveWindow(Form->Handle());
  EXPECT_EQ(senders, (std::vector<TObject*>{Form, Form}));
  DestroyWindow(other);
}

// A time editor with the focus, at 10:20:30, its typing locked.
class TimeEditKeysTest : public ::testing::Test {
protected:
  TimeEditKeysTest() {
    Form = New<TForm>(nullptr);
    Form->SetBounds(60, 60, 240, 120);
    Edit = New<TrmTimeSpinEdit>(Form);
    Edit->SetBounds(88, 20, 97, 21);
    Edit->SetShowSeconds(true);
    Edit->SetEditorEnabled(false);
    Edit->SetParent(Form);
    Edit->SetValue(EncodeTime(10, 20, 30, 0));
    // Set after the starting value, so that Changes begins empty.
    Edit->SetOnChange([this](TObject* Sender) { Changes.push_back(Sender); });
    ShowWindow(Form->Handle(), SW_SHOW);
    SetForegroundWindow(Form->Handle());
    Edit->SetFocus();
  }
  ~TimeEditKeysTest() override { Free(Form); }

  // Sent directly, a key press is not translated into a character, which is why Type sends WM_CHAR
  // itself.
  static void Key(HWND Window, UINT Key) {
    SendMessageA(Window, WM_KEYDOWN, Key, 1);
    SendMessageA(Window, WM_KEYUP, Key, 0xC0000001);
  }

  static void Type(HWND Window, const char* Text) {
    for (const char* c = Text; *c; ++c) SendMessageA(Window, WM_CHAR, static_cast<WPARAM>(*c), 1);
  }

  TForm* Form;
  TrmTimeSpinEdit* Edit;
  std::vector<TObject*> Changes;
};

TEST_F(TimeEditKeysTest, ArrowKeysStepTheTimeAndTypingDoesNot) {
  TrmTimeSpinEdit* edit = Edit;
  // Selects the hours, so that the next key acts on a known part of the time.
  Key(edit->Handle(), VK_RIGHT);
  ASSERT_EQ(edit->Value(), EncodeTime(10, 20, 30, 0)) << "moving to the hours changes nothing";
  Type(edit->Handle(), "5");
  EXPECT_EQ(edit->Value(), EncodeTime(10, 20, 30, 0));
  EXPECT_TRUE(Changes.empty());
  Key(edit->Handle(), VK_UP);
  EXPECT_EQ(edit->Value(), EncodeTime(11, 20, 30, 0));
  EXPECT_EQ(Changes, std::vector<TObject*>{edit}) << "the user's change is told";
}

TEST_F(TimeEditKeysTest, TheTimesArrowsStepIt) {
  TrmTimeSpinEdit* edit = Edit;
  Key(edit->Handle(), VK_RIGHT);
  // The arrows are an up-down control, a child window inside the editor.
  const HWND arrows = FindWindowExA(edit->Handle(), nullptr, UPDOWN_CLASSA, nullptr);
  ASSERT_NE(arrows, nullptr);
  RECT area{};
  GetClientRect(arrows, &area);
  // A click on the upper arrow.
  SendMessageA(arrows, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(area.right / 2, 2));
  // The release ends the press; while the button is held, an up-down control goes on stepping.
  SendMessageA(arrows, WM_LBUTTONUP, 0, MAKELPARAM(area.right / 2, 2));
  EXPECT_EQ(edit->Value(), EncodeTime(11, 20, 30, 0));
  EXPECT_EQ(Changes, std::vector<TObject*>{edit});
}

TEST_F(TimeEditKeysTest, TypingChangesTheTimeWhenTheEditorIsEnabled) {
  TrmTimeSpinEdit* edit = Edit;
  edit->SetEditorEnabled(true);
  Key(edit->Handle(), VK_RIGHT);
  // An hour of two digits cannot begin with 5, so the one digit makes the whole hour.
  Type(edit->Handle(), "5");
  EXPECT_EQ(edit->Value(), EncodeTime(5, 20, 30, 0));
  edit->SetEditorEnabled(false);
  Key(edit->Handle(), VK_RIGHT);
  Type(edit->Handle(), "4");
  // The whole time is compared, so a digit taken by the minutes or seconds would show as well.
  EXPECT_EQ(edit->Value(), EncodeTime(5, 20, 30, 0)) << "locked again";
}

}  // namespace
