// The main window brought back from the notification area, as the icon's
// restore brings it, after the clock has ticked while it was hidden.
#include "MainWindowFixture.h"

#include "lib/Application.h"
#include "lib/TimeText.h"

#include "../clock/ClockPixels.h"
#include "../lib/FormTesting.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char* const AboutBoxClass = "HushvaleAboutBox";

class MainWindowShownTest : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    StartWith("22:00:00", "07:00:00", At(12, 0, 0));
    TickAt(At(12, 0, 1, 500));
  }
};

TEST_F(MainWindowShownTest, RestoredWindowShowsTheCurrentTimeAtOnce) {
  ASSERT_FALSE(IsWindowVisible(Form1->Handle()));
  const TTime now = EncodeTime(15, 47, 30, 250);
  Clock = At(15, 47, 30, 250);
  Application->RestoreMainWindow();
  ASSERT_TRUE(IsWindowVisible(Form1->Handle()));
  UpdateWindow(Form1->Handle());

  TrmClock& clock = *Form1->rmClock1;
  ASSERT_GT(PixelDifferences(PaintedClockPixels(clock, now),
                             PaintedClockPixels(clock, EncodeTime(12, 0, 1, 500))),
            0u);
  EXPECT_EQ(PixelDifferences(ShownClockPixels(clock), PaintedClockPixels(clock, now)), 0u)
      << "the clock shows another time";
  EXPECT_EQ(WindowText(Form1->Label1->Handle()), TimeToStr(now));
}

// Presses Esc in the about box from inside its own message loop: a timer of
// the thread fires there until the box is the active window.
void CALLBACK EscapeFromTheAboutBox(HWND, UINT, UINT_PTR Timer, DWORD) {
  char name[64] = {};
  GetClassNameA(GetActiveWindow(), name, sizeof name);
  if (std::string(name) != AboutBoxClass) return;
  KillTimer(nullptr, Timer);
  PostMessageA(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 1);
}

TEST_F(MainWindowShownTest, AfterTheAboutBoxTheWindowsKeysReachTheDialogManagerAgain) {
  Application->RestoreMainWindow();
  ASSERT_EQ(GetActiveWindow(), Form1->Handle());
  Form1->rmTimeSpinEdit1->SetFocus();
  ASSERT_NE(SetTimer(nullptr, 0, 10, EscapeFromTheAboutBox), 0u);
  Form1->HelpAboutItemClick(Form1->HelpAboutItem);
  ASSERT_EQ(GetActiveWindow(), Form1->Handle()) << "the window was not active again";
  ASSERT_TRUE(Form1->rmTimeSpinEdit1->Focused());

  PostMessageA(Form1->rmTimeSpinEdit1->Handle(), WM_KEYDOWN, VK_TAB, 1);
  PostMessageA(Form1->rmTimeSpinEdit1->Handle(), WM_KEYUP, VK_TAB, 0xC0000001);
  TApplication app;
  RunOverPostedMessages(app);

  EXPECT_TRUE(Form1->rmTimeSpinEdit2->Focused()) << "Tab did not move to the next editor";
}

}  // namespace
