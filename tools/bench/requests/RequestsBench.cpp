// Marks a stretch of the Wine server's request log in which the running
// program, hidden in the tray, and the idle floor program are both idle side
// by side: it makes a named event before the stretch and another after it,
// whose names stand in the log, and prints the two programs' process ids, by
// which the log's requests are told apart (count-requests.awk).
#include "common/Measure.h"

#include <cstdio>
#include <exception>
#include <stdexcept>

namespace {

// Making the event is the request that marks the moment; nothing waits on it.
void Mark(const char* Name) {
  TKernelHandle event(CreateEventA(nullptr, TRUE, FALSE, Name));
  if (!event)
    throw std::runtime_error(std::string("cannot make the event ") + Name + ", system error " +
                             std::to_string(GetLastError()));
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const TRunnerOptions options = ParseRunnerOptions(argc, argv);
    RequireNoInstance(options.Hushvale);
    {
      TChildProcess floor(options.Floor, FloorWindowClass);
      TChildProcess hushvale(options.Hushvale, options.WindowClass);
      WaitUntilIdle(floor, options.Floor);
      WaitUntilIdle(hushvale, options.Hushvale);
      Sleep(options.SettleMs);
      Mark("HushvaleRequestsBegin");
      Sleep(static_cast<DWORD>(options.Seconds) * 1000);
      Mark("HushvaleRequestsEnd");
      if (!hushvale.Running() || !floor.Running())
        throw std::runtime_error("a program ended during the measurement");
      std::printf("requests seconds=%d floor_pid=%04lx hushvale_pid=%04lx\n", options.Seconds,
                  floor.ProcessId(), hushvale.ProcessId());
      EndAndReport(hushvale, BaseName(options.Hushvale));
      EndAndReport(floor, BaseName(options.Floor));
    }
    return NoneLeftRunning(options) ? 0 : 1;
  } catch (const std::exception& e) {
    std::printf("error: %s\n", e.what());
    return 1;
  }
}
