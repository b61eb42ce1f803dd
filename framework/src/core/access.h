// Finding a window or control by identifier and running the work on the window's own thread.
#pragma once
#include "core/control.h"
#include "core/registry.h"
#include "core/window_object.h"

namespace fw {
namespace detail {

// f(Window*) runs on the window's thread; fallback when the window is not loaded.
template <class R, class F>
R OnWindow(WindowId id, R fallback, F&& f) {
  Window* w = FindLoadedWindow(id);
  if (!w) return fallback;
  // Looked up again on the window's thread: the window may have gone meanwhile.
  R result = fallback;
  RunOnThreadOf(w->hwnd(), [&] {
    if (Window* again = FindLoadedWindow(id)) result = f(again);
  });
  return result;
}

template <class F>
void DoOnWindow(WindowId id, F&& f) {
  OnWindow(id, 0, [&](Window* w) {
    f(w);
    return 0;
  });
}

// f(Window*, Control*) with the control found in the window; fallback when either is unknown.
template <class R, class F>
R OnControl(WindowId id, uint32_t control, R fallback, F&& f) {
  return OnWindow(id, fallback, [&](Window* w) -> R {
    Control* c = w->FindControl(control);
    return c ? f(w, c) : fallback;
  });
}

template <class F>
void DoOnControl(WindowId id, uint32_t control, F&& f) {
  OnControl(id, control, 0, [&](Window* w, Control* c) {
    f(w, c);
    return 0;
  });
}

// The same, when the control must be of one kind (T derives from Control).
template <class T, class R, class F>
R OnKind(WindowId id, uint32_t control, Kind kind, R fallback, F&& f) {
  return OnControl(id, control, fallback, [&](Window* w, Control* c) -> R {
    return c->kind() == kind ? f(w, static_cast<T*>(c)) : fallback;
  });
}

}  // namespace detail
}  // namespace fw
