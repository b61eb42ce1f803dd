// List-view headers: a white or veiled base, a vertical gradient of the theme colour, hot and
// pressed looks for button items, a gradient separator, the image-list icon and the text.
#include <windows.h>
#include <commctrl.h>

#include <cmath>
#include <vector>

#include "drawing/bitmap.h"
#include "drawing/brush.h"
#include "drawing/font.h"
#include "drawing/pen.h"
#include "drawing/string_format.h"
#include "skin/controls/control_drawing.h"
#include "skin/controls/control_families.h"
#include "skin/controls/family_frame.h"
#include "skin/controls/header_family.h"
#include "skin/painting_helpers.h"
#include "skin/skin_module.h"

namespace skin {

namespace {

// Paints list-view headers in place of the control and tracks which item is hot or pressed.
// AttachListHeaders registers each header with its font and button style and subclasses it;
// HeaderWindowProc then updates the entry from mouse messages, with HeaderItemAt turning a
// position into an item. PaintHeader reads the current item count, margin and image list and has
// PaintItem compose each item on its own canvas before copying it out. Item numbers in the entry
// start at 1, with 0 for none, while the header's messages count from 0.
constexpr int kEdgeZone = 5;

bool Transparent() { return TransparentChildControls != 0; }

// Returns the entry's number from 1, or 0 when the header is not attached; AttachHeader uses this
// to turn away duplicates.
int FindHeaderEntry(int ownerIndex, HWND header) {
  WindowTableLock lock;
  WindowRecord* record = RecordAt(ownerIndex);
  if (!record) return 0;
  for (int i = 1; i <= record->ListHeaders.Count(); ++i)
    if (record->ListHeaders.At(i).Handle == header) return i;
  return 0;
}

void AttachHeader(WindowRecord& record, int ownerIndex, HWND header) {
  // A header attached before keeps its one subclass.
  if (FindHeaderEntry(ownerIndex, header) > 0) return;
  // The font and the button style are read once, at attach time, so later changes to them do not
  // reach the entry. The image list is different: PaintHeader reads it anew.
  const ControlFont font = GetControlFont(header);
  const int index = TakeFamilySlot(record.ListHeaders);
  {
    HeaderEntry& entry = record.ListHeaders.At(index);
    entry.Handle = header;
    entry.HasButtons = (StyleOf(header) & HDS_BUTTONS) ? 1 : 0;
  }
  WNDPROC previous = SubclassControl(header, HeaderWindowProcEntry);
  record.ListHeaders.At(index).PrevProc = previous;
  SetFamilyProperties(header, index, ownerIndex, previous);
  // The entry is fetched again by index, so that no reference is kept across the subclassing.
  HeaderEntry& entry = record.ListHeaders.At(index);
  entry.FontName = font.Name;
  entry.FontStyle = font.Style;
  entry.FontSize = font.Size;
  entry.ImageList = reinterpret_cast<HIMAGELIST>(SendMessageA(header, HDM_GETIMAGELIST, 0, 0));
}

void FillRectGradient(drawing::Graphics& g, float x, float y, float w, float h, drawing::ARGB top,
                      drawing::ARGB bottom) {
  drawing::GraphicsPath path = RectanglePath(x, y, w, h);
  FillPathGradient(g, path, {0, y}, {0, y + h}, top, bottom);
  path.Delete();
}

// Draws item k, counted from 1, on a canvas of its own and copies it to target in one step.
// Nothing is copied when the canvas is not ready, but the icon is still freed.
void PaintItem(HWND header, HeaderEntry& entry, HIMAGELIST images, int k, int count, int margin, HDC target) {
  RECT r{};
  SendMessageA(header, HDM_GETITEMRECT, static_cast<WPARAM>(k - 1), reinterpret_cast<LPARAM>(&r));
  const int itemW = r.right - r.left, itemH = r.bottom - r.top, top = r.top;
  int drawnW = itemW;

  char text[260] = {};
  HDITEMA item{};
  item.mask = HDI_WIDTH | HDI_TEXT | HDI_FORMAT | HDI_LPARAM | HDI_BITMAP | HDI_IMAGE;
  item.pszText = text;
  item.cchTextMax = sizeof text;
  SendMessageA(header, HDM_GETITEMA, static_cast<WPARAM>(k - 1), reinterpret_cast<LPARAM>(&item));
  // Guarantees an end to the text whatever the control wrote; captions are cut at 259 bytes.
  text[sizeof text - 1] = '\0';

  HICON icon = nullptr;
  drawing::Bitmap iconBitmap;
  float iconW = 0, iconH = 0;
  if ((item.fmt & HDF_IMAGE) && images) {
    // ImageList_GetIcon creates a new icon that belongs to this method. Without an icon iconW
    // stays 0, so the layout sums below need no special case.
    icon = ImageList_GetIcon(images, item.iImage, ILD_TRANSPARENT);
    if (icon && iconBitmap.CreateFromHICON(icon)) {
      iconW = static_cast<float>(iconBitmap.GetWidth());
      iconH = static_cast<float>(iconBitmap.GetHeight());
    }
  }

  HWND parent = GetParent(header);
  // The last column's base is stretched to the list view's right edge, so no bare strip remains
  // beside it. For an item from 150 to 200 in a 300 wide client drawnW becomes 150, while itemW
  // stays 50 and still bounds the highlight, separator and text.
  if (k == count && GetClassNameText(parent) == "SysListView32") {
    const RECT client = ClientRectOf(parent);
    if (r.right < client.right) {
      drawnW = client.right - r.left;
      r.right = r.left + drawnW;
    }
  }

  BackgroundCanvas canvas(header, r);
  if (canvas.Ready()) {
    drawing::Graphics& g = canvas.Graphics();
    const float fw = static_cast<float>(itemW), fh = static_cast<float>(itemH), ft = static_cast<float>(top);
    drawing::GraphicsPath base = RectanglePath(0, ft, static_cast<float>(drawnW), fh);
    // In transparent mode the captured background shows through this first layer; otherwise opaque
    // white hides it.
    FillPathSolid(g, base, Transparent() ? Argb(kWhite, VeilAlpha) : Argb(kWhite, 255));
    if (entry.HasButtons) FillPathGradient(g, base, {0, ft}, {0, ft + fh}, Argb(kWhite, 80), Argb(ThemeColor, 120));
    else FillPathGradient(g, base, {0, ft}, {0, ft + fh}, Argb(ThemeColor, 60), Argb(ThemeColor, 10));
    base.Delete();
    // The hot look needs both the item number and MouseInside. The pressed look is laid over it,
    // so an item can carry both.
    if (entry.HasButtons && entry.MouseInside == 1 && k == entry.HotItem)
      FillRectGradient(g, 0, ft, fw, fh, Argb(ThemeColor, 60), Argb(kBlack, 30));
    if (entry.HasButtons && k == entry.PressedItem)
      FillRectGradient(g, 0, ft, fw, fh, Argb(kBlack, 30), Argb(kWhite, 120));
    {
      drawing::LinearGradientBrush shade;
      // The separator takes the item's own last pixel column, fading from dark to light, and does
      // not move to the end of a stretched last column.
      shade.Create({fw - 1, ft}, {fw - 1, ft + fh}, Argb(kBlack, 60), Argb(kWhite, 50));
      drawing::Pen separator;
      separator.CreateFromBrush(shade, 1);
      g.DrawLine(separator, fw - 1, ft, fw - 1, ft + fh);
      separator.Delete();
      shade.Delete();
    }
    const int textW = MeasureTextWidth(text, entry.FontName, entry.FontSize, entry.FontStyle);
    const int used = static_cast<int>(iconW) + margin + textW;
    float x = static_cast<float>(margin);
    // Icon and text are placed as one block. With itemW 100, iconW 16, margin 6 and textW 40, x is
    // 44 for right alignment, (100 - 16 - 6 - 40) / 2 = 19 for centred and 6 for left. A block
    // that does not fit starts at the margin, so its beginning stays visible.
    if (item.fmt & HDF_RIGHT) x = used >= itemW ? margin : itemW - iconW - textW;
    else if (item.fmt & HDF_CENTER) x = used >= itemW ? margin : static_cast<float>(static_cast<int>((itemW - iconW - margin - textW) / 2));
    if (iconBitmap.GetHandle()) g.DrawImage(iconBitmap, x, (fh - iconH) / 2);

    drawing::Font font;
    if (font.CreateFromFamilyName(entry.FontName.c_str(), static_cast<float>(entry.FontSize), entry.FontStyle,
                                  drawing::UnitWorld)) {
      drawing::StringFormat format;
      format.Create(0, 0);
      format.SetTrimming(3);
      drawing::SolidBrush black;
      black.Create(Argb(kBlack, 255));
      g.DrawString(text, font, black, drawing::RectF{x + iconW, 0, fw - iconW - 2 * margin, fh}, &format);
      black.Delete();
      format.Delete();
      font.Delete();
    }
    canvas.EndDrawing();
    BitBlt(target, r.left, r.top, drawnW, itemH, canvas.DC(), 0, 0, SRCCOPY);
  }
  // Cleanup stands outside the canvas test so that a failed canvas does not leak the icon or its
  // bitmap.
  if (icon) DestroyIcon(icon);
  if (iconBitmap.GetHandle()) iconBitmap.Dispose();
}

}  // namespace

// Measures on a temporary memory DC, so no window is needed. Group box captions are measured here
// too.
int MeasureTextWidth(const std::string& text, const std::string& fontName, int fontSize, int fontStyle) {
  HDC dc = CreateCompatibleDC(nullptr);
  drawing::Graphics g;
  g.CreateFromHDC(dc);
  drawing::RectF bounds{};
  drawing::Font font;
  if (font.CreateFromFamilyName(fontName.c_str(), static_cast<float>(fontSize), fontStyle, drawing::UnitWorld)) {
    // The empty layout rectangle sets no limit, so the text is measured without wrapping.
    g.MeasureString(text.c_str(), font, drawing::RectF{0, 0, 0, 0}, nullptr, bounds);
    font.Delete();
  }
  g.Delete();
  DeleteDC(dc);
  // Rounds down and adds one: 40.3 gives 41, and so does 40.0. When the font cannot be created the
  // result is 1. The finite test matters because converting infinity or NaN to int is undefined.
  return (std::isfinite(bounds.Width) ? static_cast<int>(std::floor(bounds.Width)) : 0) + 1;
}

void AttachListHeaders(int ownerIndex, HWND container) {
  if (SkinChildControls == 0) return;
  WindowRecord* record = RecordAtPosition(ownerIndex);
  if (!record) return;
  // Headers directly in the container and those inside list views are looked for separately; one
  // met both ways is attached once.
  ForEachChildOfClass(container, "SysHeader32", [&](HWND header) { AttachHeader(*record, ownerIndex, header); });
  ForEachChildOfClass(container, "SysListView32", [&](HWND view) {
    HWND header = FindWindowExA(view, nullptr, "SysHeader32", nullptr);
    if (header) AttachHeader(*record, ownerIndex, header);
  });
}

int HeaderItemAt(int ownerIndex, int entryIndex, LPARAM position) {
  WindowRecord* record = RecordAtPosition(ownerIndex);
  if (!record || !record->ListHeaders.Has(entryIndex)) return 0;
  HWND header = record->ListHeaders.At(entryIndex).Handle;
  // The coordinate is signed, since a captured mouse can report positions left of the header.
  const int x = SignedLowWord(position);
  const int count = static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0));
  for (int k = 1; k <= count; ++k) {
    RECT r{};
    SendMessageA(header, HDM_GETITEMRECT, static_cast<WPARAM>(k - 1), reinterpret_cast<LPARAM>(&r));
    // Five pixels at either side are left out, where columns are resized. An item from 100 to 200
    // is hit from 105 to 195, and one narrower than 10 pixels cannot be hit.
    if (r.left + kEdgeZone <= x && x <= r.right - kEdgeZone) return k;
  }
  return 0;
}

// Without a DC the header's own is taken at the first item and released at the end; a DC passed in
// stays with the caller.
void PaintHeader(int ownerIndex, int entryIndex, HDC dc) {
  WindowRecord* record = RecordAtPosition(ownerIndex);
  if (!record || !record->ListHeaders.Has(entryIndex)) return;
  HeaderEntry& entry = record->ListHeaders.At(entryIndex);
  HWND header = entry.Handle;
  if (!header) return;
  const int count = static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0));
  const int margin = static_cast<int>(SendMessageA(header, HDM_GETBITMAPMARGIN, 0, 0));
  // The image list is the header's at this moment: its owner may have replaced (and freed) the
  // one it had when the header was attached.
  entry.ImageList = reinterpret_cast<HIMAGELIST>(SendMessageA(header, HDM_GETIMAGELIST, 0, 0));
  HDC target = dc;
  for (int k = 1; k <= count; ++k) {
    if (!target) target = GetDC(header);
    PaintItem(header, entry, entry.ImageList, k, count, margin, target);
  }
  if (target && !dc) ReleaseDC(header, target);
}

LRESULT CALLBACK HeaderWindowProcEntry(HWND header, UINT message, WPARAM wParam, LPARAM lParam) {
  return HeaderWindowProc(header, message, wParam, lParam);
}

LRESULT HeaderWindowProc(HWND header, UINT message, WPARAM wParam, LPARAM lParam) {
  FamilyOwner owner = OwnerOf(header);
  HeaderEntry* entry = owner.Record ? EntryAt(owner.Record->ListHeaders, owner.Index, header) : nullptr;
  if (!entry) return CallPreviousProc(header, message, wParam, lParam);
  WindowRecord& record = *owner.Record;
  const int position = static_cast<int>(GetIntProperty(header, prop::Hw_FuID));
  switch (message) {
    case WM_MOUSEMOVE:
      RequestMouseLeave(header);
      record.PointedIndex = owner.Index;
      entry->MouseInside = 1;
      entry->HotItem = HeaderItemAt(position, owner.Index, lParam);
      record.HoverKind = kHoverHeaders;
      // Painting happens only when the mouse reaches another item, and not while the button is
      // held, so moves within an item cost nothing.
      if (entry->HotItem >= 1 && entry->HotItem != entry->PaintedHotItem && entry->ButtonDown == 0) {
        PaintHeader(position, owner.Index);
        entry->PaintedHotItem = entry->HotItem;
      } else if (entry->HotItem == 0) {
        // Over an edge zone or past the last item the hot look is removed. Resetting
        // PaintedHotItem lets a return to the same item paint again.
        entry->PaintedHotItem = 0;
        entry->MouseInside = 0;
        PaintHeader(position, owner.Index);
      }
      record.HoverIndex = record.PointedIndex;
      break;
    case WM_MOUSELEAVE:
      record.HoverIndex = 0;
      entry->PaintedHotItem = 0;
      entry->HotItem = 0;
      entry->MouseInside = 0;
      PaintHeader(position, owner.Index);
      break;
    case WM_LBUTTONDOWN:
      entry->ButtonDown = 1;
      // A press on an edge zone counts as button down but presses no item. Nothing is painted
      // here; the pressed look appears with the next paint.
      if (entry->HotItem > 0) entry->PressedItem = entry->HotItem;
      break;
    case WM_LBUTTONUP:
      entry->ButtonDown = 0;
      entry->PressedItem = 0;
      break;
    case WM_MOVE:
      PaintHeader(position, owner.Index);
      break;
    case WM_ERASEBKGND:
      SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      BeginPaint(header, &paint);
      // No DC is passed, so the items are drawn through GetDC and not clipped to the update
      // region. BeginPaint and EndPaint serve to validate that region, and the previous procedure
      // is left out so it cannot draw its own look on top.
      PaintHeader(position, owner.Index);
      EndPaint(header, &paint);
      return DefWindowProcA(header, WM_PAINT, wParam, lParam);
    }
    default:
      break;
  }
  return CallPreviousProc(header, message, wParam, lParam);
}

}  // namespace skin
