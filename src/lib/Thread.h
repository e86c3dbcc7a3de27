// A worker thread of the system's own, with a priority and a Terminated flag
// that its Execute polls. The thread is made suspended: the derived class
// resumes it once its own members exist, so that Execute never meets a
// half-made object.
#pragma once

#include "Handles.h"

#include <atomic>
#include <cstddef>
#include <exception>

enum class TThreadPriority {
  tpIdle,
  tpLowest,
  tpLower,
  tpNormal,
  tpHigher,
  tpHighest,
  tpTimeCritical
};

class TThread {
public:
  // StackSize is the stack the thread reserves; 0 takes the program's default.
  explicit TThread(std::size_t StackSize = 0);
  TThread(const TThread&) = delete;
  TThread& operator=(const TThread&) = delete;
  // A class whose Execute may still run must Terminate and WaitFor in its own
  // destructor; this one only ends a thread that never started.
  virtual ~TThread();

  void Resume();
  // Only sets the Terminated flag.
  void Terminate() { FTerminated.store(true); }
  bool Terminated() const { return FTerminated.load(); }
  // Returns when Execute has returned.
  void WaitFor();

  void SetPriority(TThreadPriority Value);
  // The system's priority value of the thread (THREAD_PRIORITY_*).
  int SystemPriority() const;

  // An exception that left Execute, kept and never shown.
  std::exception_ptr FatalException() const { return FFatalException; }

protected:
  virtual void Execute() = 0;

private:
  static DWORD WINAPI ThreadProc(void* Parameter);

  TKernelHandle FHandle;
  std::atomic<bool> FTerminated{false};
  bool FSuspended = true;
  std::exception_ptr FFatalException;
};
