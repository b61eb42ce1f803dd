/*
 * Wraps the common controls' subclassing calls, turning a null window or procedure into false.
 */
#include "fw/subclass.h"

namespace fw {

bool InstallSubclass(HWND hwnd, SUBCLASSPROC proc, UINT_PTR id, DWORD_PTR refData) {
  // The procedure and id together name a subclass; installing the same pair again only replaces
  // refData.
  return hwnd && proc && SetWindowSubclass(hwnd, proc, id, refData);
}

bool RemoveSubclass(HWND hwnd, SUBCLASSPROC proc, UINT_PTR id) {
  return hwnd && proc && RemoveWindowSubclass(hwnd, proc, id);
}

LRESULT DefaultSubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

}  // namespace fw
