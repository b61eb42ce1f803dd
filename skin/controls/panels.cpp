// Panels and group boxes: the skin paints a panel's background (the captured skin, its tint and an
// optional soft double border) or a group box's soft frame and caption, skins the children by
// their families, and answers for them the messages a skinned window answers for its own children.
#include <string>

#include "drawing/font.h"
#include "drawing/string_format.h"
#include "drawing/brush.h"
#include "skin/controls/button_family.h"
#include "skin/controls/control_drawing.h"
#include "skin/controls/control_families.h"
#include "skin/controls/edit_family.h"
#include "skin/controls/family_frame.h"
#include "skin/controls/header_family.h"
#include "skin/controls/panel_family.h"
#include "skin/memory_dc_table.h"
#include "skin/painting_helpers.h"
#include "skin/skin_module.h"

namespace skin {

namespace {

// Turns a container window into a skinned panel that paints its own background and serves its
// children. AttachPanel records the panel, attaches the children family by family and finally
// subclasses the container. PanelWindowProc then paints through PaintPanel or PaintPanelClipped,
// depending on FullRepaint, and supplies brushes for child controls. PaintOwnerBackground is the
// piece that finds which DC holds the picture behind a window, copies the matching part and
// applies a panel's tint. Panels live in the owner's window record and are addressed by owner
// index and panel index.
bool Skin() { return SkinChildControls == 1; }
bool Transparent() { return TransparentChildControls == 1; }

// Fills owner even when no entry is found. The pointer leads into the record's table, so it has to
// be fetched again after calls that may add panels.
PanelEntry* PanelEntryOf(HWND panel, FamilyOwner& owner) {
  owner = OwnerOf(panel);
  return owner.Record ? EntryAt(owner.Record->Panels, owner.Index, panel) : nullptr;
}

void DrawPanelBorder(HDC dc, int w, int h) {
  drawing::Graphics g;
  g.CreateFromHDC(dc);
  // An outline drawn to w - 1 still lands on the last pixel: for a width of 100 the dark line runs
  // from 0 to 99 and the light one from 1 to 98, directly inside it.
  drawing::GraphicsPath outer = RoundRectPath(0, 0, static_cast<float>(w - 1), static_cast<float>(h - 1), 5);
  OutlinePath(g, outer, Argb(kBlack, 40));
  outer.Delete();
  drawing::GraphicsPath inner = RoundRectPath(1, 1, static_cast<float>(w - 3), static_cast<float>(h - 3), 3);
  OutlinePath(g, inner, Argb(kWhite, 100));
  inner.Delete();
  g.Delete();
}

// The frame of a group box or the border of a plain panel, into its captured background.
void DrawPanelDecoration(int ownerIndex, int entryIndex, const PanelEntry& entry, HDC dc, const RECT& client) {
  // A group box gets its frame whatever its Border value says; Border counts only for plain
  // panels.
  if (entry.IsGroupBox == 1) PaintGroupBox(ownerIndex, entryIndex, dc);
  else if (entry.Border == 1) DrawPanelBorder(dc, client.right, client.bottom);
}

bool IsEditNotification(UINT code) {
  return code == EN_VSCROLL || code == EN_HSCROLL || code == EN_CHANGE || code == EN_UPDATE;
}

// Fills the patch of dc with the panel's tint (for a group box below its frame's top line).
void FillTint(HDC dc, const RECT& patch, COLORREF color, int alpha, bool groupBox) {
  drawing::Graphics g;
  g.CreateFromHDC(dc);
  const float pw = static_cast<float>(RectWidth(patch)), ph = static_cast<float>(RectHeight(patch));
  // Four pixels are taken off the top and the height alike, so the bottom edge stays put: a patch
  // from 0 to 60 is tinted from 4 to 60.
  drawing::GraphicsPath path = groupBox ? RectanglePath(static_cast<float>(patch.left), static_cast<float>(patch.top + 4), pw, ph - 4)
                                        : RectanglePath(static_cast<float>(patch.left), static_cast<float>(patch.top), pw, ph);
  if (groupBox) g.SetClipPath(path);
  FillPathSolid(g, path, Argb(color, alpha));
  path.Delete();
  g.Delete();
}

// The patch is in the window's coordinates and at is that window's place in the source. With
// at.left 50 and patch.left 10, column 60 of the source goes to column 10. A null source leaves dc
// as it is.
void CopyPatch(HDC dc, const RECT& patch, HDC source, const RECT& at) {
  if (!source) return;
  BitBlt(dc, patch.left, patch.top, RectWidth(patch), RectHeight(patch), source, at.left + patch.left,
         at.top + patch.top, SRCCOPY);
}

HDC WindowDCOfRecord(int position) {
  WindowRecord* record = RecordAtPosition(position);
  return record ? record->WindowDC : nullptr;
}

// The pointer leads into the record's table; the painting methods copy the entry before they call
// further.
const PanelEntry* PanelAt(int position, int panelIndex) {
  WindowRecord* record = RecordAtPosition(position);
  return record && record->Panels.Has(panelIndex) ? &record->Panels.At(panelIndex) : nullptr;
}

// A marked window carries the DC with its own background as a property; without the property the
// result is null and CopyPatch does nothing.
HDC MarkedDCOf(HWND marked) { return reinterpret_cast<HDC>(GetPropA(marked, prop::Wxk_Cj)); }

}  // namespace

bool IsGroupBox(HWND window) {
  return lstrcmpiA(GetClassNameText(window).c_str(), "Button") == 0 && IncludesBits(static_cast<uint32_t>(StyleOf(window)), 0x4);
}

// The search starts at the parent, so the window itself is not considered. AttachPanel stores the
// result in Mb_zpf, where PaintOwnerBackground later reads it.
HWND FindOwnSkinAncestor(HWND window) {
  for (HWND w = GetParent(window); w; w = GetParent(w))
    if (GetIntProperty(w, prop::Wxk_Zpf) == 1) return w;
  return nullptr;
}

void AttachPanel(HWND container, int ownBackground, COLORREF color, int alpha, int border) {
  const int ownerIndex = FindOwnerWindowRecord(container);
  WindowRecord* record = RecordAtPosition(ownerIndex);
  // A container attached before is left as it is, including its colour and border.
  if (!record || FindPanelEntry(ownerIndex, container) > 0) return;
  int index = 1;
  // A list holding a single entry without a handle counts as empty, and that entry is used before
  // another is appended.
  if (!(record->Panels.Count() == 1 && record->Panels.At(1).Handle == nullptr)) index = record->Panels.Append();
  {
    PanelEntry& entry = record->Panels.At(index);
    entry.Handle = container;
    entry.Color = color;
    // Only the low byte is kept, so 255 stays opaque but 300 would become 44.
    entry.Alpha = static_cast<uint8_t>(alpha & 0xFF);
    entry.Border = border;
    entry.OwnBackground = ownBackground;
    if (IsGroupBox(container)) {
      entry.IsGroupBox = 1;
      const ControlFont font = GetControlFont(container);
      entry.FontName = font.Name;
      entry.FontSize = font.Size;
      entry.FontStyle = font.Style;
    }
  }
  // The children are attached before the container's own subclass is set, so PanelWindowProc is
  // not yet involved while this happens.
  AttachPushButtons(ownerIndex, container);
  AttachCheckBoxes(ownerIndex, container);
  AttachEditBoxes(ownerIndex, container);
  AttachTrackBars(ownerIndex, container);
  AttachProgressBars(ownerIndex, container);
  AttachListControls(ownerIndex, container);
  AttachUpDowns(ownerIndex, container);
  AttachListHeaders(ownerIndex, container);
  // Sends the first WM_PAINT through PaintPanel. The entry is addressed by index from here on, not
  // through a reference from before the children were attached.
  record->Panels.At(index).FullRepaint = 1;
  WNDPROC previous = SubclassControl(container, PanelWindowProcEntry);
  record->Panels.At(index).PrevProc = previous;
  SetIntProperty(container, prop::Hw_hProc, reinterpret_cast<intptr_t>(previous));
  SetIntProperty(container, prop::Hw_lbID, index);
  // PanelWindowProc reads this back as the owner's position for its painting calls.
  SetIntProperty(container, prop::Hw_FuID, ownerIndex);
  SetIntProperty(container, prop::Mb_zpf, reinterpret_cast<intptr_t>(FindOwnSkinAncestor(container)));
}

// BS_CENTER contains the BS_LEFT bit, so it has to be tested first. For a box 200 wide and a text
// of 60 the results are 70 centred, 10 for left and 130 otherwise.
float GroupBoxCaptionX(LONG style, int width, int textWidth) {
  const uint32_t s = static_cast<uint32_t>(style);
  if (IncludesBits(s, BS_CENTER)) return (width - textWidth) / 2.0f;
  if (IncludesBits(s, BS_LEFT)) return 10;
  return static_cast<float>(width - textWidth - 10);
}

void PaintGroupBox(int ownerIndex, int entryIndex, HDC dc) {
  const PanelEntry* found = PanelAt(ownerIndex, entryIndex);
  if (!found || !dc) return;
  const PanelEntry entry = *found;
  HWND box = entry.Handle;
  const RECT client = ClientRectOf(box);
  const float w = static_cast<float>(client.right), h = static_cast<float>(client.bottom);
  {
    // This Graphics is deleted before PaintOwnerBackground copies into the same DC with GDI, so
    // the two ways of drawing do not overlap.
    drawing::Graphics g;
    g.CreateFromHDC(dc);
    // The frame starts at y 5 so that the caption can sit across its top line. With a height of
    // 100 the dark line spans 5 to 99 and the light one 6 to 98.
    drawing::GraphicsPath outer = RoundRectPath(0, 5, w - 1, h - 6, 5);
    OutlinePath(g, outer, Argb(kBlack, 40));
    outer.Delete();
    drawing::GraphicsPath inner = RoundRectPath(1, 6, w - 3, h - 8, 3);
    OutlinePath(g, inner, Argb(kWhite, 90));
    inner.Delete();
    g.Delete();
  }
  const std::string text = GetWindowTextString(box);
  const int textWidth = MeasureTextWidth(text, entry.FontName, entry.FontSize, entry.FontStyle);
  const float x = GroupBoxCaptionX(StyleOf(box), client.right, textWidth);
  const float n = static_cast<float>(textWidth), size = static_cast<float>(entry.FontSize);
  // The patch covers just the caption: with x 10, a text width of 61 and font size 12 it is {10,
  // 1, 71, 16}.
  const RECT patch{static_cast<LONG>(x), 1, static_cast<LONG>(x + n), static_cast<LONG>(1 + size + 3)};
  // The frame's top line goes away under the caption.
  PaintOwnerBackground(box, dc, patch);
  drawing::Graphics g;
  g.CreateFromHDC(dc);
  TextLook look;
  look.FontName = entry.FontName;
  look.FontSize = size;
  look.FontStyle = entry.FontStyle;
  look.Color = TextColorOf(box);
  look.Align = 1;
  DrawStyledText(g, text, drawing::RectF{x, 1, n, size + 3}, look);
  g.Delete();
}

// Works in up to two steps: copy the part of the background that lies behind patch, then lay a
// panel tint over it. Which DC is the source, and in whose coordinates the window is located,
// depends on what FindHostWindow reports.
void PaintOwnerBackground(HWND window, HDC dc, const RECT& patch) {
  int ownerIndex = 0, panelIndex = 0;
  HWND marked = nullptr;
  const int found = FindHostWindow(window, &ownerIndex, &panelIndex, &marked, true);
  if (found == 1) {
    CopyPatch(dc, patch, WindowDCOfRecord(ownerIndex), GetRectInHost(window));
    const int own = FindPanelEntry(ownerIndex, window);
    const PanelEntry* panel = PanelAt(ownerIndex, own);
    // Colour 0 means no tint, here and in the other branches, so pure black cannot serve as one.
    if (panel && panel->Color != 0) FillTint(dc, patch, panel->Color, panel->Alpha, panel->IsGroupBox == 1);
    return;
  }
  if (!marked) {
    // Inside a panel, or under no skinned window at all.
    if (ownerIndex > 0) {
      const int own = FindPanelEntry(ownerIndex, window);
      // If the window is a panel itself, its own tint replaces that of the panel it was found in.
      if (own > 0) panelIndex = own;
    } else {
      ownerIndex = FindOwnerWindowRecord(window);
    }
    CopyPatch(dc, patch, WindowDCOfRecord(ownerIndex), GetRectInRootWindow(window));
    const PanelEntry* panel = PanelAt(ownerIndex, panelIndex);
    if (panelIndex > 0 && panel && panel->Color != 0) FillTint(dc, patch, panel->Color, panel->Alpha, false);
    return;
  }
  // A marked window cannot take its background from its own DC, so it uses the ancestor remembered
  // in Mb_zpf, or the owner's window DC when there is none. No tint is added on this path.
  if (marked == window) {
    HWND keeper = reinterpret_cast<HWND>(GetPropA(window, prop::Mb_zpf));
    if (keeper) CopyPatch(dc, patch, MarkedDCOf(keeper), GetRectInWindow(keeper, window));
    else CopyPatch(dc, patch, WindowDCOfRecord(FindOwnerWindowRecord(window)), GetRectInRootWindow(window));
    return;
  }
  CopyPatch(dc, patch, MarkedDCOf(marked), GetRectInWindow(marked, window));
  if (ownerIndex < 1) ownerIndex = FindOwnerWindowRecord(window);
  if (ownerIndex < 1) return;
  const int own = FindPanelEntry(ownerIndex, window);
  if (own > 0) {
    const PanelEntry* panel = PanelAt(ownerIndex, own);
    if (panel && panel->Color != 0) FillTint(dc, patch, panel->Color, panel->Alpha, panel->IsGroupBox == 1);
    return;
  }
  // The window is no panel itself, so it takes the tint of the panel found beneath it and blends
  // in with that panel.
  const PanelEntry* below = PanelAt(ownerIndex, FindBackgroundPanel(ownerIndex, window, marked));
  if (below && below->Color != 0) FillTint(dc, patch, below->Color, below->Alpha, false);
}

// Background and decoration are put together in memory and reach the screen in one copy, which
// avoids flicker. A null target means the panel's own clipped DC.
void PaintPanel(int ownerIndex, int entryIndex, HDC target) {
  const PanelEntry* found = PanelAt(ownerIndex, entryIndex);
  if (!found) return;
  const PanelEntry entry = *found;
  HWND panel = entry.Handle;
  const RECT client = ClientRectOf(panel);
  HDC background = CaptureBackground(panel, client);
  // FullRepaint is still set at this point, so after a failed capture the next WM_PAINT tries the
  // full painting again.
  if (!background) return;
  DrawPanelDecoration(ownerIndex, entryIndex, entry, background, client);
  HDC dc = target ? target : GetClippedWindowDC(panel, nullptr);
  BitBlt(dc, 0, 0, client.right, client.bottom, background, 0, 0, SRCCOPY);
  if (!target) ReleaseDC(panel, dc);
  if (WindowRecord* record = RecordAtPosition(ownerIndex); record && record->Panels.Has(entryIndex))
    record->Panels.At(entryIndex).FullRepaint = 0;
  ReleaseMemoryDC(background);
}

void PaintPanelClipped(int ownerIndex, int entryIndex, HWND panel) {
  const PanelEntry* found = PanelAt(ownerIndex, entryIndex);
  if (!found) return;
  const PanelEntry entry = *found;
  const RECT client = ClientRectOf(panel);
  HDC background = CaptureBackground(panel, client);
  if (!background) return;
  DrawPanelDecoration(ownerIndex, entryIndex, entry, background, client);
  HDC dc = GetClippedWindowDC(panel, nullptr);
  BitBlt(dc, client.left, client.top, RectWidth(client), RectHeight(client), background, client.left, client.top,
         SRCCOPY);
  ReleaseDC(panel, dc);
  ReleaseMemoryDC(background);
  // Transparent children show the panel behind them, so they have to follow each time it is
  // painted.
  InvalidateTransparentChildren(panel);
}

// Visits direct children only. They are not asked to erase, just to paint again.
void InvalidateTransparentChildren(HWND window) {
  for (HWND child = FindWindowExA(window, nullptr, nullptr, nullptr); child;
       child = FindWindowExA(window, child, nullptr, nullptr))
    if (IsTransparentWindow(child)) InvalidateRect(child, nullptr, FALSE);
}

void StretchPanelChildren(int ownerIndex, int entryIndex) {
  const PanelEntry* found = PanelAt(ownerIndex, entryIndex);
  if (!found) return;
  const RECT client = ClientRectOf(found->Handle);
  // Docked children keep their top and fill the rest, two pixels in from either side: in a 300x200
  // client a child with Top 24 gets 296x176 at (2, 24).
  for (const DockedChild& child : found->DockedChildren)
    if (child.Handle) MoveWindow(child.Handle, 2, child.Top, client.right - 4, client.bottom - child.Top, TRUE);
}

LRESULT CALLBACK PanelWindowProcEntry(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
  return PanelWindowProc(panel, message, wParam, lParam);
}

LRESULT PanelWindowProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
  FamilyOwner owner;
  PanelEntry* entry = PanelEntryOf(panel, owner);
  if (!entry) return CallPreviousProc(panel, message, wParam, lParam);
  const int position = static_cast<int>(GetIntProperty(panel, prop::Hw_FuID));
  const int index = owner.Index;
  HWND control = reinterpret_cast<HWND>(lParam);
  switch (message) {
    case WM_SHOWWINDOW:
      if (wParam == 1) {
        // The previous procedure goes first so that the skin's painting ends up on top. The case
        // then returns, as falling through would call that procedure a second time.
        CallPreviousProc(panel, message, wParam, lParam);
        // The previous procedure may have skinned more panels: the entry is looked up again.
        entry = PanelEntryOf(panel, owner);
        if (entry && entry->OwnBackground == 1) PaintPanel(position, index);
        return DefWindowProcA(panel, message, wParam, lParam);
      }
      break;
    case WM_MOVE:
      // An opaque tint hides what lies behind, so a move changes nothing visible; anything less
      // must be painted for the new place.
      if (entry->OwnBackground == 1 && entry->Alpha != 255) InvalidateRect(panel, nullptr, FALSE);
      break;
    case WM_PAINT: {
      if (entry->OwnBackground == 0) break;
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(panel, &paint);
      // The full path serves the first paint and the one after a size change, and draws on the DC
      // from BeginPaint. The clipped path gets its own DC and also refreshes transparent children.
      if (entry->FullRepaint == 1) PaintPanel(position, index, dc);
      else PaintPanelClipped(position, index, panel);
      EndPaint(panel, &paint);
      return DefWindowProcA(panel, WM_PAINT, wParam, lParam);
    }
    case WM_ERASEBKGND:
      if (entry->OwnBackground == 1) {
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        return 1;
      }
      break;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT drawItem = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      DrawOwnerDrawButton(position, drawItem);
      break;
    }
    case WM_CTLCOLOREDIT:
      // The edit field inside a combo box is left to the previous procedure.
      if (GetClassNameText(GetParent(control)) != "ComboBox" && Skin() && Transparent())
        return reinterpret_cast<LRESULT>(VeiledControlBrush(control, reinterpret_cast<HDC>(wParam)));
      break;
    case WM_CTLCOLORSTATIC:
      if (Skin() && Transparent()) return reinterpret_cast<LRESULT>(VeiledControlBrush(control, reinterpret_cast<HDC>(wParam)));
      break;
    case WM_CTLCOLORLISTBOX:
      if (Skin() && GetClassNameText(control) == "ListBox" && !IsOwnerDrawListBox(control) && Transparent())
        return reinterpret_cast<LRESULT>(HollowControlBrush(control, reinterpret_cast<HDC>(wParam)));
      break;
    case WM_CTLCOLORBTN:
      if (Skin() && Transparent()) return reinterpret_cast<LRESULT>(HollowControlBrush(control, reinterpret_cast<HDC>(wParam)));
      break;
    case WM_SIZE:
      // Set before the children move, so that a paint caused by moving them already takes the full
      // path.
      entry->FullRepaint = 1;
      StretchPanelChildren(position, index);
      break;
    case WM_COMMAND:
      // Commands from menus and accelerators carry no control handle, so there is nothing to
      // repaint for them.
      if (Transparent() && Skin() && control) {
        const std::string className = GetClassNameText(control);
        const UINT code = HIWORD(wParam);
        if ((className == "Edit" && IsEditNotification(code)) ||
            (className == "ListBox" && (code == LBN_SELCHANGE || code == LBN_SELCANCEL)) ||
            (className == "ComboBox" && (code == CBN_KILLFOCUS || code == CBN_SELCHANGE)))
          InvalidateRect(control, nullptr, TRUE);
      }
      break;
    case WM_NOTIFY: {
      const NMHDR header = *reinterpret_cast<const NMHDR*>(lParam);
      // The code field is unsigned, hence the cast before comparing it with negative values.
      if (static_cast<int>(header.code) == -405 || static_cast<int>(header.code) == -406)
        InvalidateRect(header.hwndFrom, nullptr, TRUE);
      break;
    }
    default:
      break;
  }
  // Cases that only do extra work end here, so the container still receives its message.
  return CallPreviousProc(panel, message, wParam, lParam);
}

}  // namespace skin
