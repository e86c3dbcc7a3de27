// Owners of kernel handles and critical sections.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

struct TKernelHandleDeleter {
  // Only null counts as no handle: INVALID_HANDLE_VALUE would be passed to CloseHandle.
  void operator()(HANDLE Handle) const {
    if (Handle) CloseHandle(Handle);
  }
};
using TKernelHandle = std::unique_ptr<std::remove_pointer_t<HANDLE>, TKernelHandleDeleter>;

// The thread inside may enter again and owes one Leave for each Enter. Copying is barred because a
// CRITICAL_SECTION must stay where it was initialized.
class TCriticalSection {
public:
  TCriticalSection() { InitializeCriticalSection(&FSection); }
  ~TCriticalSection() { DeleteCriticalSection(&FSection); }
  TCriticalSection(const TCriticalSection&) = delete;
  TCriticalSection& operator=(const TCriticalSection&) = delete;

  void Enter() { EnterCriticalSection(&FSection); }
  void Leave() { LeaveCriticalSection(&FSection); }

private:
  CRITICAL_SECTION FSection;
};
