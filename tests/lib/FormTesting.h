// Helpers of the form and control tests: reports caught instead of shown, the
// message pump run until something has happened, and an application's own
// message loop run over the messages posted so far.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "lib/Application.h"

class TReportCatcher {
public:
  TReportCatcher() {
    Application->SetReporter(
        [this](const std::string& Text, const std::string&) { Reports.push_back(Text); });
  }
  TReportCatcher(const TReportCatcher&) = delete;
  TReportCatcher& operator=(const TReportCatcher&) = delete;
  ~TReportCatcher() { Application->SetReporter(nullptr); }

  std::vector<std::string> Reports;
};

// Dispatches this thread's messages until Done() holds or a generous limit
// has passed; returns Done().
template <class TDone>
bool PumpUntil(TDone Done, DWORD LimitMs = 10000) {
  const DWORD start = GetTickCount();
  while (!Done() && GetTickCount() - start < LimitMs) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    Application->ProcessMessages();
  }
  return Done();
}

// Ends an application's message loop when the message Stop reaches it.
class TLoopStopper : public TWindowTarget {
public:
  static constexpr UINT Stop = WM_APP + 31;

  explicit TLoopStopper(TApplication& App) : FApp(App) {
    RegisterBoundClass("HushvaleTestLoopStopper");
    TWindowSpec spec{"HushvaleTestLoopStopper"};
    spec.Style = WS_POPUP;
    FWindow = CreateBoundWindow(*this, spec);
  }

  HWND Handle() const { return FWindow.get(); }

  void WndProc(TMessage& Message) override {
    if (Message.Msg == Stop)
      FApp.Terminate();
    else
      DefaultHandler(Message);
  }

private:
  TApplication& FApp;
  TWindowHandle FWindow;
};

// Runs App's message loop (Run) over the messages posted before the call: one
// posted behind them ends it.
inline void RunOverPostedMessages(TApplication& App) {
  TLoopStopper stopper(App);
  PostMessageA(stopper.Handle(), TLoopStopper::Stop, 0, 0);
  App.Run();
}

inline std::string WindowText(HWND Window) {
  char text[512];
  const int length = GetWindowTextA(Window, text, sizeof text);
  return std::string(text, length > 0 ? length : 0);
}
