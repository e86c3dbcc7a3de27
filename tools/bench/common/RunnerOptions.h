// The command line shared by the runners that start the program beside its
// floor program:
//   --floor PATH          the floor program (required)
//   --hushvale PATH       the program measured (required)
//   --window-class NAME   class of the program's windows that WM_CLOSE asks to
//                         end (THushvaleApplication by default)
//   --repetitions N       starts of each, where the runner repeats (11)
//   --seconds N           length of a measurement, where the runner has one (60)
//   --settle-ms N         wait after both are idle before measuring (2000)
#pragma once

#include <string>

struct TRunnerOptions {
  std::string Floor;
  std::string Hushvale;
  std::string WindowClass = "THushvaleApplication";
  int Repetitions = 11;
  int Seconds = 60;
  int SettleMs = 2000;
};

// Reads the options; throws std::invalid_argument on an unknown or incomplete one.
TRunnerOptions ParseRunnerOptions(int argc, char** argv);
