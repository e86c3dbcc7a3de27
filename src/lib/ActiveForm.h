// The active one of this thread's forms, as the forms' own activation tells
// it. The message loop hands that form's keys to the dialog manager; knowing
// the form from its activation spares asking the system at every message.
#pragma once

#include <windows.h>

// The calling thread's form window that is active; nullptr while none of its
// forms is (another window, or no window, of the thread is active).
HWND ActiveFormWindow();

// A form's window tells of its activation (Active) and of its deactivation.
void FormActivationChanged(HWND Form, bool Active);
