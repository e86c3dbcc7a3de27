/*
 * Ties each component's place in its owner's list to its lifetime: construction inserts it,
 * destruction removes it.
 */
#include "Classes.h"

#include <algorithm>

void Free(TObject* Obj) {
  if (!Obj) return;
  // Called while the object is still whole, so overrides in derived classes run.
  Obj->BeforeDestruction();
  delete Obj;
}

TComponent::TComponent(TComponent* AOwner)
    : FOwner(AOwner), FDesigning(AOwner && AOwner->IsDesigning()) {
  if (FOwner) FOwner->Insert(this);
}

TComponent::~TComponent() {
  // Last made, first freed: later components may refer to earlier ones.
  while (!FComponents.empty()) Free(FComponents.back());
  // This removal shortens the owner's list, which is what lets the loop in the owner's destructor
  // end.
  if (FOwner) FOwner->Remove(this);
}

void TComponent::Insert(TComponent* Child) { FComponents.push_back(Child); }

void TComponent::Remove(TComponent* Child) {
  auto it = std::find(FComponents.begin(), FComponents.end(), Child);
  if (it != FComponents.end()) FComponents.erase(it);
}
