#include "lib/Forms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FormTesting.h"
#include "lib/ShellNotify.h"
#include "lib/StdCtrls.h"
#include "lib/SysUtils.h"
#include "lib/TrayIcon.h"

namespace {

// The static is built on first use and lives until the program ends, so entries carry over from
// test to test unless SetUp clears them.
std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

class TProbeComponent : public TComponent {
public:
  // Destroyed may be null, and then the component's end goes unrecorded. Otherwise the flag must
  // outlive the component, because the destructor writes through it.
  TProbeComponent(TComponent* AOwner, std::string Name, bool* Destroyed)
      : TComponent(AOwner), FName(std::move(Name)), FDestroyed(Destroyed) {}
  ~TProbeComponent() override {
    if (FDestroyed) *FDestroyed = true;
  }
  // The count tells whether the siblings exist yet: "Loaded first of 2" can be logged only if the
  // second component was made before the first one was loaded.
  void Loaded() override {
    // Loading comes once the whole layout exists.
    Log().push_back("Loaded " + FName + " of " + std::to_string(Owner()->Components().size()));
  }

private:
  std::string FName;
  bool* FDestroyed;
};

// A form whose layout makes two components and binds the form's events.
class TProbeForm : public TForm {
public:
  using TForm::TForm;
  // Read when the OnCreate handler runs, which is within New. Setting it on the pointer New
  // returns is too late, so a derived constructor has to set it.
  bool CreateFails = false;
  bool DestroyFails = false;
  bool SecondDestroyed = false;
  TProbeComponent* Second = nullptr;

protected:
  void CreateComponents() override {
    Log().push_back(std::string("CreateComponents, window ") +
                    (HandleAllocated() ? "made" : "none"));
    New<TProbeComponent>(this, "first", nullptr);
    Second = New<TProbeComponent>(this, "second", &SecondDestroyed);
    // Both handlers are bound during the layout, so they are in place before OnCreate is raised.
    // They capture this and read the flags when they run, not when they are bound.
    SetOnCreate([this](TObject* Sender) {
      Log().push_back(std::string("OnCreate from ") + (Sender == this ? "the form" : "elsewhere"));
      if (CreateFails) throw Exception("Creation failed");
    });
    // One entry holds three facts about the moment of OnDestroy: that it was raised, whether the
    // window still showed and whether an owned component was still there.
    SetOnDestroy([this](TObject*) {
      Log().push_back(std::string("OnDestroy, window ") +
                      (IsWindowVisible(Handle()) ? "shown" : "hidden") + ", second " +
                      (SecondDestroyed ? "gone" : "alive"));
      if (DestroyFails) throw Exception("Destruction failed");
    });
  }
};

class FormTest : public ::testing::Test {
protected:
  void SetUp() override { Log().clear(); }
  // As a member it is made before SetUp and destroyed after TearDown, so it also catches what is
  // reported while TearDown frees a form.
  TReportCatcher Catcher;
};

TEST_F(FormTest, LayoutThenLoadingInOrderThenOnCreate) {
  auto* form = New<TProbeForm>(nullptr);
  // The whole log is compared, so an extra, repeated or misplaced step fails as surely as a
  // missing one.
  EXPECT_EQ(Log(), (std::vector<std::string>{"CreateComponents, window made", "Loaded first of 2",
                                             "Loaded second of 2", "OnCreate from the form"}));
  EXPECT_TRUE(Catcher.Reports.empty());
  Free(form);
}

class TFailingCreateForm : public TProbeForm {
public:
  // The flag is set once the base constructor is done. OnCreate is raised only after the whole
  // constructor has finished, so the handler already sees true.
  explicit TFailingCreateForm(TComponent* AOwner) : TProbeForm(AOwner) { CreateFails = true; }
};

TEST_F(FormTest, FailureOfOnCreateIsReportedAndTheFormIsComplete) {
  auto* form = New<TFailingCreateForm>(nullptr);
  ASSERT_NE(form, nullptr);
  // The exception's text has no full stop and the report has one: reporting adds it.
  EXPECT_EQ(Catcher.Reports, std::vector<std::string>{"Creation failed."});
  EXPECT_EQ(form->Components().size(), 2u);
  EXPECT_TRUE(IsWindow(form->Handle()));
  Free(form);
}

TEST_F(FormTest, DestructionHidesThenRaisesOnDestroyWhileComponentsLive) {
  auto* form = New<TProbeForm>(nullptr);
  // The window is shown first so that "hidden" in the log proves something. A form never shown
  // would be hidden at OnDestroy in any case.
  ShowWindow(form->Handle(), SW_SHOWNOACTIVATE);
  // Drops the entries made by construction and loading, leaving only those of Free.
  Log().clear();
  Free(form);
  EXPECT_EQ(Log(), std::vector<std::string>{"OnDestroy, window hidden, second alive"});
}

TEST_F(FormTest, FailureOfOnDestroyIsReportedAndTheComponentsGoAllTheSame) {
  bool destroyed = false;
  auto* form = New<TProbeForm>(nullptr);
  // This flag can be set after New, since its handler runs no earlier than Free.
  form->DestroyFails = true;
  // Its flag outlives the form, so that the component's end can be seen.
  New<TProbeComponent>(form, "third", &destroyed);
  Free(form);
  EXPECT_EQ(Catcher.Reports, std::vector<std::string>{"Destruction failed."});
  EXPECT_TRUE(destroyed);
}

TEST_F(FormTest, WindowSettings) {
  auto* form = New<TProbeForm>(nullptr);
  form->SetCaption("Hushvale");
  // The arguments are left, top, width and height, so right minus left must come out as 223 and
  // bottom minus top as 488.
  form->SetBounds(30, 40, 223, 488);
  const HWND window = form->Handle();
  EXPECT_EQ(WindowText(window), "Hushvale");
  RECT bounds{};
  GetWindowRect(window, &bounds);
  EXPECT_EQ(bounds.right - bounds.left, 223) << "the size is the outer size";
  EXPECT_EQ(bounds.bottom - bounds.top, 488);
  const LONG style = GetWindowLongA(window, GWL_STYLE);
  // The bits are tested one at a time so that a failure prints the missing one in hexadecimal.
  for (LONG bit : {WS_CAPTION, WS_SYSMENU, WS_THICKFRAME, WS_MINIMIZEBOX, WS_MAXIMIZEBOX})
    EXPECT_TRUE(style & bit) << std::hex << bit;
  EXPECT_FALSE(style & WS_CHILD);
  // An icon loaded from the system with a null instance is shared and must not be destroyed, so
  // the test doesn't release it.
  const HICON icon = LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_QUESTION));
  form->SetIcon(icon);
  // One SetIcon call has to serve both sizes, the large icon and the small one of the caption.
  EXPECT_EQ(reinterpret_cast<HICON>(SendMessageA(window, WM_GETICON, ICON_BIG, 0)), icon);
  EXPECT_EQ(reinterpret_cast<HICON>(SendMessageA(window, WM_GETICON, ICON_SMALL, 0)), icon);
  Free(form);
}

TEST_F(FormTest, ColourPaintsTheBackgroundAndLabelsStandOnIt) {
  // The low byte is red, so 0x2288CC has red CC, green 88 and blue 22.
  const TColor ochre = 0x2288CC;
  auto* form = New<TProbeForm>(nullptr);
  form->SetColor(ochre);
  auto* label = New<TLabel>(form);
  label->SetBounds(10, 10, 120, 20);
  label->SetCaption("i");
  label->SetParent(form);
  form->SetBounds(50, 50, 200, 150);
  ShowWindow(form->Handle(), SW_SHOWNOACTIVATE);
  // UpdateWindow has the pending paint done at once, without a message loop. The label has a
  // window of its own and so needs its own call; without these the pixels could be read before
  // anything is drawn.
  UpdateWindow(form->Handle());
  UpdateWindow(label->Handle());
  HDC dc = GetDC(form->Handle());
  // The label covers columns 10 to 129 and rows 10 to 29. The point 150, 100 lies outside it,
  // while 100, 20 lies inside but well to the right of its single narrow letter.
  EXPECT_EQ(GetPixel(dc, 150, 100), ColorToRGB(ochre)) << "the form's own area";
  EXPECT_EQ(GetPixel(dc, 100, 20), ColorToRGB(ochre)) << "inside the label, beside its text";
  ReleaseDC(form->Handle(), dc);
  Free(form);
}

TEST_F(FormTest, FontReachesTheControlsAndFollowsChanges) {
  auto* form = New<TProbeForm>(nullptr);
  auto* label = New<TLabel>(form);
  label->SetParent(form);
  TFont font;
  font.SetName("Tahoma");
  font.SetHeight(13);
  form->SetFont(font);
  // Asks the label's window for its font anew on each call, because a change of font may bring
  // another handle.
  const auto labelFont = [&] {
    LOGFONTA description{};
    const auto handle = reinterpret_cast<HGDIOBJ>(SendMessageA(label->Handle(), WM_GETFONT, 0, 0));
    EXPECT_TRUE(GetObjectA(handle, sizeof description, &description));
    return description;
  };
  // A height of 13 arrives as -13. GDI takes a negative height as that of the characters and a
  // positive one as that of the whole cell.
  EXPECT_EQ(labelFont().lfHeight, -13);
  EXPECT_STREQ(labelFont().lfFaceName, "Tahoma");
  EXPECT_EQ(labelFont().lfWeight, FW_NORMAL);

  TFont bold = form->Font();
  bold.SetStyle(TFontStyle::fsBold);
  // From here the label has a font of its own and stops following the form: the form's later
  // change to 11 leaves it at 13.
  label->SetFont(bold);
  EXPECT_EQ(labelFont().lfWeight, FW_BOLD);
  font.SetHeight(11);
  form->SetFont(font);
  EXPECT_EQ(labelFont().lfHeight, -13) << "a control with its own font keeps it";
  Free(form);
}

TEST_F(FormTest, CentredOnTheWorkAreaWhenFirstShownOnly) {
  auto* form = New<TProbeForm>(nullptr);
  form->SetPosition(TPosition::poScreenCenter);
  form->SetBounds(0, 0, 223, 488);
  ShowWindow(form->Handle(), SW_SHOW);
  RECT work{};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  RECT bounds{};
  GetWindowRect(form->Handle(), &bounds);
  // The gaps may differ by one, since an odd remainder can't be halved: in a work area 1920 wide,
  // 1920 - 223 = 1697 leaves 848 on one side and 849 on the other.
  EXPECT_NEAR(bounds.left - work.left, work.right - bounds.right, 1);
  EXPECT_NEAR(bounds.top - work.top, work.bottom - bounds.bottom, 1);
  EXPECT_EQ(bounds.right - bounds.left, 223);

  // Centring is spent on the first showing. Moving, hiding and showing the form again must leave
  // it at 5, 6.
  form->SetBounds(5, 6, 223, 488);
  ShowWindow(form->Handle(), SW_HIDE);
  ShowWindow(form->Handle(), SW_SHOW);
  GetWindowRect(form->Handle(), &bounds);
  EXPECT_EQ(bounds.left, 5) << "shown again where it was put";
  EXPECT_EQ(bounds.top, 6);
  Free(form);
}

TEST_F(FormTest, DesignedPositionStaysWhereItWasPut) {
  auto* form = New<TProbeForm>(nullptr);
  // No position mode is set, so the default applies, and it keeps the place given here.
  form->SetBounds(7, 9, 223, 488);
  ShowWindow(form->Handle(), SW_SHOWNOACTIVATE);
  RECT bounds{};
  GetWindowRect(form->Handle(), &bounds);
  EXPECT_EQ(bounds.left, 7);
  EXPECT_EQ(bounds.top, 9);
  Free(form);
}

// The main window with a tray icon that hides it when minimized; the
// notification area is left out.
class MainFormTest : public FormTest {
protected:
  void SetUp() override {
    FormTest::SetUp();
    // The function is kept for TearDown and replaced before any tray icon is made. The replacement
    // answers TRUE, so each call looks successful.
    FSavedNotify = ShellNotifyIcon();
    ShellNotifyIcon() = [](DWORD, PNOTIFYICONDATAA) { return TRUE; };
    Form = New<TProbeForm>(nullptr);
    // This call alone makes Form the main window. The other forms in these tests are of the same
    // class and differ only in not being named here.
    Application->SetMainWindow(Form->Handle());
  }
  void TearDown() override {
    // The form goes first, while the replacement is still in place, because a tray icon it owns is
    // destroyed with it.
    Free(Form);
    Application->SetMainWindow(nullptr);
    ShellNotifyIcon() = FSavedNotify;
    MSG quit;
    // A quit message left in the thread's queue would end the message loop of a later test.
    while (PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
  }

  // Looks without removing, so it can be asked repeatedly; TearDown takes the message out.
  static bool QuitPosted() {
    MSG quit;
    return PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE) != FALSE;
  }

  TProbeForm* Form = nullptr;

private:
  TShellNotifyIcon FSavedNotify;
};

TEST_F(MainFormTest, MinimizingTheMainWindowHidesItInTheTray) {
  auto* icon = New<TacTrayIcon>(Form);
  icon->SetOptions(oMinimizeToTray);
  ShowWindow(Form->Handle(), SW_SHOWNOACTIVATE);
  // This is the command the minimize button gives. Being sent and not posted, it is fully handled
  // before the next line looks at the window.
  SendMessageA(Form->Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
  EXPECT_FALSE(IsWindowVisible(Form->Handle()));
}

TEST_F(MainFormTest, AnotherFormMinimizesAsUsual) {
  auto* icon = New<TacTrayIcon>(Form);
  icon->SetOptions(oMinimizeToTray);
  auto* other = New<TProbeForm>(nullptr);
  ShowWindow(other->Handle(), SW_SHOWNOACTIVATE);
  SendMessageA(other->Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
  // Windows counts a minimized window as visible, so visible and iconic together mean ordinary
  // minimizing, whereas the tray case above ends with the window not visible.
  EXPECT_TRUE(IsWindowVisible(other->Handle()));
  EXPECT_TRUE(IsIconic(other->Handle()));
  Free(other);
}

TEST_F(MainFormTest, ClosingTheMainWindowEndsTheApplication) {
  ShowWindow(Form->Handle(), SW_SHOWNOACTIVATE);
  SendMessageA(Form->Handle(), WM_CLOSE, 0, 0);
  EXPECT_TRUE(Application->Terminated());
  EXPECT_TRUE(IsWindow(Form->Handle())) << "the program frees the form after its loop";
  // Outside the loop the flag alone ends the program; a quit posted now would
  // close the next message box instead.
  EXPECT_FALSE(QuitPosted());

  const UINT marker = WM_APP + 21;
  PostMessageA(Form->Handle(), marker, 0, 0);
  Application->Run();
  MSG waiting;
  EXPECT_TRUE(PeekMessageA(&waiting, Form->Handle(), marker, marker, PM_REMOVE))
      << "the loop ran after the window was closed";
  EXPECT_FALSE(QuitPosted());
}

TEST_F(MainFormTest, ClosingAnotherFormHidesIt) {
  auto* other = New<TProbeForm>(nullptr);
  ShowWindow(other->Handle(), SW_SHOWNOACTIVATE);
  SendMessageA(other->Handle(), WM_CLOSE, 0, 0);
  EXPECT_FALSE(QuitPosted());
  EXPECT_TRUE(IsWindow(other->Handle()));
  EXPECT_FALSE(IsWindowVisible(other->Handle()));
  Free(other);
}

}  // namespace
