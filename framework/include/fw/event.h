// The event record handed to every handler.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

#include "fw/ids.h"

namespace fw {

struct Event {
  WindowId window = 0;    // the window the sender belongs to
  uint32_t control = 0;   // the sender: a ControlId, the window's ObjectId or a MenuId
  int event = 0;          // event number (fw::ev)
  int x = 0, y = 0;       // mouse events: position in the sender's client area
  int keys = 0;           // mouse events: MK_* button and key state
  int keyCode = 0;        // key events: virtual-key code (Char: the character byte)
  int shift = 0;          // key events: 1 Shift, 2 Ctrl, 4 Alt, added
  int values[4] = {0, 0, 0, 0};  // further integer values of the event
  std::string text;       // text of the event (dropped file path), code page 936
  HWND hwnd = nullptr;    // the sender's window handle, when it has one
  mutable int result = 0; // CanClose: set to 1 to refuse the close
};

// A handler: a plain routine; one handler may serve several controls and tell them apart by
// Event::control.
using Handler = void (*)(const Event&);

}  // namespace fw
