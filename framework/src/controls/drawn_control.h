// Base of the kinds that paint themselves: a window class of the kind's own name, double-buffered
// painting through Paint(), and a hook for the kind's other messages.
#pragma once
#include "core/control.h"

namespace fw {
namespace detail {

class DrawnControl : public Control {
 public:
  // className: the kind's own window class, registered on first use; with systemClass set, the
  // system class of that name (for example "Static"), whose painting the framework's subclass
  // takes over, so that other code that looks for that class (the skin engine) finds the control.
  DrawnControl(Window* window, const ControlDef& def, const char* className, bool systemClass = false)
      : Control(window, def), className_(className), systemClass_(systemClass) {}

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
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  static LRESULT CALLBACK ClassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  // The painting messages, for both kinds of class; true when handled.
  bool HandlePainting(UINT message, WPARAM wParam, LRESULT* result);
  void PaintBuffered(HDC target);

  const char* className_;
  bool systemClass_;
};

}  // namespace detail
}  // namespace fw
