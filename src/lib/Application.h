// The application object: its title, the report of exceptions that leave event
// handlers, and the main thread's message pump.
#pragma once

#include "Classes.h"

#include <windows.h>

#include <functional>
#include <string>

class TApplication : public TObject {
public:
  using TReporter = std::function<void(const std::string& Text, const std::string& Caption)>;

  TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  const std::string& Title() const { return FTitle; }
  void SetTitle(const std::string& Value) { FTitle = Value; }

  // Whether Run shows the main window; the tray icon clears it to start hidden.
  bool ShowMainForm() const { return FShowMainForm; }
  void SetShowMainForm(bool Value) { FShowMainForm = Value; }

  HWND MainWindow() const { return FMainWindow; }
  void SetMainWindow(HWND Value) { FMainWindow = Value; }

  // Minimizes the main window, then raises OnMinimize (where a tray icon may
  // hide it).
  void Minimize();
  // Takes the main window out of the minimized state; nothing when it is not
  // minimized.
  void Restore();

  const TNotifyEvent& OnMinimize() const { return FOnMinimize; }
  void SetOnMinimize(TNotifyEvent Value) { FOnMinimize = std::move(Value); }

  // Reports the exception being handled: call it inside a catch block only.
  // Never throws, not even when the reporter does.
  void HandleException();
  // Replaces the message box of exception reports (tests); empty restores it.
  void SetReporter(TReporter Reporter);

  // Dispatches every message waiting in the calling thread's queue.
  void ProcessMessages();

  // Asks the message loop to end and returns at once.
  void Terminate();
  bool Terminated() const { return FTerminated; }

private:
  std::string FTitle;
  bool FShowMainForm = true;
  bool FTerminated = false;
  HWND FMainWindow = nullptr;
  TReporter FReporter;
  TNotifyEvent FOnMinimize;
};

extern TApplication* const Application;
