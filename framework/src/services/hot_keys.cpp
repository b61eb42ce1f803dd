/*
 * Passes hot key requests on to the window object found by identifier; RemoveHotKey takes the
 * number that identifies the hot key within that window.
 */
#include "fw/hot_keys.h"

#include "core/access.h"

namespace fw {

int AddHotKey(WindowId window, ControlId receiverLabel, UINT modifiers, UINT keyCode) {
  return detail::OnControl(window, receiverLabel, 0, [&](detail::Window* w, detail::Control* label) {
    return w->AddHotKey(label, modifiers, keyCode);
  });
}

void RemoveHotKey(WindowId window, int hotKeyId) {
  detail::DoOnWindow(window, [&](detail::Window* w) { w->RemoveHotKey(hotKeyId); });
}

}  // namespace fw
