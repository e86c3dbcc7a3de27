// A list of distinct objects guarded by a critical section of its own.
#pragma once

#include "Classes.h"
#include "Handles.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <vector>

template <class T>
class TacObjectList {
public:
  // Appends Item unless it is null or already listed.
  void Add(T* Item) {
    if (Item && std::find(FItems.begin(), FItems.end(), Item) == FItems.end())
      FItems.push_back(Item);
  }
  // Takes Item out by identity, freeing it only when asked to; an item not
  // listed is ignored.
  void Remove(T* Item, bool FreeIt) {
    auto it = std::find(FItems.begin(), FItems.end(), Item);
    if (it == FItems.end()) return;
    FItems.erase(it);
    if (FreeIt) Free(Item);
  }
  std::size_t Count() const { return FItems.size(); }
  T* operator[](std::size_t Index) const { return FItems[Index]; }

private:
  std::vector<T*> FItems;
};

template <class T>
class TacThreadList {
public:
  TacObjectList<T>& LockList() {
    FLock.Enter();
    return FList;
  }
  void UnlockList() {
    FCount.store(FList.Count(), std::memory_order_relaxed);
    FLock.Leave();
  }

  // The count as of the last unlock, for a quick look without the lock; it may
  // be stale by one change.
  std::size_t UnlockedCount() const { return FCount.load(std::memory_order_relaxed); }

  // Holds the lock for a scope, so that it is released also when the scope
  // ends by an exception.
  class TLocked {
  public:
    explicit TLocked(TacThreadList& List) : FOwner(List), FItems(List.LockList()) {}
    ~TLocked() { FOwner.UnlockList(); }
    TLocked(const TLocked&) = delete;
    TLocked& operator=(const TLocked&) = delete;
    TacObjectList<T>& Items() { return FItems; }

  private:
    TacThreadList& FOwner;
    TacObjectList<T>& FItems;
  };

private:
  TCriticalSection FLock;
  TacObjectList<T> FList;
  std::atomic<std::size_t> FCount{0};
};
