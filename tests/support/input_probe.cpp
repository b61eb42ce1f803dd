// The input probe DLL (see input_probe.h). Its hooks run in the thread that takes the input, in
// whatever process it lives; they only note what they see and pass it on unchanged.
#include "input_probe.h"

namespace {

inputprobe::Ring* g_ring = nullptr;

inputprobe::Ring* TheRing() {
  if (g_ring) return g_ring;
  HANDLE mapping = OpenFileMappingA(FILE_MAP_WRITE, FALSE, inputprobe::kRingName);
  if (!mapping) return nullptr;
  // The view stays mapped for the life of the process; the handle is not needed any more.
  g_ring = static_cast<inputprobe::Ring*>(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, sizeof(inputprobe::Ring)));
  CloseHandle(mapping);
  return g_ring;
}

void Note(UINT message, HWND hwnd, POINT point, HWND capture = nullptr) {
  inputprobe::Ring* ring = TheRing();
  if (!ring) return;
  const LONG serial = InterlockedIncrement(&ring->count);
  inputprobe::Note& note = ring->notes[(serial - 1) % inputprobe::kSlots];
  note.serial = 0;
  note.message = message;
  note.hwnd = hwnd;
  note.point = point;
  note.capture = capture;
  note.thread = GetCurrentThreadId();
  note.tick = GetTickCount();
  InterlockedExchange(&note.serial, serial);
}

bool IsMouseMessage(WPARAM message) {
  return (message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK) ||
         (message >= WM_NCMOUSEMOVE && message <= WM_NCMBUTTONDBLCLK);
}

}  // namespace

extern "C" {

__declspec(dllexport) LRESULT CALLBACK InputProbeMouseHook(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION && IsMouseMessage(wParam)) {
    const MOUSEHOOKSTRUCT* mouse = reinterpret_cast<const MOUSEHOOKSTRUCT*>(lParam);
    Note((UINT)wParam, mouse->hwnd, mouse->pt, GetCapture());
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

__declspec(dllexport) LRESULT CALLBACK InputProbeKeyboardHook(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION) {
    const bool up = (lParam & 0x80000000) != 0;
    Note(up ? WM_KEYUP : WM_KEYDOWN, GetFocus(), POINT{(LONG)wParam, 0});
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Keys registered as hot keys never reach the keyboard hook: they come as WM_HOTKEY. The driver's
// mark is noted too.
__declspec(dllexport) LRESULT CALLBACK InputProbeMessageHook(int code, WPARAM wParam, LPARAM lParam) {
  static const UINT mark = RegisterWindowMessageA(inputprobe::kMarkMessageName);
  const MSG* msg = reinterpret_cast<const MSG*>(lParam);
  if (code == HC_ACTION && wParam == PM_REMOVE) {
    if (msg->message == WM_HOTKEY) Note(WM_HOTKEY, msg->hwnd, POINT{(LONG)HIWORD(msg->lParam), 0});
    if (msg->message == mark) Note(mark, msg->hwnd, POINT{(LONG)msg->wParam, 0});
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // extern "C"
