/*
 * Starts a program as a child process, measures its processor time and private memory from
 * outside, and ends it by the gentlest means that works. The constructor stores the handles and
 * ids that the later calls rely on, and throws if the program cannot be started. Ending goes from
 * WM_CLOSE through WM_QUIT to termination, and the destructor does the same, so the child does not
 * outlive its object. Separate helpers count running processes by file name and cut a path down to
 * that name.
 */
#include "ChildProcess.h"

#include "HundredNanoseconds.h"

#include <psapi.h>
#include <tlhelp32.h>
#include <winternl.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

// Applies to each polite attempt on its own, so a child that ignores both is terminated after
// about 10 seconds.
const DWORD EndWaitMs = 5000;

const NTSTATUS InfoLengthMismatch = static_cast<NTSTATUS>(0xC0000004);

std::vector<char> ProcessList() {
  std::vector<char> list(256 * 1024);
  for (;;) {
    ULONG needed = 0;
    const NTSTATUS status = NtQuerySystemInformation(SystemProcessInformation, list.data(),
                                                     static_cast<ULONG>(list.size()), &needed);
    if (status == InfoLengthMismatch) {
      // Processes can start between two calls, so the size just reported may already be too small.
      // The buffer at least doubles, from 256 KB to 512 KB, or jumps to the reported size if that
      // is larger.
      list.resize(std::max<size_t>(list.size() * 2, needed));
      continue;
    }
    if (status < 0)
      throw std::runtime_error("cannot list the processes, status " + std::to_string(status));
    return list;
  }
}

// A bare file name gives an empty string, which the constructor turns into a null folder: the
// child then inherits the current directory.
std::string FolderOf(const std::string& Path) {
  const auto slash = Path.find_last_of("/\\");
  return slash == std::string::npos ? std::string() : Path.substr(0, slash);
}

struct TWindowSearch {
  DWORD ProcessId;
  const std::string* ClassName;
  std::vector<HWND> Found;
};

bool BelongsTo(HWND Window, const TWindowSearch& Search) {
  DWORD owner = 0;
  GetWindowThreadProcessId(Window, &owner);
  if (owner != Search.ProcessId) return false;
  char name[256];
  return GetClassNameA(Window, name, sizeof name) > 0 && *Search.ClassName == name;
}

BOOL CALLBACK CollectWindow(HWND Window, LPARAM Param) {
  auto& search = *reinterpret_cast<TWindowSearch*>(Param);
  if (BelongsTo(Window, search)) search.Found.push_back(Window);
  // TRUE keeps the enumeration going, since the child may have several windows of the class.
  return TRUE;
}

}  // namespace

TChildProcess::TChildProcess(const std::string& ExePath, const std::string& CloseClass)
    : FCloseClass(CloseClass) {
  // The quotes keep a path with spaces together as the child's first argument.
  std::string commandLine = "\"" + ExePath + "\"";
  const std::string folder = FolderOf(ExePath);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (!CreateProcessA(ExePath.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.empty() ? nullptr : folder.c_str(), &startup, &started))
    throw std::runtime_error("cannot start " + ExePath + ", system error " +
                             std::to_string(GetLastError()));
  // While this handle is open the system does not give the process id to another process, so
  // FProcessId goes on meaning this child even after it has ended.
  FProcess.reset(started.hProcess);
  FThread.reset(started.hThread);
  FProcessId = started.dwProcessId;
  FThreadId = started.dwThreadId;
}

TChildProcess::~TChildProcess() { End(); }

bool TChildProcess::WaitUntilIdle(DWORD TimeoutMs) const {
  // A child that ended during the wait does not count as idle, hence the second check.
  return WaitForInputIdle(FProcess.get(), TimeoutMs) == 0 && Running();
}

bool TChildProcess::Running() const {
  // A timeout of 0 only asks for the state: the handle is signalled once the process has ended, so
  // WAIT_TIMEOUT means it still runs.
  return WaitForSingleObject(FProcess.get(), 0) == WAIT_TIMEOUT;
}

double TChildProcess::CpuMilliseconds() const {
  FILETIME creation, exit, kernel, user;
  if (!GetProcessTimes(FProcess.get(), &creation, &exit, &kernel, &user))
    throw std::runtime_error("cannot read the process times, system error " +
                             std::to_string(GetLastError()));
  return Milliseconds(kernel) + Milliseconds(user);
}

// Gets user plus kernel time from the system's process list instead of from the process handle.
// Entries differ in length and are chained by offsets relative to the entry itself; an offset of 0
// marks the last one, and reaching it without a match throws.
double TChildProcess::ListedCpuMilliseconds() const {
  const std::vector<char> list = ProcessList();
  for (size_t offset = 0;;) {
    const auto* entry = reinterpret_cast<const SYSTEM_PROCESS_INFORMATION*>(list.data() + offset);
    if (reinterpret_cast<ULONG_PTR>(entry->UniqueProcessId) == FProcessId)
      return Milliseconds(entry->UserTime) + Milliseconds(entry->KernelTime);
    if (entry->NextEntryOffset == 0)
      throw std::runtime_error("process " + std::to_string(FProcessId) + " is not listed");
    offset += entry->NextEntryOffset;
  }
}

SIZE_T TChildProcess::PrivateUsage() const {
  PROCESS_MEMORY_COUNTERS_EX counters{};
  counters.cb = sizeof counters;
  if (!GetProcessMemoryInfo(FProcess.get(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                            sizeof counters))
    throw std::runtime_error("cannot read the process memory, system error " +
                             std::to_string(GetLastError()));
  return counters.PrivateUsage;
}

// Walks the child's address space region by region: one at 0x10000 of size 0x2000 leads on to
// 0x12000. Mapped files and program images are left out, as is memory that is only reserved. The
// walk ends when the query fails, normally past the last region, so a failure on the first call
// gives 0.
SIZE_T TChildProcess::CommittedPrivateBytes() const {
  SIZE_T total = 0;
  MEMORY_BASIC_INFORMATION region;
  for (const char* address = nullptr;
       VirtualQueryEx(FProcess.get(), address, &region, sizeof region) == sizeof region;
       address = static_cast<const char*>(region.BaseAddress) + region.RegionSize)
    if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) total += region.RegionSize;
  return total;
}

std::string TChildProcess::End() {
  if (!Running()) return "already ended";
  if (PostCloseToWindows() && WaitForExit(EndWaitMs)) return "WM_CLOSE";
  // Posting fails if the child's first thread has no message queue, and then termination follows
  // without a wait.
  if (PostThreadMessageA(FThreadId, WM_QUIT, 0, 0) && WaitForExit(EndWaitMs)) return "WM_QUIT";
  TerminateProcess(FProcess.get(), 1);
  WaitForExit(INFINITE);
  return "TerminateProcess";
}

bool TChildProcess::PostCloseToWindows() const {
  TWindowSearch search{FProcessId, &FCloseClass, {}};
  EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&search));
  // Message-only windows are not top-level windows and need a search of their own.
  for (HWND window = nullptr;
       (window = FindWindowExA(HWND_MESSAGE, window, FCloseClass.c_str(), nullptr)) != nullptr;)
    if (BelongsTo(window, search)) search.Found.push_back(window);
  bool posted = false;
  // The post stands to the left of ||, so every window found gets the message even after one post
  // has succeeded.
  for (HWND window : search.Found) posted = PostMessageA(window, WM_CLOSE, 0, 0) || posted;
  return posted;
}

bool TChildProcess::WaitForExit(DWORD TimeoutMs) const {
  return WaitForSingleObject(FProcess.get(), TimeoutMs) == WAIT_OBJECT_0;
}

// Compares file names only, without folder and ignoring case, so copies started from different
// folders are counted together.
int CountProcessesNamed(const std::string& ExeName) {
  TKernelHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  if (snapshot.get() == INVALID_HANDLE_VALUE) {
    // INVALID_HANDLE_VALUE is no handle to close, so the holder gives it up before the exception
    // destroys it.
    snapshot.release();
    throw std::runtime_error("cannot list the processes, system error " +
                             std::to_string(GetLastError()));
  }
  PROCESSENTRY32 entry{};
  entry.dwSize = sizeof entry;
  int count = 0;
  for (BOOL more = Process32First(snapshot.get(), &entry); more;
       more = Process32Next(snapshot.get(), &entry))
    if (_stricmp(BaseName(entry.szExeFile).c_str(), ExeName.c_str()) == 0) ++count;
  return count;
}

std::string BaseName(const std::string& Path) {
  const auto slash = Path.find_last_of("/\\");
  return slash == std::string::npos ? Path : Path.substr(slash + 1);
}
