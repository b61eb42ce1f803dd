// The picture routines of the skin settings: the average colour of a picture and the composed
// skin picture whose edges fade into a colour.
#include <algorithm>
#include <random>

#include "drawing/bitmap.h"
#include "drawing/brush.h"
#include "drawing/graphics.h"
#include "drawing/image.h"
#include "drawing/image_formats.h"
#include "skin/painting_helpers.h"
#include "skin/skin_window.h"

namespace skin {

namespace {

// The top byte set to 255 over a COLORREF; on its own it is black, the answer when there is
// nothing to sample.
constexpr COLORREF kOpaqueTop = 0xFF000000;

// A file name, when there is one, wins over the bytes, which are then not looked at.
bool LoadPicture(drawing::Image& image, const drawing::Bytes& bytes, const char* fileName) {
  return fileName ? image.LoadFromFile(fileName) : image.LoadFromBytes(bytes);
}

void FillGradient(drawing::Graphics& graphics, const drawing::PointF& from, const drawing::PointF& to,
                  drawing::ARGB fromColor, drawing::ARGB toColor, const drawing::RectF& area) {
  drawing::LinearGradientBrush brush;
  brush.Create(from, to, fromColor, toColor);
  graphics.FillRectangle(brush, area.X, area.Y, area.Width, area.Height);
  brush.Delete();
}

}  // namespace

COLORREF AveragePictureColor(const drawing::Bytes& pictureBytes, int count, int marginX, int marginY,
                             const char* fileName) {
  drawing::Bitmap bitmap;
  if (!LoadPicture(bitmap, pictureBytes, fileName)) return kOpaqueTop;
  const int width = static_cast<int>(bitmap.GetWidth());
  const int height = static_cast<int>(bitmap.GetHeight());
  // A picture without pixels, or no samples asked for: nothing to divide by.
  if (width <= 0 || height <= 0 || count <= 0) return kOpaqueTop;
  // A positive margin limits the samples to the right-hand columns: width 300 and marginX 40 give
  // columns 260 to 299. Zero, or a margin wider than the picture, takes the full width. The rows
  // work the same way from the bottom.
  const int left = marginX > 0 ? std::max(0, width - marginX) : 0;
  const int top = marginY > 0 ? std::max(0, height - marginY) : 0;
  // Seeded from the clock, so two calls on one picture can give slightly different colours.
  std::minstd_rand random(GetTickCount());
  std::uniform_int_distribution<int> pickX(left, width - 1), pickY(top, height - 1);
  uint64_t red = 0, green = 0, blue = 0;
  for (int i = 0; i < count; ++i) {
    const COLORREF pixel = ArgbToColorRef(bitmap.GetPixel(pickX(random), pickY(random)));
    red += GetRValue(pixel);
    green += GetGValue(pixel);
    blue += GetBValue(pixel);
  }
  // Each sum is at most 255 times count, so the mean fits a byte. Fractions are dropped: samples
  // 10, 20 and 25 give 55 / 3 = 18.
  const auto mean = [count](uint64_t sum) { return static_cast<BYTE>(sum / static_cast<uint64_t>(count)); };
  return RGB(mean(red), mean(green), mean(blue)) | kOpaqueTop;
}

drawing::Bytes ComposeSkinPicture(const drawing::Bytes& pictureBytes, std::optional<int> bandSize, COLORREF color,
                                  std::optional<int> mode, const char* fileName) {
  drawing::Image picture;
  LoadPicture(picture, pictureBytes, fileName);
  const int width = static_cast<int>(picture.GetWidth());
  const int height = static_cast<int>(picture.GetHeight());
  drawing::Bitmap composed;
  if (!composed.Create(width, height)) return {};
  drawing::Graphics graphics;
  graphics.CreateFromImage(composed);
  graphics.SetCompositingQuality(3);
  graphics.DrawImageRect(picture, 0, 0, static_cast<float>(width), static_cast<float>(height));
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  // Without a band size the fade takes 30% of the width, cut to whole pixels: width 205 gives 61,
  // so the right-hand fade runs from x = 144 to 205.
  const float a = static_cast<float>(bandSize ? *bandSize : static_cast<int>(0.3 * width));
  const drawing::ARGB clearWhite = ColorRefToArgb(0xFFFFFF, 0);
  const drawing::ARGB solid = ColorRefToArgb(color, 255);
  // A missing mode counts as 1 and fades the right edge; mode 0 fades the left edge.
  if (mode.value_or(1) != 0) {
    FillGradient(graphics, {w - a, 0}, {w, 0}, clearWhite, solid, {w - a + 1, 0, a, h});
  } else {
    FillGradient(graphics, {0, 0}, {a, 0}, solid, clearWhite, {0, 0, a, h});
  }
  // The bottom edge fades in both modes, over the same band size, which comes from the width and
  // not the height.
  FillGradient(graphics, {0, h - a}, {0, h}, ColorRefToArgb(color, 0), solid, {0, h - a + 1, w, a});
  graphics.Delete();
  return composed.SaveToBytes(drawing::kImageFormatPng);
}

}  // namespace skin
