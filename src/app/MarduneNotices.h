// The stamped notices that announce the program's own mutes and unmutes.
#pragma once

#include "lib/TrayIcon.h"

#include <string>

// The stamp of the current local date and time.
std::string TimeStampText();

// Makes the stamped notice of a mute (Muted) or an unmute the icon's balloon
// text and shows the balloon.
void ShowSoundNotice(TacTrayIcon& TrayIcon, bool Muted);
