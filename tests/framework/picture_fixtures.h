// Pictures made by the tests themselves: PNG through libpng's writer, JPEG through libjpeg's
// compressor, BMP by hand. Pixels are 0xAARRGGBB values, rows top-down.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace fixtures {

using PixelAt = std::function<uint32_t(int x, int y)>;

std::string MakePng(int width, int height, const PixelAt& pixel);
std::string MakeJpeg(int width, int height, const PixelAt& pixel, int quality = 95);
// bits 24 or 32; bottom-up unless topDown.
std::string MakeBmp(int width, int height, int bits, const PixelAt& pixel, bool topDown = false);

inline uint32_t Argb(int a, int r, int g, int b) {
  return ((uint32_t)a << 24) | ((uint32_t)r << 16) | ((uint32_t)g << 8) | (uint32_t)b;
}

}  // namespace fixtures
