// What the main window asks of the system beyond sound: the monitor's power
// and the sound control panel.
#pragma once

#include <functional>
#include <string>

// The monitor power command's values.
constexpr long MonitorOff = 2;
constexpr long MonitorOn = -1;

// Sends the monitor power command to the application's window.
void SendMonitorPower(long Value);

// Starts a program without waiting for it: the program file's full path, the
// whole command line and the show command. Failure is not reported.
using TProgramStarter =
    std::function<void(const std::string& Program, const std::string& CommandLine, int Show)>;
// The system's process creation, unless a test has put another in its place.
TProgramStarter& ProgramStarter();

// Opens the system's sound control panel.
void OpenSoundProperties();
