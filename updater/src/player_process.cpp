/*
 * Finds the processes that run one particular program file and makes them end. A snapshot walk
 * narrows the candidates by file name, then compares full long paths, so a program of the same
 * name in another folder is left alone. Stopping goes in two stages over one list of open handles:
 * a polite close request with a shared waiting time, then termination of whatever is left. A fresh
 * search at the end confirms the result.
 */
#include "updater/player_process.h"

#include <tlhelp32.h>

namespace updater {

namespace {

// Closes a handle when it goes out of scope.
struct ScopedHandle {
  HANDLE handle = nullptr;
  // CreateToolhelp32Snapshot reports failure as INVALID_HANDLE_VALUE and OpenProcess as null; both
  // become null here, so callers need a single test.
  explicit ScopedHandle(HANDLE h) : handle(h == INVALID_HANDLE_VALUE ? nullptr : h) {}
  ~ScopedHandle() {
    if (handle) CloseHandle(handle);
  }
  ScopedHandle(const ScopedHandle&) = delete;
  ScopedHandle& operator=(const ScopedHandle&) = delete;
};

std::string Lower(std::string text) {
  if (!text.empty()) CharLowerBuffA(&text[0], DWORD(text.size()));
  return text;
}

// Calls visit(process record) for each process until it answers true; returns whether one did.
template <class Visit>
bool WalkProcesses(DWORD flags, Visit visit) {
  ScopedHandle snapshot(CreateToolhelp32Snapshot(flags, 0));
  if (!snapshot.handle) return false;
  PROCESSENTRY32 entry = {};
  // Process32First fails unless the record's size is filled in beforehand.
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32First(snapshot.handle, &entry); more; more = Process32Next(snapshot.handle, &entry))
    if (visit(entry)) return true;
  return false;
}

// The full path of a file in its long form, "" when it cannot be formed.
std::string FullLongPath(const std::string& path) {
  char full[MAX_PATH * 2] = {};
  const DWORD n = GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
  // When the buffer is too small the call returns the size it needs, so a result not below the
  // buffer's size means there is no usable path.
  if (n == 0 || n >= sizeof full) return std::string();
  char longer[MAX_PATH * 2] = {};
  // Turns short names such as PROGRA~1 into their long form, so that two spellings of one file
  // compare equal. This fails for a file that does not exist; the full path then serves as it is.
  const DWORD m = GetLongPathNameA(full, longer, sizeof longer);
  return (m > 0 && m < sizeof longer) ? std::string(longer) : std::string(full);
}

std::string FileNameOf(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The program file of a process; "" when it cannot be read.
std::string ProcessImagePath(HANDLE process) {
  char path[MAX_PATH * 2] = {};
  DWORD size = sizeof path;
  if (!QueryFullProcessImageNameA(process, 0, path, &size)) return std::string();
  return std::string(path, size);
}

struct CloseRequest {
  DWORD pid;
  int asked;
};

BOOL CALLBACK AskWindowToClose(HWND window, LPARAM param) {
  auto* request = reinterpret_cast<CloseRequest*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  if (pid == request->pid && IsWindowVisible(window) && !GetWindow(window, GW_OWNER)) {
    // Posting does not wait for the window to answer, so a hung program cannot block the updater
    // here.
    PostMessageA(window, WM_CLOSE, 0, 0);
    ++request->asked;
  }
  return TRUE;
}

// Waits until every handle is signalled (its process has ended) or the time has passed.
bool WaitForAll(const std::vector<HANDLE>& processes, DWORD milliseconds) {
  // The time is one budget for the whole list, not for each handle: with 5000 ms, if the first
  // process ends after 3000, the second gets 2000. Once the budget is spent the wait becomes a
  // mere poll, so processes that have already ended still count. An empty list succeeds at once.
  const DWORD start = GetTickCount();
  for (HANDLE process : processes) {
    const DWORD spent = GetTickCount() - start;
    const DWORD left = spent < milliseconds ? milliseconds - spent : 0;
    if (WaitForSingleObject(process, left) != WAIT_OBJECT_0) return false;
  }
  return true;
}

std::vector<HANDLE> StillRunning(const std::vector<HANDLE>& processes) {
  std::vector<HANDLE> running;
  for (HANDLE process : processes)
    if (WaitForSingleObject(process, 0) != WAIT_OBJECT_0) running.push_back(process);
  return running;
}

}  // namespace

bool IsProcessRunning(const std::string& name, bool caseSensitive) {
  const std::string wanted = caseSensitive ? name : Lower(name);
  return WalkProcesses(TH32CS_SNAPALL, [&](const PROCESSENTRY32& entry) {
    const std::string file = entry.szExeFile;
    return caseSensitive ? file == wanted : Lower(file) == wanted;
  });
}

std::vector<DWORD> ProcessesOfProgram(const std::string& programPath) {
  const std::string target = Lower(FullLongPath(programPath));
  const std::string name = Lower(FileNameOf(programPath));
  std::vector<DWORD> found;
  if (target.empty()) return found;
  WalkProcesses(TH32CS_SNAPPROCESS, [&](const PROCESSENTRY32& entry) {
    // The cheap name test comes first, so only processes of the same name are opened. The updater
    // leaves itself out, since StopProgram would otherwise end its own process.
    if (Lower(entry.szExeFile) != name || entry.th32ProcessID == GetCurrentProcessId()) return false;
    ScopedHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ProcessID));
    if (!process.handle) return false;
    const std::string image = ProcessImagePath(process.handle);
    if (!image.empty() && Lower(FullLongPath(image)) == target) found.push_back(entry.th32ProcessID);
    // Answering false keeps the walk going, so several running copies are all collected.
    return false;
  });
  return found;
}

bool StopProgram(const std::string& programPath, const StopTimes& times) {
  if (!IsProcessRunning(FileNameOf(programPath))) return true;
  std::vector<HANDLE> processes;
  int asked = 0;
  for (DWORD pid : ProcessesOfProgram(programPath)) {
    // The handle stays open through both waits; while it is held, Windows does not give the
    // process's id to another process.
    HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, pid);
    if (!process) continue;
    CloseRequest request = {pid, 0};
    EnumWindows(AskWindowToClose, reinterpret_cast<LPARAM>(&request));
    asked += request.asked;
    processes.push_back(process);
  }
  // Without a window to close, nothing would answer the request: terminate at once.
  bool stopped = WaitForAll(processes, asked > 0 ? times.closeMs : 0);
  if (!stopped) {
    const std::vector<HANDLE> running = StillRunning(processes);
    // TerminateProcess only starts the ending and returns, hence the second wait: the program file
    // stays in use until the process is really gone.
    for (HANDLE process : running) TerminateProcess(process, 0);
    stopped = WaitForAll(running, times.terminateMs);
  }
  for (HANDLE process : processes) CloseHandle(process);
  // A process that could not even be opened for ending is still there.
  return stopped && ProcessesOfProgram(programPath).empty();
}

}  // namespace updater
