/*
 * Keeps a table of the loaded windows behind one recursive lock, and finds framework objects from
 * plain window handles. A window enters through AddWindow and leaves through RemoveWindow, with
 * lookups by identifier in between. Controls are not in the table: their pointer travels as a
 * property on their own handle. RunOnThreadOf carries a call to the thread that owns a window.
 */
#include "core/registry.h"

#include <map>
#include <mutex>

#include "core/window_object.h"

namespace fw {
namespace detail {

namespace {
std::recursive_mutex& TableLock() {
  static std::recursive_mutex lock;
  return lock;
}
std::map<WindowId, Window*>& Windows() {
  static std::map<WindowId, Window*> windows;
  return windows;
}
Window* g_first = nullptr;
const char kControlProp[] = "FwControlObject";
}  // namespace

UINT InvokeMessage() {
  static UINT message = RegisterWindowMessageA("VantiroFrameworkInvoke");
  return message;
}

UINT HandOnActivationMessage() {
  static UINT message = RegisterWindowMessageA("VantiroFrameworkHandOnActivation");
  return message;
}

UINT UnloadMessage() {
  static UINT message = RegisterWindowMessageA("VantiroFrameworkUnload");
  return message;
}

void AddWindow(Window* window) {
  std::lock_guard<std::recursive_mutex> hold(TableLock());
  Windows()[window->id()] = window;
  if (!g_first) g_first = window;
}

void RemoveWindow(Window* window) {
  std::lock_guard<std::recursive_mutex> hold(TableLock());
  auto it = Windows().find(window->id());
  // A window added later under the same identifier replaces the entry, and must stay when the
  // earlier one is removed.
  if (it != Windows().end() && it->second == window) Windows().erase(it);
  if (g_first == window) g_first = nullptr;
}

Window* FindLoadedWindow(WindowId id) {
  std::lock_guard<std::recursive_mutex> hold(TableLock());
  auto it = Windows().find(id);
  return it == Windows().end() ? nullptr : it->second;
}

size_t WindowCount() {
  std::lock_guard<std::recursive_mutex> hold(TableLock());
  return Windows().size();
}

Window* FirstWindow() {
  std::lock_guard<std::recursive_mutex> hold(TableLock());
  return g_first;
}

Control* ControlFromHandle(HWND hwnd) {
  return hwnd ? static_cast<Control*>(GetPropA(hwnd, kControlProp)) : nullptr;
}

void SetControlHandle(HWND hwnd, Control* control) {
  if (!hwnd) return;
  if (control)
    SetPropA(hwnd, kControlProp, control);
  else
    RemovePropA(hwnd, kControlProp);
}

Window* WindowFromHandle(HWND hwnd) {
  if (!hwnd) return nullptr;
  char name[32];
  // The class is checked first, because windows of other classes may keep something else in their
  // user data.
  if (!GetClassNameA(hwnd, name, sizeof name) || lstrcmpA(name, Window::kClassName) != 0) return nullptr;
  return reinterpret_cast<Window*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
}

void RunOnThreadOf(HWND hwnd, const std::function<void()>& f) {
  DWORD owner = hwnd ? GetWindowThreadProcessId(hwnd, nullptr) : 0;
  if (!owner || owner == GetCurrentThreadId()) {
    f();
    return;
  }
  // SendMessageA returns after the call has run, so the address of the caller's f stays valid.
  SendMessageA(hwnd, InvokeMessage(), 0, reinterpret_cast<LPARAM>(&f));
}

}  // namespace detail
}  // namespace fw
