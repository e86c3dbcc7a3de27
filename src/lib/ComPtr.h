// Owner of one reference to a COM interface.
#pragma once

template <class T>
class TComPtr {
public:
  TComPtr() = default;
  TComPtr(const TComPtr&) = delete;
  TComPtr& operator=(const TComPtr&) = delete;
  ~TComPtr() { Reset(); }

  T* Get() const { return FPointer; }
  T* operator->() const { return FPointer; }
  T& operator*() const { return *FPointer; }
  explicit operator bool() const { return FPointer != nullptr; }

  // The out-parameter of a call that hands back a new reference: whatever was
  // held before is released first, so that it cannot leak.
  T** Put() {
    Reset();
    return &FPointer;
  }
  // The same, in the form CoCreateInstance and Activate take.
  void** PutVoid() { return reinterpret_cast<void**>(Put()); }

  void Reset() {
    if (FPointer) FPointer->Release();
    FPointer = nullptr;
  }

private:
  T* FPointer = nullptr;
};
