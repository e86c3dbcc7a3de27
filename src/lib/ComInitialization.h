// COM for the calling thread, in a single-threaded apartment, for as long as
// the object lives.
#pragma once

#include <objbase.h>

class TComInitialization {
public:
  TComInitialization() : FResult(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
  TComInitialization(const TComInitialization&) = delete;
  TComInitialization& operator=(const TComInitialization&) = delete;
  // Only a successful initialisation (S_OK or S_FALSE) is balanced: one that
  // failed, such as a thread already in another apartment, took no reference.
  ~TComInitialization() {
    if (SUCCEEDED(FResult)) CoUninitialize();
  }

private:
  HRESULT FResult;
};
