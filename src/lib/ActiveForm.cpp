#include "ActiveForm.h"

namespace {
// One for each thread, as the system keeps the active window.
thread_local HWND TheActiveForm = nullptr;
}  // namespace

HWND ActiveFormWindow() { return TheActiveForm; }

void FormActivationChanged(HWND Form, bool Active) {
  if (Active)
    TheActiveForm = Form;
  else if (TheActiveForm == Form)
    // The deactivation of a form that is no longer the one recorded, coming
    // after the activation of the next, leaves that one in place.
    TheActiveForm = nullptr;
}
