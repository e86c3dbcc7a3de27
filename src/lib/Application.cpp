#include "Application.h"

#include "SysUtils.h"

#include <exception>

namespace {
TApplication TheApplication;

void ShowErrorBox(const std::string& Text, const std::string& Caption) {
  MessageBoxA(GetActiveWindow(), Text.c_str(), Caption.c_str(), MB_OK | MB_ICONERROR);
}
}  // namespace

TApplication* const Application = &TheApplication;

TApplication::TApplication() : FReporter(ShowErrorBox) {}

void TApplication::Minimize() {
  ShowWindow(FMainWindow, SW_MINIMIZE);
  Raise(FOnMinimize, this);
}

void TApplication::Restore() {
  if (IsIconic(FMainWindow)) ShowWindow(FMainWindow, SW_RESTORE);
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
  PostQuitMessage(0);
}
