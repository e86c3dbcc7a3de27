/*
 * Checks how TApplication makes and destroys the main form, runs its message loop, answers
 * messages sent to its own window and raises its minimize handlers. The form tests compare a log
 * shared by the test forms, whose hooks append to it, so the order of entries matters. The loop
 * tests post messages first and then call Run on the same thread; where the loop has to be ended
 * from inside, a closure run by a probe window calls Terminate. The remaining tests call the
 * application or send to its window directly, with no loop running.
 */
#include "lib/Application.h"
#include "lib/SysUtils.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// What the test forms saw, in the order they saw it.
std::vector<std::string>& Log() {
  // The log outlives a single test, so a fixture that compares it has to clear it first.
  static std::vector<std::string> log;
  return log;
}

// Stands in for a form: a component with a window, made in two phases.
class TTestForm : public TComponent {
public:
  explicit TTestForm(TComponent* AOwner)
      : TComponent(AOwner),
        FWindow(CreateWindowExA(0, "STATIC", "test form", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100,
                                nullptr, nullptr, GetModuleHandleA(nullptr), nullptr)) {}
  ~TTestForm() override { Log().push_back("destroyed"); }

  void AfterConstruction() override;
  void BeforeDestruction() override { Log().push_back("before destruction"); }

  HWND Handle() { return FWindow.get(); }

private:
  TWindowHandle FWindow;
};

// CreateForm receives these pointers by reference and fills them in. They are globals so that a
// form's own hook can look at them while CreateForm is still running.
TTestForm* TestForm = nullptr;
TTestForm* OtherForm = nullptr;

void TTestForm::AfterConstruction() {
  // Compares with TestForm alone, so a form made through OtherForm logs "made, reference not set"
  // even when its own reference was set in time.
  Log().push_back(TestForm == this ? "made, reference set" : "made, reference not set");
}

// Fails after its constructor has finished, so the object is complete and its destructor runs when
// it is freed.
class TFailingForm : public TTestForm {
public:
  using TTestForm::TTestForm;
  void AfterConstruction() override { throw Exception("form failed"); }
};

TFailingForm* FailingForm = nullptr;

class ApplicationFormTest : public ::testing::Test {
protected:
  void SetUp() override {
    Log().clear();
    // The fixture and its App are new for each test but the globals are not, so pointers to forms
    // of an earlier test are dropped here.
    TestForm = OtherForm = nullptr;
  }
  TApplication App;
};

TEST_F(ApplicationFormTest, FirstFormIsMadeWithItsReferenceSetAndBecomesTheMainForm) {
  App.CreateForm(TestForm);
  ASSERT_NE(TestForm, nullptr);
  // The single entry shows that the reference was already set when AfterConstruction ran, not
  // merely once CreateForm had returned.
  EXPECT_EQ(Log(), std::vector<std::string>{"made, reference set"});
  EXPECT_EQ(App.MainWindow(), TestForm->Handle());

  App.CreateForm(OtherForm);
  ASSERT_NE(OtherForm, nullptr);
  EXPECT_EQ(App.MainWindow(), TestForm->Handle());
  delete OtherForm;
}

TEST_F(ApplicationFormTest, DestroyingTheMainFormRunsItsBeforeDestructionFirst) {
  App.CreateForm(TestForm);
  // Drops the entry from the form's creation, so that the comparison below covers the destruction
  // alone.
  Log().clear();
  App.DestroyMainForm();
  EXPECT_EQ(Log(), (std::vector<std::string>{"before destruction", "destroyed"}));
  EXPECT_EQ(App.MainWindow(), nullptr);
}

TEST_F(ApplicationFormTest, FormThatFailsIsFreedAndItsReferenceCleared) {
  FailingForm = nullptr;
  EXPECT_THROW(App.CreateForm(FailingForm), Exception);
  EXPECT_EQ(FailingForm, nullptr);
  // The override throws before anything is logged as made, and "before destruction" is absent: a
  // form whose AfterConstruction failed is freed without BeforeDestruction.
  EXPECT_EQ(Log(), std::vector<std::string>{"destroyed"});
  EXPECT_EQ(App.MainWindow(), nullptr);

  // The failed form must not keep the place of the main form; the next one made takes it.
  App.CreateForm(TestForm);
  EXPECT_EQ(App.MainWindow(), TestForm->Handle());
}

// A bound window that does what a test asks when a message reaches it.
class TMessageProbe : public TWindowTarget {
public:
  // Messages from WM_APP up are free for a program's own use. The tests also post Act + 100, which
  // the probe passes to its default handling.
  static constexpr UINT Act = WM_APP + 11;
  static constexpr UINT Fail = WM_APP + 12;

  TMessageProbe() {
    RegisterBoundClass("HushvaleTestProbe");
    TWindowSpec spec{"HushvaleTestProbe"};
    spec.Style = WS_POPUP;
    FWindow = CreateBoundWindow(*this, spec);
  }
  HWND Handle() const { return FWindow.get(); }

  // While this is empty, Act goes to the default handling like other messages.
  std::function<void()> OnAct;

  void WndProc(TMessage& Message) override {
    if (Message.Msg == Act && OnAct)
      OnAct();
    else
      DefaultHandler(Message);
  }

private:
  TWindowHandle FWindow;
};

// A quit message belongs to the thread, not to a window, so one left by an earlier test would end
// the next Run before it dispatched what the test had posted.
void DropQuitMessages() {
  MSG message;
  while (PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
  }
}

class ApplicationRunTest : public ::testing::Test {
protected:
  void SetUp() override {
    DropQuitMessages();
    // Made without WS_VISIBLE, so a visible window later means that Run has shown it.
    MainWindow = CreateWindowExA(0, "STATIC", "main", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
    App.SetMainWindow(MainWindow);
  }
  void TearDown() override {
    DestroyWindow(MainWindow);
    DropQuitMessages();
  }

  TApplication App;
  TMessageProbe Probe;
  HWND MainWindow = nullptr;
};

TEST_F(ApplicationRunTest, ShowsTheMainWindowAndDispatchesUntilTerminated) {
  // Holds one entry for each Act dispatched, so comparing it with a single value checks both the
  // visibility and that the message arrived exactly once.
  std::vector<bool> shownWhenRunning;
  Probe.OnAct = [&] {
    shownWhenRunning.push_back(IsWindowVisible(MainWindow) != FALSE);
    App.Terminate();
    // Posted after Terminate, this message has to stay in the queue: the loop stops after the
    // current dispatch instead of emptying the queue first.
    PostMessageA(Probe.Handle(), TMessageProbe::Act + 100, 0, 0);
  };
  PostMessageA(Probe.Handle(), TMessageProbe::Act, 0, 0);
  App.Run();
  EXPECT_EQ(shownWhenRunning, std::vector<bool>{true});
  EXPECT_TRUE(App.Terminated());
  MSG left;
  EXPECT_TRUE(PeekMessageA(&left, Probe.Handle(), TMessageProbe::Act + 100,
                           TMessageProbe::Act + 100, PM_REMOVE));
}

TEST_F(ApplicationRunTest, ClearedShowMainFormFlagKeepsTheWindowHidden) {
  App.SetShowMainForm(false);
  std::vector<bool> shownWhenRunning;
  Probe.OnAct = [&] {
    shownWhenRunning.push_back(IsWindowVisible(MainWindow) != FALSE);
    App.Terminate();
  };
  PostMessageA(Probe.Handle(), TMessageProbe::Act, 0, 0);
  App.Run();
  EXPECT_EQ(shownWhenRunning, std::vector<bool>{false});
}

TEST_F(ApplicationRunTest, TerminatedBeforeRunReturnsAtOnceWithoutShowingTheWindow) {
  App.Terminate();
  // With any quit message taken out of the queue, Run can learn of the earlier Terminate only from
  // the application's own state.
  DropQuitMessages();
  int dispatched = 0;
  Probe.OnAct = [&] { ++dispatched; };
  PostMessageA(Probe.Handle(), TMessageProbe::Act, 0, 0);
  App.Run();
  EXPECT_FALSE(IsWindowVisible(MainWindow));
  EXPECT_EQ(dispatched, 0);
  MSG waiting;
  // The message posted before Run is still waiting, so Run took nothing from the queue for the
  // probe.
  EXPECT_TRUE(
      PeekMessageA(&waiting, Probe.Handle(), TMessageProbe::Act, TMessageProbe::Act, PM_REMOVE));
}

TEST_F(ApplicationRunTest, QuitMessageFromElsewhereEndsTheLoop) {
  // The quit message does not come from Terminate, yet Run has to leave the application marked as
  // terminated.
  PostQuitMessage(0);
  App.Run();
  EXPECT_TRUE(App.Terminated());
}

// A window procedure that is not bound, so that its exception leaves the
// dispatch and reaches the message loop.
LRESULT CALLBACK ThrowingProc(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam) {
  // Other messages get the default handling, so the window can be created and destroyed as usual.
  if (Msg == TMessageProbe::Fail) throw Exception("dispatch failed");
  return DefWindowProcA(Window, Msg, WParam, LParam);
}

TEST_F(ApplicationRunTest, ExceptionLeavingADispatchIsReportedAndTheLoopGoesOn) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = ThrowingProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "HushvaleTestThrowing";
  RegisterClassA(&windowClass);
  TWindowHandle throwing(CreateWindowExA(0, "HushvaleTestThrowing", "", WS_POPUP, 0, 0, 0, 0,
                                         nullptr, nullptr, GetModuleHandleA(nullptr), nullptr));
  ASSERT_NE(throwing, nullptr);
  std::vector<std::string> reports;
  App.SetTitle("Pellicot");
  // Collects the reports in place of a message box, which would hold up the test until somebody
  // closed it.
  App.SetReporter([&](const std::string& Text, const std::string& Caption) {
    reports.push_back(Caption + ": " + Text);
  });
  int acted = 0;
  Probe.OnAct = [&] {
    ++acted;
    App.Terminate();
  };
  // Posted messages are taken in the order they were posted, so the probe gets its message only if
  // the loop outlived the exception before it.
  PostMessageA(throwing.get(), TMessageProbe::Fail, 0, 0);
  PostMessageA(Probe.Handle(), TMessageProbe::Act, 0, 0);
  App.Run();
  // The report is the exception's message with a full stop added: "dispatch failed" becomes
  // "dispatch failed.".
  EXPECT_EQ(reports, std::vector<std::string>{"Pellicot: dispatch failed."});
  EXPECT_EQ(acted, 1);
}

TEST(ApplicationWindowTest, IsHiddenTopLevelOfItsOwnClassCaptionedWithTheTitle) {
  TApplication app;
  app.SetTitle("Pellicot");
  app.Initialize();
  HWND window = app.Handle();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(IsWindowVisible(window));
  // For a top-level window GA_PARENT gives the desktop window; a child window would give its
  // parent here.
  EXPECT_EQ(GetAncestor(window, GA_PARENT), GetDesktopWindow());
  char className[64] = {};
  GetClassNameA(window, className, sizeof className);
  EXPECT_STREQ(className, ApplicationWindowClass);
  char caption[64] = {};
  GetWindowTextA(window, caption, sizeof caption);
  EXPECT_STREQ(caption, "Pellicot");

  // A title set after the window exists has to reach its caption too.
  app.SetTitle("Ravelin");
  GetWindowTextA(window, caption, sizeof caption);
  EXPECT_STREQ(caption, "Ravelin");

  // A second Initialize keeps the existing window, so handles taken earlier stay valid.
  app.Initialize();
  EXPECT_EQ(app.Handle(), window);
}

struct SysCommandCase {
  WPARAM Command;
  bool ShowsMainWindow;
  const char* Name;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of its raw bytes.
void PrintTo(const SysCommandCase& Case, std::ostream* Out) { *Out << Case.Name; }

class ApplicationSysCommandTest : public ::testing::TestWithParam<SysCommandCase> {};

TEST_P(ApplicationSysCommandTest, OnlyARestoreBringsTheHiddenMainWindowBack) {
  TApplication app;
  app.Initialize();
  HWND mainWindow = CreateWindowExA(0, "STATIC", "main", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100,
                                    nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  // Minimizing leaves a window visible in the sense of IsWindowVisible, so it is hidden as well. A
  // restore therefore has two things to undo.
  ShowWindow(mainWindow, SW_MINIMIZE);
  ShowWindow(mainWindow, SW_HIDE);
  app.SetMainWindow(mainWindow);

  // SC_MONITORPOWER reads the power state from its last parameter, where -1 means that the display
  // is powering on, so this case does not blank the screen.
  SendMessageA(app.Handle(), WM_SYSCOMMAND, GetParam().Command,
               GetParam().Command == SC_MONITORPOWER ? -1 : 0);

  EXPECT_EQ(IsWindowVisible(mainWindow) != FALSE, GetParam().ShowsMainWindow);
  // A minimized window can count as visible, so visibility alone would not prove the restore.
  if (GetParam().ShowsMainWindow) {
    EXPECT_FALSE(IsIconic(mainWindow));
  }
  EXPECT_FALSE(IsWindowVisible(app.Handle()));
  DestroyWindow(mainWindow);
}

INSTANTIATE_TEST_SUITE_P(Commands, ApplicationSysCommandTest,
                         ::testing::Values(SysCommandCase{SC_RESTORE, true, "Restore"},
                                           SysCommandCase{SC_MONITORPOWER, false, "MonitorPower"},
                                           SysCommandCase{SC_KEYMENU, false, "KeyMenu"}),
                         [](const ::testing::TestParamInfo<SysCommandCase>& Info) {
                           // The name becomes part of the test's name, so it has to be unique
                           // among the cases and made of letters, digits or underscores.
                           return std::string(Info.param.Name);
                         });

// The default handling of WM_CLOSE destroys the window. Here the request must end the program's
// loop while the window stays alive.
TEST_F(ApplicationFormTest, CloseAskedOfTheApplicationWindowEndsTheLoopAndKeepsTheWindow) {
  App.Initialize();
  SendMessageA(App.Handle(), WM_CLOSE, 0, 0);
  EXPECT_TRUE(App.Terminated());
  EXPECT_TRUE(IsWindow(App.Handle()));
}

// Windows may end the process as soon as WM_ENDSESSION with TRUE has been handled, so the form has
// to be freed inside the handler; waiting for the loop to finish would be too late. FALSE means
// that the session goes on, and then nothing may be freed.
TEST_F(ApplicationFormTest, EndOfTheSessionFreesTheMainFormBeforeTheProcessGoes) {
  App.Initialize();
  App.CreateForm(TestForm);
  Log().clear();
  SendMessageA(App.Handle(), WM_ENDSESSION, FALSE, 0);
  EXPECT_TRUE(Log().empty()) << "a session that goes on ended the program";
  EXPECT_FALSE(App.Terminated());

  SendMessageA(App.Handle(), WM_ENDSESSION, TRUE, 0);
  EXPECT_EQ(Log(), (std::vector<std::string>{"before destruction", "destroyed"}));
  EXPECT_TRUE(App.Terminated());
}

TEST(ApplicationTest, ExeNameIsTheFullPathOfThisProgram) {
  const std::string name = Application->ExeName();
  // The length checks guard the index and the subtraction below; a name shorter than the tail
  // would make the unsigned difference wrap around.
  ASSERT_GT(name.size(), 3u);
  EXPECT_EQ(name[1], ':');
  const std::string tail = "lib_tests.exe";
  ASSERT_GE(name.size(), tail.size());
  EXPECT_EQ(name.substr(name.size() - tail.size()), tail);
  EXPECT_NE(GetFileAttributesA(name.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(ApplicationTest, MinimizeRaisesOnMinimizeAndEveryAddedHandlerUntilRemoved) {
  TApplication app;
  std::vector<std::string> raised;
  // These objects serve as keys: a handler is added under an object's address and removed by the
  // same address.
  TObject first;
  TObject second;
  app.SetOnMinimize(
      [&](TObject* Sender) { raised.push_back(Sender == &app ? "event" : "event, wrong sender"); });
  app.AddMinimizeHandler(&first, [&](TObject*) { raised.push_back("first"); });
  app.AddMinimizeHandler(&second, [&](TObject*) { raised.push_back("second"); });
  app.Minimize();
  // The event comes first, then the added handlers in the order they were added; removing the
  // first leaves the order of the rest alone.
  EXPECT_EQ(raised, (std::vector<std::string>{"event", "first", "second"}));

  raised.clear();
  app.RemoveMinimizeHandler(&first);
  app.Minimize();
  EXPECT_EQ(raised, (std::vector<std::string>{"event", "second"}));
}

}  // namespace
