// The picture decoders behind DecodePicture and DecodePictureToBitmap, one per format. Each writes
// its rows straight into the pixels a PixelTarget gives it (a DIB section's bits or a vector), and
// finishes each row where it lies: alpha premultiplied when the target asks for it, and whether
// the row has alpha below 255 noted.
#pragma once
#include <cstdint>

#include "fw/picture.h"

namespace fw {
namespace detail {

// Largest picture the decoders accept (either side, and pixels in all).
constexpr int kMaxPictureSide = 16384;
constexpr long long kMaxPicturePixels = 64ll * 1024 * 1024;

// Where a decoder writes the picture: top-down rows of `width` 32-bit pixels laid out as in a
// 32-bpp DIB (blue in the low byte, alpha in the top byte), one row right after the other.
class PixelTarget {
 public:
  explicit PixelTarget(bool premultiply) : premultiply_(premultiply) {}
  virtual ~PixelTarget() = default;
  // Makes room once the size is known (both sides within the limits above); the first row, or
  // nullptr when there is no room.
  virtual uint32_t* Allocate(int width, int height) = 0;
  bool premultiply() const { return premultiply_; }

 private:
  bool premultiply_;  // rows end with premultiplied alpha (else straight)
};

// What a decoder hands back besides the pixels.
struct DecodedShape {
  int width = 0;
  int height = 0;
  bool hasAlpha = false;  // some pixel has alpha below 255
};

bool DecodePng(const unsigned char* data, size_t size, PixelTarget* target, DecodedShape* shape);
bool DecodeJpeg(const unsigned char* data, size_t size, PixelTarget* target, DecodedShape* shape);
bool DecodeBmp(const unsigned char* data, size_t size, PixelTarget* target, DecodedShape* shape);

// Finishes a row of straight-alpha pixels in place, in one pass: red and blue swapped when
// `swapRedBlue` is set (RGBA bytes become BGRA), colours premultiplied when `premultiply` is set
// (channel * alpha / 255, rounded down). Returns whether any pixel of it has alpha below 255.
bool FinishRow(uint32_t* row, int width, bool premultiply, bool swapRedBlue = false);

}  // namespace detail
}  // namespace fw
