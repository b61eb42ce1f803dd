// Graphics: drawing images and cached bitmaps, playing metafiles record by record.
#include <cmath>
#include <limits>

#include "drawing/gdiplus_flat.h"
#include "drawing/graphics.h"
#include "drawing/image.h"

namespace drawing {
namespace flat {
namespace {
GDIPLUS_FLAT(Status, GdipDrawImage, (GpGraphics * graphics, GpImage* image, REAL x, REAL y));
GDIPLUS_FLAT(Status, GdipDrawImageI, (GpGraphics * graphics, GpImage* image, INT x, INT y));
GDIPLUS_FLAT(Status, GdipDrawCachedBitmap, (GpGraphics * graphics, GpCachedBitmap* cached, INT x, INT y));
// The callers below pass null for abort and abortData, so no callback can stop a draw halfway.
GDIPLUS_FLAT(Status, GdipDrawImageRectRect,
             (GpGraphics * graphics, GpImage* image, REAL x, REAL y, REAL width, REAL height, REAL srcX, REAL srcY,
              REAL srcWidth, REAL srcHeight, GpUnit unit, const GpImageAttributes* attributes, void* abort,
              void* abortData));
GDIPLUS_FLAT(Status, GdipDrawImageRectRectI,
             (GpGraphics * graphics, GpImage* image, INT x, INT y, INT width, INT height, INT srcX, INT srcY,
              INT srcWidth, INT srcHeight, GpUnit unit, const GpImageAttributes* attributes, void* abort,
              void* abortData));
// The count has to match the array behind points, because GDI+ reads that many entries from the
// bare pointer. The callers below pass 3 with a three-element array.
GDIPLUS_FLAT(Status, GdipDrawImagePoints, (GpGraphics * graphics, GpImage* image, const PointF* points, INT count));
GDIPLUS_FLAT(Status, GdipDrawImagePointsI, (GpGraphics * graphics, GpImage* image, const Point* points, INT count));
GDIPLUS_FLAT(Status, GdipDrawImagePointRect,
             (GpGraphics * graphics, GpImage* image, REAL x, REAL y, REAL srcX, REAL srcY, REAL srcWidth,
              REAL srcHeight, GpUnit unit));
GDIPLUS_FLAT(Status, GdipDrawImagePointRectI,
             (GpGraphics * graphics, GpImage* image, INT x, INT y, INT srcX, INT srcY, INT srcWidth, INT srcHeight,
              GpUnit unit));
GDIPLUS_FLAT(Status, GdipDrawImagePointsRect,
             (GpGraphics * graphics, GpImage* image, const PointF* points, INT count, REAL srcX, REAL srcY,
              REAL srcWidth, REAL srcHeight, GpUnit unit, const GpImageAttributes* attributes, void* abort,
              void* abortData));
GDIPLUS_FLAT(Status, GdipDrawImagePointsRectI,
             (GpGraphics * graphics, GpImage* image, const Point* points, INT count, INT srcX, INT srcY,
              INT srcWidth, INT srcHeight, GpUnit unit, const GpImageAttributes* attributes, void* abort,
              void* abortData));
// The destination is a pointer even in the single-point and single-rectangle forms. The methods
// below pass the address of their reference parameter, which stays valid for the whole call.
GDIPLUS_FLAT(Status, GdipEnumerateMetafileDestPoint,
             (GpGraphics * graphics, const GpMetafile* metafile, const PointF* dest, EnumerateMetafileProc callback,
              void* data, const GpImageAttributes* attributes));
GDIPLUS_FLAT(Status, GdipEnumerateMetafileDestPointI,
             (GpGraphics * graphics, const GpMetafile* metafile, const Point* dest, EnumerateMetafileProc callback,
              void* data, const GpImageAttributes* attributes));
GDIPLUS_FLAT(Status, GdipEnumerateMetafileDestPoints,
             (GpGraphics * graphics, const GpMetafile* metafile, const PointF* dests, INT count,
              EnumerateMetafileProc callback, void* data, const GpImageAttributes* attributes));
GDIPLUS_FLAT(Status, GdipEnumerateMetafileDestPointsI,
             (GpGraphics * graphics, const GpMetafile* metafile, const Point* dests, INT count,
              EnumerateMetafileProc callback, void* data, const GpImageAttributes* attributes));
GDIPLUS_FLAT(Status, GdipEnumerateMetafileDestRect,
             (GpGraphics * graphics, const GpMetafile* metafile, const RectF* dest, EnumerateMetafileProc callback,
              void* data, const GpImageAttributes* attributes));
GDIPLUS_FLAT(Status, GdipEnumerateMetafileDestRectI,
             (GpGraphics * graphics, const GpMetafile* metafile, const Rect* dest, EnumerateMetafileProc callback,
              void* data, const GpImageAttributes* attributes));
GDIPLUS_FLAT(Status, GdipEnumerateMetafileSrcRectDestPoint,
             (GpGraphics * graphics, const GpMetafile* metafile, const PointF* dest, const RectF* src,
              GpUnit srcUnit, EnumerateMetafileProc callback, void* data, const GpImageAttributes* attributes));
GDIPLUS_FLAT(Status, GdipEnumerateMetafileSrcRectDestPointI,
             (GpGraphics * graphics, const GpMetafile* metafile, const Point* dest, const Rect* src,
              GpUnit srcUnit, EnumerateMetafileProc callback, void* data, const GpImageAttributes* attributes));
GDIPLUS_FLAT(Status, GdipEnumerateMetafileSrcRectDestPoints,
             (GpGraphics * graphics, const GpMetafile* metafile, const PointF* dests, INT count, const RectF* src,
              GpUnit srcUnit, EnumerateMetafileProc callback, void* data, const GpImageAttributes* attributes));
GDIPLUS_FLAT(Status, GdipEnumerateMetafileSrcRectDestPointsI,
             (GpGraphics * graphics, const GpMetafile* metafile, const Point* dests, INT count, const Rect* src,
              GpUnit srcUnit, EnumerateMetafileProc callback, void* data, const GpImageAttributes* attributes));
GDIPLUS_FLAT(Status, GdipEnumerateMetafileSrcRectDestRect,
             (GpGraphics * graphics, const GpMetafile* metafile, const RectF* dest, const RectF* src,
              GpUnit srcUnit, EnumerateMetafileProc callback, void* data, const GpImageAttributes* attributes));
GDIPLUS_FLAT(Status, GdipEnumerateMetafileSrcRectDestRectI,
             (GpGraphics * graphics, const GpMetafile* metafile, const Rect* dest, const Rect* src,
              GpUnit srcUnit, EnumerateMetafileProc callback, void* data, const GpImageAttributes* attributes));
}  // namespace
}  // namespace flat

namespace {

// A null object becomes a null native pointer, which GDI+ takes as drawing without colour or wrap
// adjustments. The cast checks nothing, so the caller must pass an object whose handle really is a
// GDI+ image attributes object.
const flat::GpImageAttributes* AttributesArg(const DrawingObject* attributes) {
  return attributes ? static_cast<const flat::GpImageAttributes*>(attributes->GetHandle()) : nullptr;
}

// Takes any Image and does not test its kind. The handle must belong to a metafile, since the cast
// only changes the pointer type.
const flat::GpMetafile* MetafileArg(const Image& metafile) {
  return static_cast<const flat::GpMetafile*>(metafile.GetHandle());
}

// Truncates toward zero; a value that is not finite becomes 0, one beyond the
// integer range its nearest end.
INT TruncateToInt(float value) {
  // This test has to come first. NaN fails both comparisons below and would reach the cast, which
  // is undefined for it, while an infinity would be clamped to an end of the range instead of
  // becoming 0.
  if (!std::isfinite(value)) return 0;
  // A float cannot hold 2147483647, so the literal is rounded to 2147483648, and the test needs >=
  // to catch that very value, which would overflow the cast. The next smaller float is 2147483520,
  // which fits.
  if (value >= 2147483647.0f) return std::numeric_limits<INT>::max();
  // This limit is exactly representable as a float and is itself a valid integer, so for equality
  // the early return gives the same value as the cast would.
  if (value <= -2147483648.0f) return std::numeric_limits<INT>::min();
  // Only finite values inside the range arrive here, so the cast is well defined: 2.9 becomes 2
  // and -2.9 becomes -2.
  return static_cast<INT>(value);
}

}  // namespace

// No size is given, so GDI+ derives it from the image's resolution and that of the surface. A 96
// pixel wide image at 96 dpi covers about 192 pixels on a 192 dpi surface when no other scaling
// applies. Use DrawImageRect where the size must be fixed.
bool Graphics::DrawImage(const Image& image, float x, float y) {
  return KeepStatus(flat::GdipDrawImage(NativeGraphics(), image.NativeImage(), x, y));
}

// Only the position is an integer here; the drawn size still follows the resolutions, as in
// DrawImage.
bool Graphics::DrawImageI(const Image& image, int32_t x, int32_t y) {
  return KeepStatus(flat::GdipDrawImageI(NativeGraphics(), image.NativeImage(), x, y));
}

// The flat function takes only integer positions, so fractions are dropped toward zero: (10.9,
// -0.5) draws at (10, 0). Code that moves a picture in fractional steps therefore sees it jump by
// whole units, unlike with DrawImage. The object must wrap a cached bitmap, because its handle is
// cast without a check.
bool Graphics::DrawCachedBitmap(const DrawingObject& cachedBitmap, float x, float y) {
  return KeepStatus(flat::GdipDrawCachedBitmap(NativeGraphics(),
                                               static_cast<flat::GpCachedBitmap*>(cachedBitmap.GetHandle()),
                                               TruncateToInt(x), TruncateToInt(y)));
}

// Stretches the whole image into the given rectangle by naming the full image as the source. A 200
// by 100 image drawn into 100 by 100 is halved in width and keeps its height, so the proportions
// are up to the caller.
bool Graphics::DrawImageRect(const Image& image, float x, float y, float width, float height, int32_t unit) {
  flat::GpImage* native = image.NativeImage();
  // The size is read from the image before the draw, so the draw's status is the one handled last.
  // Float holds whole numbers exactly up to 16777216, so ordinary image sizes lose nothing.
  float source_width = static_cast<float>(image.GetWidth());
  float source_height = static_cast<float>(image.GetHeight());
  // The source starts at 0, 0. The unit applies to the source rectangle, not to the destination,
  // and the sizes are passed on without conversion.
  return KeepStatus(flat::GdipDrawImageRectRect(NativeGraphics(), native, x, y, width, height, 0, 0, source_width,
                                                source_height, unit, nullptr, nullptr, nullptr));
}

// Integer counterpart of DrawImageRect: the source is again the full image, and both rectangles
// stay integers up to the native call.
bool Graphics::DrawImageRectI(const Image& image, int32_t x, int32_t y, int32_t width, int32_t height,
                              int32_t unit) {
  flat::GpImage* native = image.NativeImage();
  INT source_width = static_cast<INT>(image.GetWidth());
  INT source_height = static_cast<INT>(image.GetHeight());
  return KeepStatus(flat::GdipDrawImageRectRectI(NativeGraphics(), native, x, y, width, height, 0, 0, source_width,
                                                 source_height, unit, nullptr, nullptr, nullptr));
}

// Maps the image onto a parallelogram. The points are its upper-left, upper-right and lower-left
// corners in that order, and GDI+ works out the fourth as second plus third minus first: (0, 0),
// (100, 0) and (20, 50) put it at (120, 50). Swapping the last two points mirrors the picture
// across its diagonal.
bool Graphics::DrawImagePoints(const Image& image, float x1, float y1, float x2, float y2, float x3, float y3) {
  const PointF corners[3] = {{x1, y1}, {x2, y2}, {x3, y3}};
  return KeepStatus(flat::GdipDrawImagePoints(NativeGraphics(), image.NativeImage(), corners, 3));
}

// Same corner order as DrawImagePoints. The array lives on the stack, which is enough because GDI+
// needs it only during the call.
bool Graphics::DrawImagePointsI(const Image& image, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3,
                                int32_t y3) {
  const Point corners[3] = {{x1, y1}, {x2, y2}, {x3, y3}};
  return KeepStatus(flat::GdipDrawImagePointsI(NativeGraphics(), image.NativeImage(), corners, 3));
}

// Draws a part of the image at a point. The destination has no size of its own, so the source
// rectangle decides how large the result is, and the unit says how its four numbers are to be
// read.
bool Graphics::DrawImagePointRect(const Image& image, float x, float y, float srcX, float srcY, float srcWidth,
                                  float srcHeight, int32_t unit) {
  return KeepStatus(flat::GdipDrawImagePointRect(NativeGraphics(), image.NativeImage(), x, y, srcX, srcY, srcWidth,
                                                 srcHeight, unit));
}

// The flat function takes the position before the source rectangle. All six numbers are integers,
// so a mix-up in their order would compile without complaint.
bool Graphics::DrawImagePointRectI(const Image& image, int32_t x, int32_t y, int32_t srcX, int32_t srcY,
                                   int32_t srcWidth, int32_t srcHeight, int32_t unit) {
  return KeepStatus(flat::GdipDrawImagePointRectI(NativeGraphics(), image.NativeImage(), x, y, srcX, srcY, srcWidth,
                                                  srcHeight, unit));
}

// The general form: any part of the image into any rectangle. The scale is destination size over
// source size, so a 50 by 50 source drawn into 100 by 50 doubles the width and leaves the height.
// Null attributes are allowed and go through AttributesArg.
bool Graphics::DrawImageRectRect(const Image& image, float x, float y, float width, float height, float srcX,
                                 float srcY, float srcWidth, float srcHeight, int32_t unit,
                                 const DrawingObject* attributes) {
  return KeepStatus(flat::GdipDrawImageRectRect(NativeGraphics(), image.NativeImage(), x, y, width, height, srcX,
                                                srcY, srcWidth, srcHeight, unit, AttributesArg(attributes), nullptr,
                                                nullptr));
}

// Takes the source in integers too, so a part that starts between two whole units needs
// DrawImageRectRect.
bool Graphics::DrawImageRectRectI(const Image& image, int32_t x, int32_t y, int32_t width, int32_t height,
                                  int32_t srcX, int32_t srcY, int32_t srcWidth, int32_t srcHeight, int32_t unit,
                                  const DrawingObject* attributes) {
  return KeepStatus(flat::GdipDrawImageRectRectI(NativeGraphics(), image.NativeImage(), x, y, width, height, srcX,
                                                 srcY, srcWidth, srcHeight, unit, AttributesArg(attributes),
                                                 nullptr, nullptr));
}

// Joins the corner mapping of DrawImagePoints with a source rectangle: the source's upper-left,
// upper-right and lower-left corners land on the three points, and the rest of the image is left
// out.
bool Graphics::DrawImagePointsRect(const Image& image, float x1, float y1, float x2, float y2, float x3, float y3,
                                   float srcX, float srcY, float srcWidth, float srcHeight, int32_t unit,
                                   const DrawingObject* attributes) {
  // The order of this array decides the orientation of the result, and its length has to agree
  // with the literal 3 in the call below.
  const PointF corners[3] = {{x1, y1}, {x2, y2}, {x3, y3}};
  return KeepStatus(flat::GdipDrawImagePointsRect(NativeGraphics(), image.NativeImage(), corners, 3, srcX, srcY,
                                                  srcWidth, srcHeight, unit, AttributesArg(attributes), nullptr,
                                                  nullptr));
}

// Unit and attributes are handled as in DrawImagePointsRect; only the points and the source
// rectangle switch to integers.
bool Graphics::DrawImagePointsRectI(const Image& image, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3,
                                    int32_t y3, int32_t srcX, int32_t srcY, int32_t srcWidth, int32_t srcHeight,
                                    int32_t unit, const DrawingObject* attributes) {
  const Point corners[3] = {{x1, y1}, {x2, y2}, {x3, y3}};
  return KeepStatus(flat::GdipDrawImagePointsRectI(NativeGraphics(), image.NativeImage(), corners, 3, srcX, srcY,
                                                   srcWidth, srcHeight, unit, AttributesArg(attributes), nullptr,
                                                   nullptr));
}

// Plays nothing by itself: GDI+ calls the callback for each metafile record while this method
// runs, and the callback decides whether a record is played. The data pointer is passed through
// untouched and must stay valid until the method returns. A callback that returns FALSE ends the
// enumeration early.
bool Graphics::EnumerateMetafileDestPoint(const Image& metafile, const PointF& dest, EnumerateMetafileProc callback,
                                          void* callbackData, const DrawingObject* attributes) {
  return KeepStatus(flat::GdipEnumerateMetafileDestPoint(NativeGraphics(), MetafileArg(metafile), &dest, callback,
                                                         callbackData, AttributesArg(attributes)));
}

// Takes the position as an integer Point; the callback runs under the same terms as in the float
// form.
bool Graphics::EnumerateMetafileDestPointI(const Image& metafile, const Point& dest, EnumerateMetafileProc callback,
                                           void* callbackData, const DrawingObject* attributes) {
  return KeepStatus(flat::GdipEnumerateMetafileDestPointI(NativeGraphics(), MetafileArg(metafile), &dest, callback,
                                                          callbackData, AttributesArg(attributes)));
}

// The points describe a parallelogram in the corner order used by DrawImagePoints, so the vector
// should hold three. Its length is not checked here; ArrayArg and CountArg supply pointer and
// count from the same vector, which keeps the two in step.
bool Graphics::EnumerateMetafileDestPoints(const Image& metafile, std::vector<PointF>& dests,
                                           EnumerateMetafileProc callback, void* callbackData,
                                           const DrawingObject* attributes) {
  return KeepStatus(flat::GdipEnumerateMetafileDestPoints(NativeGraphics(), MetafileArg(metafile), ArrayArg(dests),
                                                          CountArg(dests), callback, callbackData,
                                                          AttributesArg(attributes)));
}

// The callback must not resize the vector, because GDI+ has been given a pointer obtained from it
// for the duration of the call.
bool Graphics::EnumerateMetafileDestPointsI(const Image& metafile, std::vector<Point>& dests,
                                            EnumerateMetafileProc callback, void* callbackData,
                                            const DrawingObject* attributes) {
  return KeepStatus(flat::GdipEnumerateMetafileDestPointsI(NativeGraphics(), MetafileArg(metafile),
                                                           ArrayArg(dests), CountArg(dests), callback,
                                                           callbackData, AttributesArg(attributes)));
}

// The rectangle sets the size of the playback, so the metafile is scaled to fit it, whereas the
// single-point form keeps the metafile's own size.
bool Graphics::EnumerateMetafileDestRect(const Image& metafile, const RectF& dest, EnumerateMetafileProc callback,
                                         void* callbackData, const DrawingObject* attributes) {
  return KeepStatus(flat::GdipEnumerateMetafileDestRect(NativeGraphics(), MetafileArg(metafile), &dest, callback,
                                                        callbackData, AttributesArg(attributes)));
}

// The rectangle is passed by address, so the callback should not change the caller's object while
// records are still being enumerated.
bool Graphics::EnumerateMetafileDestRectI(const Image& metafile, const Rect& dest, EnumerateMetafileProc callback,
                                          void* callbackData, const DrawingObject* attributes) {
  return KeepStatus(flat::GdipEnumerateMetafileDestRectI(NativeGraphics(), MetafileArg(metafile), &dest, callback,
                                                         callbackData, AttributesArg(attributes)));
}

// Adds a source rectangle, which selects the part of the metafile to show. srcUnit belongs to that
// rectangle alone; the destination point is in the coordinates of the Graphics.
bool Graphics::EnumerateMetafileSrcRectDestPoint(const Image& metafile, const PointF& dest, const RectF& src,
                                                 int32_t srcUnit, EnumerateMetafileProc callback,
                                                 void* callbackData, const DrawingObject* attributes) {
  return KeepStatus(flat::GdipEnumerateMetafileSrcRectDestPoint(NativeGraphics(), MetafileArg(metafile), &dest,
                                                                &src, srcUnit, callback, callbackData,
                                                                AttributesArg(attributes)));
}

// Destination and source are both integer types here; the two cannot be mixed with float ones, as
// the flat function takes one family throughout.
bool Graphics::EnumerateMetafileSrcRectDestPointI(const Image& metafile, const Point& dest, const Rect& src,
                                                  int32_t srcUnit, EnumerateMetafileProc callback,
                                                  void* callbackData, const DrawingObject* attributes) {
  return KeepStatus(flat::GdipEnumerateMetafileSrcRectDestPointI(NativeGraphics(), MetafileArg(metafile), &dest,
                                                                 &src, srcUnit, callback, callbackData,
                                                                 AttributesArg(attributes)));
}

// The chosen part of the metafile is fitted to the parallelogram given by dests. The count comes
// right after the points and before the source rectangle, an order that differs from the
// parameters of this method, which has no count.
bool Graphics::EnumerateMetafileSrcRectDestPoints(const Image& metafile, std::vector<PointF>& dests,
                                                  const RectF& src, int32_t srcUnit, EnumerateMetafileProc callback,
                                                  void* callbackData, const DrawingObject* attributes) {
  return KeepStatus(flat::GdipEnumerateMetafileSrcRectDestPoints(NativeGraphics(), MetafileArg(metafile),
                                                                 ArrayArg(dests), CountArg(dests), &src, srcUnit,
                                                                 callback, callbackData,
                                                                 AttributesArg(attributes)));
}

// Integer points and source rectangle, with dests held to the same three-corner rule as in
// EnumerateMetafileDestPoints.
bool Graphics::EnumerateMetafileSrcRectDestPointsI(const Image& metafile, std::vector<Point>& dests,
                                                   const Rect& src, int32_t srcUnit,
                                                   EnumerateMetafileProc callback, void* callbackData,
                                                   const DrawingObject* attributes) {
  return KeepStatus(flat::GdipEnumerateMetafileSrcRectDestPointsI(NativeGraphics(), MetafileArg(metafile),
                                                                  ArrayArg(dests), CountArg(dests), &src, srcUnit,
                                                                  callback, callbackData,
                                                                  AttributesArg(attributes)));
}

// Scales the source part to the destination: a 100 by 100 source shown in a 200 by 50 rectangle is
// doubled in width and halved in height. Destination comes before source, and since both are
// RectF, swapped arguments would go unnoticed by the compiler.
bool Graphics::EnumerateMetafileSrcRectDestRect(const Image& metafile, const RectF& dest, const RectF& src,
                                                int32_t srcUnit, EnumerateMetafileProc callback, void* callbackData,
                                                const DrawingObject* attributes) {
  return KeepStatus(flat::GdipEnumerateMetafileSrcRectDestRect(NativeGraphics(), MetafileArg(metafile), &dest,
                                                               &src, srcUnit, callback, callbackData,
                                                               AttributesArg(attributes)));
}

// Follows the same destination-then-source order with two Rect arguments. As in the other
// enumeration methods, the result reflects the status of the enumeration as a whole, so a callback
// that needs to report its own outcome has to do so through callbackData.
bool Graphics::EnumerateMetafileSrcRectDestRectI(const Image& metafile, const Rect& dest, const Rect& src,
                                                 int32_t srcUnit, EnumerateMetafileProc callback,
                                                 void* callbackData, const DrawingObject* attributes) {
  return KeepStatus(flat::GdipEnumerateMetafileSrcRectDestRectI(NativeGraphics(), MetafileArg(metafile), &dest,
                                                                &src, srcUnit, callback, callbackData,
                                                                AttributesArg(attributes)));
}

}  // namespace drawing
