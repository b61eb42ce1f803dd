#include "picture/picture_image.h"

#include "fw/picture.h"

namespace fw {
namespace detail {

PictureImage::~PictureImage() { Clear(); }

void PictureImage::Clear() {
  if (bitmap_) DeleteObject(bitmap_);
  bitmap_ = nullptr;
  width_ = height_ = 0;
  bytes_.clear();
}

bool PictureImage::Load(const void* data, size_t size) {
  Clear();
  if (!data || !size) return false;
  int w = 0, h = 0;
  HBITMAP bitmap = DecodePictureToBitmap(data, size, AlphaMode::Premultiplied, &w, &h);
  if (!bitmap) return false;
  bitmap_ = bitmap;
  width_ = w;
  height_ = h;
  bytes_.assign(static_cast<const char*>(data), size);
  return true;
}

void PictureImage::Draw(HDC dc, int x, int y, int w, int h) const {
  if (!bitmap_) return;
  if (w <= 0 || h <= 0) {
    w = width_;
    h = height_;
  }
  DrawPart(dc, x, y, w, h, 0, 0, width_, height_);
}

void PictureImage::DrawPart(HDC dc, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh) const {
  if (!bitmap_ || dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
  HDC mem = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(mem, bitmap_);
  BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  if (!AlphaBlend(dc, dx, dy, dw, dh, mem, sx, sy, sw, sh, blend)) {
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, dx, dy, dw, dh, mem, sx, sy, sw, sh, SRCCOPY);
  }
  SelectObject(mem, old);
  DeleteDC(mem);
}

}  // namespace detail
}  // namespace fw
