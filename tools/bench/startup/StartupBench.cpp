// Start-up time of the program beside the minimal tray program, from just
// before CreateProcessA to its icon in the notification area, and to the
// moment it first waits for input in its message loop (WaitForInputIdle),
// both watched for about every millisecond.
// Both are started in turn, one at a time, and each is ended before the next
// starts; one unmeasured start of each warms the file cache first.
#include "TrayIconWatch.h"

#include "common/Measure.h"

#include <cstdio>
#include <exception>
#include <stdexcept>

namespace {

const DWORD TrayEmptyTimeoutMs = 5000;
// How long after the process is idle its icon may still come.
const double IconGraceMs = 2000;

struct TStartup {
  double IconMs = -1;  // below zero: not seen (yet)
  double IdleMs = -1;
};

struct TSamples {
  std::vector<double> IconMs, IdleMs;
  bool IconSeen = true;

  void Add(const TStartup& Startup) {
    IconSeen = IconSeen && Startup.IconMs >= 0;
    IconMs.push_back(Startup.IconMs);
    IdleMs.push_back(Startup.IdleMs);
  }
};

double MillisecondsSince(LARGE_INTEGER Start) {
  LARGE_INTEGER now, frequency;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(now.QuadPart - Start.QuadPart) * 1000.0 /
         static_cast<double>(frequency.QuadPart);
}

TStartup Start(const std::string& ExePath, const std::string& CloseClass) {
  RequireNoInstance(ExePath);
  if (!WaitUntilTrayEmpty(TrayEmptyTimeoutMs))
    throw std::runtime_error("an icon stays in the notification area");
  TStartup startup;
  LARGE_INTEGER start;
  QueryPerformanceCounter(&start);
  TChildProcess child(ExePath, CloseClass);
  // One loop watches for both, so that each is seen within the same poll.
  while (startup.IconMs < 0 || startup.IdleMs < 0) {
    const double now = MillisecondsSince(start);
    if (startup.IconMs < 0 && TrayIconShown()) startup.IconMs = now;
    if (startup.IdleMs < 0 && child.WaitUntilIdle(0)) startup.IdleMs = now;
    if (!child.Running()) throw std::runtime_error(ExePath + " ended early");
    if (startup.IdleMs >= 0 && now - startup.IdleMs > IconGraceMs) break;
    if (startup.IdleMs < 0 && now > IdleTimeoutMs)
      throw std::runtime_error(ExePath + " did not become idle in its message loop");
    Sleep(1);
  }
  EndAndReport(child, BaseName(ExePath));
  return startup;
}

void PrintSamples(const char* Name, const char* Until, const std::vector<double>& Samples) {
  std::printf("startup %s to %s ms:", Name, Until);
  for (double sample : Samples) std::printf(" %.1f", sample);
  std::printf("  median %.1f\n", Median(Samples));
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const TRunnerOptions options = ParseRunnerOptions(argc, argv);
    Start(options.Floor, FloorWindowClass);
    Start(options.Hushvale, options.WindowClass);
    TSamples floor, hushvale;
    for (int repetition = 0; repetition < options.Repetitions; ++repetition) {
      // Alternating which goes first spreads any drift of the machine over both.
      if (repetition % 2 == 0) floor.Add(Start(options.Floor, FloorWindowClass));
      hushvale.Add(Start(options.Hushvale, options.WindowClass));
      if (repetition % 2 == 1) floor.Add(Start(options.Floor, FloorWindowClass));
    }
    if (floor.IconSeen && hushvale.IconSeen) {
      PrintSamples("floor", "icon", floor.IconMs);
      PrintSamples("hushvale", "icon", hushvale.IconMs);
    }
    PrintSamples("floor", "input idle", floor.IdleMs);
    PrintSamples("hushvale", "input idle", hushvale.IdleMs);
    if (floor.IconSeen && hushvale.IconSeen) {
      PrintRatio("startup", Median(hushvale.IconMs), Median(floor.IconMs), 1.5);
      PrintRatio("startup to input idle", Median(hushvale.IdleMs), Median(floor.IdleMs), 1.5);
    } else {
      std::printf("note: no icon seen in the notification area; measured to input idle\n");
      PrintRatio("startup", Median(hushvale.IdleMs), Median(floor.IdleMs), 1.5);
    }
    return NoneLeftRunning(options) ? 0 : 1;
  } catch (const std::exception& e) {
    std::printf("error: %s\n", e.what());
    return 1;
  }
}
