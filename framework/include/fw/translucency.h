// Window translucency through layered windows.
#pragma once
#include <windows.h>

#include "fw/ids.h"

namespace fw {

// Makes the window layered with the alpha (0-255, clamped); 255 keeps it layered and opaque.
bool SetWindowAlpha(HWND hwnd, int alpha);
bool SetWindowAlpha(WindowId window, int alpha);
// The alpha read back from the system; 255 for a window that is not layered, -1 for no window.
int GetWindowAlpha(HWND hwnd);
int GetWindowAlpha(WindowId window);

}  // namespace fw
