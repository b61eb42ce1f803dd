// PNG through libpng's simplified reader, into straight-alpha BGRA rows.
#include <png.h>

#include "picture/decoders.h"

namespace fw {
namespace detail {

bool DecodePng(const unsigned char* data, size_t size, DecodedPicture* out) {
  png_image image = {};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data, size)) return false;
  if (image.width == 0 || image.height == 0 || image.width > (png_uint_32)kMaxPictureSide ||
      image.height > (png_uint_32)kMaxPictureSide ||
      (long long)image.width * image.height > kMaxPicturePixels) {
    png_image_free(&image);
    return false;
  }
  image.format = PNG_FORMAT_BGRA;
  std::vector<uint32_t> pixels((size_t)image.width * image.height);
  if (!png_image_finish_read(&image, nullptr, pixels.data(), (png_int_32)(image.width * 4), nullptr)) {
    png_image_free(&image);
    return false;
  }
  out->width = (int)image.width;
  out->height = (int)image.height;
  out->hasAlpha = false;
  for (uint32_t p : pixels)
    if ((p >> 24) != 0xFF) {
      out->hasAlpha = true;
      break;
    }
  out->pixels.swap(pixels);
  return true;
}

}  // namespace detail
}  // namespace fw
