// Private bytes of the running program beside the minimal tray program's,
// both started, idle in their message loops and left to settle. The figure
// is the system's PrivateUsage; where the system does not count it (Wine),
// both are measured by summing their committed private regions instead.
#include "common/Measure.h"

#include <cstdio>
#include <exception>
#include <stdexcept>

namespace {

struct TMemory {
  double FloorBytes = 0;
  double HushvaleBytes = 0;
  const char* Source = "PrivateUsage";
};

TMemory Measure(const TChildProcess& Floor, const TChildProcess& Hushvale) {
  TMemory memory;
  memory.FloorBytes = static_cast<double>(Floor.PrivateUsage());
  memory.HushvaleBytes = static_cast<double>(Hushvale.PrivateUsage());
  if (memory.FloorBytes == 0 || memory.HushvaleBytes == 0) {
    memory.FloorBytes = static_cast<double>(Floor.CommittedPrivateBytes());
    memory.HushvaleBytes = static_cast<double>(Hushvale.CommittedPrivateBytes());
    memory.Source = "committed private regions";
  }
  return memory;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const TRunnerOptions options = ParseRunnerOptions(argc, argv);
    RequireNoInstance(options.Hushvale);
    TMemory memory;
    {
      TChildProcess floor(options.Floor, FloorWindowClass);
      TChildProcess hushvale(options.Hushvale, options.WindowClass);
      WaitUntilIdle(floor, options.Floor);
      WaitUntilIdle(hushvale, options.Hushvale);
      Sleep(options.SettleMs);
      if (!hushvale.Running()) throw std::runtime_error(options.Hushvale + " ended early");
      memory = Measure(floor, hushvale);
      EndAndReport(hushvale, BaseName(options.Hushvale));
      EndAndReport(floor, BaseName(options.Floor));
    }
    std::printf("memory floor private KiB: %.0f (%s)\n", memory.FloorBytes / 1024, memory.Source);
    std::printf("memory hushvale private KiB: %.0f (%s)\n", memory.HushvaleBytes / 1024,
                memory.Source);
    PrintRatio("memory", memory.HushvaleBytes, memory.FloorBytes, 1.5);
    return NoneLeftRunning(options) ? 0 : 1;
  } catch (const std::exception& e) {
    std::printf("error: %s\n", e.what());
    return 1;
  }
}
