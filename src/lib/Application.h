// The application object: its title and hidden window, the main form and the
// main thread's message loop, the report of exceptions that leave event
// handlers.
#pragma once

#include "Classes.h"
#include "WindowBinding.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The class of the application's hidden window; a second instance finds the
// running one by this class and the application title.
constexpr const char* ApplicationWindowClass = "THushvaleApplication";

class TApplication : public TObject, public TWindowTarget {
public:
  using TReporter = std::function<void(const std::string& Text, const std::string& Caption)>;

  TApplication();

  // Initializes the common controls the program uses and makes the
  // application's window; calling it again changes nothing.
  void Initialize();

  // The hidden top-level window of the application, captioned with the title;
  // nullptr before Initialize.
  HWND Handle() const { return FHandle.get(); }

  const std::string& Title() const { return FTitle; }
  void SetTitle(const std::string& Value);

  // The full path of the program file.
  std::string ExeName() const;

  // Whether Run shows the main window; the tray icon clears it to start hidden.
  bool ShowMainForm() const { return FShowMainForm; }
  void SetShowMainForm(bool Value) { FShowMainForm = Value; }

  HWND MainWindow() const { return FMainWindow; }
  void SetMainWindow(HWND Value) { FMainWindow = Value; }

  // Makes a form: Reference is set before anything of the form is made, and
  // cleared again when making it fails. The first form made becomes the main
  // form, which the application owns until DestroyMainForm.
  template <class TFormClass>
  void CreateForm(TFormClass*& Reference) {
    auto* form = new TFormClass(nullptr);
    Reference = form;
    try {
      form->AfterConstruction();
    } catch (...) {
      delete form;
      Reference = nullptr;
      throw;
    }
    if (!FMainForm) {
      FMainForm.reset(form);
      SetMainWindow(form->Handle());
    }
  }
  // Frees the main form (its destroy handler runs while its components still
  // exist) at the program's end.
  void DestroyMainForm();

  // Shows the main window unless the show-main-form flag is cleared, then
  // dispatches messages until Terminate; returns at once when Terminate came
  // first.
  void Run();

  // Minimizes the main window, then raises OnMinimize and the handlers added
  // by components (where a tray icon may hide it).
  void Minimize();
  // Takes the main window out of the minimized state; nothing when it is not
  // minimized.
  void Restore();
  // Restores, shows and brings forward the main window: the tray icon's
  // restore and a second instance's call both come here.
  void RestoreMainWindow();

  const TNotifyEvent& OnMinimize() const { return FOnMinimize; }
  void SetOnMinimize(TNotifyEvent Value) { FOnMinimize = std::move(Value); }

  // Components that follow the minimize add a handler of their own and remove
  // it when they go, leaving OnMinimize and every other handler alone.
  void AddMinimizeHandler(const TObject* Listener, TNotifyEvent Handler);
  void RemoveMinimizeHandler(const TObject* Listener);

  // Reports the exception being handled: call it inside a catch block only.
  // Never throws, not even when the reporter does.
  void HandleException();
  // Replaces the message box of exception reports (tests); empty restores it.
  void SetReporter(TReporter Reporter);

  // Dispatches every message waiting in the calling thread's queue.
  void ProcessMessages();

  // Asks the message loop to end and returns at once; called before Run, it
  // keeps Run from starting. No quit message is left waiting once Run returns.
  void Terminate();
  bool Terminated() const { return FTerminated; }

  void WndProc(TMessage& Message) override;

private:
  struct TFreeDeleter {
    void operator()(TObject* Obj) const { Free(Obj); }
  };

  void DispatchOne(MSG& Message);

  std::string FTitle;
  bool FShowMainForm = true;
  bool FTerminated = false;
  bool FRunning = false;
  HWND FMainWindow = nullptr;
  std::unique_ptr<TObject, TFreeDeleter> FMainForm;
  TWindowHandle FHandle;
  TReporter FReporter;
  TNotifyEvent FOnMinimize;
  std::vector<std::pair<const TObject*, TNotifyEvent>> FMinimizeHandlers;
};

extern TApplication* const Application;
