// Stands in for the player whose program the updater replaces: a visible window titled "Vantiro"
// that ends when asked to close. What happens to it is written beside its program file:
//   <program>.started   when it starts: its command line after the program name, its current
//                       folder and its program file, one a line
//   <program>.closed    when it ends because it was asked to close
// With a file <program>.stubborn beside it, it refuses to close (only terminating ends it).
#include <windows.h>

#include <string>

#include "stand_in_marker.h"

namespace {

constexpr char kClassName[] = "VantiroPlayerStandIn";
constexpr char kTitle[] = "Vantiro";

std::string g_self;

bool Stubborn() { return GetFileAttributesA((g_self + ".stubborn").c_str()) != INVALID_FILE_ATTRIBUTES; }

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      if (Stubborn()) return 0;
      standin::WriteMarker(g_self + ".closed", "closed\n");
      DestroyWindow(window);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  char self[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, self, MAX_PATH);
  g_self = self;
  char folder[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, folder);

  WNDCLASSA wc = {};
  wc.lpfnWndProc = WindowProc;
  wc.hInstance = instance;
  wc.lpszClassName = kClassName;
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  RegisterClassA(&wc);
  HWND window = CreateWindowExA(0, kClassName, kTitle, WS_OVERLAPPEDWINDOW, 600, 400, 240, 120, nullptr, nullptr,
                                instance, nullptr);
  if (!window) return 1;
  ShowWindow(window, SW_SHOWNOACTIVATE);
  if (!standin::WriteMarker(g_self + ".started", standin::CommandLineArguments() + "\n" + folder + "\n" + g_self + "\n")) return 1;

  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return 0;
}
