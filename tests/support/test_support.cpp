/*
 * Gives the test programs their message pumping, temp folders, whole-file access and paths into
 * the source and build trees. Failures are told through return values, an empty string or false,
 * so a caller has to check them before going on.
 */
#include "test_support.h"

#include <vector>

namespace testsupport {

bool RunningUnderWine() {
  HMODULE ntdll = GetModuleHandleA("ntdll.dll");
  return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

void PumpPendingMessages() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

// With 0 milliseconds the queue is still handled once, because the time is checked after pumping.
void PumpMessagesFor(DWORD milliseconds) {
  DWORD start = GetTickCount();
  do {
    PumpPendingMessages();
    // Unsigned subtraction stays right when the tick count wraps round to 0.
    DWORD elapsed = GetTickCount() - start;
    if (elapsed >= milliseconds) break;
    // Sleeps until a message comes or the rest of the time is over: with 50 ms asked for and 20
    // gone, at most 30.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, milliseconds - elapsed, QS_ALLINPUT);
  } while (true);
}

std::string MakeTempFolder(const char* tag) {
  char base[MAX_PATH];
  GetTempPathA(MAX_PATH, base);
  for (unsigned n = GetTickCount();; ++n) {
    std::string path = std::string(base) + "vt_" + tag + "_" + std::to_string(GetCurrentProcessId()) +
                       "_" + std::to_string(n);
    if (CreateDirectoryA(path.c_str(), nullptr)) return path;
    // Only a name already taken is worth another number; after a different error the loop would
    // never end.
    if (GetLastError() != ERROR_ALREADY_EXISTS) return std::string();
  }
}

void RemoveFolderTree(const std::string& path) {
  // An empty path would turn the pattern into "\*", the root of the current drive.
  if (path.empty()) return;
  WIN32_FIND_DATAA fd;
  HANDLE h = FindFirstFileA((path + "\\*").c_str(), &fd);
  if (h != INVALID_HANDLE_VALUE) {
    do {
      std::string name = fd.cFileName;
      if (name == "." || name == "..") continue;
      std::string full = path + "\\" + name;
      if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        RemoveFolderTree(full);
      else
        DeleteFileA(full.c_str());
    } while (FindNextFileA(h, &fd));
    // The search handle is closed first, since an open one can keep the folder from being removed.
    FindClose(h);
  }
  RemoveDirectoryA(path.c_str());
}

bool WriteWholeFile(const std::string& path, const std::string& bytes) {
  HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  BOOL ok = WriteFile(h, bytes.data(), (DWORD)bytes.size(), &written, nullptr);
  CloseHandle(h);
  return ok && written == bytes.size();
}

std::string ReadWholeFile(const std::string& path) {
  HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  // A file that cannot be opened reads the same as an empty one.
  if (h == INVALID_HANDLE_VALUE) return std::string();
  std::string out;
  char buf[65536];
  DWORD got = 0;
  while (ReadFile(h, buf, sizeof buf, &got, nullptr) && got) out.append(buf, got);
  CloseHandle(h);
  return out;
}

static std::string UnixToWindows(const char* var, const char* relative) {
  const char* root = getenv(var);
  if (!root) return std::string();
  // Under wine the Unix root is drive Z:.
  std::string path = std::string("Z:") + root + "/" + relative;
  // With the root /src, "tests/a.txt" becomes Z:\src\tests\a.txt.
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

std::string SourcePath(const char* relative) { return UnixToWindows("VANTIRO_SOURCE", relative); }
std::string BuildPath(const char* relative) { return UnixToWindows("VANTIRO_BUILD", relative); }

}  // namespace testsupport
