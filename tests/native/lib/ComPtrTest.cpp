/*
 * Checks that a pointer which owns a reference gives it back once, on destruction, on Reset, or
 * when Put opens its slot for a new one.
 */
#include "lib/ComPtr.h"

#include <gtest/gtest.h>

namespace {

// Counts the references that the pointer gives back.
struct TCounted {
  int Released = 0;
  // Only counts; the objects live on the stack and must not be deleted.
  unsigned long Release() { return static_cast<unsigned long>(++Released); }
};

TEST(ComPtrTest, ReleasesItsReferenceOnceWhenDestroyed) {
  TCounted object;
  {
    TComPtr<TCounted> pointer;
    *pointer.Put() = &object;
    EXPECT_EQ(pointer.Get(), &object);
    EXPECT_EQ(object.Released, 0);
  }
  EXPECT_EQ(object.Released, 1);
}

TEST(ComPtrTest, PutReleasesWhatWasHeldBeforeTheNewReferenceArrives) {
  TCounted first;
  TCounted second;
  // Declared last so that it is destroyed first, while both counters still exist.
  TComPtr<TCounted> pointer;
  *pointer.Put() = &first;  // an empty pointer has nothing to release
  TCounted** slot = pointer.Put();
  EXPECT_EQ(first.Released, 1);
  EXPECT_EQ(*slot, nullptr);
  *slot = &second;
  pointer.Reset();
  EXPECT_EQ(first.Released, 1);
  EXPECT_EQ(second.Released, 1);
  EXPECT_FALSE(pointer);
}

TEST(ComPtrTest, VoidSlotIsTheSameSlot) {
  TCounted object;
  TComPtr<TCounted> pointer;
  *pointer.PutVoid() = &object;
  EXPECT_TRUE(pointer);
  EXPECT_EQ(&*pointer, &object);
}

}  // namespace
