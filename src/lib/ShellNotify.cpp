/*
 * Keeps one function object for all callers, handed out by reference so that it can be replaced.
 */
#include "ShellNotify.h"

TShellNotifyIcon& ShellNotifyIcon() {
  static TShellNotifyIcon notify = Shell_NotifyIconA;
  return notify;
}
