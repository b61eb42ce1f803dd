// Bitmap.
#include "drawing/bitmap.h"

#include <cmath>

#include "drawing/gdiplus_flat.h"
#include "drawing/graphics.h"
#include "truncate_to_int.h"

namespace drawing {
namespace flat {
namespace {
// Bitmap functions and image functions share one handle: a GpBitmap pointer converts implicitly to
// GpImage, so Dispose and Rotate pass bitmaps straight to the GdipGetImage... and GdipDisposeImage
// calls.
GDIPLUS_FLAT(Status, GdipDisposeImage, (GpImage * image));
GDIPLUS_FLAT(Status, GdipCreateBitmapFromFile, (const WCHAR* file, GpBitmap** bitmap));
GDIPLUS_FLAT(Status, GdipCreateBitmapFromFileICM, (const WCHAR* file, GpBitmap** bitmap));
GDIPLUS_FLAT(Status, GdipCreateBitmapFromStream, (IStream * stream, GpBitmap** bitmap));
GDIPLUS_FLAT(Status, GdipCreateBitmapFromStreamICM, (IStream * stream, GpBitmap** bitmap));
GDIPLUS_FLAT(Status, GdipCreateBitmapFromScan0,
             (INT width, INT height, INT stride, int32_t format, BYTE* scan0, GpBitmap** bitmap));
GDIPLUS_FLAT(Status, GdipCreateBitmapFromGraphics,
             (INT width, INT height, GpGraphics* graphics, GpBitmap** bitmap));
GDIPLUS_FLAT(Status, GdipCreateBitmapFromGdiDib,
             (const BITMAPINFO* info, VOID* bits, GpBitmap** bitmap));
GDIPLUS_FLAT(Status, GdipCreateBitmapFromHBITMAP,
             (HBITMAP source, HPALETTE palette, GpBitmap** bitmap));
GDIPLUS_FLAT(Status, GdipCreateBitmapFromHICON, (HICON icon, GpBitmap** bitmap));
GDIPLUS_FLAT(Status, GdipCreateBitmapFromResource,
             (HINSTANCE instance, const WCHAR* name, GpBitmap** bitmap));
GDIPLUS_FLAT(Status, GdipCreateHBITMAPFromBitmap,
             (GpBitmap * bitmap, HBITMAP* result, ARGB background));
GDIPLUS_FLAT(Status, GdipCreateHICONFromBitmap, (GpBitmap * bitmap, HICON* result));
GDIPLUS_FLAT(Status, GdipCloneBitmapArea,
             (REAL x, REAL y, REAL width, REAL height, int32_t format, GpBitmap* source,
              GpBitmap** clone));
GDIPLUS_FLAT(Status, GdipCloneBitmapAreaI,
             (INT x, INT y, INT width, INT height, int32_t format, GpBitmap* source,
              GpBitmap** clone));
GDIPLUS_FLAT(Status, GdipBitmapLockBits,
             (GpBitmap * bitmap, const Rect* rect, UINT flags, int32_t format,
              BitmapLockData* data));
GDIPLUS_FLAT(Status, GdipBitmapUnlockBits, (GpBitmap * bitmap, BitmapLockData* data));
GDIPLUS_FLAT(Status, GdipBitmapGetPixel, (GpBitmap * bitmap, INT x, INT y, ARGB* color));
GDIPLUS_FLAT(Status, GdipBitmapSetPixel, (GpBitmap * bitmap, INT x, INT y, ARGB color));
GDIPLUS_FLAT(Status, GdipBitmapSetResolution, (GpBitmap * bitmap, REAL xDpi, REAL yDpi));
GDIPLUS_FLAT(Status, GdipBitmapApplyEffect,
             (GpBitmap * bitmap, CGpEffect* effect, RECT* rect, BOOL useAuxData, VOID** auxData,
              INT* auxDataSize));
// The one entry here without a status. ApplyEffect needs it because GDI+ allocates the auxiliary
// data block on its own heap, so the block must go back the same way.
GDIPLUS_FLAT(void, GdipFree, (void* block));
// For Rotate.
GDIPLUS_FLAT(Status, GdipGetImageWidth, (GpImage * image, UINT* width));
GDIPLUS_FLAT(Status, GdipGetImageHeight, (GpImage * image, UINT* height));
GDIPLUS_FLAT(Status, GdipGetImageHorizontalResolution, (GpImage * image, REAL* resolution));
GDIPLUS_FLAT(Status, GdipGetImageVerticalResolution, (GpImage * image, REAL* resolution));
GDIPLUS_FLAT(Status, GdipGetImageGraphicsContext, (GpImage * image, GpGraphics** graphics));
GDIPLUS_FLAT(Status, GdipDeleteGraphics, (GpGraphics * graphics));
GDIPLUS_FLAT(Status, GdipCreateSolidFill, (ARGB color, GpSolidFill** brush));
GDIPLUS_FLAT(Status, GdipDeleteBrush, (GpBrush * brush));
GDIPLUS_FLAT(Status, GdipFillRectangle,
             (GpGraphics * graphics, GpBrush* brush, REAL x, REAL y, REAL width, REAL height));
GDIPLUS_FLAT(Status, GdipSetInterpolationMode, (GpGraphics * graphics, int32_t mode));
GDIPLUS_FLAT(Status, GdipCreateMatrix, (GpMatrix * *matrix));
GDIPLUS_FLAT(Status, GdipDeleteMatrix, (GpMatrix * matrix));
GDIPLUS_FLAT(Status, GdipTranslateMatrix, (GpMatrix * matrix, REAL dx, REAL dy, int32_t order));
GDIPLUS_FLAT(Status, GdipRotateMatrix, (GpMatrix * matrix, REAL angle, int32_t order));
GDIPLUS_FLAT(Status, GdipSetWorldTransform, (GpGraphics * graphics, GpMatrix* matrix));
GDIPLUS_FLAT(Status, GdipResetWorldTransform, (GpGraphics * graphics));
GDIPLUS_FLAT(Status, GdipDrawImage, (GpGraphics * graphics, GpImage* image, REAL x, REAL y));
}  // namespace
}  // namespace flat

using detail::TruncateToInt;

Bitmap::~Bitmap() { DestroyNative(); }

// An empty object gives false and leaves LastStatus alone. Otherwise the handle is forgotten even
// when GDI+ reports a failure, so a second call never disposes the same image twice.
bool Bitmap::Dispose() {
  if (NativeBitmap() == nullptr) return false;
  Status status = flat::GdipDisposeImage(NativeBitmap());
  SetLastStatus(status);
  // Closed only after the image is gone, because GDI+ may read from the stream for as long as the
  // bitmap lives. Closing also ends the stream for any copy of this MemoryStream.
  own_stream_.Close();
  ForgetNative();
  return status == Ok;
}

bool Bitmap::LoadFromFile(const char* fileName, bool useIcm) {
  // The wide buffer is a local that lives until the load returns, so the pointer handed on stays
  // valid for the whole call.
  std::vector<wchar_t> wide = AnsiToWide(fileName);
  return LoadFromFileW(WideArg(wide), useIcm);
}

// The old bitmap is given up before the new one is tried, so after a failed load the previous
// picture is gone. GDI+ keeps a file open while its bitmap lives, so disposing first also matters
// when the same file is loaded again.
bool Bitmap::LoadFromFileW(const wchar_t* fileName, bool useIcm) {
  if (NativeBitmap() != nullptr) Dispose();
  flat::GpBitmap* bitmap = nullptr;
  // The ICM variants apply the colour profile embedded in the picture; the others ignore it. The
  // same choice is made in LoadFromBytes.
  Status status = useIcm ? flat::GdipCreateBitmapFromFileICM(fileName, &bitmap)
                         : flat::GdipCreateBitmapFromFile(fileName, &bitmap);
  SetLastStatus(status);
  SetHandle(bitmap);
  return status == Ok;
}

bool Bitmap::LoadFromBytes(const Bytes& bytes, bool useIcm) {
  // The old bitmap may still read from the stream: dispose it before reopening.
  if (NativeBitmap() != nullptr) Dispose();
  // The bytes are copied into the stream's own block, so the caller's array may go away after the
  // call. The stream must stay open, though, since GDI+ can put off decoding until the pixels are
  // needed. Open may return null, in which case the GDI+ call fails and reports it through the
  // status.
  IStream* stream = own_stream_.Open(bytes);
  flat::GpBitmap* bitmap = nullptr;
  Status status = useIcm ? flat::GdipCreateBitmapFromStreamICM(stream, &bitmap)
                         : flat::GdipCreateBitmapFromStream(stream, &bitmap);
  SetLastStatus(status);
  SetHandle(bitmap);
  return status == Ok;
}

// With a non-null scan0 GDI+ uses the caller's pixels in place, without copying: the memory must
// outlive the bitmap, and stride must describe its rows in bytes.
bool Bitmap::CreateFromScan0(int32_t width, int32_t height, int32_t stride, int32_t pixelFormat,
                             void* scan0) {
  flat::GpBitmap* bitmap = nullptr;
  Status status = flat::GdipCreateBitmapFromScan0(width, height, stride, pixelFormat,
                                                  static_cast<BYTE*>(scan0), &bitmap);
  SetLastStatus(status);
  SetHandle(bitmap);
  return status == Ok;
}

bool Bitmap::Create(int32_t width, int32_t height, int32_t pixelFormat) {
  // A null scan0 makes GDI+ allocate and own the pixels, and stride 0 leaves the row length to it.
  return CreateFromScan0(width, height, 0, pixelFormat, nullptr);
}

// The graphics object supplies the resolution of the new bitmap; nothing drawn on it is copied.
bool Bitmap::CreateFromGraphics(int32_t width, int32_t height, const Graphics& graphics) {
  flat::GpBitmap* bitmap = nullptr;
  Status status =
      flat::GdipCreateBitmapFromGraphics(width, height, graphics.NativeGraphics(), &bitmap);
  SetLastStatus(status);
  SetHandle(bitmap);
  return status == Ok;
}

bool Bitmap::CreateFromGdiDib(const BITMAPINFO* info, void* bits) {
  flat::GpBitmap* bitmap = nullptr;
  Status status = flat::GdipCreateBitmapFromGdiDib(info, bits, &bitmap);
  SetLastStatus(status);
  SetHandle(bitmap);
  return status == Ok;
}

// The GDI bitmap and the palette stay the caller's to delete.
bool Bitmap::CreateFromHBITMAP(HBITMAP source, HPALETTE palette) {
  flat::GpBitmap* bitmap = nullptr;
  Status status = flat::GdipCreateBitmapFromHBITMAP(source, palette, &bitmap);
  SetLastStatus(status);
  SetHandle(bitmap);
  return status == Ok;
}

bool Bitmap::CreateFromHICON(HICON icon) {
  flat::GpBitmap* bitmap = nullptr;
  Status status = flat::GdipCreateBitmapFromHICON(icon, &bitmap);
  SetLastStatus(status);
  SetHandle(bitmap);
  return status == Ok;
}

bool Bitmap::CreateFromResource(HINSTANCE instance, const wchar_t* name) {
  flat::GpBitmap* bitmap = nullptr;
  Status status = flat::GdipCreateBitmapFromResource(instance, name, &bitmap);
  SetLastStatus(status);
  SetHandle(bitmap);
  return status == Ok;
}

// The result is a new GDI bitmap that the caller frees with DeleteObject. The background colour
// shows through where pixels are transparent, as a plain GDI bitmap is drawn without alpha.
HBITMAP Bitmap::CreateHBITMAP(ARGB background) const {
  HBITMAP result = nullptr;
  Status status = flat::GdipCreateHBITMAPFromBitmap(NativeBitmap(), &result, background);
  SetLastStatus(status);
  return status == Ok ? result : nullptr;
}

// The caller owns the new icon and frees it with DestroyIcon.
HICON Bitmap::CreateHICON() const {
  HICON result = nullptr;
  Status status = flat::GdipCreateHICONFromBitmap(NativeBitmap(), &result);
  SetLastStatus(status);
  return status == Ok ? result : nullptr;
}

bool Bitmap::CloneArea(const RectF& rect, int32_t pixelFormat, Bitmap& target) const {
  flat::GpBitmap* clone = nullptr;
  Status status = flat::GdipCloneBitmapArea(rect.X, rect.Y, rect.Width, rect.Height, pixelFormat,
                                            NativeBitmap(), &clone);
  SetLastStatus(status);
  // SetHandle runs on failure too, so the target is then given whatever GDI+ left in clone, which
  // starts as null.
  target.SetHandle(clone);
  return status == Ok;
}

bool Bitmap::CloneAreaI(const Rect& rect, int32_t pixelFormat, Bitmap& target) const {
  flat::GpBitmap* clone = nullptr;
  Status status = flat::GdipCloneBitmapAreaI(rect.X, rect.Y, rect.Width, rect.Height,
                                             pixelFormat, NativeBitmap(), &clone);
  SetLastStatus(status);
  target.SetHandle(clone);
  return status == Ok;
}

// The record is both input and output: with the user-buffer flag GDI+ reads the caller's pointer
// and stride from it, otherwise it fills them in. Keep the same record for UnlockBits.
bool Bitmap::LockBits(const Rect& rect, uint32_t flags, int32_t pixelFormat,
                      BitmapLockData& data) {
  return KeepStatus(flat::GdipBitmapLockBits(NativeBitmap(), &rect, flags, pixelFormat, &data));
}

// Ends the lock begun by LockBits. For a write lock, pixels held in a temporary buffer reach the
// bitmap only here, and the record's pixel pointer must not be used afterwards.
bool Bitmap::UnlockBits(BitmapLockData& data) {
  return KeepStatus(flat::GdipBitmapUnlockBits(NativeBitmap(), &data));
}

ARGB Bitmap::GetPixel(int32_t x, int32_t y) const {
  ARGB color = 0;
  Status status = flat::GdipBitmapGetPixel(NativeBitmap(), x, y, &color);
  SetLastStatus(status);
  // 0 is also the value of a fully transparent black pixel, so only LastStatus tells a failure
  // from such a pixel.
  return status == Ok ? color : 0;
}

bool Bitmap::SetPixel(int32_t x, int32_t y, ARGB color) {
  return KeepStatus(flat::GdipBitmapSetPixel(NativeBitmap(), x, y, color));
}

// Changes only the stored dots per inch, not the pixels; it affects the size at which GDI+ draws
// the bitmap when no explicit size is given.
bool Bitmap::SetResolution(float xDpi, float yDpi) {
  return KeepStatus(flat::GdipBitmapSetResolution(NativeBitmap(), xDpi, yDpi));
}

bool Bitmap::ApplyEffect(BitmapEffect& effect, const RECT* rect) {
  // The block from the effect's previous run is released first. The effect holds a stale pointer
  // until SetAuxData below replaces it, so no early return may come in between.
  if (void* old = effect.GetAuxData()) flat::GdipFree(old);
  // GDI+ takes a non-const RECT, so it works on a copy and the caller's rectangle stays as it was.
  // Without a rectangle it gets null, meaning the whole bitmap.
  RECT area{};
  if (rect != nullptr) area = *rect;
  VOID* aux_data = nullptr;
  INT aux_size = 0;
  Status status = flat::GdipBitmapApplyEffect(
      NativeBitmap(), static_cast<flat::CGpEffect*>(effect.GetEffectHandle()),
      rect != nullptr ? &area : nullptr, effect.GetUseAuxData() ? TRUE : FALSE, &aux_data,
      &aux_size);
  SetLastStatus(status);
  effect.SetAuxData(aux_data);
  effect.SetAuxDataSize(aux_size);
  return status == Ok;
}

// Size of the upright box around a width by height rectangle turned by whole degrees. Measured
// between the centres of the outermost pixels, hence the minus 1: 101 by 51 at 0 degrees gives 100
// by 50, and at 90 degrees about 50 by 100.
void Bitmap::RotatedSize(float width, float height, int32_t angle, float& outWidth,
                         float& outHeight) const {
  const float rad = static_cast<float>((angle * 3.1415926535) / 180);
  const float s = static_cast<float>(std::sin(static_cast<double>(rad)));
  const float c = static_cast<float>(std::cos(static_cast<double>(rad)));
  const float a = static_cast<float>((static_cast<double>(width) - 1) / 2);
  const float b = static_cast<float>((static_cast<double>(height) - 1) / 2);
  // Corners around the origin, ordered so that 0 and 3 are opposite each other, as are 1 and 2;
  // extent relies on this order.
  const float corners[4][2] = {{-a, b}, {a, b}, {-a, -b}, {a, -b}};
  float tx[4];
  float ty[4];
  for (int i = 0; i < 4; ++i) {
    const double x = corners[i][0];
    const double y = corners[i][1];
    tx[i] = static_cast<float>(static_cast<double>(c) * x + static_cast<double>(s) * y);
    ty[i] = static_cast<float>(-static_cast<double>(s) * x + static_cast<double>(c) * y);
  }
  // The box is as wide as the longer projection of the two diagonals, which comes to 2a|cos| +
  // 2b|sin| for the width. The sign of the angle therefore makes no difference to the size.
  auto extent = [](const float v[4]) {
    const float first = static_cast<float>(std::fabs(static_cast<double>(v[3]) - v[0]));
    const float second = static_cast<float>(std::fabs(static_cast<double>(v[2]) - v[1]));
    return first > second ? first : second;
  };
  outWidth = extent(tx);
  outHeight = extent(ty);
}

// Draws the source, turned about its centre, on a new 32-bit bitmap and hands that to the target.
// Failures before the drawing release the new bitmap and leave the target untouched. Statuses of
// the queries and matrix steps are not kept; LastStatus gets the first failed creation or the
// result of the drawing.
bool Bitmap::Rotate(float angle, Image& target, std::optional<ARGB> background,
                    std::optional<int32_t> interpolationMode, std::optional<SizeF> size) const {
  flat::GpBitmap* source = NativeBitmap();
  UINT w = 0;
  UINT h = 0;
  flat::GdipGetImageWidth(source, &w);
  flat::GdipGetImageHeight(source, &h);

  float w2 = 0;
  float h2 = 0;
  // A given size sets only the canvas. The source is not scaled to it: it is centred, and whatever
  // falls outside is cut off.
  if (size) {
    w2 = size->Width;
    h2 = size->Height;
  } else {
    // The measured size uses the angle as a whole number, while the matrix below takes it
    // unchanged.
    RotatedSize(static_cast<float>(w), static_cast<float>(h), TruncateToInt(angle), w2, h2);
  }

  flat::GpBitmap* rotated = nullptr;
  Status status = flat::GdipCreateBitmapFromScan0(TruncateToInt(w2), TruncateToInt(h2), 0,
                                                  kPixelFormat32bppARGB, nullptr, &rotated);
  if (status != Ok) return KeepStatus(status);

  float x_dpi = 0;
  float y_dpi = 0;
  flat::GdipGetImageHorizontalResolution(source, &x_dpi);
  flat::GdipGetImageVerticalResolution(source, &y_dpi);
  // GdipDrawImage without a size scales by the ratio of the resolutions: a 300 dpi source on a 96
  // dpi canvas would shrink to 0.32 of its pixels. Equal resolutions keep it one to one. Set
  // before the graphics object is made, which takes its resolution from the bitmap.
  flat::GdipBitmapSetResolution(rotated, x_dpi, y_dpi);

  flat::GpGraphics* graphics = nullptr;
  status = flat::GdipGetImageGraphicsContext(rotated, &graphics);
  if (status != Ok) {
    flat::GdipDisposeImage(rotated);
    return KeepStatus(status);
  }

  // Filled while the world transform is still the identity, so the colour covers the upright
  // canvas rather than a turned rectangle. Without a background the uncovered corners stay
  // transparent.
  if (background) {
    flat::GpSolidFill* brush = nullptr;
    status = flat::GdipCreateSolidFill(*background, &brush);
    if (status != Ok) {
      flat::GdipDisposeImage(rotated);
      flat::GdipDeleteGraphics(graphics);
      return KeepStatus(status);
    }
    flat::GdipFillRectangle(graphics, brush, 0, 0, w2, h2);
    flat::GdipDeleteBrush(brush);
  }
  if (interpolationMode) flat::GdipSetInterpolationMode(graphics, *interpolationMode);

  flat::GpMatrix* matrix = nullptr;
  status = flat::GdipCreateMatrix(&matrix);
  if (status != Ok) {
    flat::GdipDisposeImage(rotated);
    flat::GdipDeleteGraphics(graphics);
    return KeepStatus(status);
  }
  // Every step is prepended: a source point is first moved so that the source is
  // centred in the target, then turned about the target's centre.
  const float half_w2 = w2 / 2;
  const float half_h2 = h2 / 2;
  flat::GdipTranslateMatrix(matrix, half_w2, half_h2, MatrixOrderPrepend);
  flat::GdipRotateMatrix(matrix, angle, MatrixOrderPrepend);
  flat::GdipTranslateMatrix(matrix, -half_w2, -half_h2, MatrixOrderPrepend);
  // Example: a 100 by 50 source on a 200 by 200 canvas moves by (50, 75), which takes its centre
  // (50, 25) to (100, 100). The next translation brings that to the origin, the turn leaves it
  // there, and the last one returns it to (100, 100).
  flat::GdipTranslateMatrix(matrix, (w2 - static_cast<float>(w)) / 2,
                            (h2 - static_cast<float>(h)) / 2, MatrixOrderPrepend);

  flat::GdipSetWorldTransform(graphics, matrix);
  status = flat::GdipDrawImage(graphics, source, 0, 0);
  // Recorded before the clean-up, whose own statuses are ignored.
  SetLastStatus(status);

  flat::GdipResetWorldTransform(graphics);
  flat::GdipDeleteMatrix(matrix);
  // The graphics object must go before the bitmap is handed over: while it exists, GDI+ can refuse
  // other work on the bitmap, such as locking its bits, as busy.
  flat::GdipDeleteGraphics(graphics);

  // The target gets the new bitmap even when the drawing failed; the return value alone reports
  // that.
  target.SetHandle(rotated);
  return status == Ok;
}

}  // namespace drawing
