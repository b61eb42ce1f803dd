// System-wide hot keys, owned by a window and reported to a label of that window: a pressed hot
// key raises the label's event 0 (ev::HotKey) with values[0] = the hot key's identifier and
// values[1] = the message's lParam (modifiers in the low word, key code in the high word).
#pragma once
#include <windows.h>

#include "fw/ids.h"

namespace fw {

// Registers the hot key (MOD_* modifiers, virtual-key code) on the window's handle; returns its
// identifier (> 0), or 0 when the system refused it (another program holds the key).
int AddHotKey(WindowId window, ControlId receiverLabel, UINT modifiers, UINT keyCode);
// Releases a hot key of the window by its identifier.
void RemoveHotKey(WindowId window, int hotKeyId);

}  // namespace fw
