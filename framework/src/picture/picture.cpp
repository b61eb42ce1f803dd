// Picture decoding entry points: format detection and the 32-bpp DIB section.
#include "fw/picture.h"

#include <cstring>

#include "core/paint_util.h"
#include "picture/decoders.h"

namespace fw {

PictureFormat DetectPictureFormat(const void* data, size_t size) {
  const unsigned char* p = static_cast<const unsigned char*>(data);
  if (!p) return PictureFormat::Unknown;
  static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (size >= 8 && memcmp(p, kPng, 8) == 0) return PictureFormat::Png;
  if (size >= 3 && p[0] == 0xFF && p[1] == 0xD8 && p[2] == 0xFF) return PictureFormat::Jpeg;
  if (size >= 2 && p[0] == 'B' && p[1] == 'M') return PictureFormat::Bmp;
  return PictureFormat::Unknown;
}

bool DecodePicture(const void* data, size_t size, DecodedPicture* out) {
  DecodedPicture result;
  const unsigned char* p = static_cast<const unsigned char*>(data);
  bool ok = false;
  switch (DetectPictureFormat(data, size)) {
    case PictureFormat::Png: ok = detail::DecodePng(p, size, &result); break;
    case PictureFormat::Jpeg: ok = detail::DecodeJpeg(p, size, &result); break;
    case PictureFormat::Bmp: ok = detail::DecodeBmp(p, size, &result); break;
    case PictureFormat::Unknown: break;
  }
  if (!ok) result = DecodedPicture();
  *out = std::move(result);
  return ok;
}

HBITMAP MakeBitmap(const DecodedPicture& picture, AlphaMode mode) {
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.pixels.size() != (size_t)picture.width * picture.height)
    return nullptr;
  void* bits = nullptr;
  HBITMAP bitmap = detail::CreateDib32(picture.width, picture.height, &bits);
  if (!bitmap || !bits) return nullptr;
  uint32_t* target = static_cast<uint32_t*>(bits);
  if (mode == AlphaMode::Straight || !picture.hasAlpha) {
    memcpy(target, picture.pixels.data(), picture.pixels.size() * 4);
  } else {
    for (size_t i = 0; i < picture.pixels.size(); ++i) {
      uint32_t p = picture.pixels[i];
      uint32_t a = p >> 24;
      uint32_t r = ((p >> 16) & 0xFF) * a / 255, g = ((p >> 8) & 0xFF) * a / 255, b = (p & 0xFF) * a / 255;
      target[i] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
  return bitmap;
}

HBITMAP DecodePictureToBitmap(const void* data, size_t size, AlphaMode mode, int* width, int* height) {
  DecodedPicture picture;
  if (width) *width = 0;
  if (height) *height = 0;
  if (!DecodePicture(data, size, &picture)) return nullptr;
  HBITMAP bitmap = MakeBitmap(picture, mode);
  if (bitmap) {
    if (width) *width = picture.width;
    if (height) *height = picture.height;
  }
  return bitmap;
}

}  // namespace fw
