/*
 * Holds one decoded bitmap and blends it onto device contexts. Its bytes are either decoded at
 * once and copied, or only pointed to and decoded by the first call that needs the bitmap. Drawing
 * and the byte getters go through Decoded(), so const methods may do that deferred work by
 * changing mutable fields, without a lock.
 */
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
  borrowed_ = nullptr;
  borrowedSize_ = 0;
  pending_ = false;
}

bool PictureImage::Load(const void* data, size_t size) {
  Clear();
  if (!data || !size) return false;
  int w = 0, h = 0;
  HBITMAP bitmap = DecodePictureToBitmap(data, size, AlphaMode::Premultiplied, &w, &h);
  // Clear() has already run, so a failed decode leaves no picture, not the previous one.
  if (!bitmap) return false;
  bitmap_ = bitmap;
  width_ = w;
  height_ = h;
  bytes_.assign(static_cast<const char*>(data), size);
  return true;
}

void PictureImage::LoadOnFirstUse(const void* data, size_t size) {
  Clear();
  if (!data || !size) return;
  borrowed_ = static_cast<const char*>(data);
  borrowedSize_ = size;
  pending_ = true;
}

HBITMAP PictureImage::Decoded() const {
  if (pending_) {
    // Reset before decoding, so bytes that fail are tried once and later calls just return null.
    pending_ = false;
    int w = 0, h = 0;
    bitmap_ = DecodePictureToBitmap(borrowed_, borrowedSize_, AlphaMode::Premultiplied, &w, &h);
    width_ = w;
    height_ = h;
    if (!bitmap_) {
      borrowed_ = nullptr;
      borrowedSize_ = 0;
    }
  }
  return bitmap_;
}

std::string PictureImage::bytes() const {
  if (!Decoded()) return std::string();
  // borrowed_ is still set here only for a deferred picture that decoded; Load leaves it null.
  return borrowed_ ? std::string(borrowed_, borrowedSize_) : bytes_;
}

size_t PictureImage::byteCount() const {
  if (!Decoded()) return 0;
  return borrowed_ ? borrowedSize_ : bytes_.size();
}

void PictureImage::Draw(HDC dc, int x, int y, int w, int h) const {
  if (!Decoded()) return;
  // One size that is not positive selects the natural size for both: w = 50, h = 0 draws width_ x
  // height_.
  if (w <= 0 || h <= 0) {
    w = width_;
    h = height_;
  }
  DrawPart(dc, x, y, w, h, 0, 0, width_, height_);
}

void PictureImage::DrawPart(HDC dc, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh) const {
  if (!Decoded() || dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
  HDC mem = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(mem, bitmap_);
  // AC_SRC_ALPHA expects premultiplied pixels, which both decoding calls ask for.
  BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  if (!AlphaBlend(dc, dx, dy, dw, dh, mem, sx, sy, sw, sh, blend)) {
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, dx, dy, dw, dh, mem, sx, sy, sw, sh, SRCCOPY);
  }
  // The bitmap must leave the memory DC before that is deleted.
  SelectObject(mem, old);
  DeleteDC(mem);
}

}  // namespace detail
}  // namespace fw
