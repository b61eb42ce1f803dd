// The window properties through which the skin ties windows and controls to their records.
// Values are plain integers (or handles) stored as property handles; an absent property reads 0.
#pragma once
#include <windows.h>

#include <cstdint>

namespace skin {
namespace prop {

// On a skinned window or message box: its position in the window table.
// On a skinned control: the index of its entry in its family list.
inline constexpr char Hw_lbID[] = "Hw_lbID";
// On a skinned control or panel: the position of the owning window's record.
inline constexpr char Hw_FuID[] = "Hw_FuID";
// On a skinned window or control: its previous window procedure.
inline constexpr char Hw_hProc[] = "Hw_hProc";
// The same three for a colour-keyed control.
inline constexpr char Kj_lbID[] = "Kj_lbID";
inline constexpr char Kj_FuID[] = "Kj_FuID";
inline constexpr char Kj_hProc[] = "Kj_hProc";
// A control's text colour (COLORREF).
inline constexpr char Kj_Ztys[] = "Kj_Ztys";
// The brush last handed out for a control's WM_CTLCOLOR... message, and the bitmap behind it.
inline constexpr char Kj_dxjb[] = "Kj_dxjb";
inline constexpr char Kj_wtjb[] = "Kj_wtjb";
// On a skinned window: the skin bitmap selected into its WindowDC, and the bitmap the DC held
// before the first one was selected.
inline constexpr char Ck_wtjbdx[] = "Ck_wtjbdx";
inline constexpr char Ck_Ycjdx[] = "Ck_Ycjdx";
// A window that keeps its own rendered background (1), and the memory DC holding it, in the
// window's own window coordinates. Only read: nothing in the programs sets them.
inline constexpr char Wxk_Zpf[] = "Wxk_Zpf";
inline constexpr char Wxk_Cj[] = "Wxk_Cj";
// On a panel: its nearest marked ancestor (0 none).
inline constexpr char Mb_zpf[] = "Mb_zpf";

}  // namespace prop

// The property as an integer; 0 when the window does not carry it.
inline intptr_t GetIntProperty(HWND window, const char* name) {
  return reinterpret_cast<intptr_t>(GetPropA(window, name));
}
inline void SetIntProperty(HWND window, const char* name, intptr_t value) {
  SetPropA(window, name, reinterpret_cast<HANDLE>(value));
}

// Deletes the GDI object that the property names (when there is one) and clears the property.
inline void DeletePropertyObject(HWND window, const char* name) {
  HGDIOBJ object = reinterpret_cast<HGDIOBJ>(GetPropA(window, name));
  if (object) DeleteObject(object);
  SetPropA(window, name, nullptr);
}

}  // namespace skin
