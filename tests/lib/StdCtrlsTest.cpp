/*
 * Checks labels, buttons, check boxes and bevels as real child windows of a form, reading class,
 * order, style, text and pixels back from the system and not only from the control. Put gives a
 * control its window at once; tests of what is kept until the window exists call New, set the
 * property and only then SetParent. Clicks are sent as messages, and what a handler throws ends up
 * in the catcher's reports. Tests that read pixels must call Show first.
 */
#include "lib/StdCtrls.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FormTesting.h"
#include "lib/ExtCtrls.h"
#include "lib/Forms.h"
#include "lib/SysUtils.h"

namespace {

// A form shown without taking the focus, and the controls put on it.
class StdCtrlsTest : public ::testing::Test {
protected:
  StdCtrlsTest() {
    Form = New<TForm>(nullptr);
    Form->SetBounds(40, 40, 300, 240);
  }
  ~StdCtrlsTest() override { Free(Form); }

  // The bounds are set before SetParent, so the window is made in its place. The control has the
  // form as owner, and the tests do not free it.
  template <class T>
  T* Put(int Left, int Top, int Width, int Height) {
    auto* control = New<T>(Form);
    control->SetBounds(Left, Top, Width, Height);
    control->SetParent(Form);
    return control;
  }

  // RDW_UPDATENOW has the pending painting done before the call returns, and RDW_ALLCHILDREN takes
  // in the controls, so Pixel can be read right after without a message loop.
  void Show() {
    ShowWindow(Form->Handle(), SW_SHOWNOACTIVATE);
    RedrawWindow(Form->Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  }

  // X and Y count from the corner of the form's client area. A point outside the visible region
  // reads as CLR_INVALID, which matches none of the colours the tests expect.
  COLORREF Pixel(int X, int Y) {
    HDC dc = GetDC(Form->Handle());
    const COLORREF pixel = GetPixel(dc, X, Y);
    ReleaseDC(Form->Handle(), dc);
    return pixel;
  }

  TReportCatcher Catcher;
  TForm* Form;
};

TEST_F(StdCtrlsTest, ControlsAreSystemWindowsInTheOrderTheyJoined) {
  auto* label = Put<TLabel>(10, 10, 50, 13);
  auto* button = Put<TButton>(10, 30, 80, 25);
  auto* check = Put<TCheckBox>(10, 60, 150, 17);
  char name[32] = {};
  GetClassNameA(label->Handle(), name, sizeof name);
  EXPECT_STRCASEEQ(name, "STATIC");
  GetClassNameA(button->Handle(), name, sizeof name);
  EXPECT_STRCASEEQ(name, "BUTTON");
  EXPECT_EQ(GetParent(check->Handle()), Form->Handle());
  // GW_CHILD gives the top of the Z order, and GW_HWNDNEXT the window below. Dialog-style tabbing
  // follows this order, so each control has to join beneath the earlier ones.
  EXPECT_EQ(GetWindow(Form->Handle(), GW_CHILD), label->Handle());
  EXPECT_EQ(GetWindow(label->Handle(), GW_HWNDNEXT), button->Handle());
  EXPECT_EQ(GetWindow(button->Handle(), GW_HWNDNEXT), check->Handle());
  EXPECT_FALSE(GetWindowLongA(label->Handle(), GWL_STYLE) & WS_TABSTOP);
  EXPECT_TRUE(GetWindowLongA(button->Handle(), GWL_STYLE) & WS_TABSTOP);
  EXPECT_TRUE(GetWindowLongA(check->Handle(), GWL_STYLE) & WS_TABSTOP);
}

TEST(StdCtrlsLayoutTest, ControlsMadeBeforeTheFormsWindowGetTheirsWithIt) {
  TComponent owner(nullptr);
  auto* form = New<TForm>(&owner);
  EXPECT_TRUE(form->HandleAllocated()) << "a form makes its window first";
  // A plain control without a parent has no window yet, so the label put on it must wait for its
  // own and keep its caption meanwhile.
  auto* bare = New<TWinControl>(&owner);
  auto* label = New<TLabel>(&owner);
  label->SetCaption("early");
  label->SetParent(bare);
  EXPECT_FALSE(label->HandleAllocated());
  // Called for its effect: asking for the handle makes the window, and those of the children with
  // it.
  bare->Handle();
  ASSERT_TRUE(label->HandleAllocated());
  EXPECT_EQ(GetParent(label->Handle()), bare->Handle());
  EXPECT_EQ(WindowText(label->Handle()), "early");
}

TEST_F(StdCtrlsTest, AButtonPressedReachesItsOnClick) {
  auto* save = Put<TButton>(10, 30, 80, 25);
  auto* other = Put<TButton>(100, 30, 80, 25);
  save->SetCaption("&Save Settings");
  std::vector<TObject*> clicked;
  save->SetOnClick([&](TObject* Sender) { clicked.push_back(Sender); });
  // A click that went to the wrong button would show up as a null entry in the list.
  other->SetOnClick([&](TObject*) { clicked.push_back(nullptr); });
  // The button sends BN_CLICKED to the form, which hands it to the button.
  SendMessageA(save->Handle(), BM_CLICK, 0, 0);
  EXPECT_EQ(clicked, std::vector<TObject*>{save});
  // The ampersand marks the access key and has to stay in the window's text.
  EXPECT_EQ(WindowText(save->Handle()), "&Save Settings");
}

TEST_F(StdCtrlsTest, NotificationsOfWindowsThatAreNotControlsOfTheFormReachNoControl) {
  auto* save = Put<TButton>(10, 30, 80, 25);
  int clicks = 0;
  save->SetOnClick([&](TObject*) { ++clicks; });
  // Its user data is nothing of ours: the form must not follow it.
  HWND stranger = CreateWindowExA(0, "BUTTON", "x", WS_CHILD | WS_VISIBLE, 0, 100, 20, 20,
                                  Form->Handle(), nullptr, GetModuleHandleA(nullptr), nullptr);
  // Not the address of any object: taking it for a control would fault on one of the two messages
  // below.
  SetWindowLongPtrA(stranger, GWLP_USERDATA, 0x1234);
  SendMessageA(stranger, BM_CLICK, 0, 0);
  // Sent by hand to try a second message that names a child window by its handle, here in LParam.
  SendMessageA(Form->Handle(), WM_CTLCOLORSTATIC, 0, reinterpret_cast<LPARAM>(stranger));
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(Catcher.Reports.empty());
  DestroyWindow(stranger);
}

TEST_F(StdCtrlsTest, AFailingClickIsReported) {
  auto* save = Put<TButton>(10, 30, 80, 25);
  // The text is thrown without a full stop and reported with one. The exception must not leave
  // through the window procedure, so SendMessageA returns normally.
  save->SetOnClick([](TObject*) { throw Exception("Unable to write to C:\\x.ini"); });
  SendMessageA(save->Handle(), BM_CLICK, 0, 0);
  EXPECT_EQ(Catcher.Reports, std::vector<std::string>{"Unable to write to C:\\x.ini."});
}

// Enabled has to hold on both paths: kept until the window is made, then passed on to the window
// at each change.
TEST_F(StdCtrlsTest, DisabledButtonIsADisabledWindow) {
  auto* early = New<TButton>(Form);
  early->SetEnabled(false);
  early->SetParent(Form);
  EXPECT_FALSE(IsWindowEnabled(early->Handle())) << "disabled before its window was made";
  early->SetEnabled(true);
  EXPECT_TRUE(IsWindowEnabled(early->Handle()));
  early->SetEnabled(false);
  EXPECT_FALSE(IsWindowEnabled(early->Handle()));
  EXPECT_FALSE(early->Enabled());
}

TEST_F(StdCtrlsTest, CheckBoxCheckedRoundTrip) {
  auto* early = New<TCheckBox>(Form);
  early->SetBounds(10, 60, 150, 17);
  early->SetChecked(true);
  early->SetParent(Form);
  EXPECT_EQ(SendMessageA(early->Handle(), BM_GETCHECK, 0, 0), BST_CHECKED)
      << "ticked before its window was made";
  EXPECT_TRUE(early->Checked());
  // BM_CLICK toggles the box as a user would, without SetChecked, so Checked has to follow the
  // window's state.
  SendMessageA(early->Handle(), BM_CLICK, 0, 0);
  EXPECT_FALSE(early->Checked()) << "the user cleared it";
  // True was also the last value set by the program; skipping the call as no change would leave
  // the box cleared.
  early->SetChecked(true);
  EXPECT_EQ(SendMessageA(early->Handle(), BM_GETCHECK, 0, 0), BST_CHECKED);
  early->SetChecked(false);
  EXPECT_FALSE(early->Checked());
}

// Counts the texts a window is given.
LRESULT CALLBACK CountSetText(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam, UINT_PTR,
                              DWORD_PTR Count) {
  // Count carries the address of the test's counter. The message is passed on in either case, so
  // the label still gets its text.
  if (Msg == WM_SETTEXT) ++*reinterpret_cast<int*>(Count);
  return DefSubclassProc(Window, Msg, WParam, LParam);
}

TEST_F(StdCtrlsTest, LabelIsGivenItsTextOnlyWhenItChanges) {
  auto* label = Put<TLabel>(10, 10, 89, 13);
  int texts = 0;
  ASSERT_TRUE(
      SetWindowSubclass(label->Handle(), CountSetText, 1, reinterpret_cast<DWORD_PTR>(&texts)));
  label->SetCaption("12:00:01");
  label->SetCaption("12:00:01");
  EXPECT_EQ(texts, 1);
  label->SetCaption("12:00:02");
  EXPECT_EQ(texts, 2);
  EXPECT_EQ(WindowText(label->Handle()), "12:00:02");
  label->SetCaption("");
  EXPECT_EQ(WindowText(label->Handle()), "");
  // The counter is a local, but the label lives until the fixture frees the form, so the subclass
  // must go before the counter does.
  RemoveWindowSubclass(label->Handle(), CountSetText, 1);
}

TEST_F(StdCtrlsTest, LabelAlignment) {
  auto* label = Put<TLabel>(10, 10, 89, 13);
  // The low style bits hold one number, not flags: left is 0, centre 1 and right 2. Adding centre
  // to right without clearing would give 3, the type of an icon.
  const auto type = [&] { return GetWindowLongA(label->Handle(), GWL_STYLE) & SS_TYPEMASK; };
  EXPECT_EQ(type(), SS_LEFT);
  label->SetAlignment(TAlignment::taRightJustify);
  EXPECT_EQ(type(), SS_RIGHT);
  label->SetAlignment(TAlignment::taCenter);
  EXPECT_EQ(type(), SS_CENTER);
  auto* early = New<TLabel>(Form);
  early->SetAlignment(TAlignment::taRightJustify);
  early->SetParent(Form);
  EXPECT_EQ(GetWindowLongA(early->Handle(), GWL_STYLE) & SS_TYPEMASK, SS_RIGHT);
}

TEST_F(StdCtrlsTest, LabelTextInTheFontsColourOnTheFormsColour) {
  // Colours are written blue, green, red from the high byte down: 0x808000 is half blue and half
  // green, 0x0000FF is pure red.
  const TColor teal = 0x808000;
  const TColor red = 0x0000FF;
  Form->SetColor(teal);
  TFont font;
  font.SetColor(red);
  font.SetHeight(24);
  font.SetStyle(TFontStyle::fsBold);
  // The label gets no font or colour of its own, so both must come from the form.
  Form->SetFont(font);
  auto* label = Put<TLabel>(10, 10, 120, 30);
  label->SetCaption("WWW");
  Show();
  int redPixels = 0;
  // Only pixels of exactly the font's colour count, so smoothed edges are left out; large bold
  // letters still give well over the 20 asked for.
  for (int x = 10; x < 130; ++x)
    for (int y = 10; y < 40; ++y) redPixels += Pixel(x, y) == ColorToRGB(red);
  EXPECT_GT(redPixels, 20);
  EXPECT_EQ(Pixel(125, 35), ColorToRGB(teal)) << "no text there: the form's colour";
}

// Fills its whole area, to show whether anything covers it.
class TFilledControl : public TGraphicControl {
public:
  using TGraphicControl::TGraphicControl;

protected:
  void Paint() override {
    Canvas().Brush().SetColor(0x00FF00);
    Canvas().FillRect(Rect(0, 0, Width(), Height()));
  }
};

TEST_F(StdCtrlsTest, BevelFramesWithoutHidingWhatIsInside) {
  const TColor teal = 0x808000;
  Form->SetColor(teal);
  Put<TFilledControl>(40, 40, 30, 30);
  // The frame spans 20 to 119 both ways and the green control 40 to 69. A bevel that filled its
  // inside would spoil the green at (55, 55) or the form's colour at (90, 90).
  Put<TBevel>(20, 20, 100, 100);
  Show();
  EXPECT_EQ(Pixel(55, 55), RGB(0, 255, 0)) << "the control in the frame shows";
  EXPECT_EQ(Pixel(20, 20), GetSysColor(COLOR_BTNSHADOW)) << "the etched frame's dark line";
  EXPECT_EQ(Pixel(21, 21), GetSysColor(COLOR_BTNHIGHLIGHT)) << "and its light one";
  EXPECT_EQ(Pixel(90, 90), ColorToRGB(teal)) << "inside the frame: the form";
}

}  // namespace
