// Private bytes of the running program beside the minimal tray program's,
// both started, idle in their message loops and left to settle.
#include "common/Measure.h"

#include <cstdio>
#include <exception>
#include <stdexcept>

int main(int argc, char** argv) {
  try {
    const TRunnerOptions options = ParseRunnerOptions(argc, argv);
    RequireNoInstance(options.Hushvale);
    double floorBytes = 0, hushvaleBytes = 0;
    {
      TChildProcess floor(options.Floor, FloorWindowClass);
      TChildProcess hushvale(options.Hushvale, options.WindowClass);
      WaitUntilIdle(floor, options.Floor);
      WaitUntilIdle(hushvale, options.Hushvale);
      Sleep(options.SettleMs);
      if (!hushvale.Running()) throw std::runtime_error(options.Hushvale + " ended early");
      floorBytes = static_cast<double>(floor.PrivateBytes());
      hushvaleBytes = static_cast<double>(hushvale.PrivateBytes());
      EndAndReport(hushvale, BaseName(options.Hushvale));
      EndAndReport(floor, BaseName(options.Floor));
    }
    std::printf("memory floor private KiB: %.0f\n", floorBytes / 1024);
    std::printf("memory hushvale private KiB: %.0f\n", hushvaleBytes / 1024);
    PrintRatio("memory", hushvaleBytes, floorBytes, 1.5);
    return ReportLeftovers(options.Hushvale) ? 0 : 1;
  } catch (const std::exception& e) {
    std::printf("error: %s\n", e.what());
    return 1;
  }
}
