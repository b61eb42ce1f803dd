#include "picture_scaler.h"

namespace engine {

namespace {

// a + (b - a) * w / 256 on the two bytes of each half of 0x00XX00XX at once.
inline std::uint32_t MixPairs(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
  return ((a * (256 - w) + b * w) >> 8) & 0x00FF00FF;
}

// The pixel between a and b at weight w (0 = a, 256 = b), all four bytes.
inline std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
  return MixPairs(a & 0x00FF00FF, b & 0x00FF00FF, w) | (MixPairs((a >> 8) & 0x00FF00FF, (b >> 8) & 0x00FF00FF, w) << 8);
}

// Where target position i of n falls in a source of m, in 1/256ths, centre on centre.
inline long SourcePosition(int i, int n, int m) {
  long p = ((2L * i + 1) * m * 256) / (2L * n) - 128;
  return p < 0 ? 0 : p;
}

}  // namespace

void PictureScaler::Prepare(int srcWidth, int dstWidth) {
  if (columnsFor_[0] == srcWidth && columnsFor_[1] == dstWidth) return;
  columns_.resize(static_cast<size_t>(dstWidth));
  for (int x = 0; x < dstWidth; ++x) {
    long p = SourcePosition(x, dstWidth, srcWidth);
    int left = static_cast<int>(p >> 8);
    std::uint32_t right = static_cast<std::uint32_t>(p & 255);
    if (left >= srcWidth - 1) {
      left = srcWidth - 1;
      right = 0;
    }
    columns_[static_cast<size_t>(x)] = {left, right};
  }
  columnsFor_[0] = srcWidth;
  columnsFor_[1] = dstWidth;
}

void PictureScaler::Scale(const std::uint32_t* src, int srcWidth, int srcHeight, int srcStride, std::uint32_t* dst,
                          int dstWidth, int dstHeight, int dstStride) {
  if (!src || !dst || srcWidth <= 0 || srcHeight <= 0 || dstWidth <= 0 || dstHeight <= 0) return;
  Prepare(srcWidth, dstWidth);
  const Column* columns = columns_.data();
  for (int y = 0; y < dstHeight; ++y) {
    long p = SourcePosition(y, dstHeight, srcHeight);
    int top = static_cast<int>(p >> 8);
    std::uint32_t down = static_cast<std::uint32_t>(p & 255);
    if (top >= srcHeight - 1) {
      top = srcHeight - 1;
      down = 0;
    }
    const std::uint32_t* upper = src + static_cast<long>(top) * srcStride;
    const std::uint32_t* lower = down ? upper + srcStride : upper;
    std::uint32_t* out = dst + static_cast<long>(y) * dstStride;
    for (int x = 0; x < dstWidth; ++x) {
      const Column c = columns[x];
      const int next = c.right ? c.left + 1 : c.left;
      std::uint32_t a = Mix(upper[c.left], upper[next], c.right);
      std::uint32_t b = Mix(lower[c.left], lower[next], c.right);
      out[x] = Mix(a, b, down);
    }
  }
}

}  // namespace engine
