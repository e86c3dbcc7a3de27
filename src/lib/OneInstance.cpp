#include "OneInstance.h"

#include "Application.h"
#include "SysUtils.h"

namespace {

// Long enough for any instance to finish its test; a hung one does not keep
// this one from starting.
const DWORD CriticalSectionWait = 10000;

// Holds a mutex that is owned only while the instances test for each other.
class TMutexLock {
public:
  explicit TMutexLock(HANDLE Mutex) : FMutex(Mutex) {
    const DWORD waited = WaitForSingleObject(FMutex, CriticalSectionWait);
    FOwned = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
  }
  TMutexLock(const TMutexLock&) = delete;
  TMutexLock& operator=(const TMutexLock&) = delete;
  ~TMutexLock() {
    if (FOwned) ReleaseMutex(FMutex);
  }

private:
  HANDLE FMutex;
  bool FOwned;
};

TKernelHandle OpenNamedMutex(const std::string& Name) {
  TKernelHandle mutex(CreateMutexA(nullptr, FALSE, Name.c_str()));
  if (!mutex)
    throw Exception::CreateFmt("Cannot open mutex %s, system error %lu", Name.c_str(),
                               GetLastError());
  return mutex;
}

// The application window of another process with this title; the window of
// this process has the same class and title and is passed over.
HWND FindRunningApplicationWindow(const std::string& Title) {
  HWND window = nullptr;
  while ((window = FindWindowExA(nullptr, window, ApplicationWindowClass, Title.c_str()))) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != GetCurrentProcessId()) return window;
  }
  return nullptr;
}

// Asks the running instance of the application titled Title to show its main
// window and make it the foreground window.
void RestoreRunningInstance(const std::string& Title) {
  HWND running = FindRunningApplicationWindow(Title);
  if (!running) return;
  DWORD process = 0;
  GetWindowThreadProcessId(running, &process);
  // Only a process that may take the foreground itself can hand it on.
  AllowSetForegroundWindow(process);
  // Posted: a running instance that does not answer must not hold this one.
  PostMessageA(running, WM_SYSCOMMAND, SC_RESTORE, 0);
}

}  // namespace

TabfOneInstance::~TabfOneInstance() {
  if (FOwnsInstance) ReleaseMutex(FInstanceMutex.get());
}

std::string TabfOneInstance::MutexName(const char* Suffix) const {
  return Application->Title() + FIdentifier + ".OneInstance." + Suffix;
}

void TabfOneInstance::Loaded() {
  if (IsDesigning() || FInstanceMutex) return;
  TKernelHandle critical = OpenNamedMutex(MutexName("CriticalSection"));
  {
    TMutexLock lock(critical.get());
    FInstanceMutex = OpenNamedMutex(MutexName("Default"));
    // An abandoned mutex was left by an instance that ended without releasing
    // it: that instance is gone and this one takes its place.
    const DWORD waited = WaitForSingleObject(FInstanceMutex.get(), 0);
    FOwnsInstance = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
  }
  if (FOwnsInstance) return;
  FInstanceMutex.reset();
  Application->SetShowMainForm(false);
  RestoreRunningInstance(Application->Title());
  Application->Terminate();
}
