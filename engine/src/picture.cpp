/*
 * Turns raw 32-bit frames into top-down pictures, finds their black edges, and crops, turns, flips
 * and recolours them. CopyDibInto makes the Picture that the other steps read. DetectBlackBorders
 * measures a single frame, and BorderTrimmer::Next steadies that result over successive frames, so
 * one trimmer should see the frames of one stream in order. The resulting CropRect is passed to
 * ProcessPictureInto, which moves the pixels first and recolours them afterwards. Only the trimmer
 * keeps state between calls.
 */
#include "picture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

bool CopyDibInto(Picture* out, const std::uint8_t* bits, int width, int height, int stride, bool bottomUp) {
  if (!bits || width <= 0 || height <= 0 || stride < width * 4) {
    *out = Picture();
    return false;
  }
  out->width = width;
  out->height = height;
  out->pixels.resize(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    // The output is always top row first, so a bottom-up frame is read from its last stored row
    // backwards: with height 480, output row 0 comes from stored row 479.
    const std::uint8_t* row = bits + static_cast<size_t>(bottomUp ? height - 1 - y : y) * stride;
    std::memcpy(&out->pixels[static_cast<size_t>(y) * width], row, static_cast<size_t>(width) * 4);
  }
  // The fourth byte is no alpha: keep it 0 throughout, in one pass the compiler can widen.
  std::uint32_t* px = out->pixels.data();
  const size_t count = out->pixels.size();
  for (size_t i = 0; i < count; ++i) px[i] &= 0x00FFFFFF;
  return true;
}

Picture PictureFromDib(const std::uint8_t* bits, int width, int height, int stride, bool bottomUp) {
  Picture p;
  CopyDibInto(&p, bits, width, height, stride, bottomUp);
  return p;
}

namespace {

inline int Luma(std::uint32_t px) {
  int r = (px >> 16) & 255, g = (px >> 8) & 255, b = px & 255;
  // The weights add up to 256, so the shift by 8 keeps white at exactly 255.
  return (r * 77 + g * 150 + b * 29) >> 8;
}

// Codec noise around black stays well under this.
constexpr int kBlackLevel = 40;

bool RowIsBlack(const Picture& p, int y, int step) {
  const std::uint32_t* row = &p.pixels[static_cast<size_t>(y) * p.width];
  for (int x = 0; x < p.width; x += step)
    if (Luma(row[x]) >= kBlackLevel) return false;
  return true;
}

// Looks only at rows from top up to but not including bottom, so black bars already cut above and
// below do not count towards the column.
bool ColumnIsBlack(const Picture& p, int x, int top, int bottom, int step) {
  for (int y = top; y < bottom; y += step)
    if (Luma(p.pixels[static_cast<size_t>(y) * p.width + x]) >= kBlackLevel) return false;
  return true;
}

}  // namespace

CropRect DetectBlackBorders(const Picture& p) {
  CropRect full{0, 0, p.width, p.height};
  if (p.empty()) return full;
  // Samples roughly a hundred points per line instead of every pixel: a width of 1920 gives a step
  // of 20. The minimum of 1 keeps the loops advancing on small pictures.
  int stepX = std::max(1, p.width / 96), stepY = std::max(1, p.height / 96);
  int maxRows = p.height * 2 / 5, maxCols = p.width * 2 / 5;
  CropRect c = full;
  while (c.top < maxRows && RowIsBlack(p, c.top, stepX)) ++c.top;
  // The limit alone is not proof of darkness: at height 1080 the scan stops at row 432, and only
  // if that row is black too is the whole picture kept.
  if (c.top >= maxRows && RowIsBlack(p, c.top, stepX)) return full;  // dark all over
  while (p.height - c.bottom < maxRows && RowIsBlack(p, c.bottom - 1, stepX)) --c.bottom;
  while (c.left < maxCols && ColumnIsBlack(p, c.left, c.top, c.bottom, stepY)) ++c.left;
  if (c.left >= maxCols && ColumnIsBlack(p, c.left, c.top, c.bottom, stepY)) return full;
  while (p.width - c.right < maxCols && ColumnIsBlack(p, c.right - 1, c.top, c.bottom, stepY)) --c.right;
  return c;
}

CropRect BorderTrimmer::Next(const Picture& frame) {
  CropRect found = DetectBlackBorders(frame);
  // A crop reaching outside a smaller new frame cannot be kept, so it is replaced at once, without
  // waiting for repeats.
  bool fits = current_.right <= frame.width && current_.bottom <= frame.height;
  if (!haveCurrent_ || !fits) {
    current_ = found;
    candidate_ = found;
    candidateFrames_ = 1;
    haveCurrent_ = true;
    return current_;
  }
  if (found == candidate_) {
    ++candidateFrames_;
  } else {
    candidate_ = found;
    candidateFrames_ = 1;
  }
  // The first sighting counts as 1, so a new border takes over on its third consecutive frame; any
  // different result in between restarts the count.
  if (candidateFrames_ >= 3) current_ = candidate_;
  return current_;
}

namespace {

// out = M * in + offset, in fixed point (1.0 = 1024).
struct ColourMatrix {
  int m[3][3];
  int offset[3];
};

ColourMatrix MakeColourMatrix(const PictureOptions& o) {
  const double lr = 0.213, lg = 0.715, lb = 0.072;
  // Maps 0..100 to -180..180 degrees; 50 gives angle 0, which makes hueM the identity.
  double angle = (std::clamp(o.hue, 0, 100) - 50) * 3.6 * 3.14159265358979 / 180.0;
  double c = std::cos(angle), s = std::sin(angle);
  double hueM[3][3] = {
      {lr + c * (1 - lr) - s * lr, lg - c * lg - s * lg, lb - c * lb + s * (1 - lb)},
      {lr - c * lr + s * 0.143, lg + c * (1 - lg) + s * 0.140, lb - c * lb - s * 0.283},
      {lr - c * lr - s * (1 - lr), lg - c * lg + s * lg, lb + c * (1 - lb) + s * lb},
  };
  // 0 gives grey, 1 leaves colours alone and 2 doubles their distance from grey.
  double sat = std::clamp(o.saturation, 0, 100) / 50.0;
  double lum[3] = {lr, lg, lb};
  double satM[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) satM[i][j] = (1 - sat) * lum[j] + (i == j ? sat : 0.0);
  double contrast = std::clamp(o.contrast, 0, 100) / 50.0;
  double bright = (std::clamp(o.brightness, 0, 100) - 50) * 2.0;
  ColourMatrix out{};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      double v = 0;
      // With this order of factors the hue turn acts on the pixel first, then saturation.
      for (int k = 0; k < 3; ++k) v += satM[i][k] * hueM[k][j];
      out.m[i][j] = static_cast<int>(std::lround(v * contrast * 1024));
    }
    // Contrast pivots on mid-grey: at slider 100 the factor is 2 and the offset -128, so 128 stays
    // 128 while 200 becomes 272 and is later clamped to 255.
    out.offset[i] = static_cast<int>(std::lround((128 - 128 * contrast + bright) * 1024));
  }
  return out;
}

inline int Clamp255(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

void ApplyColours(Picture& p, const PictureOptions& o) {
  ColourMatrix cm = MakeColourMatrix(o);
  for (std::uint32_t& px : p.pixels) {
    int r = (px >> 16) & 255, g = (px >> 8) & 255, b = px & 255;
    // Adding 512, half of 1024, rounds to nearest. Results can fall below 0 or above 255, hence
    // the clamp before packing; unclamped values would spill into neighbouring channels.
    int nr = (cm.m[0][0] * r + cm.m[0][1] * g + cm.m[0][2] * b + cm.offset[0] + 512) >> 10;
    int ng = (cm.m[1][0] * r + cm.m[1][1] * g + cm.m[1][2] * b + cm.offset[1] + 512) >> 10;
    int nb = (cm.m[2][0] * r + cm.m[2][1] * g + cm.m[2][2] * b + cm.offset[2] + 512) >> 10;
    px = (static_cast<std::uint32_t>(Clamp255(nr)) << 16) | (Clamp255(ng) << 8) | Clamp255(nb);
  }
}

}  // namespace

Picture ProcessPicture(const Picture& src, const PictureOptions& o, const CropRect& crop) {
  Picture out;
  ProcessPictureInto(src, o, crop, &out);
  return out;
}

// The target is resized and written while the source is still being read, which is why they must
// be different pictures.
void ProcessPictureInto(const Picture& src, const PictureOptions& o, const CropRect& cropIn, Picture* target) {
  if (src.empty()) {
    *target = Picture();
    return;
  }
  CropRect crop = cropIn;
  // Right and bottom are clamped against the already clamped left and top, so the size cannot turn
  // negative. A crop left with no area falls back to the whole picture.
  crop.left = std::clamp(crop.left, 0, src.width);
  crop.top = std::clamp(crop.top, 0, src.height);
  crop.right = std::clamp(crop.right, crop.left, src.width);
  crop.bottom = std::clamp(crop.bottom, crop.top, src.height);
  if (crop.width() <= 0 || crop.height() <= 0) crop = CropRect{0, 0, src.width, src.height};
  const int cw = crop.width(), ch = crop.height();
  // The second modulo brings negative turns into 0..3: -1 becomes 3.
  const int turns = ((o.quarterTurns % 4) + 4) % 4;
  Picture& out = *target;
  out.width = (turns % 2) ? ch : cw;
  out.height = (turns % 2) ? cw : ch;
  out.pixels.resize(static_cast<size_t>(out.width) * out.height);

  // Where output pixel (x, y) comes from, as an index into the source; the
  // mapping is affine, so three points give it.
  auto sourceIndex = [&](long x, long y) -> long {
    // The mapping runs from output back to source, so the flips, applied last, are undone first.
    long x0 = o.mirror ? out.width - 1 - x : x;
    long y0 = o.flipVertical ? out.height - 1 - y : y;
    long sx, sy;
    switch (turns) {
      // For a 4x3 crop turned once, the output is 3x4 and its pixel (0, 0) reads sx 0, sy 2: the
      // bottom left corner moves to the top left.
      case 1: sx = y0; sy = ch - 1 - x0; break;
      case 2: sx = cw - 1 - x0; sy = ch - 1 - y0; break;
      case 3: sx = cw - 1 - y0; sy = x0; break;
      default: sx = x0; sy = y0; break;
    }
    return (crop.top + sy) * static_cast<long>(src.width) + crop.left + sx;
  };
  const long origin = sourceIndex(0, 0);
  // These points may lie outside a picture one pixel wide or high; they serve only for arithmetic
  // and are not read. One clockwise turn without flips gives stepX = -src.width and stepY = 1.
  const long stepX = sourceIndex(1, 0) - origin;
  const long stepY = sourceIndex(0, 1) - origin;
  const std::uint32_t* in = src.pixels.data();
  std::uint32_t* dst = out.pixels.data();
  for (int y = 0; y < out.height; ++y) {
    long i = origin + stepY * y;
    // Neighbouring output pixels are also neighbours in the source, so the whole row can be copied
    // at once.
    if (stepX == 1) {
      std::memcpy(dst, in + i, static_cast<size_t>(out.width) * 4);
      dst += out.width;
    } else {
      for (int x = 0; x < out.width; ++x, i += stepX) *dst++ = in[i];
    }
  }
  // Coming after the crop, this recolours only the pixels that are kept.
  if (o.ChangesColours()) ApplyColours(out, o);
}

}  // namespace engine
