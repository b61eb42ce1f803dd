/*
 * Starts GDI+ once for the test program and supplies the tests with bitmaps, pixel access,
 * matrices and temporary paths. The environment object registers itself during static
 * initialization, and gtest runs its SetUp before the first test, so drawing objects belong inside
 * tests and not in globals. Bitmaps are created through the flat API, handed to an Image and read
 * back the same way. The gap table lets a test skip a call or expect another status under wine.
 */
#include "gdiplus_test_env.h"

#include <gtest/gtest.h>

#include <cstring>

#include "drawing/gdiplus_flat.h"
#include "test_support.h"

namespace drawing {
namespace flat {
namespace {
GDIPLUS_FLAT(Status, GdiplusStartup,
             (ULONG_PTR * token, const GdiplusStartupInput* input, GdiplusStartupOutput* output));
GDIPLUS_FLAT(void, GdiplusShutdown, (ULONG_PTR token));
GDIPLUS_FLAT(Status, GdipCreateBitmapFromScan0,
             (INT width, INT height, INT stride, INT format, BYTE* scan0, GpBitmap** bitmap));
GDIPLUS_FLAT(Status, GdipBitmapGetPixel, (GpBitmap * bitmap, INT x, INT y, ARGB* color));
GDIPLUS_FLAT(Status, GdipBitmapSetPixel, (GpBitmap * bitmap, INT x, INT y, ARGB color));
GDIPLUS_FLAT(Status, GdipCreateMatrix2,
             (REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy, GpMatrix** matrix));
GDIPLUS_FLAT(Status, GdipDeleteMatrix, (GpMatrix * matrix));
GDIPLUS_FLAT(Status, GdipGetMatrixElements, (const GpMatrix* matrix, REAL* elements));
}  // namespace
}  // namespace flat
}  // namespace drawing

namespace drawingtest {
namespace {

using drawing::Status;

constexpr int32_t kPixelFormat32bppARGB = 0x26200A;

// Tried against wine 8's gdiplus.dll; everything else is expected to behave.
const WineGap kWineGaps[] = {
    {"GdipSetPenUnit", true, drawing::Ok},
    {"GdipGetEncoderParameterList", true, drawing::Ok},
    {"GdipEnumerateMetafileDestPoints", true, drawing::Ok},
    {"GdipEnumerateMetafileDestPointsI", true, drawing::Ok},
    {"GdipEnumerateMetafileSrcRectDestPoint", true, drawing::Ok},
    {"GdipEnumerateMetafileSrcRectDestPointI", true, drawing::Ok},
    {"GdipEnumerateMetafileSrcRectDestPointsI", true, drawing::Ok},
    {"GdipRotateLineTransform", false, drawing::NotImplemented},
    {"GdipGetPathGradientPath", false, drawing::NotImplemented},
    {"GdipSetPathGradientPath", false, drawing::NotImplemented},
    {"GdipWarpPath", false, drawing::NotImplemented},
    {"GdipWindingModeOutline", false, drawing::NotImplemented},
    {"GdipComment", false, drawing::NotImplemented},
    {"GdipRemovePropertyItem", false, drawing::NotImplemented},
    {"GdipGetEncoderParameterListSize", false, drawing::NotImplemented},
    {"GdipBitmapApplyEffect", false, drawing::NotImplemented},
    {"GdipCreateEffect", false, drawing::NotImplemented},
};

class GdiplusEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    // Asks for version 1 with no debug callback and without suppressing the background thread;
    // because that thread is not suppressed, the output argument may be null.
    drawing::flat::GdiplusStartupInput input{1, nullptr, FALSE, FALSE};
    ASSERT_EQ(drawing::flat::GdiplusStartup(&token_, &input, nullptr), drawing::Ok);
  }
  void TearDown() override {
    // The token is still 0 if startup failed, and then there is nothing to shut down.
    if (token_ != 0) drawing::flat::GdiplusShutdown(token_);
    token_ = 0;
  }

 private:
  ULONG_PTR token_ = 0;
};

::testing::Environment* const gdiplus_environment = ::testing::AddGlobalTestEnvironment(new GdiplusEnvironment);

// Only for images that hold a bitmap: the cast checks nothing, so another kind of image would be
// passed on under the wrong type.
drawing::flat::GpBitmap* BitmapOf(const drawing::Image& image) {
  return static_cast<drawing::flat::GpBitmap*>(image.GetHandle());
}

}  // namespace

const WineGap* FindWineGap(const char* function) {
  static const bool under_wine = testsupport::RunningUnderWine();
  if (!under_wine) return nullptr;
  for (const WineGap& gap : kWineGaps) {
    if (std::strcmp(gap.function, function) == 0) return &gap;
  }
  return nullptr;
}

bool CallAbortsUnderWine(const char* function) {
  const WineGap* gap = FindWineGap(function);
  return gap != nullptr && gap->aborts;
}

// A row that aborts returns `expected`, because its status is only a filler; such calls must be
// skipped beforehand with CallAbortsUnderWine. Under wine GdipWarpPath gives NotImplemented
// whatever was expected.
Status ExpectedStatus(const char* function, Status expected) {
  const WineGap* gap = FindWineGap(function);
  return gap != nullptr && !gap->aborts ? gap->status : expected;
}

bool MakeBitmap(drawing::Image& image, int width, int height, drawing::ARGB fill) {
  drawing::flat::GpBitmap* bitmap = nullptr;
  // With no pixel buffer and a stride of 0, GDI+ allocates the pixels itself, so no memory has to
  // outlive the image.
  if (drawing::flat::GdipCreateBitmapFromScan0(width, height, 0, kPixelFormat32bppARGB, nullptr, &bitmap) !=
      drawing::Ok) {
    return false;
  }
  // The image takes the bitmap before the fill, so it holds one even when the fill fails and the
  // function returns false.
  image.SetHandle(static_cast<drawing::flat::GpImage*>(bitmap));
  drawing::Graphics graphics;
  return graphics.CreateFromImage(image) && graphics.Clear(fill);
}

drawing::ARGB PixelOf(const drawing::Image& image, int x, int y) {
  drawing::ARGB color = 0;
  drawing::flat::GdipBitmapGetPixel(BitmapOf(image), x, y, &color);
  return color;
}

bool SetPixelOf(drawing::Image& image, int x, int y, drawing::ARGB color) {
  return drawing::flat::GdipBitmapSetPixel(BitmapOf(image), x, y, color) == drawing::Ok;
}

Canvas::Canvas(int width, int height, drawing::ARGB background) : width_(width), height_(height) {
  MakeBitmap(image_, width, height, background);
  // Needs the bitmap made on the line before. Members are destroyed in reverse order, so the
  // graphics goes before the image it draws into.
  graphics_.CreateFromImage(image_);
}

drawing::ARGB Canvas::Pixel(int x, int y) {
  // The pixel is read from the bitmap and not through the graphics, so pending drawing has to be
  // flushed first.
  graphics_.Flush(1);
  return PixelOf(image_, x, y);
}

int Canvas::Count(drawing::ARGB color) {
  graphics_.Flush(1);
  int count = 0;
  for (int y = 0; y < height_; ++y) {
    // Calls PixelOf because Pixel would flush again for each read. All 32 bits are compared, alpha
    // included; an untouched white 20 x 20 canvas gives 400.
    for (int x = 0; x < width_; ++x) count += PixelOf(image_, x, y) == color;
  }
  return count;
}

NativeMatrix::NativeMatrix(float m11, float m12, float m21, float m22, float dx, float dy) {
  drawing::flat::GpMatrix* matrix = nullptr;
  drawing::flat::GdipCreateMatrix2(m11, m12, m21, m22, dx, dy, &matrix);
  // If creation failed the handle is null, and the destructor skips the deletion.
  SetHandle(matrix);
}

NativeMatrix::~NativeMatrix() {
  if (GetHandle() != nullptr) drawing::flat::GdipDeleteMatrix(static_cast<drawing::flat::GpMatrix*>(GetHandle()));
}

bool NativeMatrix::Elements(float out[6]) const {
  return drawing::flat::GdipGetMatrixElements(static_cast<const drawing::flat::GpMatrix*>(GetHandle()), out) ==
         drawing::Ok;
}

std::string TempFilePath(const char* name) {
  char folder[MAX_PATH];
  GetTempPathA(MAX_PATH, folder);
  // The process id keeps test programs running side by side apart. Process 1234 and "a.png" give
  // vt_drawing_1234_a.png. The file itself is not created, only a leftover of that name removed.
  std::string path = std::string(folder) + "vt_drawing_" + std::to_string(GetCurrentProcessId()) + "_" + name;
  DeleteFileA(path.c_str());
  return path;
}

}  // namespace drawingtest
