#include "program_end.h"

#include <windows.h>

#include <vector>

#include "fw/window.h"
#include "windows/window_ids.h"

namespace player {

namespace {

// Every window of the player, the owned ones before their owner.
constexpr fw::WindowId kPlayerWindows[] = {
    kPictureSettingsWindow, kMessageOwnerWindow, kSearchWindow, kOpenMenuPanel, kTorrentWindow,
    kOpenUrlWindow, kPlayListPanel, kTitleBar, kControlBar, kMainWindow,
};

constexpr DWORD kWaitForWindowsMs = 5000;

std::vector<HWND> ExistingWindows(const std::vector<HWND>& handles) {
  std::vector<HWND> left;
  for (HWND hwnd : handles)
    if (IsWindow(hwnd)) left.push_back(hwnd);
  return left;
}

}  // namespace

bool DestroyPlayerWindows() {
  std::vector<HWND> handles;
  for (fw::WindowId id : kPlayerWindows)
    if (HWND hwnd = fw::WindowHandle(id)) handles.push_back(hwnd);
  handles = ExistingWindows(handles);
  if (handles.empty()) return true;

  if (GetWindowThreadProcessId(handles.front(), nullptr) == GetCurrentThreadId()) {
    for (HWND hwnd : handles)
      if (IsWindow(hwnd)) DestroyWindow(hwnd);
    return ExistingWindows(handles).empty();
  }

  // Another thread cannot destroy them (the system refuses): their thread does it from its loop.
  for (fw::WindowId id : kPlayerWindows) fw::UnloadWindow(id);
  const DWORD start = GetTickCount();
  while (!ExistingWindows(handles).empty()) {
    if (GetTickCount() - start > kWaitForWindowsMs) return false;
    Sleep(10);
  }
  return true;
}

void EndOwnProcess() {
  HANDLE self = OpenProcess(PROCESS_TERMINATE, FALSE, GetCurrentProcessId());
  TerminateProcess(self ? self : GetCurrentProcess(), 0);
  ExitProcess(0);  // not reached: the process ends inside TerminateProcess
}

}  // namespace player
