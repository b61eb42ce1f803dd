#include "picture_scaler.h"

#include <emmintrin.h>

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

// out = a + (b - a) * w / 256 for `count` pixels, four at a time in 16-bit lanes.
void MixRows(const std::uint32_t* a, const std::uint32_t* b, std::uint32_t w, std::uint32_t* out, int count) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i wb = _mm_set1_epi16(static_cast<short>(w)), wa = _mm_set1_epi16(static_cast<short>(256 - w));
  int x = 0;
  for (; x + 4 <= count; x += 4) {
    const __m128i pa = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + x));
    const __m128i pb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + x));
    __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(pa, zero), wa),
                               _mm_mullo_epi16(_mm_unpacklo_epi8(pb, zero), wb));
    __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(pa, zero), wa),
                               _mm_mullo_epi16(_mm_unpackhi_epi8(pb, zero), wb));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x),
                     _mm_packus_epi16(_mm_srli_epi16(lo, 8), _mm_srli_epi16(hi, 8)));
  }
  for (; x < count; ++x) out[x] = Mix(a[x], b[x], w);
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
  for (auto& row : rows_) row.assign(static_cast<size_t>(dstWidth), 0);
}

void PictureScaler::ScaleRow(const std::uint32_t* src, std::uint32_t* out, int dstWidth) const {
  const Column* columns = columns_.data();
  for (int x = 0; x < dstWidth; ++x) {
    const Column c = columns[x];
    out[x] = c.right ? Mix(src[c.left], src[c.left + 1], c.right) : src[c.left];
  }
}

void PictureScaler::Scale(const std::uint32_t* src, int srcWidth, int srcHeight, int srcStride, std::uint32_t* dst,
                          int dstWidth, int dstHeight, int dstStride) {
  if (!src || !dst || srcWidth <= 0 || srcHeight <= 0 || dstWidth <= 0 || dstHeight <= 0) return;
  Prepare(srcWidth, dstWidth);
  // Each source row is scaled across once, into one of two rows kept for it;
  // every target row then mixes the two source rows around it.
  int held[2] = {-1, -1};
  auto across = [&](int row) -> const std::uint32_t* {
    for (int k = 0; k < 2; ++k)
      if (held[k] == row) return rows_[k].data();
    const int k = (held[0] == row - 1) ? 1 : 0;  // keep the row above when moving down
    ScaleRow(src + static_cast<long>(row) * srcStride, rows_[k].data(), dstWidth);
    held[k] = row;
    return rows_[k].data();
  };
  for (int y = 0; y < dstHeight; ++y) {
    long p = SourcePosition(y, dstHeight, srcHeight);
    int top = static_cast<int>(p >> 8);
    std::uint32_t down = static_cast<std::uint32_t>(p & 255);
    if (top >= srcHeight - 1) {
      top = srcHeight - 1;
      down = 0;
    }
    std::uint32_t* out = dst + static_cast<long>(y) * dstStride;
    const std::uint32_t* upper = across(top);
    if (down == 0) {
      std::copy(upper, upper + dstWidth, out);
    } else {
      const std::uint32_t* lower = across(top + 1);
      MixRows(upper, lower, down, out, dstWidth);
    }
  }
}

}  // namespace engine
