// Picture decoding: PNG (libpng, with alpha), JPEG (libjpeg) and BMP (uncompressed 1, 4, 8, 16, 24
// and 32 bits per pixel) from bytes.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace fw {

enum class PictureFormat { Unknown, Png, Jpeg, Bmp };
PictureFormat DetectPictureFormat(const void* data, size_t size);

// A decoded picture: top-down rows of 32-bit pixels laid out as in a 32-bpp DIB (blue in the low
// byte, alpha in the top byte), straight (not premultiplied) alpha. Pictures without alpha have
// alpha 255 everywhere (a 32-bpp BMP whose alpha bytes are all 0 counts as opaque).
struct DecodedPicture {
  int width = 0;
  int height = 0;
  bool hasAlpha = false;          // some pixel has alpha below 255
  std::vector<uint32_t> pixels;   // width * height
};

// Decodes the bytes; false (and an empty picture) when they are not a picture it can read.
bool DecodePicture(const void* data, size_t size, DecodedPicture* out);
inline bool DecodePicture(const std::string& bytes, DecodedPicture* out) {
  return DecodePicture(bytes.data(), bytes.size(), out);
}

enum class AlphaMode { Premultiplied, Straight };

// A 32-bpp top-down DIB section with the picture (premultiplied alpha by default, as AlphaBlend and
// UpdateLayeredWindow want it). nullptr when the bytes do not decode. The caller deletes it.
HBITMAP DecodePictureToBitmap(const void* data, size_t size, AlphaMode mode = AlphaMode::Premultiplied,
                              int* width = nullptr, int* height = nullptr);
HBITMAP MakeBitmap(const DecodedPicture& picture, AlphaMode mode = AlphaMode::Premultiplied);

}  // namespace fw
