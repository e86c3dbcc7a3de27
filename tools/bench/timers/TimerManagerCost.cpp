// The timer manager with one active away timer, as the program runs it: the
// manager's thread and the main thread's message loop serving the ticks.
#include "ProcessCpu.h"

#include "timers/acAwayTimer.h"

#include <cstdio>

int main(int argc, char** argv) {
  const UINT length = RunSeconds(argc, argv) * 1000;
  InitTimerManager();
  {
    TComponent owner(nullptr);
    auto* timer = New<TacAwayTimer>(&owner);
    int ticks = 0;
    timer->SetOnActiveTimer([&ticks](TObject*) { ++ticks; });

    SetTimer(nullptr, 0, length, nullptr);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) && message.message != WM_TIMER)
      DispatchMessageA(&message);
    std::printf("manager cpu_ms=%.1f main_thread_ms=%.1f ticks=%d\n", ProcessCpuMilliseconds(),
                ThreadCpuMilliseconds(), ticks);
  }
  DoneTimerManager();
  return 0;
}
