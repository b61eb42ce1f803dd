// Picture decoding entry points: format detection, the targets the decoders write into (a vector
// of pixels or a 32-bpp DIB section) and the finishing of rows.
#include "fw/picture.h"

#include <emmintrin.h>

#include <cstring>

#include "core/paint_util.h"
#include "picture/decoders.h"

namespace fw {

namespace {

// Pixels into a vector, straight alpha.
class VectorTarget : public detail::PixelTarget {
 public:
  explicit VectorTarget(std::vector<uint32_t>* pixels) : PixelTarget(false), pixels_(pixels) {}
  uint32_t* Allocate(int width, int height) override {
    // The decoder writes through this pointer, so the vector must not be resized until decoding is
    // done.
    pixels_->assign((size_t)width * height, 0);
    return pixels_->data();
  }

 private:
  std::vector<uint32_t>* pixels_;
};

// Pixels into a top-down 32-bpp DIB section, deleted again unless taken.
class BitmapTarget : public detail::PixelTarget {
 public:
  explicit BitmapTarget(AlphaMode mode) : PixelTarget(mode == AlphaMode::Premultiplied) {}
  ~BitmapTarget() override {
    if (bitmap_) DeleteObject(bitmap_);
  }
  uint32_t* Allocate(int width, int height) override {
    void* bits = nullptr;
    bitmap_ = detail::CreateDib32(width, height, &bits);
    return bitmap_ ? static_cast<uint32_t*>(bits) : nullptr;
  }
  // Hands the bitmap to the caller, who must delete it; clearing the member keeps the destructor
  // from doing so.
  HBITMAP Take() {
    HBITMAP bitmap = bitmap_;
    bitmap_ = nullptr;
    return bitmap;
  }

 private:
  HBITMAP bitmap_ = nullptr;
};

// The leading bytes choose the decoder. An unknown format fails before the target is asked for
// room.
bool Decode(const void* data, size_t size, detail::PixelTarget* target, detail::DecodedShape* shape) {
  const unsigned char* p = static_cast<const unsigned char*>(data);
  switch (DetectPictureFormat(data, size)) {
    case PictureFormat::Png: return detail::DecodePng(p, size, target, shape);
    case PictureFormat::Jpeg: return detail::DecodeJpeg(p, size, target, shape);
    case PictureFormat::Bmp: return detail::DecodeBmp(p, size, target, shape);
    case PictureFormat::Unknown: break;
  }
  return false;
}

}  // namespace

namespace detail {

namespace {

// floor(c * a / 255) for every channel but alpha, two channels at a time in 16-bit lanes:
// with t = c * a + 1, floor(c * a / 255) = (t + (t >> 8)) >> 8 for all c, a in 0..255.
inline uint32_t Premultiplied(uint32_t p) {
  const uint32_t a = p >> 24;
  // Red and blue share one multiplication, with 1 added in each lane. A lane reaches at most 255 *
  // 255 + 1 = 65026, and 65280 after the next sum, so nothing carries into its neighbour. For c =
  // 200 and a = 128, t is 25601 and the result (25601 + 100) >> 8 = 100.
  uint32_t rb = (p & 0x00FF00FFu) * a + 0x00010001u;
  rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  uint32_t g = ((p >> 8) & 0xFF) * a + 1;
  g = ((g + (g >> 8)) >> 8) & 0xFF;
  return (a << 24) | rb | (g << 8);
}

// Alpha and green stay in place: 0xFF112233 becomes 0xFF332211.
inline uint32_t SwappedRedBlue(uint32_t p) { return (p & 0xFF00FF00u) | ((p >> 16) & 0xFF) | ((p & 0xFF) << 16); }

template <bool kPremultiply, bool kSwap>
inline uint32_t FinishedPixel(uint32_t p) {
  if (kSwap) p = SwappedRedBlue(p);
  // At alpha 255 the formula returns the colours unchanged, so the work is skipped.
  if (kPremultiply && (p >> 24) != 255) p = Premultiplied(p);
  return p;
}

// One pass over a row, four pixels at a time with SSE2 (a pair of pixels in eight 16-bit lanes):
// red and blue swapped, colours premultiplied, as asked. Returns the alpha bits all pixels share.
template <bool kPremultiply, bool kSwap>
__attribute__((target("sse2"))) uint32_t FinishRowSse2(uint32_t* row, int width) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i one = _mm_set1_epi16(1);
  const __m128i alphaBytes = _mm_set1_epi32((int)0xFF000000u);
  // Starts with only the alpha bits set and is ANDed with each group of pixels, so a bit survives
  // only if all of them have it.
  __m128i shared = alphaBytes;
  int x = 0;
  for (; x + 4 <= width; x += 4) {
    __m128i* at = reinterpret_cast<__m128i*>(row + x);
    const __m128i p = _mm_loadu_si128(at);
    shared = _mm_and_si128(shared, p);
    // All 16 byte comparisons must match, which means that all four alphas are 255.
    const bool opaque = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(p, alphaBytes), alphaBytes)) == 0xFFFF;
    // The group needs no change and is not written back; its alpha has already been counted above.
    if (!kSwap && (opaque || !kPremultiply)) continue;
    __m128i low = _mm_unpacklo_epi8(p, zero), high = _mm_unpackhi_epi8(p, zero);
    if (kSwap) {
      // Each pixel is four lanes in the order blue, green, red, alpha; exchanging lanes 0 and 2
      // swaps red and blue.
      low = _mm_shufflehi_epi16(_mm_shufflelo_epi16(low, _MM_SHUFFLE(3, 0, 1, 2)), _MM_SHUFFLE(3, 0, 1, 2));
      high = _mm_shufflehi_epi16(_mm_shufflelo_epi16(high, _MM_SHUFFLE(3, 0, 1, 2)), _MM_SHUFFLE(3, 0, 1, 2));
    }
    if (kPremultiply && !opaque) {
      // 0xFF selects lane 3 four times, which spreads each pixel's alpha over all its lanes.
      const __m128i lowAlpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(low, 0xFF), 0xFF);
      const __m128i highAlpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(high, 0xFF), 0xFF);
      // The low 16 bits hold the whole product, as 65026 is the largest sum. The shifts below must
      // be the unsigned kind, because such values exceed 32767.
      low = _mm_add_epi16(_mm_mullo_epi16(low, lowAlpha), one);
      high = _mm_add_epi16(_mm_mullo_epi16(high, highAlpha), one);
      low = _mm_srli_epi16(_mm_add_epi16(low, _mm_srli_epi16(low, 8)), 8);
      high = _mm_srli_epi16(_mm_add_epi16(high, _mm_srli_epi16(high, 8)), 8);
    }
    // The alpha byte itself is kept as it was.
    const __m128i colours = _mm_andnot_si128(alphaBytes, _mm_packus_epi16(low, high));
    // The arithmetic ran over the alpha lanes too, so the alpha bytes are put back from the
    // original pixels.
    _mm_storeu_si128(at, _mm_or_si128(colours, _mm_and_si128(p, alphaBytes)));
  }
  uint32_t below = 0xFF000000u;
  // Folds the four lanes into one value, moving the next lane down each time.
  for (int lane = 0; lane < 4; ++lane) {
    below &= (uint32_t)_mm_cvtsi128_si32(shared);
    shared = _mm_srli_si128(shared, 4);
  }
  // The 0 to 3 pixels left over are done singly: a row of 10 has two groups of four and 2 here.
  for (; x < width; ++x) {
    below &= row[x];
    row[x] = FinishedPixel<kPremultiply, kSwap>(row[x]);
  }
  return below;
}

// Gives the same result as the SSE2 version, for processors without it. With both flags off it
// only reads the row.
template <bool kPremultiply, bool kSwap>
uint32_t FinishRowPlain(uint32_t* row, int width) {
  uint32_t below = 0xFF000000u;
  for (int x = 0; x < width; ++x) {
    below &= row[x];
    if (kPremultiply || kSwap) row[x] = FinishedPixel<kPremultiply, kSwap>(row[x]);
  }
  return below;
}

bool HaveSse2() {
  // The processor is asked once and the answer is kept for later rows.
  static const bool have = IsProcessorFeaturePresent(PF_XMMI64_INSTRUCTIONS_AVAILABLE) != FALSE;
  return have;
}

template <bool kPremultiply, bool kSwap>
uint32_t Finish(uint32_t* row, int width) {
  return HaveSse2() ? FinishRowSse2<kPremultiply, kSwap>(row, width) : FinishRowPlain<kPremultiply, kSwap>(row, width);
}

}  // namespace

// The two flags select one of four compiled variants, so they are not tested again for each pixel.
// An alpha below 255 has at least one zero bit, and the AND over the row keeps it: 255 and 254
// leave 254.
bool FinishRow(uint32_t* row, int width, bool premultiply, bool swapRedBlue) {
  uint32_t below;
  if (premultiply)
    below = swapRedBlue ? Finish<true, true>(row, width) : Finish<true, false>(row, width);
  else
    below = swapRedBlue ? Finish<false, true>(row, width) : Finish<false, false>(row, width);
  return (below & 0xFF000000u) != 0xFF000000u;
}

}  // namespace detail

PictureFormat DetectPictureFormat(const void* data, size_t size) {
  // Each signature is compared only after the size shows that its bytes are there.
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
  VectorTarget target(&result.pixels);
  detail::DecodedShape shape;
  const bool ok = Decode(data, size, &target, &shape);
  if (ok) {
    result.width = shape.width;
    result.height = shape.height;
    result.hasAlpha = shape.hasAlpha;
  } else {
    // Drops pixels that a decoder may have written before it failed, so the caller gets an empty
    // picture and not a partial one.
    result = DecodedPicture();
  }
  *out = std::move(result);
  return ok;
}

HBITMAP MakeBitmap(const DecodedPicture& picture, AlphaMode mode) {
  // The pixel count must match the sides exactly, since the copy below takes its length from the
  // vector and the bitmap its size from the sides.
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.pixels.size() != (size_t)picture.width * picture.height)
    return nullptr;
  void* bits = nullptr;
  HBITMAP bitmap = detail::CreateDib32(picture.width, picture.height, &bits);
  if (!bitmap || !bits) return nullptr;
  uint32_t* target = static_cast<uint32_t*>(bits);
  memcpy(target, picture.pixels.data(), picture.pixels.size() * 4);
  // Premultiplying would not change an opaque picture, so that pass is left out.
  if (mode == AlphaMode::Premultiplied && picture.hasAlpha)
    for (int y = 0; y < picture.height; ++y)
      detail::FinishRow(target + (size_t)y * picture.width, picture.width, true);
  return bitmap;
}

HBITMAP DecodePictureToBitmap(const void* data, size_t size, AlphaMode mode, int* width, int* height) {
  // Cleared first, so that both sizes read 0 after a failure.
  if (width) *width = 0;
  if (height) *height = 0;
  BitmapTarget target(mode);
  detail::DecodedShape shape;
  // On failure the target's destructor deletes a bitmap that was already allocated.
  if (!Decode(data, size, &target, &shape)) return nullptr;
  if (width) *width = shape.width;
  if (height) *height = shape.height;
  return target.Take();
}

}  // namespace fw
