// CPU time of the running program, hidden in the tray, beside the idle floor
// program, both idle and measured over the same seconds.
#include "common/Measure.h"

#include <cstdio>
#include <exception>
#include <stdexcept>

int main(int argc, char** argv) {
  try {
    const TRunnerOptions options = ParseRunnerOptions(argc, argv);
    RequireNoInstance(options.Hushvale);
    double floorMs = 0, hushvaleMs = 0;
    {
      TChildProcess floor(options.Floor, FloorWindowClass);
      TChildProcess hushvale(options.Hushvale, options.WindowClass);
      WaitUntilIdle(floor, options.Floor);
      WaitUntilIdle(hushvale, options.Hushvale);
      Sleep(options.SettleMs);
      const double floorStart = floor.CpuMilliseconds();
      const double hushvaleStart = hushvale.CpuMilliseconds();
      Sleep(static_cast<DWORD>(options.Seconds) * 1000);
      floorMs = floor.CpuMilliseconds() - floorStart;
      hushvaleMs = hushvale.CpuMilliseconds() - hushvaleStart;
      if (!hushvale.Running() || !floor.Running())
        throw std::runtime_error("a program ended during the measurement");
      EndAndReport(hushvale, BaseName(options.Hushvale));
      EndAndReport(floor, BaseName(options.Floor));
    }
    std::printf("idle floor cpu_ms over %d s: %.1f\n", options.Seconds, floorMs);
    std::printf("idle hushvale cpu_ms over %d s: %.1f\n", options.Seconds, hushvaleMs);
    PrintRatio("idle", hushvaleMs, floorMs, 1.10);
    return ReportLeftovers(options.Hushvale) ? 0 : 1;
  } catch (const std::exception& e) {
    std::printf("error: %s\n", e.what());
    return 1;
  }
}
