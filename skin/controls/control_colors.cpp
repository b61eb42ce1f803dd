// The brushes a skinned parent hands out for its controls' control-colour messages in
// transparent mode.
#include "skin/controls/control_drawing.h"
#include "skin/controls/edit_family.h"
#include "skin/painting_helpers.h"
#include "skin/window_properties.h"

namespace skin {

// Returns a pattern brush made from the control's veiled background, or null when no bitmap could
// be made. Brush and bitmap are kept in window properties because the caller still paints with
// them after the return.
HBRUSH VeiledControlBrush(HWND control, HDC dc) {
  SetTextColor(dc, TextColorOf(control));
  SetBkMode(dc, TRANSPARENT);
  // Releases the pair from the previous colour message; otherwise GDI objects would pile up with
  // each repaint.
  DeletePropertyObject(control, prop::Kj_dxjb);
  DeletePropertyObject(control, prop::Kj_wtjb);
  HBITMAP bitmap = MakeVeiledBackground(control);
  HBRUSH brush = bitmap ? CreatePatternBrush(bitmap) : nullptr;
  SetIntProperty(control, prop::Kj_dxjb, reinterpret_cast<intptr_t>(brush));
  SetIntProperty(control, prop::Kj_wtjb, reinterpret_cast<intptr_t>(bitmap));
  return brush;
}

HBRUSH HollowControlBrush(HWND control, HDC dc) {
  SetTextColor(dc, TextColorOf(control));
  SetBkMode(dc, TRANSPARENT);
  DeletePropertyObject(control, prop::Kj_dxjb);
  HBRUSH brush = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
  SetIntProperty(control, prop::Kj_dxjb, reinterpret_cast<intptr_t>(brush));
  return brush;
}

}  // namespace skin
