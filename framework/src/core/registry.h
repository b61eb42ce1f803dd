// The framework's tables: loaded windows by identifier, and running calls on a window's thread.
#pragma once
#include <windows.h>

#include <functional>

#include "fw/ids.h"

namespace fw {
namespace detail {

class Window;
class Control;

// Registered window messages of the framework.
UINT InvokeMessage();   // wParam 0, lParam = std::function<void()>*: runs it on the window's thread
UINT UnloadMessage();   // posted to a window: destroys it
UINT HandOnActivationMessage();  // posted to a hidden window that was activated (owned_windows.cpp)

void AddWindow(Window* window);
void RemoveWindow(Window* window);
Window* FindLoadedWindow(WindowId id);
size_t WindowCount();
// The first window loaded (for the message box's default title); nullptr when none.
Window* FirstWindow();

// The framework object behind a control handle (set when the control is made), or nullptr.
Control* ControlFromHandle(HWND hwnd);
void SetControlHandle(HWND hwnd, Control* control);
Window* WindowFromHandle(HWND hwnd);

// Runs f on the thread that owns hwnd: directly when that is the calling thread, else through a
// sent message (returns when done).
void RunOnThreadOf(HWND hwnd, const std::function<void()>& f);

// Watches the focus changes of the calling thread, for the windows that own others
// (owned_windows.cpp). Called for each thread that makes a window.
void WatchFocusChanges();

}  // namespace detail
}  // namespace fw
