// Base of the kinds that paint themselves: a window class of the kind's own name, double-buffered
// painting through Paint(), and a hook for the kind's other messages.
#pragma once
#include "core/control.h"

namespace fw {
namespace detail {

class DrawnControl : public Control {
 public:
  DrawnControl(Window* window, const ControlDef& def, const char* className)
      : Control(window, def), className_(className) {}

 protected:
  HWND CreateHandle(HWND parent, DWORD baseStyle) override;
  // Paints the whole client area into dc (a memory DC of the client size).
  virtual void Paint(HDC dc, const RECT& client) = 0;
  // False: the kind paints nothing at all (the window shows what lay there before).
  virtual bool PaintsAnything() { return true; }
  // Messages of the kind's own window procedure; return true and set *result to consume one.
  virtual bool OnClassMessage(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/, LRESULT* /*result*/) {
    return false;
  }
  // The window text the kind's window starts with (labels keep their text there too, so that it
  // can be read from outside).
  virtual const char* InitialText() { return ""; }
  // Extra window styles of the kind.
  virtual DWORD ExtraStyle() { return 0; }
  virtual DWORD ExtraExStyle() { return 0; }
  // Paints now (the picture a test reads back is the one just painted).
  void PaintNow();

 private:
  static LRESULT CALLBACK ClassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  void PaintBuffered(HDC target);

  const char* className_;
};

}  // namespace detail
}  // namespace fw
