// Start-up of the player against a minimal program: the time from starting Vantiro.exe until all
// ten of its windows exist, the time from starting a program that opens one window until that
// window exists, both under the same wine, and their ratio. One run each. The player's copy is
// pointed at the local update server (its start-up check reads the description meanwhile).
// Usage, beside the update server:
//   tools/in-test-env.sh BUILD python3 tests/fakes/online_services.py run --update-only --
//     tools/wine/run.sh BUILD/bench/player/startup_bench.exe [path of Vantiro.exe]
// (default: the build tree's Vantiro.exe).
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "windows/window_ids.h"

namespace {

using namespace player;

// A control that only one window of the player has, per window.
const DWORD kOneControlPerWindow[] = {
    kMainIdleScreen,       kControlBarButtonSurface, kTitleBarSurface,         kPlayListPanelBtList,
    kOpenUrlAddressBox,       kTorrentMagnetLinkBox,    kOpenMenuOpenFileButton, kSearchResultList,
    kMessageOwnerLabel, kPictureSettingsBrightnessSlider,
};

struct Search {
  DWORD pid;
  std::vector<HWND> windows;
};

BOOL CALLBACK CollectTopWindow(HWND hwnd, LPARAM param) {
  auto* search = reinterpret_cast<Search*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  if (pid == search->pid) search->windows.push_back(hwnd);
  return TRUE;
}

std::vector<HWND> TopWindowsOf(DWORD pid) {
  Search search{pid, {}};
  EnumWindows(CollectTopWindow, reinterpret_cast<LPARAM>(&search));
  return search.windows;
}

bool HasControl(HWND top, DWORD id) {
  if (GetDlgItem(top, (int)id)) return true;
  for (HWND child = GetWindow(top, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    if (HasControl(child, id)) return true;
  return false;
}

bool AllPlayerWindowsLoaded(DWORD pid) {
  const std::vector<HWND> windows = TopWindowsOf(pid);
  for (DWORD id : kOneControlPerWindow) {
    bool found = false;
    for (HWND top : windows) found = found || HasControl(top, id);
    if (!found) return false;
  }
  return true;
}

bool MinimalWindowOpen(DWORD pid) {
  for (HWND top : TopWindowsOf(pid)) {
    char name[64] = {};
    GetClassNameA(top, name, sizeof name);
    if (lstrcmpA(name, "MinimalBenchWindow") == 0 && IsWindowVisible(top)) return true;
  }
  return false;
}

double Seconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return double(to.QuadPart - from.QuadPart) / double(frequency.QuadPart);
}

// Starts the program in `folder` and returns the seconds until ready(pid) holds, -1 on failure or
// after 60 s. The program is ended afterwards.
double TimeUntil(const std::string& exe, const std::string& folder, bool (*ready)(DWORD)) {
  STARTUPINFOA si = {sizeof si};
  PROCESS_INFORMATION pi = {};
  std::string command = "\"" + exe + "\"";
  LARGE_INTEGER start, now;
  QueryPerformanceCounter(&start);
  if (!CreateProcessA(exe.c_str(), &command[0], nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &si, &pi))
    return -1;
  double seconds = -1;
  for (;;) {
    QueryPerformanceCounter(&now);
    if (ready(pi.dwProcessId)) {
      seconds = Seconds(start, now);
      break;
    }
    if (Seconds(start, now) > 60 || WaitForSingleObject(pi.hProcess, 0) == WAIT_OBJECT_0) break;
    Sleep(1);
  }
  TerminateProcess(pi.hProcess, 0);
  WaitForSingleObject(pi.hProcess, 5000);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  return seconds;
}

std::string Folder(const std::string& path) { return path.substr(0, path.find_last_of("\\/")); }

std::string ThisFolder() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  return Folder(path);
}

// A copy of the player in a fresh temporary folder, so that it writes nothing into the build tree,
// with the settings that name the update server.
std::string CopyOfPlayer(const std::string& player, const std::string& updateServer) {
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  const std::string folder = std::string(temp) + "vt_startup_bench_" + std::to_string(GetCurrentProcessId());
  CreateDirectoryA(folder.c_str(), nullptr);
  const std::string copy = folder + "\\Vantiro.exe";
  if (!CopyFileA(player.c_str(), copy.c_str(), FALSE)) return std::string();
  const std::string settings = folder + "\\online_services.ini";
  if (!WritePrivateProfileStringA("services", "UpdateServer", updateServer.c_str(), settings.c_str()))
    return std::string();
  return copy;
}

void RemoveCopy(const std::string& copy) {
  const std::string folder = Folder(copy);
  for (const char* name : {"Vantiro.exe", "online_services.ini", "config.ini"})
    DeleteFileA((folder + "\\" + name).c_str());
  RemoveDirectoryA(folder.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  const std::string bench = ThisFolder();
  const std::string player = argc > 1 ? argv[1] : bench + "\\..\\..\\player\\shell\\Vantiro.exe";
  const std::string minimal = bench + "\\minimal_window.exe";
  const char* updateServer = getenv("VANTIRO_UPDATE_SERVER");
  if (!updateServer || !*updateServer) {
    std::printf("run beside the update server: tests/fakes/online_services.py run --update-only -- ...\n");
    return 1;
  }
  const std::string copy = CopyOfPlayer(player, updateServer);
  if (copy.empty()) {
    std::printf("cannot copy %s\n", player.c_str());
    return 1;
  }
  // The minimal program first also warms wine's own start-up for both.
  const double minimalSeconds = TimeUntil(minimal, bench, MinimalWindowOpen);
  const double playerSeconds = TimeUntil(copy, Folder(copy), AllPlayerWindowsLoaded);
  RemoveCopy(copy);
  if (minimalSeconds <= 0 || playerSeconds <= 0) {
    std::printf("a program did not come up (minimal %.3f s, player %.3f s)\n", minimalSeconds, playerSeconds);
    return 1;
  }
  std::printf("minimal program, one window:     %8.3f s\n", minimalSeconds);
  std::printf("Vantiro, all ten windows loaded: %8.3f s\n", playerSeconds);
  std::printf("ratio player / minimal:          %8.2f\n", playerSeconds / minimalSeconds);
  return 0;
}
