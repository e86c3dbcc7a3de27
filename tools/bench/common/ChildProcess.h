// A program started by a benchmark runner: its process and main thread, what
// can be read of it from outside, and an orderly end that leaves nothing behind.
#pragma once

#include "lib/Handles.h"

#include <windows.h>

#include <string>

class TChildProcess {
public:
  // Starts ExePath in its own folder. CloseClass names the window class whose
  // windows of this process are sent WM_CLOSE when it is asked to end.
  TChildProcess(const std::string& ExePath, const std::string& CloseClass);
  ~TChildProcess();
  TChildProcess(const TChildProcess&) = delete;
  TChildProcess& operator=(const TChildProcess&) = delete;

  // Waits until the process first waits for input in its message loop.
  bool WaitUntilIdle(DWORD TimeoutMs) const;
  bool Running() const;
  DWORD ProcessId() const { return FProcessId; }

  // User plus kernel time of the whole process so far, in milliseconds, as
  // GetProcessTimes tells it. Wine's answer for another process hardly moves.
  double CpuMilliseconds() const;
  // The same from the system's list of processes (NtQuerySystemInformation),
  // which Wine fills from the host's counters of the process.
  double ListedCpuMilliseconds() const;
  // Memory committed to this process alone, as the system counts it
  // (PrivateUsage); Wine leaves it at zero.
  SIZE_T PrivateUsage() const;
  // The same summed over the process's address space: its committed regions
  // that are neither an image nor a mapped file.
  SIZE_T CommittedPrivateBytes() const;

  // Ends the process as gently as it lets itself be ended: WM_CLOSE to its
  // windows of the close class, then WM_QUIT to its main thread, and
  // TerminateProcess only when both went unanswered. Returns the way that
  // worked; "already ended" when it had ended before.
  std::string End();

private:
  bool PostCloseToWindows() const;
  bool WaitForExit(DWORD TimeoutMs) const;

  std::string FCloseClass;
  TKernelHandle FProcess;
  TKernelHandle FThread;
  DWORD FProcessId = 0;
  DWORD FThreadId = 0;
};

// How many processes run from a file with this base name (e.g. "hushvale.exe").
int CountProcessesNamed(const std::string& ExeName);

// The part of a path after its last slash or backslash.
std::string BaseName(const std::string& Path);
