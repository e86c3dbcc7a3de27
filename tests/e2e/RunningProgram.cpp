#include "RunningProgram.h"

#include "../lib/ProfileKeys.h"
#include "lib/Application.h"

#include <shellapi.h>

#include <map>
#include <stdexcept>
#include <thread>

namespace {

std::string ModuleFolder() {
  const std::string path = Application->ExeName();
  // Cuts at the last separator of either kind and drops it, so callers add their own.
  return path.substr(0, path.find_last_of("\\/"));
}

// The test's environment with Extra's variables set over it, as the block
// CreateProcessA takes: NAME=VALUE strings, each ended by a zero, and one
// more zero at the end.
std::vector<char> EnvironmentWith(const std::vector<std::string>& Extra) {
  // The map holds one value per name, so a variable from Extra replaces the inherited one instead
  // of standing beside it.
  std::map<std::string, std::string> variables;
  char* block = GetEnvironmentStringsA();
  for (const char* entry = block; *entry; entry += std::string(entry).size() + 1) {
    const std::string text = entry;
    // Windows keeps entries whose names begin with an equals sign, such as "=C:=C:\\work".
    // Searching from the second character splits that into "=C:" and "C:\\work".
    const std::size_t equals = text.find('=', 1);
    if (equals != std::string::npos) variables[text.substr(0, equals)] = text.substr(equals + 1);
  }
  FreeEnvironmentStringsA(block);
  for (const std::string& text : Extra) {
    // Entries of Extra must have the form NAME=VALUE.
    const std::size_t equals = text.find('=');
    variables[text.substr(0, equals)] = text.substr(equals + 1);
  }
  std::vector<char> environment;
  for (const auto& variable : variables) {
    const std::string entry = variable.first + "=" + variable.second;
    environment.insert(environment.end(), entry.begin(), entry.end());
    environment.push_back('\0');
  }
  environment.push_back('\0');
  return environment;
}

std::string ClassOf(HWND Window) {
  char name[256];
  const int length = GetClassNameA(Window, name, sizeof name);
  // A failed call reports length 0 and gives an empty name instead of reading the unset buffer.
  return std::string(name, length > 0 ? length : 0);
}

// Carries the question into the window enumeration and the answer out. Matches is only a
// reference, which is enough because EnumWindows returns after its last callback.
struct TWindowSearch {
  DWORD ProcessId;
  const std::function<bool(HWND)>& Matches;
  HWND Found;
};

BOOL CALLBACK MatchWindow(HWND Window, LPARAM Parameter) {
  auto* search = reinterpret_cast<TWindowSearch*>(Parameter);
  DWORD process = 0;
  GetWindowThreadProcessId(Window, &process);
  // The process id is compared first, so Matches is never asked about windows of other programs.
  // FALSE ends the enumeration at the first hit.
  if (process == search->ProcessId && search->Matches(Window)) {
    search->Found = Window;
    return FALSE;
  }
  return TRUE;
}

// The first top-level window of the process that Matches accepts.
HWND FindProcessWindow(DWORD ProcessId, const std::function<bool(HWND)>& Matches) {
  TWindowSearch search{ProcessId, Matches, nullptr};
  EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
  return search.Found;
}

BOOL CALLBACK CollectChild(HWND Window, LPARAM Parameter) {
  reinterpret_cast<std::vector<HWND>*>(Parameter)->push_back(Window);
  return TRUE;
}

}  // namespace

TProgramCopy::TProgramCopy(const std::string& Name) : FName(Name) {
  // Where the build puts the program, seen from this test's own folder.
  const std::string source = ModuleFolder() + "/" + HUSHVALE_EXE_FROM_TESTS;
  // FALSE lets the copy replace a file of the same name that is already there.
  if (!CopyFileA(source.c_str(), ExePath().c_str(), FALSE))
    throw std::runtime_error("cannot copy " + source);
}

void TProgramCopy::WriteSetting(const char* Section, const char* Key,
                                const std::string& Value) const {
  WriteProfileKey(SettingsPath(), Section, Key, Value);
}

std::string TProgramCopy::ReadSetting(const char* Section, const char* Key) const {
  return ReadProfileKey(SettingsPath(), Section, Key);
}

TRunningProgram::TRunningProgram(const TProgramCopy& Copy, const std::vector<std::string>& Extra) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  // The quotes keep a path with spaces together as one argument.
  std::string commandLine = "\"" + Copy.ExePath() + "\"";
  std::vector<char> environment = EnvironmentWith(Extra);
  PROCESS_INFORMATION process{};
  // With no creation flags the environment block is taken as ANSI text, which is what
  // EnvironmentWith builds. The null directory lets the program start in the test's current
  // directory.
  if (!CreateProcessA(Copy.ExePath().c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0,
                      environment.data(), nullptr, &startup, &process))
    throw std::runtime_error("cannot start " + Copy.ExePath());
  FProcess.reset(process.hProcess);
  FProcessId = process.dwProcessId;
  // Only the process is waited for, never its first thread.
  CloseHandle(process.hThread);
}

// A test that ends early through a failed assertion still leaves no program running.
TRunningProgram::~TRunningProgram() { Kill(); }

// A timeout of zero only asks whether the process has ended. Code is written only when the answer
// is true.
bool TRunningProgram::WaitForExit(std::chrono::milliseconds Timeout, DWORD* Code) const {
  if (WaitForSingleObject(FProcess.get(), static_cast<DWORD>(Timeout.count())) != WAIT_OBJECT_0)
    return false;
  if (Code) GetExitCodeProcess(FProcess.get(), Code);
  return true;
}

void TRunningProgram::Kill() {
  if (WaitForSingleObject(FProcess.get(), 0) == WAIT_TIMEOUT) {
    TerminateProcess(FProcess.get(), 99);
    // TerminateProcess merely starts the ending. Waiting here means that the process is gone when
    // Kill returns and a new start cannot meet it.
    WaitForSingleObject(FProcess.get(), INFINITE);
  }
}

// An empty class name accepts every class. Otherwise Other turns the test round: false wants a
// window of that class, true wants one of any other class, for telling apart windows with the same
// caption. Upper and lower case count as equal in the class name but not in the caption.
HWND TRunningProgram::TopLevelWindow(const std::string& Caption, const std::string& ClassName,
                                     bool Other) const {
  return FindProcessWindow(FProcessId, [&](HWND Window) {
    const bool classMatches =
        ClassName.empty() || (lstrcmpiA(ClassOf(Window).c_str(), ClassName.c_str()) == 0) != Other;
    return WindowText(Window) == Caption && classMatches;
  });
}

HWND TRunningProgram::OpenMenu() const {
  return FindProcessWindow(FProcessId, [](HWND Window) {
    return lstrcmpiA(ClassOf(Window).c_str(), MenuClass) == 0 && IsWindowVisible(Window);
  });
}

// Recognises the window by the icon registered for it under id 1, so neither its caption nor its
// class matters.
HWND TRunningProgram::TrayIconWindow() const {
  return FindProcessWindow(FProcessId,
                           [](HWND Window) { return NotificationAreaHasIcon(Window, 1); });
}

// Joins the static texts in the order of enumeration with nothing between them, so callers search
// for a part of the text.
std::string TRunningProgram::ReportText(HWND Box) {
  std::string text;
  for (HWND child : ChildWindows(Box))
    if (lstrcmpiA(ClassOf(child).c_str(), "Static") == 0) text += WindowText(child);
  return text;
}

// Wine reads these overrides per executable name, so only programs started under ExeName are
// affected.
TNoSoundDrivers::TNoSoundDrivers(const std::string& ExeName)
    : FKey("Software\\Wine\\AppDefaults\\" + ExeName) {
  HKEY key;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, (FKey + "\\DllOverrides").c_str(), 0, nullptr, 0,
                      KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS)
    throw std::runtime_error("cannot switch the sound drivers off");
  for (const char* driver : {"winepulse.drv", "winealsa.drv", "wineoss.drv"})
    RegSetValueExA(key, driver, 0, REG_SZ, reinterpret_cast<const BYTE*>(""), 1);
  RegCloseKey(key);
}

// Removes the program's key together with DllOverrides below it; a plain key deletion refuses a
// key that has subkeys.
TNoSoundDrivers::~TNoSoundDrivers() { RegDeleteTreeA(HKEY_CURRENT_USER, FKey.c_str()); }

// The condition is checked before the clock, so it gets one try even with a timeout of zero and
// one more after the last sleep. The wait can therefore run over by about 50 ms plus the time the
// condition takes.
bool WaitUntil(const std::function<bool()>& Condition, std::chrono::milliseconds Timeout) {
  const auto deadline = std::chrono::steady_clock::now() + Timeout;
  while (!Condition()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

bool NotificationAreaHasIcon(HWND Window, UINT Id) {
  // Modifying nothing of an icon succeeds only when the icon is there.
  NOTIFYICONDATAA data{};
  data.cbSize = sizeof data;
  data.hWnd = Window;
  data.uID = Id;
  return Shell_NotifyIconA(NIM_MODIFY, &data) != FALSE;
}

// The enumeration also descends into children of children, which is why ChildAt filters by parent.
std::vector<HWND> ChildWindows(HWND Parent) {
  std::vector<HWND> children;
  EnumChildWindows(Parent, CollectChild, reinterpret_cast<LPARAM>(&children));
  return children;
}

HWND ChildAt(HWND Parent, int X, int Y) {
  for (HWND child : ChildWindows(Parent)) {
    if (GetParent(child) != Parent) continue;
    RECT bounds;
    GetWindowRect(child, &bounds);
    // Window rectangles come in screen coordinates. Mapping both corners, as two points, makes
    // them relative to the parent's client area, where the position must match exactly.
    MapWindowPoints(nullptr, Parent, reinterpret_cast<POINT*>(&bounds), 2);
    if (bounds.left == X && bounds.top == Y) return child;
  }
  return nullptr;
}
