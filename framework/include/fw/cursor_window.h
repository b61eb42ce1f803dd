// The window under the mouse pointer.
#pragma once
#include <windows.h>

namespace fw {

// The deepest window (child control included) under the pointer, nullptr when none.
HWND WindowUnderCursor();

}  // namespace fw
