#include "lib/Spin.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FormTesting.h"
#include "lib/Forms.h"

namespace {

class SpinTest : public ::testing::Test {
protected:
  SpinTest() {
    Form = New<TForm>(nullptr);
    Form->SetBounds(40, 40, 300, 200);
  }
  // The edits are made with the form as owner and no test frees them, so this is the one cleanup.
  ~SpinTest() override { Free(Form); }

  // The change handler is set before SetParent, so Changes may already hold entries when the edit
  // is returned; a test that counts them must clear the list first.
  TrmTimeSpinEdit* PutTimeEdit() {
    auto* edit = New<TrmTimeSpinEdit>(Form);
    edit->SetBounds(88, 20, 97, 21);
    edit->SetShowSeconds(true);
    edit->SetEditorEnabled(false);
    edit->SetOnChange([this](TObject* Sender) { Changes.push_back(Sender); });
    edit->SetParent(Form);
    return edit;
  }

  TrmSpinEdit* PutSpinEdit() {
    auto* edit = New<TrmSpinEdit>(Form);
    edit->SetBounds(128, 60, 53, 21);
    edit->SetParent(Form);
    return edit;
  }

  // The release carries 0xC0000001: bits 30 and 31 say that the key was down and is now going up,
  // as in a real key stroke.
  static void Key(HWND Window, UINT Key) {
    SendMessageA(Window, WM_KEYDOWN, Key, 1);
    SendMessageA(Window, WM_KEYUP, Key, 0xC0000001);
  }

  // Declared before Form and destroyed after the destructor body has freed it, so the catcher is
  // in place for the form's whole life.
  TReportCatcher Catcher;
  TForm* Form;
  std::vector<TObject*> Changes;
};

TEST_F(SpinTest, TimeEditIsAPickerOfTimesWithArrows) {
  TrmTimeSpinEdit* edit = PutTimeEdit();
  char name[64] = {};
  GetClassNameA(edit->Handle(), name, sizeof name);
  EXPECT_STREQ(name, DATETIMEPICK_CLASSA);
  const LONG style = GetWindowLongA(edit->Handle(), GWL_STYLE);
  // DTS_TIMEFORMAT is more than one bit and includes DTS_UPDOWN, so it is compared as a whole; a
  // plain non-zero test would pass on the arrows' bit alone.
  EXPECT_EQ(style & DTS_TIMEFORMAT, DTS_TIMEFORMAT);
  EXPECT_TRUE(style & DTS_UPDOWN);
  EXPECT_TRUE(style & WS_TABSTOP);
}

TEST_F(SpinTest, TimeValueKeepsWholeSecondsBeforeAndAfterTheWindowIsMade) {
  auto* early = New<TrmTimeSpinEdit>(Form);
  // Milliseconds are cut off, not rounded: 27.600 seconds read back as 27, and 59.999 below stay
  // 59 without carrying into the minute.
  early->SetValue(EncodeTime(13, 45, 27, 600));
  EXPECT_EQ(early->Value(), EncodeTime(13, 45, 27, 0));
  early->SetParent(Form);
  ASSERT_TRUE(early->HandleAllocated());
  EXPECT_EQ(early->Value(), EncodeTime(13, 45, 27, 0))
      << "the picker got the value it was made with";
  early->SetValue(EncodeTime(22, 7, 59, 999));
  EXPECT_EQ(early->Value(), EncodeTime(22, 7, 59, 0));
  SYSTEMTIME shown{};
  SendMessageA(early->Handle(), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&shown));
  EXPECT_EQ(shown.wHour, 22);
  EXPECT_EQ(shown.wMinute, 7);
  EXPECT_EQ(shown.wSecond, 59);
}

// Counts the messages sent to one window of this thread while it lives.
class TSentMessages {
public:
  explicit TSentMessages(HWND Window)
      : FWindow(Window),
        FHook(SetWindowsHookExA(WH_CALLWNDPROC, Count, nullptr, GetCurrentThreadId())) {
    Current() = this;
  }
  TSentMessages(const TSentMessages&) = delete;
  TSentMessages& operator=(const TSentMessages&) = delete;
  ~TSentMessages() {
    UnhookWindowsHookEx(FHook);
    Current() = nullptr;
  }

  bool Hooked() const { return FHook != nullptr; }
  int Sent() const { return FSent; }

private:
  static TSentMessages*& Current() {
    static TSentMessages* current = nullptr;
    return current;
  }
  static LRESULT CALLBACK Count(int Code, WPARAM WParam, LPARAM LParam) {
    TSentMessages* counter = Current();
    if (Code == HC_ACTION && counter &&
        reinterpret_cast<const CWPSTRUCT*>(LParam)->hwnd == counter->FWindow)
      ++counter->FSent;
    return CallNextHookEx(nullptr, Code, WParam, LParam);
  }

  HWND FWindow;
  HHOOK FHook;
  int FSent = 0;
};

TEST_F(SpinTest, ReadingTheTimeAsksThePickerNothing) {
  TrmTimeSpinEdit* edit = PutTimeEdit();
  edit->SetValue(EncodeTime(6, 5, 4, 0));
  TSentMessages sent(edit->Handle());
  ASSERT_TRUE(sent.Hooked());
  EXPECT_EQ(edit->Value(), EncodeTime(6, 5, 4, 0));
  EXPECT_EQ(edit->Value(), EncodeTime(6, 5, 4, 0));
  EXPECT_EQ(sent.Sent(), 0);
  SYSTEMTIME shown{};
  SendMessageA(edit->Handle(), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&shown));
  EXPECT_EQ(sent.Sent(), 1) << "the count misses what is sent";
}

TEST_F(SpinTest, ProgramSetRaisesOnChangeOnlyWhenTheTextChanges) {
  TrmTimeSpinEdit* edit = PutTimeEdit();
  edit->SetValue(EncodeTime(12, 0, 0, 0));
  // Drops what the starting value raised, so that only the calls below count.
  Changes.clear();
  edit->SetValue(EncodeTime(12, 0, 0, 0));
  edit->SetValue(EncodeTime(12, 0, 0, 400));
  EXPECT_TRUE(Changes.empty()) << "the same second shows the same text";
  edit->SetValue(EncodeTime(7, 30, 15, 0));
  EXPECT_EQ(Changes, std::vector<TObject*>{edit});
}

TEST_F(SpinTest, TimeEditShowsSecondsInTheLocalesFormat) {
  TrmTimeSpinEdit* edit = PutTimeEdit();
  edit->SetValue(EncodeTime(9, 8, 7, 0));
  char format[80] = {};
  GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_STIMEFORMAT, format, sizeof format);
  char expected[80] = {};
  // The fields run year, month, day of week, day: Saturday 1 January 2000, 09:08:07.
  SYSTEMTIME time{2000, 1, 6, 1, 9, 8, 7, 0};
  GetTimeFormatA(LOCALE_USER_DEFAULT, 0, &time, format, expected, sizeof expected);
  EXPECT_EQ(WindowText(edit->Handle()), expected);
  edit->SetShowSeconds(false);
  // Neither hour 9 nor minute 8 can give "07", so finding it would mean that the seconds still
  // show.
  EXPECT_EQ(WindowText(edit->Handle()).find("07"), std::string::npos);
}

TEST_F(SpinTest, SpinValueIsItsTextWithBoundsOnlyWhenTheyDiffer) {
  TrmSpinEdit* edit = PutSpinEdit();
  SetWindowTextA(edit->Handle(), "70000");
  EXPECT_EQ(edit->Value(), 70000) << "beyond what 16 bits hold";
  SetWindowTextA(edit->Handle(), "-12");
  EXPECT_EQ(edit->Value(), -12) << "0 and 0: no bounds";
  SetWindowTextA(edit->Handle(), "five");
  EXPECT_EQ(edit->Value(), 0);
  // The text is still "five" from above; only the bounds change, and the reading goes from 0 to 3.
  edit->SetMinValue(3);
  edit->SetMaxValue(40);
  EXPECT_EQ(edit->Value(), 3) << "not a number reads as the lower bound";
  SetWindowTextA(edit->Handle(), "90");
  EXPECT_EQ(edit->Value(), 40);
  edit->SetValue(12);
  EXPECT_EQ(WindowText(edit->Handle()), "12");
}

TEST_F(SpinTest, SpinValueSetBeforeTheWindowIsMadeIsItsText) {
  auto* early = New<TrmSpinEdit>(Form);
  early->SetValue(5);
  EXPECT_EQ(early->Value(), 5);
  early->SetParent(Form);
  EXPECT_EQ(WindowText(early->Handle()), "5");
  SetWindowTextA(early->Handle(), "8");
  // The same 5 as was set before: comparing it with the last value set, and not with the text,
  // would leave the "8" standing.
  early->SetValue(5);
  EXPECT_EQ(WindowText(early->Handle()), "5") << "set again after the user typed";
}

TEST_F(SpinTest, SpinArrowsStepTheValueBeyondSixteenBits) {
  TrmSpinEdit* edit = PutSpinEdit();
  ASSERT_NE(edit->UpDown(), nullptr);
  // The arrows are a sibling of the edit, tied to it only as its buddy, so destroying the edit's
  // window does not by itself destroy them.
  EXPECT_EQ(GetParent(edit->UpDown()), Form->Handle());
  EXPECT_EQ(reinterpret_cast<HWND>(SendMessageA(edit->UpDown(), UDM_GETBUDDY, 0, 0)),
            edit->Handle());
  edit->SetValue(70000);
  Key(edit->Handle(), VK_UP);
  EXPECT_EQ(edit->Value(), 70001);
  Key(edit->Handle(), VK_UP);
  Key(edit->Handle(), VK_UP);
  EXPECT_EQ(edit->Value(), 70003);
  EXPECT_EQ(SendMessageA(edit->UpDown(), UDM_GETPOS32, 0, 0), 0)
      << "the arrows' own position stays put, clear of its ends";
  // Four steps down from 70003 give 69999.
  for (int i = 0; i < 4; ++i) Key(edit->Handle(), VK_DOWN);
  EXPECT_EQ(edit->Value(), 69999);
  edit->SetValue(0);
  Key(edit->Handle(), VK_DOWN);
  EXPECT_EQ(edit->Value(), -1);
}

TEST_F(SpinTest, SpinArrowsGoWithTheEditWhenItLeavesTheForm) {
  TrmSpinEdit* edit = PutSpinEdit();
  const HWND arrows = edit->UpDown();
  edit->SetParent(nullptr);
  EXPECT_FALSE(edit->HandleAllocated());
  EXPECT_FALSE(IsWindow(arrows));
}

TEST_F(SpinTest, SpinArrowsKeepWithinBounds) {
  TrmSpinEdit* edit = PutSpinEdit();
  edit->SetMinValue(1);
  edit->SetMaxValue(3);
  edit->SetValue(3);
  Key(edit->Handle(), VK_UP);
  EXPECT_EQ(edit->Value(), 3);
}

}  // namespace
