// Sees from outside when an icon enters the notification area. Wine on a
// display without a system tray keeps its icons in a standalone tray window
// of its explorer, shown while it holds at least one icon and hidden again
// once the last one is gone, so with no other icon about, the window coming
// into view is the moment the started program's icon arrived.
#pragma once

#include <windows.h>

// Whether the standalone tray is in view, i.e. holds an icon.
bool TrayIconShown();

// Waits until the tray holds no icon and its explorer answers messages again
// (it is kept busy for a while by an icon whose program was terminated); false
// when that takes longer than TimeoutMs.
bool WaitUntilTrayEmpty(DWORD TimeoutMs);
