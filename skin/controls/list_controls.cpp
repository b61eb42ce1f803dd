// List-like controls: their frame ring over the captured background, and in transparent mode their
// content over a veiled copy of what lies behind them; the content itself stays the control's.
#include <windows.h>
#include <commctrl.h>

#include <cmath>

#include "skin/controls/control_drawing.h"
#include "skin/controls/control_families.h"
#include "skin/controls/edit_family.h"
#include "skin/controls/family_frame.h"
#include "skin/controls/list_family.h"
#include "skin/memory_dc_table.h"
#include "skin/painting_helpers.h"
#include "skin/skin_module.h"

namespace skin {

namespace {

// Gives the list-like controls of a container a skinned frame and, in transparent mode, a
// see-through background. AttachListControls finds the controls, prepares their colours and stores
// each as an entry of the owner's window record; ListWindowProc then receives their messages and
// looks that entry up again. The frame is drawn from the entry's hover and focus state around the
// inner rectangle. For trees, list views and list boxes in transparent mode, the previous
// procedure draws the content into a memory DC, which is then copied to the screen.
bool Transparent() { return TransparentChildControls != 0; }

// Entries are numbered from 1, so 0 can mean that the control is not attached or the owner has no
// record. The table lock is held for the whole scan.
int FindListEntry(int ownerIndex, HWND control) {
  WindowTableLock lock;
  WindowRecord* record = RecordAt(ownerIndex);
  if (!record) return 0;
  for (int i = 1; i <= record->ListControls.Count(); ++i)
    if (record->ListControls.At(i).Handle == control) return i;
  return 0;
}

// The handle is stored before the subclass is set, and the entry is fetched again by index
// afterwards, so no reference into the table is held across SubclassControl.
void AttachListControl(WindowRecord& record, int ownerIndex, HWND control) {
  // A control attached before keeps its one subclass.
  if (FindListEntry(ownerIndex, control) > 0) return;
  const int index = TakeFamilySlot(record.ListControls);
  record.ListControls.At(index).Handle = control;
  WNDPROC previous = SubclassControl(control, ListWindowProcEntry);
  record.ListControls.At(index).PrevProc = previous;
  SetFamilyProperties(control, index, ownerIndex, previous);
}

bool IsArrowKey(WPARAM key) { return key == VK_LEFT || key == VK_UP || key == VK_RIGHT || key == VK_DOWN; }

bool AnyMouseButtonDown() {
  // The high bit of GetKeyState tells whether the button is down; the low bit is only a toggle and
  // is masked out.
  return (GetKeyState(VK_LBUTTON) & 0x8000) || (GetKeyState(VK_RBUTTON) & 0x8000) ||
         (GetKeyState(VK_MBUTTON) & 0x8000);
}

// What names the control's current selection, to see whether a key changed it.
LRESULT SelectionMark(HWND control, const std::string& className) {
  if (className == "ListBox" || className == "ComboLBox") {
    // Combines selection and caret, so a caret that moves without changing the selection also
    // counts. With both on item 3 the mark is 0x30003, and after a step down it is 0x40004.
    return SendMessageA(control, LB_GETCURSEL, 0, 0) ^ (SendMessageA(control, LB_GETCARETINDEX, 0, 0) << 16);
  }
  // Searching from -1 makes the list view start at its first item; the result is the focused
  // item's index, or -1 when there is none.
  if (className == "SysListView32") return SendMessageA(control, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED);
  if (className == "SysTreeView32") return SendMessageA(control, TVM_GETNEXTITEM, TVGN_CARET, 0);
  return 0;
}

// Returning 1 tells Windows that the background is done. Trees, list views and ordinary list boxes
// only claim this, because their WM_PAINT path brings the background along. Owner-drawn list boxes
// and combo lists keep their own erasing, and the remaining classes get the background painted
// here.
LRESULT EraseTransparent(HWND control, const std::string& className, WPARAM wParam, LPARAM lParam) {
  HDC dc = reinterpret_cast<HDC>(wParam);
  if (className == "SysTreeView32" || className == "SysListView32" ||
      (className == "ListBox" && !IsOwnerDrawListBox(control))) {
    SetBkMode(dc, TRANSPARENT);
    return 1;
  }
  if (className == "ListBox" || className == "ComboLBox") return CallPreviousProc(control, WM_ERASEBKGND, wParam, lParam);
  SetBkMode(dc, TRANSPARENT);
  PaintTransparentBackground(control, dc);
  SetTextColor(dc, TextColorOf(control));
  return 1;
}

// The tree view paints onto its key-coloured background in a memory DC; everything but the key
// colour is laid onto the veiled background.
LRESULT PaintTreeOverVeil(HWND control, LPARAM lParam) {
  const RECT r = ClientRectOf(control);
  HDC content = CaptureBackground(control, RECT{0, 0, r.right, r.bottom});
  // The tree paints into the DC passed in wParam instead of the screen. Its background was set to
  // kKeyColor when it was attached, which is what lets KeyedBlt drop it.
  CallPreviousProc(control, WM_PAINT, reinterpret_cast<WPARAM>(content), lParam);
  HDC veil = MakeVeiledClientDC(control);
  HDC dc = GetClippedWindowDC(control, nullptr);
  if (content && veil) {
    KeyedBlt(veil, 0, 0, r.right, r.bottom, content, 0, 0, kKeyColor);
    BitBlt(dc, 0, 0, RectWidth(r), RectHeight(r), veil, 0, 0, SRCCOPY);
  }
  ReleaseDC(control, dc);
  ReleaseMemoryDC(content);
  ReleaseMemoryDC(veil);
  // This path calls no BeginPaint, so the default procedure has to validate the update region;
  // otherwise Windows would keep sending WM_PAINT.
  return DefWindowProcA(control, WM_PAINT, 0, lParam);
}

// List views and list boxes paint their content straight over the veil.
LRESULT PaintListOverVeil(HWND control, LPARAM lParam) {
  const RECT r = ClientRectOf(control);
  HDC veil = MakeVeiledClientDC(control);
  PAINTSTRUCT paint;
  // BeginPaint may send WM_ERASEBKGND first, which EraseTransparent answers. Its DC is clipped to
  // the update region, so the full-size copy below changes only the invalid part.
  HDC dc = BeginPaint(control, &paint);
  if (veil) {
    CallPreviousProc(control, WM_PAINT, reinterpret_cast<WPARAM>(veil), lParam);
    BitBlt(dc, 0, 0, RectWidth(r), RectHeight(r), veil, 0, 0, SRCCOPY);
  }
  EndPaint(control, &paint);
  ReleaseMemoryDC(veil);
  // Child windows such as a list view's header are asked to repaint after the content below them
  // has changed.
  InvalidateVisibleChildren(control);
  return DefWindowProcA(control, WM_PAINT, 0, lParam);
}

}  // namespace

bool HasFrameStyle(HWND window) {
  if (StyleOf(window) & WS_BORDER) return true;
  return (ExStyleOf(window) & (WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE | WS_EX_DLGMODALFRAME)) != 0;
}

// Computes the area inside the border, in window coordinates: client area plus visible scroll
// bars, centred in the window. A 200x100 window with a 179x96 client and a 17 wide vertical bar
// gives k = 196 and left = top = 2, so the result is {2, 2, 198, 98}. The centring assumes borders
// of equal width on opposite sides.
RECT GetInnerRect(HWND window) {
  const RECT outer = WindowRectAtOrigin(window);
  const RECT client = ClientRectOf(window);
  SCROLLBARINFO horizontal{}, vertical{};
  horizontal.cbSize = vertical.cbSize = sizeof(SCROLLBARINFO);
  GetScrollBarInfo(window, OBJID_HSCROLL, &horizontal);
  GetScrollBarInfo(window, OBJID_VSCROLL, &vertical);
  const LONG style = StyleOf(window);
  int k = client.right, l = client.bottom;
  if (style & WS_VSCROLL) k += RectWidth(vertical.rcScrollBar);
  if (style & WS_HSCROLL) l += RectHeight(horizontal.rcScrollBar);
  const int left = static_cast<int>(std::floor((outer.right - k) / 2.0));
  const int top = static_cast<int>(std::floor((outer.bottom - l) / 2.0));
  return RECT{left, top, left + k, top + l};
}

// Captures what lies behind the framed client area and lays white at VeilAlpha over it. The result
// is null when the capture fails; otherwise the caller owns the DC and must give it to
// ReleaseMemoryDC.
HDC MakeVeiledClientDC(HWND control) {
  const RECT r = GetFramedClientRect(control);
  HDC dc = CaptureBackground(control, r);
  if (!dc) return nullptr;
  drawing::Graphics g;
  g.CreateFromHDC(dc);
  FillRectSolid(g, 0, 0, static_cast<float>(RectWidth(r)), static_cast<float>(RectHeight(r)), Argb(kWhite, VeilAlpha));
  g.Delete();
  return dc;
}

void AttachListControls(int ownerIndex, HWND container) {
  if (SkinChildControls == 0) return;
  WindowRecord* record = RecordAtPosition(ownerIndex);
  if (!record) return;
  ForEachChildOfClass(container, "ListBox", [&](HWND list) { AttachListControl(*record, ownerIndex, list); });
  ForEachChildOfClass(container, "ComboBox", [&](HWND combo) {
    // FindWindowExA sees direct children only, so this finds a list that is part of the combo box,
    // not a drop-down list that lives outside it.
    HWND list = FindWindowExA(combo, nullptr, "ComboLBox", nullptr);
    if (list && !(StyleOf(list) & LBS_OWNERDRAWFIXED)) AttachListControl(*record, ownerIndex, list);
  });
  ForEachChildOfClass(container, "SysListView32", [&](HWND view) {
    if (StyleOf(view) & LVS_SORTASCENDING) return;
    // The colour is set only on the first attach, and before AttachListControl, because
    // FindListEntry finds the view afterwards. CLR_NONE stops the view from filling boxes behind
    // its texts, which would cover the veil.
    if (Transparent() && FindListEntry(ownerIndex, view) == 0)
      SendMessageA(view, LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(CLR_NONE));
    AttachListControl(*record, ownerIndex, view);
  });
  ForEachChildOfClass(container, "SysTreeView32", [&](HWND tree) {
    // The key colour must be the tree's background before PaintTreeOverVeil runs, since that
    // method separates content from background by this colour.
    if (Transparent() && FindListEntry(ownerIndex, tree) == 0)
      SendMessageA(tree, TVM_SETBKCOLOR, 0, static_cast<LPARAM>(kKeyColor));
    AttachListControl(*record, ownerIndex, tree);
  });
  ForEachChildOfClass(container, "SysIPAddress32", [&](HWND ip) { AttachListControl(*record, ownerIndex, ip); });
  ForEachChildOfClass(container, "SysDateTimePick32",
                      [&](HWND picker) { AttachListControl(*record, ownerIndex, picker); });
}

// Arguments that are given override the hover and focus state of the entry for this one painting;
// they are not stored.
void PaintListFrame(int ownerIndex, int entryIndex, std::optional<int> hovered, std::optional<int> focused) {
  WindowRecord* record = RecordAtPosition(ownerIndex);
  if (!record || !record->ListControls.Has(entryIndex)) return;
  const ListEntry entry = record->ListControls.At(entryIndex);
  HWND control = entry.Handle;
  if (!control) return;
  const bool isHovered = hovered.value_or(entry.Hovered) != 0;
  const bool isFocused = focused.value_or(entry.Focused) != 0;
  const RECT window = WindowRectAtOrigin(control);
  const float W = static_cast<float>(window.right), H = static_cast<float>(window.bottom);
  const RECT inner = GetInnerRect(control);
  BackgroundCanvas canvas(control, window);
  if (!canvas.Ready()) return;
  drawing::Graphics& g = canvas.Graphics();
  // With the whole canvas in the key colour, the keyed copy at the end has no frame to put on the
  // window.
  if (GetClassNameText(control) == "ComboLBox" || !HasFrameStyle(control)) {
    g.Clear(kKeyArgb);
  } else {
    const float ix = static_cast<float>(inner.left), iy = static_cast<float>(inner.top);
    const float iw = static_cast<float>(RectWidth(inner)), ih = static_cast<float>(RectHeight(inner));
    g.SetClipRect(0, 0, W, H, drawing::CombineModeReplace);
    // The inner rectangle lies inside the window, so Xor leaves just the ring between the two, and
    // the fill below cannot reach the content.
    g.SetClipRect(ix, iy, iw, ih, drawing::CombineModeXor);
    if (Transparent()) FillRectSolid(g, 0, 0, W, H, Argb(kWhite, VeilAlpha));
    else g.Clear(Argb(kWhite, 255));
    g.ResetClip();
    g.SetClipRect(ix, iy, iw, ih, drawing::CombineModeReplace);
    g.Clear(kKeyArgb);
    g.ResetClip();
    // Hover wins over focus. Its two pixel line is inset by one so that the full thickness stays
    // inside the window.
    if (isHovered) OutlineRect(g, 1, 1, W - 2, H - 2, Argb(ThemeColor, 200), 2);
    else if (isFocused) OutlineRect(g, 0, 0, W - 1, H - 1, Argb(ThemeColor, 200), 1);
    else OutlineRect(g, 0, 0, W - 1, H - 1, Argb(kBlack, 90), 1);
  }
  canvas.EndDrawing();
  HDC dc = GetWindowDC(control);
  // The window DC also covers the client area and scroll bars, so they are cut out of the clip
  // before the copy.
  ExcludeClipRect(dc, inner.left, inner.top, inner.right, inner.bottom);
  canvas.CopyKeyedTo(dc, kKeyColor);
  ReleaseDC(control, dc);
}

LRESULT CALLBACK ListWindowProcEntry(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  return ListWindowProc(control, message, wParam, lParam);
}

LRESULT ListWindowProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  FamilyOwner owner = OwnerOf(control);
  ListEntry* entry = owner.Record ? EntryAt(owner.Record->ListControls, owner.Index, control) : nullptr;
  if (!entry) return CallPreviousProc(control, message, wParam, lParam);
  WindowRecord& record = *owner.Record;
  // Two indexes are in use: position is the owner's place in the window table, owner.Index the
  // control's entry within that owner's record.
  const int position = static_cast<int>(GetIntProperty(control, prop::Hw_FuID));
  switch (message) {
    case WM_MOUSEMOVE:
      if (NoteMouseOver(control, record, owner.Index, kHoverLists)) {
        entry->Hovered = 1;
        PaintListFrame(position, owner.Index, 1);
        MarkHoverShown(record, kHoverLists);
      }
      break;
    case WM_MOUSELEAVE:
      record.HoverIndex = 0;
      entry->Hovered = 0;
      PaintListFrame(position, owner.Index, 0);
      break;
    case WM_MOVE:
      // The control shows what lies behind it, so its old pixels no longer fit after a move.
      if (Transparent()) InvalidateRect(control, nullptr, TRUE);
      break;
    case WM_ERASEBKGND:
      if (Transparent()) return EraseTransparent(control, GetClassNameText(control), wParam, lParam);
      break;
    case WM_PAINT: {
      // The ring is painted in both modes. Classes without an over-the-veil painter, such as
      // ComboLBox or the date picker, go on to their previous procedure.
      PaintListFrame(position, owner.Index);
      if (!Transparent()) break;
      const std::string className = GetClassNameText(control);
      if (className == "SysTreeView32") return PaintTreeOverVeil(control, lParam);
      if (className == "SysListView32" || className == "ListBox") return PaintListOverVeil(control, lParam);
      break;
    }
    case WM_SETFOCUS:
      entry->Focused = 1;
      PaintListFrame(position, owner.Index);
      break;
    case WM_KILLFOCUS:
      entry->Focused = 0;
      PaintListFrame(position, owner.Index);
      break;
    case WM_NCPAINT: {
      PaintListFrame(position, owner.Index);
      // Limiting the default painting to the scroll bar region keeps the system border from being
      // drawn over the ring. The region is deleted here after use.
      if (HasScrollBarStyle(control)) {
        HRGN region = GetScrollBarRegion(control);
        const LRESULT result = DefWindowProcA(control, WM_NCPAINT, reinterpret_cast<WPARAM>(region), lParam);
        if (region) DeleteObject(region);
        return result;
      }
      return DefWindowProcA(control, WM_NCPAINT, static_cast<WPARAM>(-1), lParam);
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_MOUSEWHEEL:
      // Scrolling may shift existing pixels, and the background would travel with the items, so
      // everything is drawn again.
      if (Transparent()) InvalidateRect(control, nullptr, TRUE);
      break;
    case WM_KEYDOWN: {
      if (!IsArrowKey(wParam)) break;
      entry->ArrowKeyDown = 1;
      if (!Transparent()) break;
      // Windows' framework asks the control on every notification it routes (message 0x8002);
      // where nobody asks, a selection change made by the key repaints the control here.
      const std::string className = GetClassNameText(control);
      const LRESULT before = SelectionMark(control, className);
      // The previous procedure runs between the two marks, so its result is returned directly;
      // breaking out would handle the key twice.
      const LRESULT result = CallPreviousProc(control, message, wParam, lParam);
      if (SelectionMark(control, className) != before) InvalidateRect(control, nullptr, FALSE);
      return result;
    }
    case WM_KEYUP:
      // The capture of a mouse drag stays with whoever holds it.
      if (!AnyMouseButtonDown()) ReleaseCapture();
      // Ends the span in which kFrameworkQueryMessage causes repaints. The release of a non-arrow
      // key ends it too.
      entry->ArrowKeyDown = 0;
      break;
    case kFrameworkQueryMessage:
      if (position >= 1 && position <= WindowTableCount() && Transparent() && entry->ArrowKeyDown == 1)
        InvalidateRect(control, nullptr, FALSE);
      break;
    default:
      break;
  }
  return CallPreviousProc(control, message, wParam, lParam);
}

}  // namespace skin
