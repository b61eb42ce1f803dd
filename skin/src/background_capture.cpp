// What lies behind a control: copied from the rendered skin of the window that hosts it (one
// BitBlt, no re-render), tinted by the panel or group box it sits in.
#include "drawing/brush.h"
#include "drawing/graphics.h"
#include "drawing/graphics_path.h"
#include "skin/controls/control_families.h"
#include "skin/memory_dc_table.h"
#include "skin/painting_helpers.h"
#include "skin/skin_module.h"
#include "skin/surface_bitmap.h"
#include "skin/window_properties.h"
#include "skin/window_table.h"

namespace skin {

namespace {

// Builds a picture of what lies behind a control by copying pixels that are already drawn.
// FindHostWindow climbs the parents to choose the source: the DC of a window in the shared table,
// or one kept as a property on a marked window. CaptureBackground copies the matching rectangle,
// tints it with the panel's colour and returns a DC that the caller must give back through
// ReleaseMemoryDC. CopyDCToBitmap does that release while turning the DC into a bitmap, and
// MakeVeiledBackground runs the whole chain with a white veil on top. Table positions count from
// 1, and 0 means none.
HWND PropertyWindow(HWND window, const char* name) { return reinterpret_cast<HWND>(GetPropA(window, name)); }

// The panel entry at `index` of the record at `ownerIndex` (a copy: the lists may grow meanwhile).
bool PanelAt(int ownerIndex, int index, PanelEntry* out) {
  WindowTableLock lock;
  WindowRecord* record = RecordAt(ownerIndex);
  // The index may come from an earlier FindPanelEntry call whose lock has since been released, so
  // it is checked again here. On false, *out is left untouched.
  if (!record || !record->Panels.Has(index)) return false;
  *out = record->Panels.At(index);
  return true;
}

HDC WindowDCOf(int ownerIndex) {
  WindowTableLock lock;
  WindowRecord* record = RecordAt(ownerIndex);
  return record ? record->WindowDC : nullptr;
}

// Fills the tint of a panel over the captured picture: a group box's rounded frame area, or the
// whole rectangle.
void FillTint(HDC dc, int width, int height, const RECT& area, COLORREF color, int alpha, bool roundedGroupBox) {
  drawing::Graphics graphics;
  graphics.CreateFromHDC(dc);
  drawing::SolidBrush brush;
  brush.Create(ColorRefToArgb(color, alpha));
  drawing::GraphicsPath path;
  path.Create();
  if (roundedGroupBox) {
    BuildRoundRectPath(path, 0, 5, static_cast<float>(area.right), static_cast<float>(area.bottom - 6), 5);
  } else {
    path.AddRectangle(0, 0, static_cast<float>(width), static_cast<float>(height));
  }
  graphics.FillPath(brush, path);
  path.Delete();
  brush.Delete();
  graphics.Delete();
}

// The area is relative to the control, so its origin is added to the control's place in the
// source: a control at (100, 50) with an area starting at (2, 2) reads from (102, 52) and writes
// at (0, 0). A null source leaves the target as it was.
void CopyFrom(HDC target, int width, int height, HDC source, const RECT& at, const RECT& area) {
  if (source) BitBlt(target, 0, 0, width, height, source, at.left + area.left, at.top + area.top, SRCCOPY);
}

}  // namespace

int FindPanelEntry(int ownerIndex, HWND window) {
  WindowTableLock lock;
  WindowRecord* record = RecordAt(ownerIndex);
  if (!record || !window) return 0;
  for (int k = 1; k <= record->Panels.Count(); ++k)
    if (record->Panels.At(k).Handle == window) return k;
  return 0;
}

// Returns 1 only when a table window is reached. A 0 still carries results: either *markedWindow,
// or *ownerIndex with *panelIndex when a panel came first. Outputs that do not apply are not
// written, so callers must initialise them.
int FindHostWindow(HWND control, int* ownerIndex, int* panelIndex, HWND* markedWindow, bool stopAtMarked) {
  WindowTableLock lock;
  // Tested before the table lookup, so a marked control stops the search even if it has a record
  // of its own.
  if (stopAtMarked && GetIntProperty(control, prop::Wxk_Zpf) == 1) {
    if (markedWindow) *markedWindow = control;
    return 0;
  }
  if (const int position = FindWindowRecord(control)) {
    if (ownerIndex) *ownerIndex = position;
    return 1;
  }
  if (!gWindowTable) return 0;
  for (HWND w = GetParent(control); w; w = GetParent(w)) {
    if (stopAtMarked && GetIntProperty(w, prop::Wxk_Zpf) == 1) {
      if (markedWindow) *markedWindow = w;
      return 0;
    }
    int j = 0;
    for (const auto& record : gWindowTable->Records) {
      ++j;
      if (record->Window == w) {
        if (ownerIndex) *ownerIndex = j;
        return 1;
      }
      for (int k = 1; k <= record->Panels.Count(); ++k) {
        if (record->Panels.At(k).Handle != w) continue;
        // A panel that carries this property hands over the window stored in it, and the owner and
        // panel positions stay unset.
        if (stopAtMarked && GetPropA(w, prop::Mb_zpf)) {
          if (markedWindow) *markedWindow = PropertyWindow(w, prop::Mb_zpf);
        } else {
          if (ownerIndex) *ownerIndex = j;
          if (panelIndex) *panelIndex = k;
        }
        return 0;
      }
    }
  }
  return 0;
}

// Climbs from the parent towards stopWindow, which is itself not examined. If stopWindow is not
// among the ancestors, the climb ends at the null parent with 0.
int FindBackgroundPanel(int ownerIndex, HWND control, HWND stopWindow) {
  for (HWND w = GetParent(control); w != stopWindow; w = GetParent(w)) {
    const int k = FindPanelEntry(ownerIndex, w);
    PanelEntry entry;
    if (k > 0 && PanelAt(ownerIndex, k, &entry) && entry.OwnBackground) return k;
    if (!w) return 0;
  }
  return 0;
}

HDC CaptureBackground(HWND control, const RECT& area) {
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  if (width <= 0 || height <= 0) return nullptr;  // nothing lies behind an empty area
  HBITMAP bitmap = CreateSurfaceBitmap(width, height);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = bitmap ? SelectObject(dc, bitmap) : nullptr;
  // Registering the bitmap and the previously selected object with the DC lets a later
  // ReleaseMemoryDC call work from the DC alone.
  RegisterMemoryDC(dc, bitmap, old);

  int ownerIndex = 0, panelIndex = 0;
  HWND marked = nullptr;
  const int found = FindHostWindow(control, &ownerIndex, &panelIndex, &marked, true);

  if (found == 1) {
    CopyFrom(dc, width, height, WindowDCOf(ownerIndex), GetRectInHost(control), area);
    PanelEntry panel;
    const int own = FindPanelEntry(ownerIndex, control);
    if (own > 0 && PanelAt(ownerIndex, own, &panel) && panel.Color != 0)
      FillTint(dc, width, height, area, panel.Color, panel.Alpha, panel.IsGroupBox != 0);
    return dc;
  }

  if (marked) {
    if (marked == control) {
      // The control is itself the marked window, so the picture comes from the window named in its
      // property, or from the owner's DC when there is none.
      HWND keeper = PropertyWindow(control, prop::Mb_zpf);
      if (keeper) {
        CopyFrom(dc, width, height, reinterpret_cast<HDC>(GetPropA(keeper, prop::Wxk_Cj)),
                 GetRectInWindow(keeper, control), area);
      } else {
        CopyFrom(dc, width, height, WindowDCOf(FindOwnerWindowRecord(control)), GetRectInRootWindow(control), area);
      }
      return dc;
    }
    CopyFrom(dc, width, height, reinterpret_cast<HDC>(GetPropA(marked, prop::Wxk_Cj)),
             GetRectInWindow(marked, control), area);
    const int owner = ownerIndex >= 1 ? ownerIndex : FindOwnerWindowRecord(control);
    if (owner) {
      PanelEntry panel;
      const int own = FindPanelEntry(owner, control);
      if (own > 0) {
        // The colour is compared as signed, so 0 and values with the top bit set, such as
        // 0xFFFFFFFF read as -1, both give no tint.
        if (PanelAt(owner, own, &panel) && static_cast<int32_t>(panel.Color) > 0)
          FillTint(dc, width, height, area, panel.Color, panel.Alpha, panel.IsGroupBox != 0);
      } else {
        const int k = FindBackgroundPanel(owner, control, marked);
        if (k > 0 && PanelAt(owner, k, &panel) && static_cast<int32_t>(panel.Color) > 0)
          FillTint(dc, width, height, area, panel.Color, panel.Alpha, false);
      }
    }
    return dc;
  }

  const int owner = ownerIndex >= 1 ? ownerIndex : FindOwnerWindowRecord(control);
  if (!owner) {
    ReleaseMemoryDC(dc);
    return nullptr;
  }
  const int own = FindPanelEntry(owner, control);
  // The control's own panel entry takes precedence over the panel met while climbing.
  const int panel = own > 0 ? own : panelIndex;
  CopyFrom(dc, width, height, WindowDCOf(owner), GetRectInRootWindow(control), area);
  PanelEntry entry;
  if (panel > 0 && PanelAt(owner, panel, &entry) && entry.Color != 0)
    FillTint(dc, width, height, area, entry.Color, entry.Alpha, false);
  return dc;
}

// Consumes dc: it is released here and must not be used afterwards. The caller owns the returned
// bitmap.
HBITMAP CopyDCToBitmap(HDC dc, int width, int height) {
  HDC copy = CreateCompatibleDC(nullptr);
  // Made compatible with dc and not with copy, because a fresh memory DC holds a monochrome bitmap
  // and would yield a monochrome result.
  HBITMAP bitmap = CreateCompatibleBitmap(dc, width, height);
  HGDIOBJ old = SelectObject(copy, bitmap);
  BitBlt(copy, 0, 0, width, height, dc, 0, 0, SRCCOPY);
  // Deselects the bitmap before its DC goes away, so that it can be returned and selected
  // elsewhere.
  SelectObject(copy, old);
  DeleteDC(copy);
  ReleaseMemoryDC(dc);
  return bitmap;
}

HBITMAP MakeVeiledBackground(HWND control) {
  const RECT area = GetFramedClientRect(control);
  HDC dc = CaptureBackground(control, area);
  if (!dc) return nullptr;
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  {
    drawing::Graphics graphics;
    graphics.CreateFromHDC(dc);
    drawing::SolidBrush veil;
    veil.Create(ColorRefToArgb(0xFFFFFF, VeilAlpha));
    graphics.FillRectangle(veil, 0, 0, static_cast<float>(width), static_cast<float>(height));
    veil.Delete();
    graphics.Delete();
  }
  return CopyDCToBitmap(dc, width, height);
}

}  // namespace skin
