// The message loop, the exit routine and the end of the program.
#include "fw/program.h"

#include <windows.h>

#include <vector>

#include "core/registry.h"
#include "core/window_object.h"
#include "services/loop_state.h"

namespace fw {

namespace {
ExitRoutine g_exitRoutine = nullptr;
LONG g_exitDone = 0;
DWORD g_loopThread = 0;   // the thread running RunMessageLoop, 0 when none

void RunExitRoutineOnce() {
  if (InterlockedExchange(&g_exitDone, 1) != 0) return;
  if (g_exitRoutine) g_exitRoutine();
}

BOOL CALLBACK CollectWindow(HWND hwnd, LPARAM list) {
  if (detail::Window* w = detail::WindowFromHandle(hwnd))
    reinterpret_cast<std::vector<WindowId>*>(list)->push_back(w->id());
  return TRUE;
}

// Raises the idle event of every loaded window of this thread that binds it.
void RaiseIdle() {
  // Window objects can go away inside a handler, so look each one up afresh by identifier.
  std::vector<WindowId> ids;
  EnumThreadWindows(GetCurrentThreadId(), CollectWindow, reinterpret_cast<LPARAM>(&ids));
  for (WindowId id : ids) {
    detail::Window* w = detail::FindLoadedWindow(id);
    if (!w || !w->Binding(w->object(), ev::Idle)) continue;
    Event e;
    w->Raise(w->object(), ev::Idle, e);
  }
}
}  // namespace

namespace detail {
void WindowGone() {
  if (g_loopThread && WindowCount() == 0) PostThreadMessageA(g_loopThread, WM_QUIT, 0, 0);
}
}  // namespace detail

void SetExitRoutine(ExitRoutine routine) { g_exitRoutine = routine; }

int RunMessageLoop() {
  g_loopThread = GetCurrentThreadId();
  int code = 0;
  bool running = detail::WindowCount() > 0;
  while (running) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) {
        code = (int)msg.wParam;
        running = false;
        break;
      }
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    if (!running) break;
    if (detail::WindowCount() == 0) break;
    RaiseIdle();
    WaitMessage();
  }
  g_loopThread = 0;
  RunExitRoutineOnce();
  return code;
}

void EndProgram(int exitCode) {
  RunExitRoutineOnce();
  ExitProcess((UINT)exitCode);
}

}  // namespace fw
