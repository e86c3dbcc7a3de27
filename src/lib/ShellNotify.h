// How tray icons reach the notification area.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <functional>

using TShellNotifyIcon = std::function<BOOL(DWORD Message, PNOTIFYICONDATAA Data)>;

// Shell_NotifyIconA, unless a test has put another function in its place.
TShellNotifyIcon& ShellNotifyIcon();
