// The set times changed in their editors as the user changes them: the window
// shown, the editor focused, its hours chosen and stepped by an arrow key or
// by the editor's own arrows. The picker tells of the change itself.
#include "MainWindowFixture.h"

#include "lib/Application.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

enum class TStep { ArrowKey, UpperArrow };

struct TTimeEditorCase {
  const char* Name;
  TrmTimeSpinEdit* TForm1::*Editor;
  TrmTimeSpinEdit* TForm1::*Other;
  TStep Step;
  TTime Stepped;  // the editor's time once its hour has gone one up
};

std::ostream& operator<<(std::ostream& Out, const TTimeEditorCase& Case) {
  return Out << Case.Name;
}

void Key(HWND Window, UINT Key) {
  SendMessageA(Window, WM_KEYDOWN, Key, 1);
  SendMessageA(Window, WM_KEYUP, Key, 0xC0000001);
}

void ClickUpperArrow(HWND Editor) {
  const HWND arrows = FindWindowExA(Editor, nullptr, UPDOWN_CLASSA, nullptr);
  ASSERT_NE(arrows, nullptr);
  RECT area{};
  GetClientRect(arrows, &area);
  SendMessageA(arrows, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(area.right / 2, 2));
  SendMessageA(arrows, WM_LBUTTONUP, 0, MAKELPARAM(area.right / 2, 2));
}

class TimeEditorTest : public MainWindowTest,
                       public ::testing::WithParamInterface<TTimeEditorCase> {};

TEST_P(TimeEditorTest, UsersStepEnablesSaveSettings) {
  const TTimeEditorCase& c = GetParam();
  StartWith("22:00:00", "07:00:00", At(12, 0, 0));
  ASSERT_FALSE(Form1->Button1->Enabled());
  TrmTimeSpinEdit* editor = Form1->*c.Editor;
  const TTime other = (Form1->*c.Other)->Value();
  Application->RestoreMainWindow();
  SetForegroundWindow(Form1->Handle());
  editor->SetFocus();
  ASSERT_EQ(GetFocus(), editor->Handle());

  Key(editor->Handle(), VK_RIGHT);
  if (c.Step == TStep::ArrowKey)
    Key(editor->Handle(), VK_UP);
  else
    ClickUpperArrow(editor->Handle());

  ASSERT_EQ(editor->Value(), c.Stepped) << "the hour was not stepped";
  EXPECT_EQ((Form1->*c.Other)->Value(), other);
  EXPECT_TRUE(Form1->Button1->Enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Editors, TimeEditorTest,
    ::testing::Values(
        TTimeEditorCase{"SoundOffByArrowKey", &TForm1::rmTimeSpinEdit1, &TForm1::rmTimeSpinEdit2,
                        TStep::ArrowKey, EncodeTime(23, 0, 0, 0)},
        TTimeEditorCase{"SoundOffByItsArrows", &TForm1::rmTimeSpinEdit1, &TForm1::rmTimeSpinEdit2,
                        TStep::UpperArrow, EncodeTime(23, 0, 0, 0)},
        TTimeEditorCase{"SoundOnByArrowKey", &TForm1::rmTimeSpinEdit2, &TForm1::rmTimeSpinEdit1,
                        TStep::ArrowKey, EncodeTime(8, 0, 0, 0)},
        TTimeEditorCase{"SoundOnByItsArrows", &TForm1::rmTimeSpinEdit2, &TForm1::rmTimeSpinEdit1,
                        TStep::UpperArrow, EncodeTime(8, 0, 0, 0)}),
    [](const ::testing::TestParamInfo<TTimeEditorCase>& Info) { return Info.param.Name; });

}  // namespace
