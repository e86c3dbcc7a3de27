/*
 * Registers the window classes in a static local's initialiser, so later calls repeat the first
 * result, even a failure.
 */
#include "CommonControls.h"

#include <windows.h>

#include <commctrl.h>

bool LoadCommonControls() {
  static const bool loaded = [] {
    INITCOMMONCONTROLSEX classes{};
    classes.dwSize = sizeof classes;
    classes.dwICC = ICC_STANDARD_CLASSES | ICC_DATE_CLASSES | ICC_UPDOWN_CLASS | ICC_LINK_CLASS;
    return InitCommonControlsEx(&classes) != FALSE;
  }();
  return loaded;
}
