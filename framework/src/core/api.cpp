// The public calls of fw/window.h: loading, finding, properties, bindings.
#include <cstdlib>
#include <map>
#include <mutex>

#include "core/access.h"
#include "core/paint_util.h"
#include "core/text_util.h"
#include "fw/window.h"
#include "menu/menu_access.h"

namespace fw {

using namespace detail;

// Loading a window that is already loaded succeeds without making a second one. An owner that is
// not loaded is ignored, and the window is then created without one.
bool LoadWindow(const WindowDef& def, WindowId owner) {
  if (FindLoadedWindow(def.id)) return true;
  HWND ownerHandle = nullptr;
  if (owner) {
    Window* o = FindLoadedWindow(owner);
    if (o) ownerHandle = o->hwnd();
  }
  Window* window = new Window(def);
  // The object is deleted here only when loading fails; after success this function keeps no
  // pointer to it.
  if (!window->Load(ownerHandle)) {
    delete window;
    return false;
  }
  return true;
}

namespace {
// The lock and the map are local statics, built on first use, so a registration made while other
// globals are being initialised finds them ready.
std::mutex& CatalogueLock() {
  static std::mutex lock;
  return lock;
}
std::map<WindowId, const WindowDef*>& Catalogue() {
  static std::map<WindowId, const WindowDef*> defs;
  return defs;
}
}  // namespace

// Only the address is stored, so the definition must outlive every later load by identifier.
// Registering the same identifier again replaces the earlier entry.
void RegisterWindowDef(const WindowDef& def) {
  std::lock_guard<std::mutex> hold(CatalogueLock());
  Catalogue()[def.id] = &def;
}

// The lock covers the lookup alone and is released before the window loads: the mutex is not
// recursive, so code run during loading could not register or load by identifier while it was
// held. An unregistered identifier gives false.
bool LoadWindow(WindowId window, WindowId owner) {
  const WindowDef* def = nullptr;
  {
    std::lock_guard<std::mutex> hold(CatalogueLock());
    auto it = Catalogue().find(window);
    if (it != Catalogue().end()) def = it->second;
  }
  return def && LoadWindow(*def, owner);
}

void UnloadWindow(WindowId window) {
  Window* w = FindLoadedWindow(window);
  // Posted rather than sent, so the call returns before the window is unloaded and a handler can
  // ask for its own window to go. IsWindowLoaded may still answer true right afterwards.
  if (w) PostMessageA(w->hwnd(), UnloadMessage(), 0, 0);
}

bool IsWindowLoaded(WindowId window) { return FindLoadedWindow(window) != nullptr; }

HWND WindowHandle(WindowId window) {
  Window* w = FindLoadedWindow(window);
  return w ? w->hwnd() : nullptr;
}

// Both 0 and the window's own object identifier mean the window itself. The result is null for an
// unknown control and for one without a window, such as a timer.
HWND ControlHandle(WindowId window, uint32_t control) {
  return OnWindow(window, HWND(nullptr), [&](Window* w) -> HWND {
    if (control == w->object() || control == 0) return w->hwnd();
    Control* c = w->FindControl(control);
    return c ? c->hwnd() : nullptr;
  });
}

// Windows are tried before controls; for a window, its object identifier is given as the control.
// Either output pointer may be null, and both targets are left untouched when the handle is
// unknown.
bool FindControlByHandle(HWND hwnd, WindowId* window, uint32_t* control) {
  if (Window* w = WindowFromHandle(hwnd)) {
    if (window) *window = w->id();
    if (control) *control = w->object();
    return true;
  }
  if (Control* c = ControlFromHandle(hwnd)) {
    if (window) *window = c->window()->id();
    if (control) *control = c->id();
    return true;
  }
  return false;
}

ControlId FindControlByName(WindowId window, const char* name) {
  return OnWindow(window, ControlId(0), [&](Window* w) -> ControlId {
    Control* c = w->FindControlByName(name);
    return c ? c->id() : 0;
  });
}

ObjectId WindowObject(WindowId window) {
  Window* w = FindLoadedWindow(window);
  return w ? w->object() : 0;
}

// An identifier is tried as the window's object, then as a menu item, then as a control; the other
// property calls keep this order. An unloaded window or unknown control gives 0, which the caller
// cannot tell from a real 0.
int GetProperty(WindowId window, uint32_t control, int property) {
  return OnWindow(window, 0, [&](Window* w) -> int {
    if (control == w->object()) return w->GetInt(property);
    if (IsMenuId(control)) {
      int value = 0;
      MenuGetInt(w, control, property, &value);
      return value;
    }
    Control* c = w->FindControl(control);
    return c ? c->GetInt(property) : 0;
  });
}

void SetProperty(WindowId window, uint32_t control, int property, int value) {
  DoOnWindow(window, [&](Window* w) {
    if (control == w->object()) {
      w->SetInt(property, value);
    } else if (IsMenuId(control)) {
      MenuSetInt(w, control, property, value);
    } else if (Control* c = w->FindControl(control)) {
      c->SetInt(property, value);
    }
  });
}

std::string GetText(WindowId window, uint32_t control, int property) {
  return OnWindow(window, std::string(), [&](Window* w) -> std::string {
    if (control == w->object()) return w->GetString(property);
    if (IsMenuId(control)) {
      std::string text;
      MenuGetString(w, control, property, &text);
      return text;
    }
    Control* c = w->FindControl(control);
    return c ? c->GetString(property) : std::string();
  });
}

void SetText(WindowId window, uint32_t control, int property, const std::string& text) {
  DoOnWindow(window, [&](Window* w) {
    if (control == w->object()) {
      w->SetString(property, text);
    } else if (IsMenuId(control)) {
      MenuSetString(w, control, property, text);
    } else if (Control* c = w->FindControl(control)) {
      c->SetString(property, text);
    }
  });
}

void SetPicture(WindowId window, uint32_t control, int property, const void* data, size_t size) {
  // A null pointer or a size of 0 becomes an empty string. The length is explicit because picture
  // data may contain zero bytes.
  std::string bytes = data && size ? std::string(static_cast<const char*>(data), size) : std::string();
  DoOnWindow(window, [&](Window* w) {
    if (control == w->object()) {
      w->SetBytes(property, bytes);
    } else if (Control* c = w->FindControl(control)) {
      c->SetBytes(property, bytes);
    }
  });
}

// A control that is unknown or has no window leaves the focus where it is. The window is activated
// only when it is the target itself.
void Focus(WindowId window, uint32_t control) {
  DoOnWindow(window, [&](Window* w) {
    HWND target = w->hwnd();
    if (control && control != w->object()) {
      Control* c = w->FindControl(control);
      if (!c || !c->hwnd()) return;
      target = c->hwnd();
    }
    if (target == w->hwnd()) SetActiveWindow(w->hwnd());
    SetFocus(target);
  });
}

void SetHandler(WindowId window, uint32_t control, int event, Handler handler) {
  DoOnWindow(window, [&](Window* w) { w->Bind(control, event, handler); });
}

Handler GetHandler(WindowId window, uint32_t control, int event) {
  return OnWindow(window, Handler(nullptr), [&](Window* w) { return w->Binding(control, event); });
}

// Runs the handler as if the event had happened and returns its result, or 0 when the window is
// not loaded. The parameters are a copy, so what a handler writes into them does not reach the
// caller.
int RaiseEvent(WindowId window, uint32_t control, int event, Event params) {
  return OnWindow(window, 0, [&](Window* w) {
    // A handle given by the caller is kept; otherwise it is filled in from the control or the
    // window, and stays null for other identifiers.
    if (!params.hwnd) {
      Control* c = w->FindControl(control);
      params.hwnd = c ? c->hwnd() : (control == w->object() ? w->hwnd() : nullptr);
    }
    return w->Raise(control, event, params);
  });
}

ControlId CopyControl(WindowId window, ControlId source) {
  return OnControl(window, source, ControlId(0), [&](Window* w, Control* c) { return w->Copy(c); });
}

void DestroyControl(WindowId window, ControlId control) {
  DoOnControl(window, control, [&](Window* w, Control* c) { w->Destroy(c); });
}

int ScreenWidth() { return GetSystemMetrics(SM_CXSCREEN); }
int ScreenHeight() { return GetSystemMetrics(SM_CYSCREEN); }

// Falls back to the whole screen when the system call fails or reports an empty area.
RECT WorkArea() {
  RECT r = {0, 0, ScreenWidth(), ScreenHeight()};
  RECT work;
  if (SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0) && work.right > work.left && work.bottom > work.top)
    r = work;
  return r;
}

// Gives the folder without its last separator: "C:\App\run.exe" yields "C:\App". A path without a
// separator yields an empty string here, but the whole path in ProgramFileName.
std::string ProgramFolder() {
  char path[MAX_PATH * 2];
  DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
  std::string p(path, n);
  size_t slash = LastSeparator(p);
  return slash == std::string::npos ? std::string() : p.substr(0, slash);
}

std::string ProgramFileName() {
  char path[MAX_PATH * 2];
  DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
  std::string p(path, n);
  size_t slash = LastSeparator(p);
  return slash == std::string::npos ? p : p.substr(slash + 1);
}

std::string CurrentDirectory() {
  char path[MAX_PATH * 2];
  DWORD n = GetCurrentDirectoryA(sizeof path, path);
  // When the buffer is too small the call returns the size it needs, which is not a length of text
  // in the buffer, so the result is then empty. Trailing separators are cut only above three
  // characters: "C:\Data\" becomes "C:\Data", while "C:\" keeps the one that makes it a root.
  std::string p(path, n < sizeof path ? n : 0);
  while (p.size() > 3 && EndsWithSeparator(p)) p.pop_back();
  return p;
}

COLORREF DefaultBackColor() { return GetSysColor(COLOR_BTNFACE); }

}  // namespace fw
