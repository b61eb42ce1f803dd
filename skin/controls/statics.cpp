// The static family and the halo text.
#include <algorithm>
#include <cmath>

#include "drawing/bitmap.h"
#include "drawing/brush.h"
#include "drawing/font.h"
#include "drawing/string_format.h"
#include "skin/controls/control_drawing.h"
#include "skin/controls/control_families.h"
#include "skin/controls/family_frame.h"
#include "skin/controls/static_family.h"
#include "skin/memory_dc_table.h"
#include "skin/painting_helpers.h"
#include "skin/skin_module.h"

namespace skin {

namespace {

constexpr char kDefaultFontName[] = "宋体";
constexpr int kDefaultFontSize = 12;
constexpr COLORREF kStaticTextColor = 0x000000;
constexpr COLORREF kStaticHaloColor = 0xFFFFFF;
// Shrinking by 4 sets how soft the halo is, and also the offsets derived from it in
// DrawOutlinedText: half of it is the 2 pixel margin.
constexpr int kHaloScale = 4;
// Where the text lies in the client area: from x -2 and y 2, its halo reaching 2 pixels below.
constexpr int kTextLeft = -2;
constexpr int kTextTop = 2;
constexpr int kHaloBelow = 2;

// The text tools of one halo pass.
struct HaloText {
  drawing::Font font;
  drawing::StringFormat format;
  // Returns false before the format is made if the font cannot be created. Draw may be called only
  // after a true result.
  bool Make(const std::string& name, float size, int style, int align, int lineAlign) {
    if (!font.CreateFromFamilyName(name.c_str(), size, style, drawing::UnitWorld)) return false;
    format.Create(0, 0);
    format.SetAlign(align);
    format.SetLineAlign(lineAlign);
    return true;
  }
  void Draw(drawing::Graphics& g, const std::string& text, drawing::ARGB color, const drawing::RectF& layout) {
    drawing::SolidBrush brush;
    brush.Create(color);
    g.DrawString(text.c_str(), font, brush, layout, &format);
    brush.Delete();
  }
  // Make may have failed or not have been called, so each handle is checked before it is released.
  ~HaloText() {
    if (format.GetHandle()) format.Delete();
    if (font.GetHandle()) font.Delete();
  }
};

// The icon test comes first, so a style passing both tests counts as an icon; one passing neither
// is text.
int KindFromStyle(uint32_t style) {
  if (IncludesBits(style, 0x3)) return kIconStatic;
  if (IncludesBits(style, 0xE)) return kBitmapStatic;
  return kTextStatic;
}

// The first match wins, so centring beats stretching, and stretching beats right-justifying.
// DrawBitmapImage reads the result: 0 top left, 1 bottom right, 2 centred, 3 stretched to the
// client area.
int ImageAlignFromStyle(uint32_t style) {
  if (IncludesBits(style, SS_CENTERIMAGE)) return 2;
  if (IncludesBits(style, SS_REALSIZECONTROL)) return 3;
  if (IncludesBits(style, SS_RIGHTJUST)) return 1;
  return 0;
}

// Tells whether the control holds an image at all; null means neither an icon nor a bitmap. The
// result does not say which of the two it is.
HANDLE ImageOf(HWND control) {
  HANDLE image = reinterpret_cast<HANDLE>(SendMessageA(control, STM_GETICON, 0, 0));
  if (!image) image = reinterpret_cast<HANDLE>(SendMessageA(control, STM_GETIMAGE, IMAGE_BITMAP, 0));
  return image;
}

void DrawBitmapImage(drawing::Graphics& g, HWND control, int align, float cw, float ch) {
  HANDLE handle = reinterpret_cast<HANDLE>(SendMessageA(control, STM_GETIMAGE, IMAGE_BITMAP, 0));
  if (!handle) handle = reinterpret_cast<HANDLE>(SendMessageA(control, STM_GETICON, 0, 0));
  if (!handle) return;
  drawing::Bitmap bitmap;
  // The handle may be an icon, since the second request above asks for one. Reading it as a bitmap
  // then fails, and the object is reset before the icon is tried.
  if (!bitmap.CreateFromHBITMAP(static_cast<HBITMAP>(handle))) {
    bitmap.Dispose();
    bitmap.CreateFromHICON(static_cast<HICON>(handle));
  }
  const float w = static_cast<float>(bitmap.GetWidth()), h = static_cast<float>(bitmap.GetHeight());
  switch (align) {
    case 3: g.DrawImageRect(bitmap, 0, 0, cw, ch); break;
    // A client width of 100 and an image width of 40 give x 30. An image 140 wide gives x -20, so
    // both sides are cut equally.
    case 2: g.DrawImage(bitmap, (cw - w) / 2, (ch - h) / 2); break;
    case 1: g.DrawImage(bitmap, cw - w, ch - h); break;
    default: g.DrawImage(bitmap, 0, 0); break;
  }
  bitmap.Dispose();
}

// The static's own procedure paints into the captured background, which then goes to the screen.
LRESULT SystemPaint(HWND control, LPARAM lParam) {
  const RECT rect = ClientRectOf(control);
  HDC background = CaptureBackground(control, rect);
  // This return comes before BeginPaint, so the update region is still intact for the previous
  // procedure to paint directly to the screen.
  if (!background) return CallPreviousProc(control, WM_PAINT, 0, lParam);
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(control, &paint);
  // The static's procedure takes a DC in wParam and draws there instead of on the screen, so its
  // output lands on top of the captured background.
  CallPreviousProc(control, WM_PAINT, reinterpret_cast<WPARAM>(background), lParam);
  BitBlt(dc, 0, 0, RectWidth(rect), RectHeight(rect), background, 0, 0, SRCCOPY);
  EndPaint(control, &paint);
  ReleaseMemoryDC(background);
  return DefWindowProcA(control, WM_PAINT, 0, lParam);
}

}  // namespace

// Blank means only spaces, either the single byte 0x20 or the double-byte 0xA1 0xA1 of code page
// 936; empty text counts too. Tabs, line breaks and a lone lead byte at the end do not.
// StaticWindowProc leaves blank text statics to the system's painting.
bool IsBlankText(const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == ' ') continue;
    // The length check comes before the second byte is read, so a lead byte at the very end falls
    // through to false.
    if (IsDBCSLeadByteEx(936, byte) && i + 1 < text.size()) {
      if (byte == 0xA1 && static_cast<unsigned char>(text[i + 1]) == 0xA1) {
        // Skips the second byte of the pair; the loop's own step then passes the first.
        ++i;
        continue;
      }
    }
    return false;
  }
  return true;
}

// Works in five passes over three temporary bitmaps, each released once the next has taken its
// pixels. The shrink and stretch blur the halo, and the text proper is drawn directly on the
// caller's graphics. Layout sizes lose their fraction first.
void DrawOutlinedText(drawing::Graphics& graphics, const std::string& text, const drawing::RectF& layout,
                      COLORREF textColor, COLORREF haloColor, int scale, const char* fontName, int fontStyle,
                      float fontSize, int align, int lineAlign) {
  const int W = static_cast<int>(layout.Width), H = static_cast<int>(layout.Height);
  const float c = static_cast<float>(scale), fw = static_cast<float>(W), fh = static_cast<float>(H);
  // Rejects zero and negative scales before anything is allocated, since the scale divides the
  // sizes below.
  if (scale <= 0) return;
  // A std::string must not be built from a null pointer, so a null name becomes an empty one.
  const std::string name = fontName ? fontName : "";

  // 1. The halo text, sharp.
  drawing::Bitmap sharp;
  sharp.Create(W, H);
  {
    drawing::Graphics g;
    g.CreateFromImage(sharp);
    g.SetSmoothingMode(4);
    g.SetCompositingQuality(3);
    g.SetInterpolationMode(7);
    g.SetPixelOffsetMode(3);
    HaloText halo;
    // If the font cannot be made, the bitmap stays without text and the later passes still run.
    // The half-scale offset leaves a margin for the blur.
    if (halo.Make(name, fontSize, fontStyle, align, lineAlign))
      halo.Draw(g, text, ColorRefToArgb(haloColor, 255), drawing::RectF{c / 2, c / 2, fw + c / 2, fh + c / 2});
    g.Delete();
  }
  // 2. Shrunk by the scale ...
  drawing::Bitmap small;
  // The size is cut to whole pixels: 150 at scale 4 is 37.5, so the bitmap is 37 wide while the
  // image is drawn 37.5 wide.
  small.Create(static_cast<int>(fw / c), static_cast<int>(fh / c));
  {
    drawing::Graphics g;
    g.CreateFromImage(small);
    g.SetInterpolationMode(7);
    g.SetCompositingQuality(2);
    g.SetPixelOffsetMode(3);
    g.DrawImageRect(sharp, 0, 0, fw / c, fh / c);
    sharp.Dispose();
    g.Delete();
  }
  // 3. ... and stretched back: the soft part of the halo. 4. Four faint strokes round the text.
  drawing::Bitmap soft;
  soft.Create(W, H);
  {
    drawing::Graphics g;
    g.CreateFromImage(soft);
    g.SetCompositingQuality(3);
    g.SetInterpolationMode(7);
    g.SetSmoothingMode(4);
    g.DrawImageRect(small, 0, 0, fw, fh);
    small.Dispose();
    HaloText halo;
    if (halo.Make(name, fontSize, fontStyle, align, lineAlign)) {
      // The four strokes share one faint colour and differ by one pixel in each direction,
      // thickening the halo close to the letters where they overlap.
      const drawing::ARGB faint = ColorRefToArgb(haloColor, 60);
      halo.Draw(g, text, faint, drawing::RectF{c / 2 - 1, 0.7f * c, fw, fh});
      halo.Draw(g, text, faint, drawing::RectF{c / 2 + 1, 0.7f * c, fw, fh});
      halo.Draw(g, text, faint, drawing::RectF{c / 2, 0.7f * c - 1, fw, fh});
      halo.Draw(g, text, faint, drawing::RectF{c / 2, 0.7f * c + 1, fw, fh});
    }
    g.Delete();
  }
  // 5. The halo under the text, then the text.
  graphics.SetSmoothingMode(4);
  // Takes back the margin of the first pass: at scale 4 the bitmap goes 2 pixels left and 2.4 up,
  // so the blurred letters lie behind the sharp ones.
  graphics.DrawImage(soft, layout.X - c / 2, layout.Y - 0.6f * c);
  soft.Dispose();
  HaloText front;
  if (front.Make(name, fontSize, fontStyle, align, lineAlign))
    front.Draw(graphics, text, ColorRefToArgb(textColor, 255), drawing::RectF{layout.X, layout.Y, fw, fh});
}

// Searches under the lock from index 1; 0 stands for no record or no such control. AttachStatics
// uses it to avoid subclassing a control twice.
int FindStaticEntry(int ownerIndex, HWND control) {
  WindowTableLock lock;
  WindowRecord* record = RecordAt(ownerIndex);
  if (!record) return 0;
  for (int i = 1; i <= record->Statics.Count(); ++i)
    if (record->Statics.At(i).Handle == control) return i;
  return 0;
}

// Asks the control, then its parent, then falls back to the default name. The parent's answer
// replaces size and style along with the name. A zero size is mended separately, so a named font
// without a size keeps its name.
ControlFont StaticTextFont(HWND control) {
  ControlFont font = GetControlFont(control);
  if (font.Name.empty()) font = GetControlFont(GetParent(control));
  if (font.Name.empty()) font.Name = kDefaultFontName;
  if (font.Size == 0) font.Size = kDefaultFontSize;
  return font;
}

// Measures twice: first without wrapping to find the width, then at the layout width to find the
// height. With a client of 100, a limit of 150 and a widest line of 180.2, the line needs 181 - 2
// = 179 and the result is 150 wide. If the graphics or the font cannot be made, the height stays 0
// and the width is the client's.
SIZE StaticTextExtent(HWND control, const ControlFont& font, int clientWidth, int widthLimit) {
  SIZE extent{clientWidth, 0};
  const std::string text = GetWindowTextString(control);
  HDC dc = GetDC(control);
  drawing::Graphics graphics;
  HaloText tools;
  if (graphics.CreateFromHDC(dc) && tools.Make(font.Name, static_cast<float>(font.Size), font.Style, 0, 0)) {
    // The text wraps at a layout width beyond the client's right edge, so a wrapped line can run
    // past it: the client takes the width of the widest line as it stands, where it can.
    drawing::RectF box{};
    // In so large a box nothing wraps, so the width is that of the longest line as the text's own
    // breaks leave it.
    if (graphics.MeasureString(text.c_str(), tools.font, drawing::RectF{0, 0, 100000.0f, 100000.0f}, &tools.format,
                               box)) {
      // The text starts at x -2, so it needs two pixels less than its measured width.
      const LONG widest = static_cast<LONG>(std::ceil(box.Width)) + kTextLeft;
      // The inner maximum keeps a limit below the client width from counting, so the result is at
      // least the present width.
      extent.cx = std::max(extent.cx, std::min<LONG>(widest, std::max(clientWidth, widthLimit)));
    }
    // PaintStatic builds its layout from the same sum of client width, font size and 10. Change
    // both together, or the measured height will no longer fit the way the text wraps when
    // painted. Width 150 and size 12 give 172.
    const float layoutWidth = static_cast<float>(extent.cx + font.Size + 10);
    if (graphics.MeasureString(text.c_str(), tools.font, drawing::RectF{0, 0, layoutWidth, 100000.0f}, &tools.format,
                               box))
      extent.cy = static_cast<LONG>(std::ceil(box.Height)) + kTextTop + kHaloBelow;
  }
  // The graphics draws on the DC, so it goes before the DC is released.
  graphics.Delete();
  ReleaseDC(control, dc);
  return extent;
}

// Records each static child and then subclasses it. Font, kind and alignment are read once here,
// so PaintStatic works from these stored values and not from the control's current style or font.
void AttachStatics(int ownerIndex, HWND container) {
  if (SkinChildControls == 0) return;
  WindowRecord* record = RecordAtPosition(ownerIndex);
  if (!record) return;
  ForEachChildOfClass(container, "Static", [&](HWND child) {
    const uint32_t style = static_cast<uint32_t>(StyleOf(child));
    if (FindStaticEntry(ownerIndex, child) > 0) return;
    const int index = TakeFamilySlot(record->Statics);
    const ControlFont font = StaticTextFont(child);
    {
      // The reference ends with this block. After the subclass the entry is fetched again by its
      // index, so no reference into the table is held across that call.
      StaticEntry& entry = record->Statics.At(index);
      entry.Handle = child;
      entry.FontName = font.Name;
      entry.FontSize = font.Size;
      entry.FontStyle = font.Style;
      entry.Kind = KindFromStyle(style);
      entry.ImageAlign = entry.Kind == kTextStatic ? 0 : ImageAlignFromStyle(style);
    }
    // The window procedure reads these properties to find its entry, so they are set before it is
    // put in place.
    SetIntProperty(child, prop::Hw_lbID, index);
    SetIntProperty(child, prop::Hw_FuID, ownerIndex);
    WNDPROC previous = SubclassControl(child, StaticWindowProcEntry);
    record->Statics.At(index).PrevProc = previous;
    SetIntProperty(child, prop::Hw_hProc, reinterpret_cast<intptr_t>(previous));
  });
}

// Draws the static on a background canvas and copies the finished picture to the window. A missing
// record, entry, window or canvas ends it with the screen untouched.
void PaintStatic(int ownerIndex, int entryIndex) {
  WindowRecord* record = RecordAtPosition(ownerIndex);
  if (!record || !record->Statics.Has(entryIndex)) return;
  // This is a copy, so the messages sent to the control below do not work on a live table entry.
  const StaticEntry entry = record->Statics.At(entryIndex);
  HWND control = entry.Handle;
  if (!control) return;
  const RECT client = ClientRectOf(control);
  const float cw = static_cast<float>(client.right), ch = static_cast<float>(client.bottom);
  BackgroundCanvas canvas(control, client);
  if (!canvas.Ready()) return;
  switch (entry.Kind) {
    case kTextStatic: {
      // The width goes beyond the client's right edge by the font size and 10: a client of 100
      // with size 12 gives 122. Text therefore wraps later than the client width alone would make
      // it.
      const drawing::RectF layout = MakeRect(kTextLeft, kTextTop, cw + entry.FontSize + 10, true, ch, true);
      DrawOutlinedText(canvas.Graphics(), GetWindowTextString(control), layout, kStaticTextColor, kStaticHaloColor,
                       kHaloScale, entry.FontName.c_str(), entry.FontStyle, static_cast<float>(entry.FontSize), 0, 0);
      break;
    }
    case kBitmapStatic: {
      // Returns before the copy, so a control without an image keeps what is on the screen.
      if (!ImageOf(control)) return;
      DrawBitmapImage(canvas.Graphics(), control, entry.ImageAlign, cw, ch);
      break;
    }
    case kIconStatic: {
      // The icon is drawn by GDI straight on the canvas's DC, so drawing through the graphics
      // object has to be finished first.
      canvas.EndDrawing();
      HICON icon = reinterpret_cast<HICON>(SendMessageA(control, STM_GETICON, 0, 0));
      // Only the stretched alignment uses the client size; with the others the icon is drawn at
      // the top left.
      if (entry.ImageAlign == 3) DrawIconEx(canvas.DC(), 0, 0, icon, client.right, client.bottom, 0, nullptr, DI_NORMAL);
      else DrawIcon(canvas.DC(), 0, 0, icon);
      break;
    }
    default:
      break;
  }
  HDC dc = GetClippedWindowDC(control, nullptr);
  canvas.CopyTo(dc);
  ReleaseDC(control, dc);
}

LRESULT CALLBACK StaticWindowProcEntry(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  return StaticWindowProc(control, message, wParam, lParam);
}

// Handles painting and background itself and hands the remaining messages to the previous
// procedure. The entry is null when the control has no record, and the paint cases check for that.
LRESULT StaticWindowProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  FamilyOwner owner = OwnerOf(control);
  StaticEntry* entry = owner.Record ? EntryAt(owner.Record->Statics, owner.Index, control) : nullptr;
  switch (message) {
    case WM_DESTROY:
      // The objects kept in these window properties are released while the window still exists;
      // the message then goes on to the previous procedure.
      DeletePropertyObject(control, prop::Kj_dxjb);
      DeletePropertyObject(control, prop::Kj_wtjb);
      break;
    case WM_MOVE:
      // What lies behind the control changes when it moves, so the whole client area is painted
      // again.
      InvalidateRect(control, nullptr, TRUE);
      break;
    case WM_ERASEBKGND: {
      HDC dc = reinterpret_cast<HDC>(wParam);
      SetBkMode(dc, TRANSPARENT);
      return static_cast<LRESULT>(SetTextColor(dc, TextColorOf(control)));
    }
    case WM_PAINT: {
      // Without an entry the previous procedure does the painting, and the update region is still
      // untouched for it.
      if (!entry) break;
      const HANDLE image = ImageOf(control);
      // An icon or bitmap static without an image, or a text static with blank text, has nothing
      // for PaintStatic to draw, so the system's procedure paints it over the captured background.
      const bool systemPaint = (entry->Kind != kTextStatic && !image) ||
                               (entry->Kind == kTextStatic && IsBlankText(GetWindowTextString(control)));
      if (systemPaint) return SystemPaint(control, lParam);
      const int position = static_cast<int>(GetIntProperty(control, prop::Hw_FuID));
      PAINTSTRUCT paint;
      // Validates the update region so that WM_PAINT is not sent again; PaintStatic gets its own
      // DC and does not use this one.
      BeginPaint(control, &paint);
      PaintStatic(position, owner.Index);
      EndPaint(control, &paint);
      return DefWindowProcA(control, WM_PAINT, 0, lParam);
    }
    case WM_SETTEXT:
      if (entry) PaintStatic(static_cast<int>(GetIntProperty(control, prop::Hw_FuID)), owner.Index);
      break;
    default:
      break;
  }
  return CallPreviousProc(control, message, wParam, lParam);
}

}  // namespace skin
