// Bilinear scaling of 32-bit pictures, for painting a frame at the window's size without the
// system's stretch (whose smooth mode is far too slow for video under wine).
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

class PictureScaler {
 public:
  // Scales `src` (srcWidth x srcHeight, rows srcStride pixels apart, top row first) into
  // `dst` (dstWidth x dstHeight, rows dstStride pixels apart). The column table is kept
  // between calls of the same sizes, so a stream of frames allocates nothing.
  void Scale(const std::uint32_t* src, int srcWidth, int srcHeight, int srcStride, std::uint32_t* dst, int dstWidth,
             int dstHeight, int dstStride);

 private:
  void Prepare(int srcWidth, int dstWidth);
  void ScaleRow(const std::uint32_t* src, std::uint32_t* out, int dstWidth) const;

  struct Column {
    int left;             // the source column on the left of the sample point
    std::uint32_t right;  // weight of the column right of it, 0..256
  };
  std::vector<Column> columns_;
  int columnsFor_[2] = {0, 0};  // the source and target widths columns_ was made for
  std::vector<std::uint32_t> rows_[2];  // source rows scaled across, target width
};

}  // namespace engine
