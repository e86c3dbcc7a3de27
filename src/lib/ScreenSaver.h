#pragma once

// True while a screen saver is running.
bool IsScreenSaverRunning();
