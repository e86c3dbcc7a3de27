// What the runners share around the programs they start: the checks that no
// instance of the program is left over, and the figures they print.
#pragma once

#include "ChildProcess.h"
#include "FloorWindow.h"
#include "RunnerOptions.h"

#include <string>
#include <vector>

// Time to wait for a started program to become idle before giving up.
const DWORD IdleTimeoutMs = 30000;

// Throws when the program already runs: its single-instance guard would end
// the one we start at once.
void RequireNoInstance(const std::string& ExePath);
// Prints an error line for each of the two programs that has an instance
// left over, and returns whether none has.
bool NoneLeftRunning(const TRunnerOptions& Options);

// Waits until a started program is idle; throws when it ends or hangs first.
void WaitUntilIdle(const TChildProcess& Child, const std::string& ExePath);

// Ends the program and tells how when it took more than WM_CLOSE.
void EndAndReport(TChildProcess& Child, const std::string& Name);

double Median(std::vector<double> Samples);

// "NAME: hushvale/floor = R (target <= T)".
void PrintRatio(const char* Name, double Hushvale, double Floor, double Target);
