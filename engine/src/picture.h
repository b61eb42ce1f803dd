// Pictures as the engine handles them: top-down rows of 0x00RRGGBB pixels,
// and the per-pixel work done on each decoded frame before it is painted.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // width * height, top row first

  bool empty() const { return width <= 0 || height <= 0; }
  std::uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// The part of a picture that is kept; the full picture when nothing is cut.
struct CropRect {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool operator==(const CropRect& o) const {
    return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
  }
};

// How a frame is turned into what the window shows.
struct PictureOptions {
  int brightness = 50;  // 0..100, 50 leaves the picture as it is
  int contrast = 50;
  int saturation = 50;
  int hue = 50;
  int quarterTurns = 0;  // clockwise, 0..3
  bool mirror = false;   // left and right swapped, after turning
  bool flipVertical = false;  // top and bottom swapped, after turning
  bool trimBorders = false;

  bool ChangesColours() const {
    return brightness != 50 || contrast != 50 || saturation != 50 || hue != 50;
  }
  bool operator==(const PictureOptions& o) const {
    return brightness == o.brightness && contrast == o.contrast && saturation == o.saturation &&
           hue == o.hue && quarterTurns == o.quarterTurns && mirror == o.mirror &&
           flipVertical == o.flipVertical && trimBorders == o.trimBorders;
  }
  bool operator!=(const PictureOptions& o) const { return !(*this == o); }
};

// Copies a 32-bit DIB frame (stride in bytes; bottomUp as DIBs with a positive height are).
Picture PictureFromDib(const std::uint8_t* bits, int width, int height, int stride, bool bottomUp);
// The same into *out, whose pixel memory is reused when it has room; false (and *out empty)
// for a frame that cannot be read.
bool CopyDibInto(Picture* out, const std::uint8_t* bits, int width, int height, int stride, bool bottomUp);

// The rows and columns along the edges that are black (allowing for codec noise).
// Never cuts more than 40% from one side; a picture that is dark all over keeps everything.
CropRect DetectBlackBorders(const Picture& picture);

// Crop, then turn, then flips, then the colour sliders.
Picture ProcessPicture(const Picture& source, const PictureOptions& options, const CropRect& crop);
// The same into *out (not `source`), reusing its pixel memory.
void ProcessPictureInto(const Picture& source, const PictureOptions& options, const CropRect& crop, Picture* out);

// The crop used for a stream of frames: a new border only replaces the last one
// after it has been seen on a few frames in a row, so dark scenes do not make the
// picture jump.
class BorderTrimmer {
 public:
  CropRect Next(const Picture& frame);
  void Reset() { *this = BorderTrimmer(); }

 private:
  CropRect current_{};
  CropRect candidate_{};
  int candidateFrames_ = 0;
  bool haveCurrent_ = false;
};

}  // namespace engine
