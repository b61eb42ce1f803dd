// Up-down controls: a translucent white rounded body split into two rounded halves, each shaded
// in the theme colour and carrying its arrow; the half under the mouse is lit, and pressed while
// the left button is down.
#include "drawing/image.h"
#include "skin/controls/button_family.h"
#include "skin/controls/control_drawing.h"
#include "skin/controls/control_families.h"
#include "skin/controls/control_pictures.h"
#include "skin/controls/family_frame.h"
#include "skin/controls/range_family.h"
#include "skin/painting_helpers.h"
#include "skin/skin_module.h"

namespace skin {

namespace {

// Records and subclasses the up-down controls under a container, then draws them as two halves, of
// which at most one is lit. Geometry is worked out anew from the window's size at each use, and
// the same split serves both hit-testing and painting. Mouse messages store hover, press and click
// position in the control's entry; a paint reads these unless its caller passes newer values. A
// move into the control or across the split is painted at once, after the control has handled it,
// while button messages just store their state.
int FindUpDownEntry(int ownerIndex, HWND control) {
  WindowTableLock lock;
  WindowRecord* record = RecordAt(ownerIndex);
  if (!record) return 0;
  for (int i = 1; i <= record->UpDowns.Count(); ++i)
    if (record->UpDowns.At(i).Handle == control) return i;
  return 0;
}

// The two halves: each R wide and S high; the second at (0, S) or (R, 0).
struct Halves {
  float R = 0, S = 0, W = 0, H = 0;
};

Halves HalvesOf(HWND control, bool horizontal) {
  const RECT window = WindowRectAtOrigin(control);
  Halves halves;
  halves.W = static_cast<float>(window.right);
  halves.H = static_cast<float>(window.bottom);
  if (horizontal) {
    // Halves are whole pixels: a width of 17 gives two halves of 8, the second at 8, with one
    // column left over.
    halves.R = static_cast<float>(window.right / 2);
    halves.S = halves.H;
  } else {
    halves.R = halves.W;
    halves.S = static_cast<float>(window.bottom / 2);
  }
  return halves;
}

int HalfOf(const Halves& halves, bool horizontal, LPARAM position) {
  const int x = SignedLowWord(position), y = SignedHighWord(position);
  // The pixel on the split belongs to the first half: with S = 10, y = 10 gives 0 and y = 11 gives
  // 1. Negative coordinates, possible while the mouse is captured, give 0 as well.
  return horizontal ? (x > halves.R ? 1 : 0) : (y > halves.S ? 1 : 0);
}

void PaintHalf(drawing::Graphics& g, const Halves& h, bool horizontal, int half, bool lit, bool pressed) {
  drawing::GraphicsPath path;
  drawing::PointF from, to;
  if (half == 0) {
    // One pixel short of the half each way, because the outline drawn on this path would otherwise
    // spill into the neighbouring half or off the canvas.
    path = RoundRectPath(0, 0, h.R - 1, h.S - 1, 3);
    from = {0, 0};
    to = horizontal ? drawing::PointF{h.R - 1, 0} : drawing::PointF{0, h.S - 1};
  } else if (horizontal) {
    path = RoundRectPath(h.R, 0, h.R - 1, h.S - 1, 3);
    from = {h.R - 1, 0};
    to = {h.W, 0};
  } else {
    path = RoundRectPath(0, h.S, h.R - 1, h.S - 1, 3);
    from = {0, h.S};
    to = {0, h.H};
  }
  drawing::ARGB top, bottom, pen;
  if (lit) {
    // Pressing reverses the shading, from white-to-theme into theme-to-white. An unlit half
    // ignores the pressed flag.
    top = pressed ? Argb(ThemeColor, 100) : Argb(kWhite, 100);
    bottom = pressed ? Argb(kWhite, 150) : Argb(ThemeColor, 150);
    pen = Argb(ThemeColor, 200);
  } else {
    top = (half == 0 && !horizontal) ? Argb(kWhite, 60) : Argb(kWhite, 20);
    bottom = Argb(ThemeColor, 100);
    pen = Argb(kBlack, 100);
  }
  FillPathGradient(g, path, from, to, top, bottom);

  const drawing::Bytes& bytes = horizontal ? (half == 0 ? LeftArrowPicture() : RightArrowPicture())
                                           : (half == 0 ? UpArrowPicture() : ComboArrowPicture());
  drawing::Image arrow;
  if (arrow.LoadFromBytes(bytes)) {
    const float iw = static_cast<float>(arrow.GetWidth()), ih = static_cast<float>(arrow.GetHeight());
    // Centred in the first half, then moved by one half for the second: R = 18 and a 7-pixel
    // picture give x = 5.5, or 23.5 on the right.
    float x = (h.R - iw) / 2, y = (h.S - ih) / 2;
    if (half == 1 && horizontal) x += h.R;
    if (half == 1 && !horizontal) y += h.S;
    g.DrawImageRect(arrow, x, y, iw, ih);
    arrow.Dispose();
  }
  OutlinePath(g, path, pen);
  path.Delete();
}

}  // namespace

void AttachUpDowns(int ownerIndex, HWND container) {
  if (SkinChildControls == 0) return;
  WindowRecord* record = RecordAtPosition(ownerIndex);
  if (!record) return;
  ForEachChildOfClass(container, "msctls_updown32", [&](HWND control) {
    // A control attached before keeps its one subclass.
    if (FindUpDownEntry(ownerIndex, control) > 0) return;
    const LONG style = StyleOf(control);
    const int index = TakeFamilySlot(record->UpDowns);
    record->UpDowns.At(index).Handle = control;
    record->UpDowns.At(index).Horizontal = (style & UDS_HORZ) ? 1 : 0;
    WNDPROC previous = SubclassControl(control, UpDownWindowProcEntry);
    record->UpDowns.At(index).PrevProc = previous;
    SetFamilyProperties(control, index, ownerIndex, previous);
  });
}

int UpDownHalfAt(int ownerIndex, int entryIndex, LPARAM position) {
  WindowRecord* record = RecordAtPosition(ownerIndex);
  // An unknown entry gives 0, which callers can't tell from the first half.
  if (!record || !record->UpDowns.Has(entryIndex)) return 0;
  const UpDownEntry& entry = record->UpDowns.At(entryIndex);
  const bool horizontal = entry.Horizontal != 0;
  return HalfOf(HalvesOf(entry.Handle, horizontal), horizontal, position);
}

void PaintUpDown(int ownerIndex, int entryIndex, std::optional<int> hovered, std::optional<int> pressed,
                 std::optional<LPARAM> position) {
  WindowRecord* record = RecordAtPosition(ownerIndex);
  if (!record || !record->UpDowns.Has(entryIndex)) return;
  const UpDownEntry entry = record->UpDowns.At(entryIndex);
  HWND control = entry.Handle;
  if (!control) return;
  // An argument that is given wins over the entry, even when it is 0. This lets the mouse handlers
  // paint a state the entry does not hold yet, such as the cursor's position, which is not stored.
  const bool isHovered = hovered.value_or(entry.Hovered) != 0;
  const bool isPressed = pressed.value_or(entry.Pressed) != 0;
  const LPARAM where = position.value_or(static_cast<LPARAM>(entry.LastClickPos));
  const bool horizontal = entry.Horizontal != 0;
  const Halves halves = HalvesOf(control, horizontal);

  BackgroundCanvas canvas(control, RECT{0, 0, static_cast<LONG>(halves.W), static_cast<LONG>(halves.H)});
  if (!canvas.Ready()) return;
  drawing::Graphics& g = canvas.Graphics();
  g.SetSmoothingMode(4);
  g.SetCompositingQuality(2);
  // -1 equals neither half, so both are drawn unlit.
  const int litHalf = isHovered ? HalfOf(halves, horizontal, where) : -1;

  drawing::GraphicsPath body = RoundRectPath(0, 0, halves.W - 1, halves.H - 1, 3);
  FillPathSolid(g, body, 0xA0FFFFFF);
  body.Delete();
  for (int half = 0; half < 2; ++half) PaintHalf(g, halves, horizontal, half, half == litHalf, isPressed);

  canvas.EndDrawing();
  HDC dc = GetWindowDC(control);
  canvas.CopyTo(dc);
  ReleaseDC(control, dc);
}

LRESULT CALLBACK UpDownWindowProcEntry(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  return UpDownWindowProc(control, message, wParam, lParam);
}

LRESULT UpDownWindowProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  FamilyOwner owner = OwnerOf(control);
  UpDownEntry* entry = owner.Record ? EntryAt(owner.Record->UpDowns, owner.Index, control) : nullptr;
  if (!entry) return CallPreviousProc(control, message, wParam, lParam);
  WindowRecord& record = *owner.Record;
  const int position = static_cast<int>(GetIntProperty(control, prop::Hw_FuID));
  switch (message) {
    case WM_MOUSEMOVE: {
      RequestMouseLeave(control);
      record.PointedIndex = owner.Index;
      const int half = UpDownHalfAt(position, owner.Index, lParam);
      // True on entering the control or crossing the split, so moves within one half cause no
      // repaint. WM_MOUSELEAVE sets HoverIndex to 0, which makes the next entry count even in the
      // same half.
      if (record.HoverIndex != record.PointedIndex || record.HoverKind != kHoverUpDowns || half != entry->CursorHalf) {
        // The control's own procedure asks for a repaint when its hot half changes; that repaint
        // would light the half of the latest click. The hover look is painted after it has handled
        // the move, and answers its request.
        const LRESULT result = CallPreviousProc(control, message, wParam, lParam);
        // Looked up again because the call may have changed the list, and the old pointer would
        // not survive an append.
        entry = EntryAt(record.UpDowns, owner.Index, control);
        if (!entry) return result;
        PaintUpDown(position, owner.Index, 1, entry->Pressed, lParam);
        ValidateRect(control, nullptr);
        entry->Hovered = 1;
        MarkHoverShown(record, kHoverUpDowns);
        entry->CursorHalf = half;
        // Returns here because the previous procedure has already had this move; breaking out
        // would deliver it twice.
        return result;
      }
      break;
    }
    case WM_MOUSELEAVE:
      record.HoverIndex = 0;
      entry->Hovered = 0;
      PaintUpDown(position, owner.Index, 0);
      break;
    case WM_LBUTTONDOWN:
      // Stored before the message is passed on, so that a repaint the control asks for while
      // handling the click shows the new state.
      entry->Pressed = 1;
      entry->LastClickPos = static_cast<int32_t>(lParam);
      break;
    case WM_LBUTTONUP:
      entry->Pressed = 0;
      entry->LastClickPos = static_cast<int32_t>(lParam);
      break;
    case WM_MOVE:
      PaintUpDown(position, owner.Index);
      break;
    case WM_ERASEBKGND:
      SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
      // Nothing is filled, yet the erase counts as done. WM_PAINT below relies on this, since its
      // picture is already on the screen when the erase is requested.
      return 1;
    case WM_PAINT:
      PaintUpDown(position, owner.Index);
      // DefWindowProcA validates the update region, without which WM_PAINT would keep coming. The
      // previous procedure would draw the system's arrows over the skin.
      return DefWindowProcA(control, WM_PAINT, wParam, lParam);
    case WM_NCPAINT:
      return 1;
    default:
      break;
  }
  return CallPreviousProc(control, message, wParam, lParam);
}

}  // namespace skin
