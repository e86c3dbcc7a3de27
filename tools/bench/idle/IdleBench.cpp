// CPU time of the running program, hidden in the tray, beside the idle floor
// program, both idle and measured over the same seconds. Each is read two
// ways, GetProcessTimes and the system's process list; neither counts time
// a process did not use, so the ratio comes from the one that saw more.
#include "common/Measure.h"

#include <cstdio>
#include <exception>
#include <stdexcept>

namespace {

struct TCpu {
  double ProcessTimesMs = 0;
  double ListedMs = 0;
};

TCpu Read(const TChildProcess& Child) {
  return {Child.CpuMilliseconds(), Child.ListedCpuMilliseconds()};
}

TCpu Since(const TCpu& Start, const TChildProcess& Child) {
  const TCpu now = Read(Child);
  return {now.ProcessTimesMs - Start.ProcessTimesMs, now.ListedMs - Start.ListedMs};
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const TRunnerOptions options = ParseRunnerOptions(argc, argv);
    RequireNoInstance(options.Hushvale);
    TCpu floorCpu, hushvaleCpu;
    {
      TChildProcess floor(options.Floor, FloorWindowClass);
      TChildProcess hushvale(options.Hushvale, options.WindowClass);
      WaitUntilIdle(floor, options.Floor);
      WaitUntilIdle(hushvale, options.Hushvale);
      Sleep(options.SettleMs);
      const TCpu floorStart = Read(floor);
      const TCpu hushvaleStart = Read(hushvale);
      Sleep(static_cast<DWORD>(options.Seconds) * 1000);
      floorCpu = Since(floorStart, floor);
      hushvaleCpu = Since(hushvaleStart, hushvale);
      if (!hushvale.Running() || !floor.Running())
        throw std::runtime_error("a program ended during the measurement");
      EndAndReport(hushvale, BaseName(options.Hushvale));
      EndAndReport(floor, BaseName(options.Floor));
    }
    std::printf("idle floor cpu_ms over %d s: %.1f (GetProcessTimes), %.1f (process list)\n",
                options.Seconds, floorCpu.ProcessTimesMs, floorCpu.ListedMs);
    std::printf("idle hushvale cpu_ms over %d s: %.1f (GetProcessTimes), %.1f (process list)\n",
                options.Seconds, hushvaleCpu.ProcessTimesMs, hushvaleCpu.ListedMs);
    const bool listed = floorCpu.ListedMs + hushvaleCpu.ListedMs >
                        floorCpu.ProcessTimesMs + hushvaleCpu.ProcessTimesMs;
    std::printf("idle cpu from %s\n", listed ? "the process list" : "GetProcessTimes");
    if (listed)
      PrintRatio("idle", hushvaleCpu.ListedMs, floorCpu.ListedMs, 1.10);
    else
      PrintRatio("idle", hushvaleCpu.ProcessTimesMs, floorCpu.ProcessTimesMs, 1.10);
    return NoneLeftRunning(options) ? 0 : 1;
  } catch (const std::exception& e) {
    std::printf("error: %s\n", e.what());
    return 1;
  }
}
