// The yardstick of the start-up benchmark: a program that opens one plain window and waits.
#include <windows.h>

// Closing the window reaches DefWindowProcA, which destroys it; WM_DESTROY then posts the quit
// message that ends WinMain's loop.
static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = WindowProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  // A system colour index used as a class brush must be passed plus one.
  wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
  wc.lpszClassName = "MinimalBenchWindow";
  RegisterClassA(&wc);
  HWND hwnd = CreateWindowA("MinimalBenchWindow", "Minimal", WS_OVERLAPPEDWINDOW, 50, 50, 400, 300, nullptr,
                            nullptr, instance, nullptr);
  ShowWindow(hwnd, SW_SHOW);
  MSG msg;
  // Testing for above zero stops on WM_QUIT (0) and on an error (-1).
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return 0;
}
