// Start-up of the player against a minimal program that opens one window, both under the same
// wine, in one run: a start of each first (untimed beyond its figure: it brings the programs' files
// and wine's own start-up into memory), then rounds of the minimal program and the player,
// alternately; medians. For the player it prints the phases as seen from outside: when each of
// its ten windows had its controls, in the order they came, from the process's start. The
// player's copy is pointed at the local update server (its start-up check reads the description
// meanwhile).
// Usage, beside the update server:
//   tools/in-test-env.sh BUILD python3 tests/fakes/online_services.py run --update-only --
//     tools/wine/run.sh BUILD/bench/player/startup_bench.exe [path of Vantiro.exe] [rounds]
// (default: the build tree's Vantiro.exe, 5 rounds).
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "windows/window_ids.h"

namespace {

using namespace player;

// A control that only one window of the player has, per window, with the window's name.
struct Probe {
  const char* window;
  DWORD control;
};
const Probe kProbes[] = {
    {"MainWindow", kMainIdleScreen},
    {"ControlBar", kControlBarButtonSurface},
    {"TitleBar", kTitleBarSurface},
    {"PlayListPanel", kPlayListPanelBtList},
    {"OpenUrlWindow", kOpenUrlAddressBox},
    {"TorrentWindow", kTorrentMagnetLinkBox},
    {"OpenMenuPanel", kOpenMenuOpenFileButton},
    {"SearchWindow", kSearchResultList},
    {"MessageOwnerWindow", kMessageOwnerLabel},
    {"PictureSettingsWindow", kPictureSettingsBrightnessSlider},
};
constexpr int kProbeCount = sizeof kProbes / sizeof kProbes[0];
// How often a starting program is looked at: the figures are this much too late at most.
constexpr DWORD kLookEveryMs = 5;

double Now() {
  static const LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return double(t.QuadPart) / double(frequency.QuadPart);
}

struct TopSearch {
  DWORD pid;
  std::vector<HWND> windows;
};

BOOL CALLBACK CollectTopWindow(HWND hwnd, LPARAM param) {
  auto* search = reinterpret_cast<TopSearch*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  if (pid == search->pid) search->windows.push_back(hwnd);
  return TRUE;
}

std::vector<HWND> TopWindowsOf(DWORD pid) {
  TopSearch search{pid, {}};
  EnumWindows(CollectTopWindow, reinterpret_cast<LPARAM>(&search));
  return search.windows;
}

// What one start of a program gave: seconds from the start until it was ready (-1: it was not,
// within 60 s), and for the player the seconds at which each probe's window had its controls.
struct StartRun {
  double ready = -1;
  double probeSeen[kProbeCount] = {};
};

// Watches the player with as few calls as it can, since every look at another process's windows
// goes through wine's server, which the player needs for its own windows: each top window is
// asked for the probes not yet seen (each probe is a direct child of its window), and a window
// whose probe has been seen is left alone.
class PlayerWatch {
 public:
  explicit PlayerWatch(DWORD pid) : pid_(pid) {}
  // Looks once; true when every probe has been seen. `at` is the time the look began.
  bool Look(double at, StartRun* run) {
    for (HWND top : TopWindowsOf(pid_)) {
      if (std::find(done_.begin(), done_.end(), top) != done_.end()) continue;
      for (int i = 0; i < kProbeCount; ++i) {
        if (run->probeSeen[i] > 0 || !GetDlgItem(top, (int)kProbes[i].control)) continue;
        run->probeSeen[i] = at;
        done_.push_back(top);
        break;
      }
    }
    for (double seen : run->probeSeen)
      if (seen <= 0) return false;
    return true;
  }

 private:
  DWORD pid_;
  std::vector<HWND> done_;
};

bool MinimalWindowOpen(DWORD pid) {
  for (HWND top : TopWindowsOf(pid)) {
    char name[64] = {};
    GetClassNameA(top, name, sizeof name);
    if (lstrcmpA(name, "MinimalBenchWindow") == 0 && IsWindowVisible(top)) return true;
  }
  return false;
}

// Starts the program in `folder` and watches it until it is ready (the minimal program's window
// shown, or all of the player's windows loaded), 60 s at most; the program is ended afterwards.
StartRun Start(const std::string& exe, const std::string& folder, bool isPlayer) {
  StartRun run;
  STARTUPINFOA si = {sizeof si};
  PROCESS_INFORMATION pi = {};
  std::string command = "\"" + exe + "\"";
  const double start = Now();
  if (!CreateProcessA(exe.c_str(), &command[0], nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &si, &pi))
    return run;
  PlayerWatch watch(pi.dwProcessId);
  for (;;) {
    const double now = Now();
    const bool ready = isPlayer ? watch.Look(now - start, &run) : MinimalWindowOpen(pi.dwProcessId);
    if (ready) {
      run.ready = now - start;
      break;
    }
    if (now - start > 60 || WaitForSingleObject(pi.hProcess, 0) == WAIT_OBJECT_0) break;
    Sleep(kLookEveryMs);
  }
  TerminateProcess(pi.hProcess, 0);
  WaitForSingleObject(pi.hProcess, 5000);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  return run;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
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
  const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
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
  const StartRun firstMinimal = Start(minimal, bench, false);
  const StartRun firstPlayer = Start(copy, Folder(copy), true);
  std::vector<double> minimalTimes, playerTimes;
  std::vector<std::vector<double>> probeTimes(kProbeCount);
  bool failed = firstMinimal.ready <= 0 || firstPlayer.ready <= 0;
  for (int round = 0; round < rounds && !failed; ++round) {
    const StartRun m = Start(minimal, bench, false);
    const StartRun p = Start(copy, Folder(copy), true);
    failed = m.ready <= 0 || p.ready <= 0;
    minimalTimes.push_back(m.ready);
    playerTimes.push_back(p.ready);
    for (int i = 0; i < kProbeCount; ++i) probeTimes[i].push_back(p.probeSeen[i]);
  }
  RemoveCopy(copy);
  if (failed) {
    std::printf("a program did not come up within 60 s\n");
    return 1;
  }

  std::printf("Start-up, %d rounds (medians; min and max in brackets)\n", rounds);
  std::printf("Vantiro, phases: each window loaded (its controls made), from the process's start\n");
  std::vector<int> order;
  for (int i = 0; i < kProbeCount; ++i) order.push_back(i);
  std::sort(order.begin(), order.end(), [&](int a, int b) { return Median(probeTimes[a]) < Median(probeTimes[b]); });
  double previous = 0;
  for (int i : order) {
    const double at = Median(probeTimes[i]);
    std::printf("  %-22s %8.3f s  (+%.3f)\n", kProbes[i].window, at, at - previous);
    previous = at;
  }
  const double playerMedian = Median(playerTimes);
  const double warmMedian = Median(minimalTimes);
  auto range = [](const std::vector<double>& v) {
    return std::to_string(*std::min_element(v.begin(), v.end())).substr(0, 5) + " - " +
           std::to_string(*std::max_element(v.begin(), v.end())).substr(0, 5);
  };
  std::printf("first starts, not counted: one-window program %.3f s, Vantiro %.3f s\n", firstMinimal.ready,
              firstPlayer.ready);
  std::printf("one-window program:              %8.3f s  [%s]\n", warmMedian, range(minimalTimes).c_str());
  std::printf("Vantiro, all ten windows loaded: %8.3f s  [%s]\n", playerMedian, range(playerTimes).c_str());
  std::printf("ratio Vantiro / one-window program: %5.2f  (goal <= 1.2)\n", playerMedian / warmMedian);
  return 0;
}
