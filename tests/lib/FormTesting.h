// Helpers of the form and control tests: reports caught instead of shown, and
// the message pump run until something has happened.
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

inline std::string WindowText(HWND Window) {
  char text[512];
  const int length = GetWindowTextA(Window, text, sizeof text);
  return std::string(text, length > 0 ? length : 0);
}
