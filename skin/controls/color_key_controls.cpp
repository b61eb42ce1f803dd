// Colour-keyed common controls: the control paints itself over the captured background and every
// pixel of its plain background colour is left out, so that it looks drawn straight onto the skin.
// A colour-keyed control with children also becomes a panel, so that its children are skinned.
#include <string>

#include "skin/controls/control_families.h"
#include "skin/controls/family_frame.h"
#include "skin/controls/list_family.h"
#include "skin/controls/panel_family.h"
#include "skin/memory_dc_table.h"
#include "skin/painting_helpers.h"
#include "skin/skin_module.h"

namespace skin {

namespace {

// Classes that honour the DC handed with WM_PAINT and are repainted whole.
bool PaintsWhole(const std::string& className) {
  for (const char* name : {"SysMonthCal32", "SysTabControl32", "ToolbarWindow32", "msctls_statusbar32", "Button",
                           "msctls_trackbar32"})
    if (lstrcmpiA(className.c_str(), name) == 0) return true;
  return false;
}

LRESULT CallKeyedPrevious(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  auto previous = reinterpret_cast<WNDPROC>(GetPropA(control, prop::Kj_hProc));
  return previous ? CallWindowProcA(previous, control, message, wParam, lParam)
                  : DefWindowProcA(control, message, wParam, lParam);
}

int FindColorKeyEntry(WindowRecord& record, HWND control) {
  for (int i = 1; i <= record.ColorKeyControls.Count(); ++i)
    if (record.ColorKeyControls.At(i).Handle == control) return i;
  return 0;
}

COLORREF KeyOf(HWND control) {
  WindowRecord* record = OwnerRecordOfColorKeyControl(control);
  const int index = static_cast<int>(GetIntProperty(control, prop::Kj_lbID));
  if (!record) return GetSysColor(COLOR_BTNFACE);
  const ColorKeyEntry* entry = EntryAt(record->ColorKeyControls, index, control);
  return entry ? entry->KeyColor : GetSysColor(COLOR_BTNFACE);
}

// The control paints over the captured background; what is not the key lands on the veil.
LRESULT FullPaint(HWND control, WPARAM, LPARAM lParam) {
  const RECT rect = ClientRectOf(control);
  HDC background = CaptureBackground(control, rect);
  if (!background) return CallKeyedPrevious(control, WM_PAINT, 0, lParam);
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(control, &paint);
  const LRESULT result = CallKeyedPrevious(control, WM_PAINT, reinterpret_cast<WPARAM>(background), lParam);
  HDC veil = MakeVeiledClientDC(control);
  if (veil) {
    KeyedBlt(veil, 0, 0, rect.right, rect.bottom, background, 0, 0, KeyOf(control));
    BitBlt(dc, 0, 0, RectWidth(rect), RectHeight(rect), veil, 0, 0, SRCCOPY);
  }
  ReleaseMemoryDC(background);
  ReleaseMemoryDC(veil);
  EndPaint(control, &paint);
  return result;
}

// For controls that paint the screen themselves: what they now show in the update rectangle,
// less the key colour, is laid onto the captured background of that rectangle.
LRESULT PartialPaint(HWND control, LPARAM lParam) {
  RECT rect{};
  if (!GetUpdateRect(control, &rect, FALSE) || RectWidth(rect) <= 0 || RectHeight(rect) <= 0)
    return CallKeyedPrevious(control, WM_PAINT, 0, lParam);
  HDC dc = GetDC(control);
  HDC background = CaptureBackground(control, rect);
  const LRESULT result = CallKeyedPrevious(control, WM_PAINT, reinterpret_cast<WPARAM>(background), lParam);
  const int w = RectWidth(rect), h = RectHeight(rect);
  if (background) {
    KeyedBlt(background, 0, 0, w, h, dc, rect.left, rect.top, KeyOf(control));
    BitBlt(dc, rect.left, rect.top, w, h, background, 0, 0, SRCCOPY);
  }
  ReleaseMemoryDC(background);
  ReleaseDC(control, dc);
  // A control that painted only into the DC it was handed has not validated its update region.
  ValidateRect(control, &rect);
  InvalidateVisibleChildren(control);
  return result;
}

}  // namespace

void AttachToolbars(int, HWND container) {
  ForEachChildOfClass(container, "ToolbarWindow32", [](HWND toolbar) { AttachColorKeyControl(toolbar); });
}

void AttachColorKeyControl(HWND control, std::optional<COLORREF> keyColor, COLORREF panelColor, int panelAlpha) {
  const int ownerIndex = FindOwnerWindowRecord(control);
  WindowRecord* record = RecordAtPosition(ownerIndex);
  if (!record) return;
  // A control attached before keeps its one subclass.
  if (FindColorKeyEntry(*record, control) > 0) return;
  const int index = TakeFamilySlot(record->ColorKeyControls);
  record->ColorKeyControls.At(index).Handle = control;
  record->ColorKeyControls.At(index).KeyColor = keyColor ? *keyColor : GetSysColor(COLOR_BTNFACE);
  WNDPROC previous = SubclassControl(control, ColorKeyWindowProcEntry);
  record->ColorKeyControls.At(index).PrevProc = previous;
  SetIntProperty(control, prop::Kj_lbID, index);
  SetIntProperty(control, prop::Kj_FuID, ownerIndex);
  SetIntProperty(control, prop::Kj_hProc, reinterpret_cast<intptr_t>(previous));
  if (FindWindowExA(control, nullptr, nullptr, nullptr)) AttachPanel(control, 0, panelColor, panelAlpha, 0);
}

LRESULT CALLBACK ColorKeyWindowProcEntry(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  return ColorKeyWindowProc(control, message, wParam, lParam);
}

LRESULT ColorKeyWindowProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOVE:
      if (TransparentChildControls == 1) InvalidateRect(control, nullptr, FALSE);
      break;
    case WM_ERASEBKGND:
      if (TransparentChildControls == 1) {
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        return 1;
      }
      break;
    case WM_PAINT:
      if (SkinChildControls == 0) break;
      return PaintsWhole(GetClassNameText(control)) ? FullPaint(control, wParam, lParam) : PartialPaint(control, lParam);
    case WM_HSCROLL:
    case WM_VSCROLL:
      if (GetClassNameText(control) == "RichEdit20A") InvalidateRect(control, nullptr, FALSE);
      break;
    default:
      break;
  }
  return CallKeyedPrevious(control, message, wParam, lParam);
}

}  // namespace skin
