#include "lib/Application.h"
#include "lib/Forms.h"
#include "lib/StdCtrls.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "FormTesting.h"

namespace {

// A form whose label names the box after it by its access key, with one more
// box and a default push button, in their tab order.
class TKeysForm {
public:
  explicit TKeysForm(int Left) : FForm(New<TForm>(nullptr)) {
    FForm->SetBounds(Left, 60, 220, 180);
    auto* label = Put<TLabel>(10);
    label->SetCaption("&Minutes");
    Named = Put<TCheckBox>(40);
    label->SetFocusControl(Named);
    Next = Put<TCheckBox>(70);
    Button = Put<TButton>(100);
    Button->SetCaption("Go");
    Button->SetOnClick([this](TObject*) { ++Clicks; });
    SendMessageA(Button->Handle(), BM_SETSTYLE, BS_DEFPUSHBUTTON, FALSE);
    ShowWindow(FForm->Handle(), SW_SHOWNOACTIVATE);
  }
  ~TKeysForm() { Free(FForm); }
  TKeysForm(const TKeysForm&) = delete;
  TKeysForm& operator=(const TKeysForm&) = delete;

  HWND Handle() { return FForm->Handle(); }

  TCheckBox* Named;
  TCheckBox* Next;
  TButton* Button;
  int Clicks = 0;

private:
  template <class T>
  T* Put(int Top) {
    auto* control = New<T>(FForm);
    control->SetBounds(10, Top, 120, 20);
    control->SetParent(FForm);
    return control;
  }

  TForm* FForm;
};

// A key as the keyboard gives it to a control: the control that has the focus
// first, the messages, and what the dialog manager makes of them.
struct TKeyCase {
  const char* Name;
  std::function<TWinControl*(TKeysForm&)> Focus;
  std::function<void(HWND Control)> Post;
  std::function<bool(TKeysForm&)> Acted;
};

void PostKey(HWND Control, UINT Key) {
  PostMessageA(Control, WM_KEYDOWN, Key, 1);
  PostMessageA(Control, WM_KEYUP, Key, 0xC0000001);
}

const TKeyCase KeyCases[] = {
    {"TabMovesToTheNextTabStop", [](TKeysForm& F) { return F.Named; },
     [](HWND Control) { PostKey(Control, VK_TAB); },
     [](TKeysForm& F) { return F.Next->Focused(); }},
    {"AccessKeyFocusesTheLabelledControl", [](TKeysForm& F) { return F.Button; },
     [](HWND Control) { PostMessageA(Control, WM_SYSCHAR, 'm', 1 << 29); },
     [](TKeysForm& F) { return F.Named->Focused(); }},
    {"EnterPressesTheDefaultButton", [](TKeysForm& F) { return F.Button; },
     [](HWND Control) { PostKey(Control, VK_RETURN); }, [](TKeysForm& F) { return F.Clicks == 1; }},
};

// Which windows are activated, in order, before the keys reach a control of
// the form that was active last: 0 and 1 are the two forms, 2 a window of the
// thread that is no form. Keys reach the dialog manager only while their form
// is the active window.
struct TActivationCase {
  const char* Name;
  std::vector<int> Activated;
  int KeysTo;
  bool Navigates;
};

const TActivationCase ActivationCases[] = {
    {"TheOnlyFormActivated", {0}, 0, true},
    {"ASecondFormActivatedAfterTheFirst", {0, 1}, 1, true},
    {"TheFirstFormActivatedAgain", {0, 1, 0}, 0, true},
    {"AFormLeftForAWindowThatIsNoForm", {0, 2}, 0, false},
};

void PrintTo(const TKeyCase& Case, std::ostream* Out) { *Out << Case.Name; }
void PrintTo(const TActivationCase& Case, std::ostream* Out) { *Out << Case.Name; }

using TLoopCase = std::tuple<TActivationCase, TKeyCase>;

class LoopDialogKeysTest : public ::testing::TestWithParam<TLoopCase> {
protected:
  LoopDialogKeysTest()
      : Plain(CreateWindowExA(0, "STATIC", "plain", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 600, 60, 200,
                              120, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr)) {}

  HWND Window(int Index) {
    if (Index == 2) return Plain.get();
    return Index == 0 ? First.Handle() : Second.Handle();
  }
  TKeysForm& Form(int Index) { return Index == 0 ? First : Second; }

  TKeysForm First{60};
  TKeysForm Second{320};
  TWindowHandle Plain;
};

TEST_P(LoopDialogKeysTest, TheLoopGivesTheKeysOfTheActiveFormToTheDialogManager) {
  const TActivationCase& activation = std::get<0>(GetParam());
  const TKeyCase& key = std::get<1>(GetParam());
  TKeysForm& form = Form(activation.KeysTo);
  TWinControl* control = key.Focus(form);
  for (int index : activation.Activated) {
    SetForegroundWindow(Window(index));
    // The user gives the control the focus whenever its form is active.
    if (Window(index) == form.Handle()) control->SetFocus();
  }
  ASSERT_EQ(GetActiveWindow(), Window(activation.Activated.back()));

  key.Post(control->Handle());
  TApplication app;
  RunOverPostedMessages(app);

  EXPECT_EQ(key.Acted(form), activation.Navigates);
  if (!activation.Navigates) {
    EXPECT_EQ(GetActiveWindow(), Window(activation.Activated.back()));
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, LoopDialogKeysTest,
                         ::testing::Combine(::testing::ValuesIn(ActivationCases),
                                            ::testing::ValuesIn(KeyCases)),
                         [](const ::testing::TestParamInfo<TLoopCase>& Info) {
                           return std::string(std::get<0>(Info.param).Name) + "_" +
                                  std::get<1>(Info.param).Name;
                         });

}  // namespace
