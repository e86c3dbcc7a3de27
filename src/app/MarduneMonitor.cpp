/*
 * Sends monitor power commands through the application's window and opens the sound panel through
 * a replaceable program starter.
 */
#include "MarduneMonitor.h"

#include "lib/Application.h"

#include <windows.h>

#include <vector>

namespace {

void StartProgram(const std::string& Program, const std::string& CommandLine, int Show) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = static_cast<WORD>(Show);
  PROCESS_INFORMATION process{};
  // CreateProcess takes a writable, null-terminated command line, so the constant string is
  // copied.
  std::vector<char> commandLine(CommandLine.begin(), CommandLine.end());
  commandLine.push_back('\0');
  if (CreateProcessA(Program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                     nullptr, &startup, &process)) {
    // Closing the handles does not end the started program; keeping them would leak two per start.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
}

std::string SystemFolder() {
  std::vector<char> folder(MAX_PATH);
  for (;;) {
    const UINT length = GetSystemDirectoryA(folder.data(), static_cast<UINT>(folder.size()));
    if (length == 0) return {};
    // On success the length leaves out the terminating null; when the buffer is too small it
    // includes it, so the resized buffer fits on the next pass.
    if (length < folder.size()) return std::string(folder.data(), length);
    folder.resize(length);
  }
}

}  // namespace

void SendMonitorPower(long Value) {
  SendMessageA(Application->Handle(), WM_SYSCOMMAND, SC_MONITORPOWER, static_cast<LPARAM>(Value));
}

TProgramStarter& ProgramStarter() {
  static TProgramStarter starter = StartProgram;
  return starter;
}

void OpenSoundProperties() {
  // By its full path: a bare name would be looked for in the program's own
  // folder first, where any file of that name would run instead.
  const std::string folder = SystemFolder();
  // Without the system folder no full path can be built, so nothing is started.
  if (folder.empty()) return;
  const std::string program = folder + "\\rundll32.exe";
  // The quotes keep a path with blanks together as one argument.
  ProgramStarter()(program, "\"" + program + "\" shell32.dll,Control_RunDLL mmsys.cpl,,2",
                   SW_SHOWNORMAL);
}
