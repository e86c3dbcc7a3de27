// The settings file of the main window: read into its controls at start, and
// written from them by Save Settings and at the end.
#pragma once

#include <functional>
#include <string>

// Where the settings file is: beside the program file and named after it,
// unless a test has put another place in its stead.
std::function<std::string()>& SettingsFileLocation();

// Reads the file into the time editors, the check box, the away timer's idle
// time and the minutes editor of Form1; a value the file lacks takes its
// default.
void LoadSettings();
// Writes the values that Form1's controls hold; raises when the file cannot
// be written.
void SaveSettings();
