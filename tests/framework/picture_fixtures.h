// Pictures made by the tests themselves: PNG through libpng's writer, JPEG through libjpeg's
// compressor, BMP by hand. Pixels are 0xAARRGGBB values, rows top-down.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace fixtures {

using PixelAt = std::function<uint32_t(int x, int y)>;

std::string MakePng(int width, int height, const PixelAt& pixel);
// A PNG of a given colour type (PNG_COLOR_TYPE_*) and bit depth through libpng's row writer, Adam7
// interlaced when asked. Grey types take the green channel; a palette holds the picture's
// colours in the order met, with their alphas as a tRNS chunk; `keyColour` (RGB or grey types)
// writes a tRNS colour key for pixels of that 0xRRGGBB colour. 16-bit samples repeat the byte.
std::string MakePngAs(int width, int height, int colourType, int bitDepth, bool interlaced, const PixelAt& pixel,
                      int keyColour = -1);
std::string MakeJpeg(int width, int height, const PixelAt& pixel, int quality = 95);
// bits 24 or 32; bottom-up unless topDown.
std::string MakeBmp(int width, int height, int bits, const PixelAt& pixel, bool topDown = false);

inline uint32_t Argb(int a, int r, int g, int b) {
  return ((uint32_t)a << 24) | ((uint32_t)r << 16) | ((uint32_t)g << 8) | (uint32_t)b;
}

}  // namespace fixtures
