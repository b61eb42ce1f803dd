// The common frame of the control families.
#include "skin/controls/family_frame.h"

#include <cmath>

#include "drawing/font.h"
#include "drawing/font_family.h"
#include "skin/memory_dc_table.h"
#include "skin/painting_helpers.h"

namespace skin {

// Shared steps for the window procedures and painters of skinned controls. SubclassControl returns
// the procedure it replaced, SetFamilyProperties stores that with the entry and owner indexes as
// window properties, and CallPreviousProc and OwnerOf read them back for each message. A painter
// draws into a BackgroundCanvas, which starts from the captured background, then copies the
// finished picture to the target in one go.
ControlFont GetControlFont(HWND control) {
  ControlFont result;
  HFONT handle = reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0));
  HDC dc = GetDC(control);
  drawing::Font font;
  if (font.CreateFromHFont(dc, handle)) {
    // Casting NaN or infinity to int is undefined, so such a size becomes 0; 12.75 becomes 12.
    const float size = font.GetSize();
    result.Size = std::isfinite(size) ? static_cast<int>(size) : 0;
    result.Style = font.GetStyle();
    drawing::FontFamily family;
    if (font.GetFamily(family)) {
      result.Name = family.GetFamilyName();
      family.Delete();
    }
    font.Delete();
  }
  ReleaseDC(control, dc);
  return result;
}

WNDPROC SubclassControl(HWND control, WNDPROC procedure) {
  return reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

void SetFamilyProperties(HWND control, int entryIndex, int ownerIndex, WNDPROC previous) {
  SetIntProperty(control, prop::Hw_lbID, entryIndex);
  SetIntProperty(control, prop::Hw_FuID, ownerIndex);
  SetIntProperty(control, prop::Hw_hProc, reinterpret_cast<intptr_t>(previous));
}

LRESULT CallPreviousProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  auto previous = reinterpret_cast<WNDPROC>(GetPropA(control, prop::Hw_hProc));
  // The stored value may be a system handle instead of a plain address, which CallWindowProcA
  // accepts and a direct call would not.
  return previous ? CallWindowProcA(previous, control, message, wParam, lParam)
                  : DefWindowProcA(control, message, wParam, lParam);
}

FamilyOwner OwnerOf(HWND control) {
  FamilyOwner owner;
  owner.Record = OwnerRecordOfControl(control);
  owner.Index = static_cast<int>(GetIntProperty(control, prop::Hw_lbID));
  return owner;
}

void RequestMouseLeave(HWND control) {
  TRACKMOUSEEVENT track{};
  track.cbSize = sizeof track;
  track.dwFlags = TME_LEAVE;
  track.hwndTrack = control;
  track.dwHoverTime = 0;
  TrackMouseEvent(&track);
}

bool NoteMouseOver(HWND control, WindowRecord& record, int entryIndex, int family) {
  // Windows drops the tracking request once it has posted WM_MOUSELEAVE, so every move asks again.
  RequestMouseLeave(control);
  record.PointedIndex = entryIndex;
  // Indexes repeat between families: entry 3 of the edit boxes still needs its repaint when entry
  // 3 of the buttons was shown last.
  return record.HoverIndex != record.PointedIndex || record.HoverKind != family;
}

RECT WindowRectAtOrigin(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return RECT{0, 0, r.right - r.left, r.bottom - r.top};
}

RECT ClientRectOf(HWND window) {
  RECT r{};
  GetClientRect(window, &r);
  return r;
}

BackgroundCanvas::BackgroundCanvas(HWND control, const RECT& area)
    : width_(RectWidth(area)), height_(RectHeight(area)) {
  dc_ = CaptureBackground(control, area);
  if (dc_) graphics_.CreateFromHDC(dc_);
}

BackgroundCanvas::~BackgroundCanvas() {
  // The Graphics draws into dc_, so it has to go before the DC is released.
  EndDrawing();
  if (dc_) ReleaseMemoryDC(dc_);
}

void BackgroundCanvas::EndDrawing() {
  if (graphics_.GetHandle()) graphics_.Delete();
}

void BackgroundCanvas::CopyTo(HDC target, int x, int y) {
  // GDI+ may still hold back drawing, so the Graphics is deleted before the pixels are read;
  // nothing more can be drawn through it afterwards.
  EndDrawing();
  if (dc_ && target) BitBlt(target, x, y, width_, height_, dc_, 0, 0, SRCCOPY);
}

void BackgroundCanvas::CopyKeyedTo(HDC target, COLORREF key) {
  EndDrawing();
  if (dc_ && target) KeyedBlt(target, 0, 0, width_, height_, dc_, 0, 0, key);
}

void PrepareKeyColor(HDC memoryDC, COLORREF key) {
  HBITMAP bitmap = static_cast<HBITMAP>(GetCurrentObject(memoryDC, OBJ_BITMAP));
  DIBSECTION section{};
  // GetObjectA fills a whole DIBSECTION only for a DIB section; a device-dependent bitmap yields a
  // shorter result and is left untouched.
  if (!bitmap || GetObjectA(bitmap, sizeof section, &section) != sizeof section) return;
  const BITMAP& b = section.dsBm;
  if (b.bmBitsPixel != 32 || !b.bmBits) return;
  // GDI batches its calls, so pending drawing must land before the bits are accessed directly.
  GdiFlush();
  // A COLORREF keeps red in the low byte, a 32-bpp pixel keeps blue there: RGB(1, 2, 3) is
  // 0x030201 but is compared as 0x010203.
  const uint32_t keyBits = (static_cast<uint32_t>(GetRValue(key)) << 16) |
                           (static_cast<uint32_t>(GetGValue(key)) << 8) | GetBValue(key);
  for (int y = 0; y < b.bmHeight; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(b.bmBits) + static_cast<size_t>(y) * b.bmWidthBytes);
    for (int x = 0; x < b.bmWidth; ++x)
      if ((row[x] & 0x00FFFFFF) == keyBits) row[x] = keyBits;
  }
}

BOOL KeyedBlt(HDC target, int x, int y, int width, int height, HDC source, int sx, int sy, COLORREF key) {
  if (width <= 0 || height <= 0) return FALSE;
  // This rewrites matching pixels in the source's whole bitmap, not just in the copied rectangle.
  PrepareKeyColor(source, key);
  return TransparentBlt(target, x, y, width, height, source, sx, sy, width, height, key);
}

}  // namespace skin

namespace skin {
WindowRecord* RecordAtPosition(int position) {
  // The lock covers only the lookup; it is released before the caller uses the pointer.
  WindowTableLock lock;
  return RecordAt(position);
}
}  // namespace skin
