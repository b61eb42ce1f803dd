/* Holds the prefix's desktop for a whole test run.
 *
 * Wine closes a desktop about a second after the last program using it ends; a program that
 * starts meanwhile cannot make its windows (CreateWindowEx fails with error 87), which is what
 * test programs run one after another do. This program uses the desktop, with one message-only
 * window and no other, until the run's wineserver ends it. It starts while a desktop of an
 * earlier run may still be closing, so it tries for a while to make its window.
 *
 * It writes "ready" to its standard output once the desktop stands: the desktop's own process is
 * then this program's child, not that of a test program, whose job (tools/wine/run_in_job.c) would
 * end the desktop with the test. */
#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR command, int show) {
  HWND window = NULL;
  MSG msg;
  DWORD written;
  int attempt;
  (void)previous, (void)command, (void)show;
  for (attempt = 0; attempt < 100 && !window; ++attempt) {
    window = CreateWindowExA(0, "STATIC", "desktop keeper", 0, 0, 0, 0, 0, HWND_MESSAGE, NULL, instance, NULL);
    if (!window) Sleep(100);
  }
  if (!window || !GetDesktopWindow()) return 1;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), "ready\n", 6, &written, NULL);
  while (GetMessageA(&msg, NULL, 0, 0) > 0) DispatchMessageA(&msg);
  return 0;
}
