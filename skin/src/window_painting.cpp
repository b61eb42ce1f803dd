// The full repaint of a skinned window into its off-screen surface (WindowDC), the rounded window
// region, background, picture and border, the caption and status-bar caches that partial repaints
// restore from, and the refresh of the screen from the surface.
#include "drawing/bitmap.h"
#include "drawing/brush.h"
#include "drawing/graphics.h"
#include "drawing/graphics_path.h"
#include "drawing/image.h"
#include "drawing/pen.h"
#include "skin/painting_helpers.h"
#include "skin/skin_module.h"
#include "skin/skin_window.h"
#include "skin/surface_bitmap.h"
#include "skin/window_properties.h"

namespace skin {

namespace {

constexpr COLORREF kMagenta = 0xFF00FF;
constexpr int kRotateNoneFlipX = 4;

SIZE ClientSize(HWND window) {
  RECT r{};
  GetClientRect(window, &r);
  return SIZE{r.right - r.left, r.bottom - r.top};
}

// Drops the old cache (its bitmap selected out and deleted) and makes a new one of w x h holding
// the surface's pixels at (x, y). An empty size leaves a DC without a bitmap of its own.
void RebuildCache(HDC surface, HDC& dc, HBITMAP& old, HBITMAP& bitmap, int x, int y, int w, int h) {
  if (dc) {
    if (old) SelectObject(dc, old);
    if (bitmap) DeleteObject(bitmap);
    DeleteDC(dc);
  }
  dc = CreateCompatibleDC(nullptr);
  bitmap = CreateSurfaceBitmap(w, h);
  old = bitmap ? static_cast<HBITMAP>(SelectObject(dc, bitmap)) : nullptr;
  if (bitmap) BitBlt(dc, 0, 0, w, h, surface, x, y, SRCCOPY);
}

// The picture a window shows and its placement: its own when it has one, else the skin's.
const drawing::Bytes& PictureOf(const WindowRecord& record) {
  return record.WindowPicture.empty() ? CaptionPicture : record.WindowPicture;
}
int PictureStyleOf(const WindowRecord& record) {
  return record.WindowPicture.empty() ? PictureStyle : record.PictureStyle;
}

// The picture made ready for drawing: as it is for styles 0 to 3; for style 4 a strip as wide as
// the client area, filled from the left with copies, every second one mirrored.
void LoadWindowPicture(const WindowRecord& record, int clientWidth, drawing::Bitmap& bitmap) {
  const drawing::Bytes& bytes = PictureOf(record);
  const int style = PictureStyleOf(record);
  if (style >= 0 && style <= 3) {
    bitmap.LoadFromBytes(bytes);
    return;
  }
  if (style != 4) return;
  drawing::Image image;
  image.LoadFromBytes(bytes);
  const int w = static_cast<int>(image.GetWidth());
  const int h = static_cast<int>(image.GetHeight());
  if (w <= 0 || !bitmap.Create(clientWidth, h)) return;
  drawing::Graphics graphics;
  graphics.CreateFromImage(bitmap);
  int remaining;
  int k = 0;
  do {
    graphics.DrawImageRect(image, static_cast<float>(k * w), 0, static_cast<float>(w), static_cast<float>(h));
    remaining = clientWidth - k * w;
    image.RotateFlip(kRotateNoneFlipX);
    ++k;
  } while (remaining > 0);
  graphics.Delete();
}

void DrawRoundOutline(drawing::Graphics& graphics, float x, float y, float w, float h, int corner,
                      drawing::ARGB color) {
  drawing::GraphicsPath path;
  path.Create();
  BuildRoundRectPath(path, x, y, w, h, corner);
  drawing::Pen pen;
  pen.Create(color, 1);
  graphics.DrawPath(pen, path);
  pen.Delete();
  path.Delete();
}

template <class Entry>
void InvalidateDirectChildren(const SkinList<Entry>& list, HWND window, BOOL erase, bool withChildren = false) {
  for (const Entry& entry : list) {
    if (!entry.Handle || GetParent(entry.Handle) != window) continue;
    InvalidateRect(entry.Handle, nullptr, erase);
    if (!withChildren) continue;
    for (HWND child = FindWindowExA(entry.Handle, nullptr, nullptr, nullptr); child;
         child = FindWindowExA(entry.Handle, child, nullptr, nullptr))
      if (IsWindowVisible(child)) InvalidateRect(child, nullptr, TRUE);
  }
}

}  // namespace

// The window region: a rounded rectangle over the client area. The region is set anew on every
// full repaint; removing it first and the empty SetWindowPos make the system send
// WM_WINDOWPOSCHANGED (layout). The SetWindowPos also activates the window being painted in full,
// which is the one being shown.
void SetRoundWindowRegion(HWND window) {
  SetWindowRgn(window, nullptr, TRUE);
  SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER);
  const SIZE size = ClientSize(window);
  HRGN region = CreateRoundRectRgn(0, 0, size.cx + 1, size.cy + 1, 5, 5);
  SetWindowRgn(window, region, TRUE);  // the system owns the region now
}

void SkinWindow::PaintWindow(int position, HDC, bool show) {
  if (WindowRecord* record = RecordAt(position)) PaintWindow(*record, show);
}
void SkinWindow::RepaintFromCache(int position, HDC dc) {
  if (WindowRecord* record = RecordAt(position)) RepaintFromCache(*record, dc);
}
void SkinWindow::PaintBackground(drawing::Graphics& graphics, int position) {
  if (WindowRecord* record = RecordAt(position)) PaintBackground(graphics, *record);
}
void SkinWindow::PaintBorder(int position, drawing::Graphics& graphics) {
  if (WindowRecord* record = RecordAt(position)) PaintBorder(*record, graphics);
}
void SkinWindow::RestoreCaptionArea(int position, const RECT& rect) {
  if (WindowRecord* record = RecordAt(position)) RestoreCaptionArea(*record, rect);
}
void SkinWindow::RestoreStatusArea(int position, const RECT& rect) {
  if (WindowRecord* record = RecordAt(position)) RestoreStatusArea(*record, rect);
}

void SkinWindow::PaintWindow(WindowRecord& record, bool show) {
  HWND window = record.Window;
  const SIZE size = ClientSize(window);
  SetRoundWindowRegion(window);
  if (!record.WindowDC) record.WindowDC = CreateCompatibleDC(nullptr);
  HBITMAP surface = CreateSurfaceBitmap(size.cx, size.cy);
  if (!surface) {
    // An empty client area (a window of no height) has nothing to render.
    record.RepaintPending = 0;
    return;
  }
  HGDIOBJ replaced = SelectObject(record.WindowDC, surface);
  if (replaced) {
    if (!GetPropA(window, prop::Ck_Ycjdx)) {
      SetPropA(window, prop::Ck_Ycjdx, replaced);  // the bitmap the DC was made with
    } else {
      DeleteObject(replaced);  // the previous surface
    }
    SetPropA(window, prop::Ck_wtjbdx, surface);
  }

  drawing::Graphics graphics;
  graphics.CreateFromHDC(record.WindowDC);
  PaintBackground(graphics, record);  // leaves the rounded clip in force
  if (record.CaptionActive) {
    PaintBorder(record, graphics);
    graphics.Flush();
    RebuildCache(record.WindowDC, record.CaptionCacheDC, record.CaptionCacheOldBitmap, record.CaptionCacheBitmap,
                 0, 0, size.cx, record.CaptionHeight);
  }
  graphics.Flush();
  const drawing::Rect& bar = record.StatusBarRect;
  RebuildCache(record.WindowDC, record.StatusCacheDC, record.StatusCacheOldBitmap, record.StatusCacheBitmap, bar.X,
               bar.Y, bar.Width, bar.Height);
  if (record.CaptionActive) {
    if (record.ShowCaptionText) PaintCaption(record, &graphics, nullptr);
    for (int b = 1; b <= record.CaptionButtons.Count(); ++b) PaintCaptionButton(record, b, &graphics, 0, 0);
  }
  if (record.StatusBarHeight > 0)
    for (int p = 1; p <= record.StatusPanels.Count(); ++p) PaintStatusPanel(record, &graphics, p);
  graphics.Delete();

  if (show) {
    HDC dc = GetClippedWindowDC(window);
    BitBlt(dc, 0, 0, size.cx, size.cy, record.WindowDC, 0, 0, SRCCOPY);
    ReleaseDC(window, dc);
  }
  record.RepaintPending = 0;
  if (show && !FirstSizePending) InvalidateAttachedControls(record);
}

void SkinWindow::PaintBackground(drawing::Graphics& graphics, WindowRecord& record) {
  const SIZE size = ClientSize(record.Window);
  const float w = static_cast<float>(size.cx), h = static_cast<float>(size.cy);
  graphics.Clear(ColorRefToArgb(kMagenta));
  drawing::GraphicsPath rounded;
  rounded.Create();
  BuildRoundRectPath(rounded, 0, 0, w, h, 4);
  graphics.SetClipPath(rounded, drawing::CombineModeReplace);
  {
    drawing::SolidBrush fill;
    fill.Create(ColorRefToArgb(record.WindowPicture.empty() ? CaptionColor : record.PictureColor));
    graphics.FillPath(fill, rounded);
    fill.Delete();
  }
  rounded.Delete();

  if (!PictureOf(record).empty()) {
    drawing::Bitmap picture;
    LoadWindowPicture(record, size.cx, picture);
    const float pw = static_cast<float>(picture.GetWidth()), ph = static_cast<float>(picture.GetHeight());
    // Natural sizes are drawn into a rectangle of the picture's pixel size, whatever its resolution.
    switch (PictureStyleOf(record)) {
      case 0:
      case 4:
        graphics.DrawImageRect(picture, 0, 0, pw, ph);
        break;
      case 1:
        graphics.DrawImageRect(picture, w - pw, 0, pw, ph);
        break;
      case 2:
        graphics.DrawImageRect(picture, (w - pw) / 2, (h - ph) / 2, pw, ph);
        break;
      case 3:
        graphics.DrawImageRect(picture, 0, 0, w, h);
        break;
      default:
        break;
    }
    picture.Dispose();
  }

  if (record.CaptionGloss) {
    const float ch = static_cast<float>(record.CaptionHeight);
    drawing::LinearGradientBrush gloss;
    gloss.Create({0, 0}, {0, ch}, ColorRefToArgb(0xFFFFFF, 150), ColorRefToArgb(0xFFFFFF, 0));
    graphics.FillRectangle(gloss, 0, 0, w, ch);
    gloss.Delete();
  }
}

void SkinWindow::PaintBorder(WindowRecord& record, drawing::Graphics& graphics) {
  const SIZE size = ClientSize(record.Window);
  const float w = static_cast<float>(size.cx), h = static_cast<float>(size.cy);
  DrawRoundOutline(graphics, 0, 0, w - 1, h - 1, 7, ColorRefToArgb(0x000000, 180));
  DrawRoundOutline(graphics, 1, 1, w - 3, h - 3, 6, ColorRefToArgb(0xFFFFFF, 180));
}

void SkinWindow::RepaintFromCache(WindowRecord& record, HDC dc) {
  RECT window{};
  GetWindowRect(record.Window, &window);
  GetClippedWindowDC(record.Window, dc);
  BitBlt(dc, 0, 0, window.right - window.left, window.bottom - window.top, record.WindowDC, 0, 0, SRCCOPY);
}

void SkinWindow::RestoreCaptionArea(WindowRecord& record, const RECT& r) {
  if (!record.WindowDC || !record.CaptionCacheDC) return;
  BitBlt(record.WindowDC, r.left, r.top, r.right - r.left, r.bottom - r.top, record.CaptionCacheDC, r.left, r.top,
         SRCCOPY);
}

void SkinWindow::RestoreStatusArea(WindowRecord& record, const RECT& r) {
  if (!record.WindowDC || !record.StatusCacheDC) return;
  BitBlt(record.WindowDC, r.left, r.top, r.right - r.left, r.bottom - r.top, record.StatusCacheDC,
         r.left - record.StatusBarRect.X, r.top - record.StatusBarRect.Y, SRCCOPY);
}

// The controls placed directly on the window repaint themselves over the new surface.
void SkinWindow::InvalidateAttachedControls(WindowRecord& record) {
  HWND window = record.Window;
  InvalidateDirectChildren(record.ListControls, window, TRUE, true);
  InvalidateDirectChildren(record.ComboBoxes, window, TRUE);
  InvalidateDirectChildren(record.EditBoxes, window, TRUE);
  InvalidateDirectChildren(record.Buttons, window, FALSE);
  InvalidateDirectChildren(record.TrackBars, window, FALSE);
  InvalidateDirectChildren(record.ProgressBars, window, FALSE);
  InvalidateDirectChildren(record.UpDowns, window, FALSE);
}

}  // namespace skin
