// The input probe: a small DLL whose hooks, set by the GUI test driver on the thread of a window
// it drives (in any process of the wineserver), note every mouse message and key that thread
// takes from its queue, and the window it goes to. The notes go into a shared memory ring that
// the driver reads to learn whether an input reached its target.
#pragma once
#include <windows.h>

namespace inputprobe {

// The named shared memory that holds the ring (made by the driver, opened by the probe).
constexpr char kRingName[] = "VantiroGuiDriverInputRing";
constexpr char kProbeDllName[] = "vantiro_input_probe.dll";
// The hook routines the DLL exports (undecorated names).
constexpr char kMouseHookName[] = "InputProbeMouseHook";
constexpr char kKeyboardHookName[] = "InputProbeKeyboardHook";
constexpr char kMessageHookName[] = "InputProbeMessageHook";

// A message the driver posts to a window to learn when its thread is back at taking messages
// (the handler of the input before it has returned, or entered a loop of its own).
constexpr char kMarkMessageName[] = "VantiroGuiDriverMark";

constexpr LONG kSlots = 4096;

// One input a thread took from its queue.
struct Note {
  volatile LONG serial;  // 1, 2, 3... in the order of taking; written last (0 = slot not filled yet)
  UINT message;          // WM_LBUTTONDOWN, WM_NCRBUTTONUP, WM_KEYDOWN, WM_KEYUP, WM_HOTKEY, the mark...
  HWND hwnd;             // the window the mouse message goes to; for keys the thread's focus window
  HWND capture;          // the thread's mouse capture then (mouse messages)
  POINT point;           // mouse: the screen point; keys: x = the virtual key
  DWORD thread;          // the thread that took it
  DWORD tick;            // GetTickCount when it was taken
};

struct Ring {
  volatile LONG count;  // notes written so far; note n (1-based) lives in slot (n - 1) % kSlots
  Note notes[kSlots];
};

}  // namespace inputprobe
