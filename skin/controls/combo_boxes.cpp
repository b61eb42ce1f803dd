// Combo boxes: painted wholly by the skin (background, frame, drop button, the text of a drop-down
// list); their child windows are keyed out and keep their own painting.
#include <string>

#include "skin/controls/control_drawing.h"
#include "skin/controls/control_families.h"
#include "skin/controls/control_pictures.h"
#include "skin/controls/button_family.h"
#include "skin/controls/edit_family.h"
#include "skin/controls/family_frame.h"
#include "skin/painting_helpers.h"
#include "skin/skin_module.h"

namespace skin {

namespace {

constexpr char kListTextFont[] = "宋体";
constexpr float kListTextSize = 12;

bool Transparent() { return TransparentChildControls != 0; }

// Fills owner as well as returning the entry, because ComboWindowProc needs both. The result is
// null when the combo has no owner record, and the message then goes straight to the previous
// procedure.
ComboEntry* ComboEntryOf(HWND combo, FamilyOwner& owner) {
  owner = OwnerOf(combo);
  return owner.Record ? EntryAt(owner.Record->ComboBoxes, owner.Index, combo) : nullptr;
}

// Takes both indices from the combo's window properties, so a caller needs just the handle.
// Leaving focused out makes PaintComboBox use the Focused value stored in the entry.
void Repaint(HWND combo, bool hovered, std::optional<int> focused = std::nullopt) {
  PaintComboBox(static_cast<int>(GetIntProperty(combo, prop::Hw_FuID)),
                static_cast<int>(GetIntProperty(combo, prop::Hw_lbID)), hovered, focused);
}

// Clears the child's rectangle to the key colour, so that the keyed copy leaves it alone.
void KeyOutChild(drawing::Graphics& g, HWND child) {
  g.ResetClip();
  RECT r = GetRectInParent(child);
  // The list gives up two pixels on each side, so its rim is painted with the combo: of a 100 by
  // 60 list, 96 by 56 pixels are keyed out.
  if (GetClassNameText(child) == "ComboLBox") InflateRect(&r, -2, -2);
  if (RectWidth(r) <= 0 || RectHeight(r) <= 0) return;
  g.SetClipRect(static_cast<float>(r.left), static_cast<float>(r.top), static_cast<float>(RectWidth(r)),
                static_cast<float>(RectHeight(r)));
  g.Clear(kKeyArgb);
}

bool IsEditNotification(UINT code) {
  return code == EN_VSCROLL || code == EN_HSCROLL || code == EN_CHANGE || code == EN_UPDATE;
}

}  // namespace

// Builds the picture on a canvas over the captured background, then copies it to the window
// without the key-coloured pixels. An unknown owner or entry index, or an empty handle, means that
// nothing is painted.
void PaintComboBox(int ownerIndex, int entryIndex, bool hovered, std::optional<int> focused) {
  WindowRecord* record = RecordAtPosition(ownerIndex);
  if (!record || !record->ComboBoxes.Has(entryIndex)) return;
  const ComboEntry entry = record->ComboBoxes.At(entryIndex);
  HWND combo = entry.Handle;
  if (!combo) return;
  const bool isFocused = focused.value_or(entry.Focused) != 0;
  const LONG style = StyleOf(combo);
  // The low two style bits give 1 for CBS_SIMPLE, 2 for CBS_DROPDOWN and 3 for CBS_DROPDOWNLIST.
  // Testing 0x1 therefore selects the simple and list kinds, and testing 0x2 the kinds with a drop
  // button.
  const int kind = style & 0x3;
  const RECT window = WindowRectAtOrigin(combo);
  const float w = static_cast<float>(window.right), h = static_cast<float>(window.bottom);

  BackgroundCanvas canvas(combo, window);
  if (!canvas.Ready()) return;
  drawing::Graphics& g = canvas.Graphics();
  FillRectSolid(g, 0, 0, w, h, Transparent() ? Argb(kWhite, VeilAlpha) : Argb(kWhite, 255));

  if (kind & 0x1) {
    for (HWND child = FindWindowExA(combo, nullptr, nullptr, nullptr); child;
         child = FindWindowExA(combo, child, nullptr, nullptr))
      KeyOutChild(g, child);
  } else if (HWND first = FindWindowExA(combo, nullptr, nullptr, nullptr)) {
    KeyOutChild(g, first);
  }
  // KeyOutChild leaves its clip set; without this reset the frame and button would be cut off at
  // the last child's rectangle.
  g.ResetClip();

  OutlineRect(g, 0, 0, w - 1, h - 1, (hovered || isFocused) ? Argb(ThemeColor, 200) : Argb(kBlack, 80));

  if (kind & 0x2) {
    const int bw = kind == CBS_DROPDOWNLIST ? 17 : 18;
    // The button keeps two pixels from the top, right and bottom edges. For a 120 by 22 drop-down
    // list, bw is 17, bx is 101 and bh is 18, which puts the 7 by 4 arrow at x 106, y 9.
    const int bx = static_cast<int>(w) - bw - 2;
    const int bh = static_cast<int>(h) - 4;
    drawing::GraphicsPath outline = RoundRectPath(static_cast<float>(bx), 2, static_cast<float>(bw - 1),
                                                  static_cast<float>(bh - 1), 4);
    OutlinePath(g, outline, hovered ? Argb(ThemeColor, 200) : Argb(kBlack, 80));
    outline.Delete();
    drawing::GraphicsPath face = RoundRectPath(static_cast<float>(bx + 1), 3, static_cast<float>(bw - 2),
                                               static_cast<float>(bh - 2), 1);
    const drawing::PointF from{static_cast<float>(bx + 1), 2}, to{static_cast<float>(bx + 1), static_cast<float>(bh)};
    if (hovered) FillPathGradient(g, face, from, to, Argb(kWhite, 100), Argb(ThemeColor, 150));
    else FillPathGradient(g, face, from, to, Argb(ThemeColor, 30), Argb(ThemeColor, 100));
    face.Delete();
    const float pictureWidth = 7, pictureHeight = 4;
    DrawControlPicture(g, ComboArrowPicture(), bx + (bw - pictureWidth) / 2, 2 + (bh - pictureHeight) / 2);
  }

  // This kind has no edit child to show the selection, so the window text is drawn here.
  if (kind == CBS_DROPDOWNLIST) {
    TextLook look;
    look.FontName = kListTextFont;
    look.FontSize = kListTextSize;
    look.Color = TextColorOf(combo);
    // Without a format DrawStyledText keeps the given font size, so a long text is not shrunk to
    // fit.
    look.WithFormat = false;
    DrawStyledText(g, GetWindowTextString(combo), drawing::RectF{2, (h - 12) / 2, w - 17, h - 4}, look);
  }

  // The canvas spans the window and not just its client area, so the copy needs a DC whose origin
  // is the window's corner.
  HDC dc = GetWindowDC(combo);
  canvas.CopyKeyedTo(dc, kKeyColor);
  ReleaseDC(combo, dc);
}

LRESULT CALLBACK ComboWindowProcEntry(HWND combo, UINT message, WPARAM wParam, LPARAM lParam) {
  return ComboWindowProc(combo, message, wParam, lParam);
}

LRESULT ComboWindowProc(HWND combo, UINT message, WPARAM wParam, LPARAM lParam) {
  FamilyOwner owner;
  ComboEntry* entry = ComboEntryOf(combo, owner);
  if (!entry) return CallPreviousProc(combo, message, wParam, lParam);
  WindowRecord& record = *owner.Record;
  switch (message) {
    case WM_MOUSEMOVE: {
      RequestMouseLeave(combo);
      record.PointedIndex = owner.Index;
      // The highlight is painted when the pointer enters, not on every move: once MarkHoverShown
      // has recorded this combo, the test fails until the hover changes.
      if (!(record.HoverKind == kHoverComboBoxes && record.HoverIndex == record.PointedIndex)) Repaint(combo, true);
      MarkHoverShown(record, kHoverComboBoxes);
      break;
    }
    case WM_MOUSELEAVE:
      Repaint(combo, false);
      record.HoverIndex = 0;
      break;
    case WM_MOVE:
      Repaint(combo, false);
      break;
    case WM_ERASEBKGND:
      SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      // The painting goes through a window DC, not this one; the BeginPaint and EndPaint pair is
      // needed to validate the update region, or WM_PAINT would keep coming.
      BeginPaint(combo, &paint);
      Repaint(combo, false);
      EndPaint(combo, &paint);
      return DefWindowProcA(combo, WM_PAINT, wParam, lParam);
    }
    case WM_SETFOCUS:
      entry->Focused = 1;
      Repaint(combo, false, 1);
      break;
    case WM_KILLFOCUS:
      entry->Focused = 0;
      break;
    case WM_SETTEXT:
      if (FindWindowExA(combo, nullptr, "Edit", nullptr)) InvalidateRect(combo, nullptr, TRUE);
      break;
    case WM_CTLCOLOREDIT:
      // The brush stays owned by the edit's window properties, so it must not be deleted by
      // whoever receives it.
      if (Transparent()) return reinterpret_cast<LRESULT>(VeiledControlBrush(reinterpret_cast<HWND>(lParam),
                                                                             reinterpret_cast<HDC>(wParam)));
      break;
    case WM_COMMAND: {
      HWND from = reinterpret_cast<HWND>(lParam);
      if (Transparent() && SkinChildControls != 0 && from && GetClassNameText(from) == "Edit" &&
          IsEditNotification(HIWORD(wParam)))
        InvalidateRect(from, nullptr, TRUE);
      break;
    }
    case WM_NCPAINT:
      Repaint(combo, false);
      return DefWindowProcA(combo, WM_NCPAINT, static_cast<WPARAM>(-1), lParam);
    default:
      break;
  }
  return CallPreviousProc(combo, message, wParam, lParam);
}

}  // namespace skin
