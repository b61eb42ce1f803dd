/*
 * Waits for time or for a handle while the calling thread's messages keep being dispatched.
 * Handlers can therefore run inside these calls, and a slow one can make a wait outlast its limit.
 */
#include "fw/waits.h"

namespace fw {

namespace {
// Dispatches what is pending; a WM_QUIT is put back for the loop that owns it.
void DispatchPending() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      // Returning at once matters: another peek would fetch the reposted WM_QUIT again, endlessly.
      PostQuitMessage((int)msg.wParam);
      return;
    }
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}
}  // namespace

void ProcessPendingMessages() { DispatchPending(); }

void Wait(DWORD milliseconds) {
  DWORD start = GetTickCount();
  for (;;) {
    DispatchPending();
    // Unsigned subtraction survives the tick counter's wrap: from 0xFFFFFFF0 to 0x10 gives 32.
    DWORD elapsed = GetTickCount() - start;
    if (elapsed >= milliseconds) return;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, milliseconds - elapsed, QS_ALLINPUT);
  }
}

DWORD WaitForObject(HANDLE handle, DWORD milliseconds) {
  DWORD start = GetTickCount();
  for (;;) {
    DWORD elapsed = GetTickCount() - start;
    DWORD left = milliseconds == INFINITE ? INFINITE : (elapsed >= milliseconds ? 0 : milliseconds - elapsed);
    DWORD r = MsgWaitForMultipleObjects(1, &handle, FALSE, left, QS_ALLINPUT);
    if (r == WAIT_OBJECT_0) return WAIT_OBJECT_0;
    if (r == WAIT_OBJECT_0 + 1) {
      DispatchPending();
      continue;
    }
    // One last look, in case the handle was signalled just as the time ran out.
    if (r == WAIT_TIMEOUT) return WaitForSingleObject(handle, 0);
    return r;
  }
}

}  // namespace fw
