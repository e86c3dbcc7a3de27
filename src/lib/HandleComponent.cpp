/*
 * Gives a component a hidden popup window bound to it. The window class is registered before the
 * window is made, and WndProc agrees to the session's end and leaves other messages to
 * DefaultHandler.
 */
#include "HandleComponent.h"

namespace {
const char* const UtilWindowClass = "HushvaleUtilWindow";
}

TWindowHandle AllocateHWnd(TWindowTarget& Target) {
  RegisterBoundClass(UtilWindowClass);
  TWindowSpec spec{UtilWindowClass};
  spec.Style = WS_POPUP;
  return CreateBoundWindow(Target, spec);
}

TacHandleComponent::TacHandleComponent(TComponent* AOwner)
    : TComponent(AOwner), FHandle(AllocateHWnd(*this)) {}

void TacHandleComponent::WndProc(TMessage& Message) {
  if (Message.Msg == WM_QUERYENDSESSION)
    Message.Result = 1;
  else
    DefaultHandler(Message);
}
