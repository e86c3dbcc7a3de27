/*
 * Asks the system for the state; a failed query counts as not running.
 */
#include "ScreenSaver.h"

#include <windows.h>

bool IsScreenSaverRunning() {
  BOOL running = FALSE;
  return SystemParametersInfoA(SPI_GETSCREENSAVERRUNNING, 0, &running, 0) && running;
}
