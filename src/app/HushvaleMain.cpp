#include "Hushvale.h"
#include "lib/Application.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  // Whatever escapes the program block is reported, never left to the
  // system's crash dialog.
  try {
    ProgramMain();
  } catch (...) {
    Application->HandleException();
    return 1;
  }
  return 0;
}
