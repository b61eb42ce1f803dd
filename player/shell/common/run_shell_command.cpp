#include "common/run_shell_command.h"

#include <windows.h>

#include <vector>

#include "fw/waits.h"

namespace common {
namespace {

constexpr DWORD kChunkBytes = 1023;
constexpr DWORD kPollMilliseconds = 10;

// The full path of the command interpreter and its switch: cmd.exe on the NT family,
// command.com on the older systems.
std::string InterpreterCommandLine(const std::string& command) {
  char folder[MAX_PATH] = {};
  OSVERSIONINFOA version = {};
  version.dwOSVersionInfoSize = sizeof version;
  GetVersionExA(&version);
  if (version.dwPlatformId == VER_PLATFORM_WIN32_NT) {
    UINT n = GetSystemDirectoryA(folder, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return std::string();
    return "\"" + std::string(folder) + "\\cmd.exe\" /c " + command;
  }
  UINT n = GetWindowsDirectoryA(folder, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return std::string();
  return std::string(folder) + "\\command.com /c " + command;
}

// Reads the waiting bytes (at most one chunk) when there are any.
bool ReadWaitingChunk(HANDLE pipe, std::string* out) {
  DWORD waiting = 0;
  if (!PeekNamedPipe(pipe, nullptr, 0, nullptr, &waiting, nullptr) || waiting == 0) return false;
  char buffer[kChunkBytes + 1] = {};
  DWORD got = 0;
  if (!ReadFile(pipe, buffer, waiting < kChunkBytes ? waiting : kChunkBytes, &got, nullptr)) return false;
  *out = std::string(buffer);  // up to the first zero byte
  return true;
}

}  // namespace

std::string RunShellCommand(const std::string& command) {
  const std::string line = InterpreterCommandLine(command);
  if (line.empty()) return std::string();

  // Only the write end is inherited: a child holding the read end would keep the pipe open after
  // this routine has gone, and a command writing more than the pipe holds would block for ever.
  SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
  HANDLE readEnd = nullptr, writeEnd = nullptr;
  if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) return std::string();
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);

  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES | STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_HIDE;
  startup.hStdOutput = writeEnd;
  startup.hStdError = writeEnd;

  std::vector<char> mutableLine(line.begin(), line.end());
  mutableLine.push_back('\0');
  PROCESS_INFORMATION process = {};
  const BOOL started =
      CreateProcessA(nullptr, mutableLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
  CloseHandle(writeEnd);
  if (!started) {
    CloseHandle(readEnd);
    return std::string();
  }

  std::string output;
  for (;;) {
    if (ReadWaitingChunk(readEnd, &output)) break;
    DWORD exitCode = 0;
    if (!GetExitCodeProcess(process.hProcess, &exitCode) || exitCode != STILL_ACTIVE) {
      // What the command wrote just before it ended is still in the pipe.
      ReadWaitingChunk(readEnd, &output);
      break;
    }
    // The program-wide pump: a WM_QUIT that arrives meanwhile is put back for the message loop.
    fw::ProcessPendingMessages();
    // Sleep until the process ends, a message arrives or the next look at the pipe is due.
    MsgWaitForMultipleObjects(1, &process.hProcess, FALSE, kPollMilliseconds, QS_ALLINPUT);
  }

  CloseHandle(readEnd);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return output;
}

}  // namespace common
