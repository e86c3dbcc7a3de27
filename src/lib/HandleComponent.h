// A component with a hidden window of its own, whose messages reach WndProc.
#pragma once

#include "Classes.h"
#include "WindowBinding.h"

// A hidden top-level window bound to Target (top-level rather than message-only,
// so that broadcasts such as "TaskbarCreated" reach it).
TWindowHandle AllocateHWnd(TWindowTarget& Target);

class TacHandleComponent : public TComponent, public TWindowTarget {
public:
  explicit TacHandleComponent(TComponent* AOwner);

  HWND Handle() const { return FHandle.get(); }
  void WndProc(TMessage& Message) override;

private:
  TWindowHandle FHandle;
};
