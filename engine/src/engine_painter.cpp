/*
 * Paints the window with GDI: the video picture or, without one, the logo, on black, with optional
 * text at the top left. Paint redraws everything and records the sizes and place it used;
 * PaintPictureOnly compares against that record to draw the next frame without repainting the
 * black. DrawPicture chooses between a direct copy, a system stretch and the scaler. The memory
 * bitmaps and the font are kept between calls and replaced when another size is needed.
 */
#include "engine_painter.h"

#include <algorithm>

namespace engine {

namespace {

const COLORREF kOsdColour = RGB(255, 255, 255);
const COLORREF kOutlineColour = RGB(0, 0, 0);

}  // namespace

// Returns an empty Picture for a null handle, for something that is not a bitmap, or when not all
// rows could be read.
Picture PictureFromBitmap(HBITMAP bitmap) {
  Picture p;
  BITMAP info{};
  if (!bitmap || !GetObjectW(bitmap, sizeof(info), &info) || info.bmWidth <= 0 || info.bmHeight == 0) return p;
  int width = info.bmWidth, height = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bi.bmiHeader.biWidth = width;
  // A negative height asks for the top row first, the order in which DrawPicture hands the pixels
  // back to GDI.
  bi.bmiHeader.biHeight = -height;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  bi.bmiHeader.biCompression = BI_RGB;
  p.width = width;
  p.height = height;
  p.pixels.resize(static_cast<size_t>(width) * height);
  HDC screen = GetDC(nullptr);
  int rows = GetDIBits(screen, bitmap, 0, height, p.pixels.data(), &bi, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  if (rows != height) return Picture();
  // The top byte carries no colour in this format; clearing it leaves each pixel as 0x00RRGGBB.
  for (auto& px : p.pixels) px &= 0x00FFFFFF;
  return p;
}

void EnginePainter::DrawPicture(HDC dc, const Picture& p, int x, int y, int w, int h) {
  if (w <= 0 || h <= 0) return;
  if (w == p.width && h == p.height) {
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bi.bmiHeader.biWidth = p.width;
    bi.bmiHeader.biHeight = -p.height;  // top row first
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(dc, x, y, w, h, 0, 0, 0, h, p.pixels.data(), &bi, DIB_RGB_COLORS);
    return;
  }
  // Both sides must be at least the picture's size. Drawing 100x100 as 200x50 fails this test and
  // goes to the scaler.
  if (w >= p.width && h >= p.height) {
    // Enlarging: the system's plain stretch is fast and looks as good as any at these sizes.
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bi.bmiHeader.biWidth = p.width;
    bi.bmiHeader.biHeight = -p.height;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchDIBits(dc, x, y, w, h, 0, 0, p.width, p.height, p.pixels.data(), &bi, DIB_RGB_COLORS, SRCCOPY);
    return;
  }
  if (!EnsureScaled(dc, w, h)) return;
  scaler_.Scale(p.pixels.data(), p.width, p.height, p.width, scaledBits_, w, h, w);
  GdiFlush();
  BitBlt(dc, x, y, w, h, scaledDc_, 0, 0, SRCCOPY);
}

bool EnginePainter::EnsureScaled(HDC target, int width, int height) {
  if (scaledDc_ && width == scaledWidth_ && height == scaledHeight_) return true;
  if (scaledDc_) {
    // GDI does not delete a bitmap that is still selected, so the DC's original one is put back
    // first.
    SelectObject(scaledDc_, scaledOld_);
    DeleteDC(scaledDc_);
    DeleteObject(scaledBitmap_);
    // Cleared so that, if creating the new bitmap fails, the next call starts afresh and the
    // destructor frees nothing twice.
    scaledDc_ = nullptr;
    scaledBitmap_ = nullptr;
  }
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bi.bmiHeader.biWidth = width;
  bi.bmiHeader.biHeight = -height;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  bi.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  scaledBitmap_ = CreateDIBSection(target, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!scaledBitmap_) return false;
  scaledDc_ = CreateCompatibleDC(target);
  scaledOld_ = SelectObject(scaledDc_, scaledBitmap_);
  // These pixels belong to scaledBitmap_ and are valid only until it is deleted.
  scaledBits_ = static_cast<std::uint32_t*>(bits);
  scaledWidth_ = width;
  scaledHeight_ = height;
  return true;
}

// Returns false without drawing when more than the picture's own rectangle may need painting; the
// caller then has to use Paint.
bool EnginePainter::PaintPictureOnly(HDC target, int width, int height, const PaintScene& scene) {
  const bool text = scene.osd.enabled && !scene.osdText.empty();
  if (!lastWasPlainVideo_ || text || !scene.video || scene.video->empty() || width != lastWidth_ ||
      height != lastHeight_ || scene.video->width != lastPictureWidth_ || scene.video->height != lastPictureHeight_)
    return false;
  // The place is computed again because the aspect setting can change while all the sizes stay the
  // same.
  PlaceRect r = PlacePicture(scene.video->width, scene.video->height, scene.aspect, width, height);
  if (r.left != placed_.left || r.top != placed_.top || r.width != placed_.width || r.height != placed_.height)
    return false;
  DrawPicture(target, *scene.video, r.left, r.top, r.width, r.height);
  return true;
}

// Succeeds only if the last Paint showed video without text; otherwise *place is left alone. The
// right and bottom edges are exclusive.
bool EnginePainter::PicturePlace(RECT* place) const {
  if (!lastWasPlainVideo_) return false;
  *place = {placed_.left, placed_.top, placed_.left + placed_.width, placed_.top + placed_.height};
  return true;
}

EnginePainter::~EnginePainter() {
  if (scaledDc_) {
    SelectObject(scaledDc_, scaledOld_);
    DeleteDC(scaledDc_);
  }
  if (scaledBitmap_) DeleteObject(scaledBitmap_);
  if (buffer_) {
    SelectObject(buffer_, bufferOld_);
    DeleteDC(buffer_);
  }
  if (bufferBitmap_) DeleteObject(bufferBitmap_);
  if (font_) DeleteObject(font_);
}

void EnginePainter::EnsureBuffer(HDC target, int width, int height) {
  if (buffer_ && width == bufferWidth_ && height == bufferHeight_) return;
  if (buffer_) {
    SelectObject(buffer_, bufferOld_);
    DeleteDC(buffer_);
    DeleteObject(bufferBitmap_);
  }
  buffer_ = CreateCompatibleDC(target);
  // Made from the target and not from the new memory DC, whose initial bitmap is monochrome and
  // would give a monochrome buffer.
  bufferBitmap_ = CreateCompatibleBitmap(target, width, height);
  bufferOld_ = SelectObject(buffer_, bufferBitmap_);
  bufferWidth_ = width;
  bufferHeight_ = height;
}

HFONT EnginePainter::FontFor(int height) {
  if (font_ && fontHeight_ == height) return font_;
  // The old font is free to delete because DrawOsd selects it out of the buffer before returning.
  if (font_) DeleteObject(font_);
  // A negative height sets the height of the characters themselves, without the internal leading.
  font_ = CreateFontW(-height, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"宋体");
  fontHeight_ = height;
  return font_;
}

// Draws into buffer_, so EnsureBuffer must have run first.
void EnginePainter::DrawOsd(int width, int height, const OsdStyle& style, const std::wstring& text) {
  HGDIOBJ oldFont = SelectObject(buffer_, FontFor(style.fontHeight));
  SetBkMode(buffer_, TRANSPARENT);
  const UINT format = DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX;
  auto draw = [&](int dx, int dy, COLORREF colour) {
    RECT r{style.margin + dx, style.margin + dy, width, height};
    SetTextColor(buffer_, colour);
    DrawTextW(buffer_, text.c_str(), static_cast<int>(text.size()), &r, format);
  };
  // The outline is the same text in black at the eight neighbouring pixel offsets; the white text
  // goes on top and so must be drawn last.
  if (style.outline) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (dx || dy) draw(dx, dy, kOutlineColour);
  }
  draw(0, 0, kOsdColour);
  SelectObject(buffer_, oldFont);
}

void EnginePainter::Paint(HDC target, int width, int height, const PaintScene& scene) {
  if (width <= 0 || height <= 0) return;
  const Picture* picture = nullptr;
  PlaceRect r;
  if (scene.video && !scene.video->empty()) {
    picture = scene.video;
    r = PlacePicture(picture->width, picture->height, scene.aspect, width, height);
  } else if (scene.logo && !scene.logo->empty()) {
    picture = scene.logo;
    r = PlacePicture(picture->width, picture->height, AspectRatio(), width, height);
    // A 200x100 logo that was placed larger in an 800x600 window returns to 200x100 at left 300,
    // top 250.
    if (r.width > picture->width) {  // small logos stay at their own size
      r.width = picture->width;
      r.height = picture->height;
      r.left = (width - r.width) / 2;
      r.top = (height - r.height) / 2;
    }
  }
  const bool text = scene.osd.enabled && !scene.osdText.empty();
  // With nothing drawn over the picture it goes straight to the window, the
  // black around it painted apart; text over it goes through the buffer so it
  // never flickers.
  HDC dc = target;
  if (text) {
    EnsureBuffer(target, width, height);
    dc = buffer_;
  }
  HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  if (!picture || text) {
    RECT all{0, 0, width, height};
    FillRect(dc, &all, black);
  } else {
    // Top and bottom bands span the full width, left and right ones just the picture's height, so
    // none overlaps another or the picture. Bands without area are skipped.
    RECT bands[4] = {{0, 0, width, r.top},
                     {0, r.top + r.height, width, height},
                     {0, r.top, r.left, r.top + r.height},
                     {r.left + r.width, r.top, width, r.top + r.height}};
    for (const RECT& band : bands)
      if (band.right > band.left && band.bottom > band.top) FillRect(dc, &band, black);
  }
  if (picture) DrawPicture(dc, *picture, r.left, r.top, r.width, r.height);
  // Comparing pointers tells video from logo. Text also clears the flag, since a frame drawn
  // straight to the window would cover it.
  lastWasPlainVideo_ = picture && picture == scene.video && !text;
  lastWidth_ = width;
  lastHeight_ = height;
  lastPictureWidth_ = picture ? picture->width : 0;
  lastPictureHeight_ = picture ? picture->height : 0;
  placed_ = r;
  if (text) {
    DrawOsd(width, height, scene.osd, scene.osdText);
    // The finished frame reaches the window in one copy, so the picture is never seen without its
    // text.
    BitBlt(target, 0, 0, width, height, buffer_, 0, 0, SRCCOPY);
  }
}

}  // namespace engine
