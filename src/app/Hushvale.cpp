// The program block: the timer engine first, then the application with its
// main window, and the timer engine last again.
#include "Hushvale.h"

#include "Mardune.h"
#include "lib/Application.h"
#include "lib/ComInitialization.h"
#include "timers/acTimer.h"

namespace {

// The engine's thread runs from before the application is initialized until
// after the main window and its timers are gone.
class TTimerEngine {
public:
  TTimerEngine() { InitTimerManager(); }
  TTimerEngine(const TTimerEngine&) = delete;
  TTimerEngine& operator=(const TTimerEngine&) = delete;
  ~TTimerEngine() { DoneTimerManager(); }
};

}  // namespace

void ProgramMain() {
  TTimerEngine engine;
  TComInitialization com;
  Application->Initialize();
  Application->SetTitle("Pellicot");
  Application->CreateForm(Form1);
  Application->Run();
  Application->DestroyMainForm();
}
