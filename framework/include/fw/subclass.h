// Subclassing a window with the common controls' SetWindowSubclass.
#pragma once
#include <windows.h>
#include <commctrl.h>

namespace fw {

bool InstallSubclass(HWND hwnd, SUBCLASSPROC proc, UINT_PTR id, DWORD_PTR refData);
bool RemoveSubclass(HWND hwnd, SUBCLASSPROC proc, UINT_PTR id);
// The next procedure of the chain (DefSubclassProc).
LRESULT DefaultSubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace fw
