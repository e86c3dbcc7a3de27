/*
 * Runs Execute on a system thread created suspended. Resume starts it once, ThreadProc tests the
 * Terminated flag before calling Execute, and WaitFor resumes a thread still suspended before
 * waiting for its end.
 */
#include "Thread.h"

#include "SysUtils.h"

TThread::TThread(std::size_t StackSize) {
  DWORD id = 0;
  // Without this flag, the system would take StackSize as the memory to commit at the start, not
  // to reserve.
  const DWORD flags = CREATE_SUSPENDED | (StackSize ? STACK_SIZE_PARAM_IS_A_RESERVATION : 0);
  FHandle.reset(CreateThread(nullptr, StackSize, ThreadProc, this, flags, &id));
  if (!FHandle)
    throw Exception::CreateFmt("Thread creation error: system error %lu", GetLastError());
}

TThread::~TThread() {
  // A thread that never ran sees the flag and never calls Execute.
  if (FSuspended) Terminate();
  WaitFor();
}

void TThread::Resume() {
  if (!FSuspended) return;
  FSuspended = false;
  ResumeThread(FHandle.get());
}

void TThread::WaitFor() {
  // A suspended thread could never end: let it run to its first test of the flag.
  Resume();
  WaitForSingleObject(FHandle.get(), INFINITE);
}

void TThread::SetPriority(TThreadPriority Value) {
  // Indexed by TThreadPriority, so the order must match the enum: tpLower is 2 and gives
  // THREAD_PRIORITY_BELOW_NORMAL.
  static const int priorities[] = {THREAD_PRIORITY_IDLE,         THREAD_PRIORITY_LOWEST,
                                   THREAD_PRIORITY_BELOW_NORMAL, THREAD_PRIORITY_NORMAL,
                                   THREAD_PRIORITY_ABOVE_NORMAL, THREAD_PRIORITY_HIGHEST,
                                   THREAD_PRIORITY_TIME_CRITICAL};
  SetThreadPriority(FHandle.get(), priorities[static_cast<int>(Value)]);
}

int TThread::SystemPriority() const { return GetThreadPriority(FHandle.get()); }

DWORD WINAPI TThread::ThreadProc(void* Parameter) {
  auto* thread = static_cast<TThread*>(Parameter);
  if (!thread->Terminated()) {
    try {
      thread->Execute();
    } catch (...) {
      // Kept here because an exception leaving the thread procedure would end the program.
      thread->FFatalException = std::current_exception();
    }
  }
  return 0;
}
