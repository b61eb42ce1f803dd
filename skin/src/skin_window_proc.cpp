// The skinned window procedure and the caption-button action.
#include "skin/skin_window.h"
#include "skin/window_properties.h"

namespace skin {

LRESULT SkinWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCDESTROY) RemoveWindowRecord(window);
  auto previous = reinterpret_cast<WNDPROC>(GetPropA(window, prop::Hw_hProc));
  return previous ? CallWindowProcA(previous, window, message, wParam, lParam)
                  : DefWindowProcA(window, message, wParam, lParam);
}

void SkinWindow::OnCaptionButton(int, int) {}

}  // namespace skin
