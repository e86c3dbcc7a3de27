#include "Application.h"

#include "ActiveForm.h"
#include "CommonControls.h"
#include "SysUtils.h"

#include <algorithm>
#include <exception>

namespace {
TApplication TheApplication;

void ShowErrorBox(const std::string& Text, const std::string& Caption) {
  MessageBoxA(GetActiveWindow(), Text.c_str(), Caption.c_str(), MB_OK | MB_ICONERROR);
}
}  // namespace

TApplication* const Application = &TheApplication;

TApplication::TApplication() : FReporter(ShowErrorBox) {}

void TApplication::Initialize() {
  LoadCommonControls();
  if (FHandle) return;
  RegisterBoundClass(ApplicationWindowClass);
  TWindowSpec spec{ApplicationWindowClass};
  spec.Caption = FTitle.c_str();
  spec.Style = WS_POPUP;
  FHandle = CreateBoundWindow(*this, spec);
}

void TApplication::SetTitle(const std::string& Value) {
  FTitle = Value;
  if (FHandle) SetWindowTextA(FHandle.get(), FTitle.c_str());
}

std::string TApplication::ExeName() const {
  std::string path(MAX_PATH, '\0');
  for (;;) {
    const DWORD length = GetModuleFileNameA(nullptr, &path[0], static_cast<DWORD>(path.size()));
    if (length == 0) return std::string();
    // A full buffer may hold a cut path: only a shorter result is certain.
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

void TApplication::DestroyMainForm() {
  FMainForm.reset();
  FMainWindow = nullptr;
}

void TApplication::Run() {
  if (FTerminated) return;
  if (FShowMainForm && FMainWindow) ShowWindow(FMainWindow, SW_SHOW);
  MSG message;
  FRunning = true;
  while (!FTerminated) {
    const BOOL got = GetMessageA(&message, nullptr, 0, 0);
    if (got == 0 || got == -1) break;
    try {
      DispatchOne(message);
    } catch (...) {
      HandleException();
    }
  }
  FRunning = false;
  FTerminated = true;
  // The quit that Terminate posted, or that a modal loop passed on, was meant
  // for this loop alone: left waiting, it would close the first message box
  // shown after it (a failed save at the end) before the user could read it.
  PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
}

void TApplication::DispatchOne(MSG& Message) {
  // Tab order, access keys and the default button of the active form.
  const HWND active = ActiveFormWindow();
  if (active && IsDialogMessageA(active, &Message)) return;
  TranslateMessage(&Message);
  DispatchMessageA(&Message);
}

void TApplication::Minimize() {
  ShowWindow(FMainWindow, SW_MINIMIZE);
  Raise(FOnMinimize, this);
  // A handler may remove itself or another while the minimize runs.
  const auto handlers = FMinimizeHandlers;
  for (const auto& handler : handlers) Raise(handler.second, this);
}

void TApplication::Restore() {
  if (IsIconic(FMainWindow)) ShowWindow(FMainWindow, SW_RESTORE);
}

void TApplication::RestoreMainWindow() {
  Restore();
  ShowWindow(FMainWindow, SW_SHOW);
  SetForegroundWindow(FMainWindow);
}

void TApplication::AddMinimizeHandler(const TObject* Listener, TNotifyEvent Handler) {
  FMinimizeHandlers.emplace_back(Listener, std::move(Handler));
}

void TApplication::RemoveMinimizeHandler(const TObject* Listener) {
  FMinimizeHandlers.erase(
      std::remove_if(FMinimizeHandlers.begin(), FMinimizeHandlers.end(),
                     [Listener](const auto& handler) { return handler.first == Listener; }),
      FMinimizeHandlers.end());
}

void TApplication::HandleException() {
  // Callers are system callbacks that nothing may leave: a report that fails
  // in turn is dropped.
  try {
    std::string message;
    try {
      throw;
    } catch (const Exception& e) {
      message = e.Message();
    } catch (const std::exception& e) {
      message = e.what();
    } catch (...) {
      message = "Unknown exception";
    }
    FReporter(ReportText(message), FTitle);
  } catch (...) {
  }
}

void TApplication::SetReporter(TReporter Reporter) {
  FReporter = Reporter ? std::move(Reporter) : TReporter(ShowErrorBox);
}

void TApplication::ProcessMessages() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

void TApplication::Terminate() {
  FTerminated = true;
  // The quit also ends a modal loop running inside this one. Before the loop
  // runs, the flag alone keeps it from starting: a quit posted then would end
  // the next message box instead, such as a report from the creation handler
  // of a second instance.
  if (FRunning) PostQuitMessage(0);
}

void TApplication::WndProc(TMessage& Message) {
  // The application window itself stays hidden: a restore asked of it (by a
  // second instance) is meant for the main window. Every other command, the
  // monitor's power among them, takes the default handling.
  if (Message.Msg == WM_SYSCOMMAND && (Message.WParam & 0xFFF0) == SC_RESTORE) {
    RestoreMainWindow();
    return;
  }
  switch (Message.Msg) {
    case WM_CLOSE:
      // Asked to close from outside (a task manager): the program ends as it
      // does from its Exit command, rather than losing its window.
      Terminate();
      return;
    case WM_ENDSESSION:
      // The system ends the process once this returns, so the main form goes
      // now, its destroy handler included.
      if (Message.WParam) {
        DestroyMainForm();
        Terminate();
      }
      return;
    default:
      DefaultHandler(Message);
  }
}
