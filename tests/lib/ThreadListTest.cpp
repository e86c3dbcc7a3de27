/*
 * Checks a list of objects that is reached under a lock: what adding and removing do to the items,
 * and that the lock is given back. Items are touched either inside a TLocked scope or between
 * LockList and UnlockList.
 */
#include "lib/Handles.h"
#include "lib/ThreadList.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// Reports its own destruction through the flag, which must outlive the item.
struct TItem : TObject {
  explicit TItem(bool* Destroyed = nullptr) : FDestroyed(Destroyed) {}
  ~TItem() override {
    if (FDestroyed) *FDestroyed = true;
  }
  bool* FDestroyed;
};

TEST(ThreadListTest, AddKeepsEachObjectOnceAndSkipsNull) {
  TacThreadList<TItem> list;
  TItem a, b;
  {
    TacThreadList<TItem>::TLocked locked(list);
    locked.Items().Add(&a);
    locked.Items().Add(&b);
    locked.Items().Add(&a);
    locked.Items().Add(nullptr);
  }
  TacObjectList<TItem>& items = list.LockList();
  ASSERT_EQ(items.Count(), 2u);
  EXPECT_EQ(items[0], &a);
  EXPECT_EQ(items[1], &b);
  list.UnlockList();
  EXPECT_EQ(list.UnlockedCount(), 2u);
}

TEST(ThreadListTest, RemoveTakesOutByIdentityAndFreesOnlyWhenAsked) {
  TacThreadList<TItem> list;
  bool keptDestroyed = false;
  bool freedDestroyed = false;
  TItem kept(&keptDestroyed);
  auto* freed = new TItem(&freedDestroyed);
  TItem stranger;
  {
    TacThreadList<TItem>::TLocked locked(list);
    locked.Items().Add(&kept);
    locked.Items().Add(freed);
    // The stranger is not in the list and stands on the stack: asking to free it must do nothing.
    locked.Items().Remove(&stranger, true);
    locked.Items().Remove(&kept, false);
    locked.Items().Remove(freed, true);
    EXPECT_EQ(locked.Items().Count(), 0u);
  }
  EXPECT_FALSE(keptDestroyed);
  EXPECT_TRUE(freedDestroyed);
  EXPECT_EQ(list.UnlockedCount(), 0u);
}

using TLockProbe = std::pair<TacThreadList<TItem>*, bool*>;

// Takes the list's lock on another thread and marks that it got it.
DWORD WINAPI LockFromAnotherThread(void* Parameter) {
  auto* probe = static_cast<TLockProbe*>(Parameter);
  probe->first->LockList();
  *probe->second = true;
  probe->first->UnlockList();
  return 0;
}

TEST(ThreadListTest, LockIsReleasedWhenTheScopeEndsByAnException) {
  TacThreadList<TItem> list;
  try {
    TacThreadList<TItem>::TLocked locked(list);
    throw 1;
  } catch (int) {
  }
  bool entered = false;
  TLockProbe probe{&list, &entered};
  // Tried from another thread, since a lock that its holder may take again would let this one in
  // even if it had never been released. The time limit turns a stuck lock into a failure.
  TKernelHandle other(CreateThread(nullptr, 0, LockFromAnotherThread, &probe, 0, nullptr));
  ASSERT_EQ(WaitForSingleObject(other.get(), 5000), WAIT_OBJECT_0);
  EXPECT_TRUE(entered);
}

}  // namespace
