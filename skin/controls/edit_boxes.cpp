// Edit boxes: the attach of edit and combo boxes, the edit procedure and its border painter, and
// the scroll-bar helpers the list-like controls share.
#include <cmath>
#include <string>
#include <vector>

#include "skin/controls/control_drawing.h"
#include "skin/controls/control_families.h"
#include "skin/controls/edit_family.h"
#include "skin/controls/family_frame.h"
#include "skin/controls/list_family.h"
#include "skin/painting_helpers.h"
#include "skin/skin_module.h"

namespace skin {

namespace {

bool Transparent() { return TransparentChildControls != 0; }

void Invalidate(HWND window) { InvalidateRect(window, nullptr, TRUE); }

// Fills owner even when the result is null, so WM_MOUSELEAVE can still clear the hover state of a
// record whose entry was not found.
EditEntry* EditEntryOf(HWND box, FamilyOwner& owner) {
  owner = OwnerOf(box);
  return owner.Record ? EntryAt(owner.Record->EditBoxes, owner.Index, box) : nullptr;
}

RECT ScrollBarRect(HWND window, LONG object) {
  SCROLLBARINFO info{};
  // GetScrollBarInfo fails unless the size is set first. The structure starts zeroed, so a failure
  // gives an empty rectangle; otherwise the result is in screen coordinates.
  info.cbSize = sizeof info;
  GetScrollBarInfo(window, object, &info);
  return info.rcScrollBar;
}

// A combo box holds strings unless it is owner-drawn without CBS_HASSTRINGS.
bool ComboHoldsStrings(HWND combo) {
  const LONG style = StyleOf(combo);
  if (!(style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE))) return true;
  return (style & CBS_HASSTRINGS) != 0;
}

// Writes the text of the selected item into the combo box's window text.
void ShowSelectedItemText(HWND combo) {
  const LRESULT selected = SendMessageA(combo, CB_GETCURSEL, 0, 0);
  // A negative index means no selection. Without stored strings CB_GETLBTEXT would deliver item
  // data instead of text.
  if (selected < 0 || !ComboHoldsStrings(combo)) return;
  const LRESULT length = SendMessageA(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(selected), 0);
  if (length < 0) return;
  std::vector<char> text(static_cast<size_t>(length) + 1, '\0');
  SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(selected), reinterpret_cast<LPARAM>(text.data()));
  text.back() = '\0';
  SendMessageA(combo, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.data()));
}

// Appends an edit entry for the box and subclasses it.
void AttachEditBox(WindowRecord& record, int ownerIndex, HWND box) {
  // The caller must first make sure that the box has no entry, as both callers do with
  // FindEditEntry; a second subclass would record EditWindowProcEntry as its own previous
  // procedure.
  const int index = TakeFamilySlot(record.EditBoxes);
  record.EditBoxes.At(index).Handle = box;
  WNDPROC previous = SubclassControl(box, EditWindowProcEntry);
  record.EditBoxes.At(index).PrevProc = previous;
  SetIntProperty(box, prop::Hw_lbID, index);
  SetIntProperty(box, prop::Hw_FuID, ownerIndex);
  SetIntProperty(box, prop::Kj_Ztys, 0);
  SetIntProperty(box, prop::Hw_hProc, reinterpret_cast<intptr_t>(previous));
}

void AttachComboBox(WindowRecord& record, int ownerIndex, HWND combo) {
  const int index = TakeFamilySlot(record.ComboBoxes);
  // Runs before the subclass, so this WM_SETTEXT does not pass through ComboWindowProc.
  // PaintComboBox later draws the window text for a drop-down list, which is why it has to match
  // the selection.
  ShowSelectedItemText(combo);
  record.ComboBoxes.At(index).Handle = combo;
  WNDPROC previous = SubclassControl(combo, ComboWindowProcEntry);
  record.ComboBoxes.At(index).PrevProc = previous;
  SetFamilyProperties(combo, index, ownerIndex, previous);
  // The inner edit is given an entry here in transparent mode, and the lookup skips one that
  // already has an entry.
  HWND inner = FindWindowExA(combo, nullptr, "Edit", nullptr);
  if (inner && Transparent() && FindEditEntry(ownerIndex, inner) == 0) AttachEditBox(record, ownerIndex, inner);
}

void HandleMouseMove(HWND box, WindowRecord& record, int index, const EditEntry& entry) {
  RequestMouseLeave(box);
  record.PointedIndex = index;
  HWND parent = GetParent(box);
  // The frame is repainted only when the hover record differs in index, family or parent, so
  // moving about inside one box does not redraw it.
  const bool shown = record.PointedIndex == record.HoverIndex && record.HoverKind == kHoverEditBoxes &&
                     record.HoverParent == parent;
  if (shown) return;
  PaintEditFrame(box, entry.Focused, 1);
  record.HoverIndex = record.PointedIndex;
  record.HoverKind = kHoverEditBoxes;
  record.HoverParent = parent;
}

LRESULT HandleNcPaint(HWND box, LPARAM lParam) {
  PaintEditFrame(box);
  if (HasScrollBarStyle(box)) {
    // The frame is already painted, so the default procedure is limited to the scroll bars. The
    // region is owned here and deleted after the call.
    HRGN region = GetScrollBarRegion(box);
    const LRESULT result = DefWindowProcA(box, WM_NCPAINT, reinterpret_cast<WPARAM>(region), lParam);
    if (region) DeleteObject(region);
    return result;
  }
  return DefWindowProcA(box, WM_NCPAINT, static_cast<WPARAM>(-1), lParam);
}

}  // namespace

bool HasScrollBarStyle(HWND window) { return (StyleOf(window) & (WS_VSCROLL | WS_HSCROLL)) != 0; }
bool HasHScrollStyle(HWND window) { return (StyleOf(window) & WS_HSCROLL) != 0; }
bool HasVScrollStyle(HWND window) { return (StyleOf(window) & WS_VSCROLL) != 0; }

int FindEditEntry(int ownerIndex, HWND window) {
  WindowTableLock lock;
  WindowRecord* record = RecordAt(ownerIndex);
  if (!record) return 0;
  for (int i = 1; i <= record->EditBoxes.Count(); ++i)
    if (record->EditBoxes.At(i).Handle == window) return i;
  return 0;
}

int FindComboEntry(int ownerIndex, HWND window) {
  WindowTableLock lock;
  WindowRecord* record = RecordAt(ownerIndex);
  if (!record) return 0;
  for (int i = 1; i <= record->ComboBoxes.Count(); ++i)
    if (record->ComboBoxes.At(i).Handle == window) return i;
  return 0;
}

void AttachEditBoxes(int ownerIndex, HWND container) {
  if (SkinChildControls == 0) return;
  WindowRecord* record = RecordAtPosition(ownerIndex);
  if (!record) return;
  ForEachChildOfClass(container, "Edit", [&](HWND box) {
    if (FindEditEntry(ownerIndex, box) == 0) AttachEditBox(*record, ownerIndex, box);
  });
  // A combo box attached before keeps its one subclass: a second one would call itself.
  ForEachChildOfClass(container, "ComboBox", [&](HWND combo) {
    if (FindComboEntry(ownerIndex, combo) == 0) AttachComboBox(*record, ownerIndex, combo);
  });
}

// Returns the screen area of the bars named by the window's style, or null when it has neither.
// The caller owns the region and must delete it.
HRGN GetScrollBarRegion(HWND window) {
  HRGN horizontal = nullptr, vertical = nullptr;
  if (HasHScrollStyle(window)) {
    const RECT r = ScrollBarRect(window, OBJID_HSCROLL);
    horizontal = CreateRectRgn(r.left, r.top, r.right, r.bottom);
  }
  if (HasVScrollStyle(window)) {
    RECT r = ScrollBarRect(window, OBJID_VSCROLL);
    // With both bars present the vertical one is lengthened by its own width to take in the corner
    // square: a bar 17 wide ending at 283 becomes one ending at 300.
    if (HasHScrollStyle(window)) r.bottom += r.right - r.left;
    vertical = CreateRectRgn(r.left, r.top, r.right, r.bottom);
  }
  if (horizontal && vertical) {
    // CombineRgn needs an existing region as its target, hence the empty one. The two sources are
    // no longer needed once they are merged.
    HRGN both = CreateRectRgn(0, 0, 0, 0);
    CombineRgn(both, horizontal, vertical, RGN_OR);
    DeleteObject(horizontal);
    DeleteObject(vertical);
    return both;
  }
  return horizontal ? horizontal : vertical;
}

void PaintTransparentBackground(HWND control, HDC dc) {
  // The framed rectangle places the client area within the window, so the captured background is
  // the part that lies behind the text. If the canvas is not ready, nothing is drawn.
  const RECT framed = GetFramedClientRect(control);
  BackgroundCanvas canvas(control, framed);
  if (!canvas.Ready()) return;
  FillRectSolid(canvas.Graphics(), 0, 0, static_cast<float>(canvas.Width()), static_cast<float>(canvas.Height()),
                Argb(kWhite, VeilAlpha));
  canvas.CopyTo(dc);
}

void DrawEditFrameLine(HWND box, bool focused, bool hovered, drawing::Graphics& graphics) {
  if (FindOwnerWindowRecord(box) == 0) return;
  const RECT r = WindowRectAtOrigin(box);
  const float w = static_cast<float>(r.right), h = static_cast<float>(r.bottom);
  // Hover takes precedence over focus. Its two-pixel pen is centred one pixel in, so at a width of
  // 100 it covers 0 to 2 and 98 to 100 and stays inside the window.
  if (hovered) OutlineRect(graphics, 1, 1, w - 2, h - 2, Argb(ThemeColor, 180), 2);
  else if (focused) OutlineRect(graphics, 0, 0, w - 1, h - 1, Argb(ThemeColor, 180), 1);
  else OutlineRect(graphics, 0, 0, w - 1, h - 1, Argb(kBlack, 80), 1);
}

// Paints the rim between the window edge and the inner rectangle. With no focused value the
// entry's stored state is used, or 0 if there is no entry; with no hovered value the box counts as
// not hovered.
void PaintEditFrame(HWND box, std::optional<int> focused, std::optional<int> hovered) {
  if (!focused) {
    FamilyOwner owner;
    EditEntry* entry = EditEntryOf(box, owner);
    focused = entry ? entry->Focused : 0;
  }
  const RECT window = WindowRectAtOrigin(box);
  const RECT inner = GetInnerRect(box);
  BackgroundCanvas canvas(box, window);
  if (!canvas.Ready()) return;
  drawing::Graphics& g = canvas.Graphics();
  g.SetClipRect(0, 0, static_cast<float>(window.right), static_cast<float>(window.bottom), drawing::CombineModeReplace);
  // Combining by XOR with the full window leaves just the rim, so neither the veil nor the white
  // fill reaches the inner rectangle of the canvas.
  g.SetClipRect(static_cast<float>(inner.left), static_cast<float>(inner.top), static_cast<float>(RectWidth(inner)),
                static_cast<float>(RectHeight(inner)), drawing::CombineModeXor);
  if (Transparent())
    FillRectSolid(g, 0, 0, static_cast<float>(window.right), static_cast<float>(window.bottom), Argb(kWhite, VeilAlpha));
  else
    g.Clear(Argb(kWhite, 255));
  DrawEditFrameLine(box, *focused != 0, hovered.value_or(0) != 0, g);
  canvas.EndDrawing();
  HDC dc = GetWindowDC(box);
  // The copy covers the whole canvas, so the inner rectangle must be excluded from the window DC,
  // or the text and scroll bars would be overwritten.
  ExcludeClipRect(dc, inner.left, inner.top, inner.right, inner.bottom);
  canvas.CopyTo(dc);
  ReleaseDC(box, dc);
}

LRESULT CALLBACK EditWindowProcEntry(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  return EditWindowProc(box, message, wParam, lParam);
}

// Cases that break go on to the previous procedure after the skin's own work. The entry may be
// null, so each use of it is guarded.
LRESULT EditWindowProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  FamilyOwner owner;
  EditEntry* entry = EditEntryOf(box, owner);
  switch (message) {
    case WM_DESTROY:
      // Frees the brush and bitmap that VeiledControlBrush left on the box, since no later colour
      // message will replace them.
      DeletePropertyObject(box, prop::Kj_dxjb);
      DeletePropertyObject(box, prop::Kj_wtjb);
      break;
    case WM_MOVE:
      // The background shown through the box depends on its position, so a move makes the painted
      // picture stale.
      if (Transparent()) Invalidate(box);
      break;
    case WM_SETFOCUS:
      if (entry) entry->Focused = 1;
      break;
    case WM_KILLFOCUS:
      if (entry) {
        entry->Focused = 0;
        if (GetClassNameText(GetParent(box)) == "ComboBox") PaintEditFrame(box, entry->Focused, 0);
        else Invalidate(box);
      }
      break;
    case WM_PAINT:
      PaintEditFrame(box);
      break;
    case WM_ERASEBKGND:
      if (Transparent()) {
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetBkMode(dc, TRANSPARENT);
        PaintTransparentBackground(box, dc);
        // Returning 1 reports the background as erased and keeps the previous procedure from
        // filling over it.
        return 1;
      }
      break;
    case WM_NCPAINT:
      return HandleNcPaint(box, lParam);
    case WM_KEYDOWN:
      // This runs before the control handles the key, but the repaint comes with a later WM_PAINT
      // and so shows the new text over a fresh background.
      if (Transparent() && !HasScrollBarStyle(box)) Invalidate(box);
      break;
    case WM_LBUTTONDOWN:
      if (entry) entry->ButtonDown = 1;
      if (Transparent() && !HasScrollBarStyle(box)) Invalidate(box);
      break;
    case WM_LBUTTONUP:
      if (entry) entry->ButtonDown = 0;
      break;
    case WM_HSCROLL:
    case WM_VSCROLL:
      if (Transparent()) Invalidate(box);
      break;
    case WM_MOUSEMOVE:
      if (entry) {
        HandleMouseMove(box, *owner.Record, owner.Index, *entry);
        // Moving with the button held changes the selection, so the box is repainted during the
        // drag.
        if (entry->ButtonDown == 1 && !HasScrollBarStyle(box)) Invalidate(box);
      }
      break;
    case WM_MOUSELEAVE:
      // No entry has index 0, so the next mouse move finds the hover not shown and paints it
      // again.
      if (owner.Record) owner.Record->HoverIndex = 0;
      PaintEditFrame(box, entry ? entry->Focused : 0, 0);
      break;
    default:
      break;
  }
  return CallPreviousProc(box, message, wParam, lParam);
}

}  // namespace skin
