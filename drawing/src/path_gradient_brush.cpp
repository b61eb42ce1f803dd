// PathGradientBrush.
#include "drawing/path_gradient_brush.h"

#include "drawing/gdiplus_flat.h"
#include "drawing/graphics_path.h"
#include "drawing/transform_about.h"

namespace drawing {
namespace flat {
namespace {
using GpMatrixOrder = int32_t;
GDIPLUS_FLAT(Status, GdipCreatePathGradient,
             (const PointF* points, INT count, int32_t wrapMode, GpPathGradient** brush));
GDIPLUS_FLAT(Status, GdipCreatePathGradientI,
             (const Point* points, INT count, int32_t wrapMode, GpPathGradient** brush));
GDIPLUS_FLAT(Status, GdipCreatePathGradientFromPath, (const GpPath* path, GpPathGradient** brush));
GDIPLUS_FLAT(Status, GdipGetPathGradientCenterColor, (GpPathGradient * brush, ARGB* color));
GDIPLUS_FLAT(Status, GdipSetPathGradientCenterColor, (GpPathGradient * brush, ARGB color));
GDIPLUS_FLAT(Status, GdipGetPathGradientPointCount, (GpPathGradient * brush, INT* count));
GDIPLUS_FLAT(Status, GdipGetPathGradientSurroundColorCount, (GpPathGradient * brush, INT* count));
// In this pair count is a pointer in both directions: it carries the number offered in and the
// number GDI+ used out.
GDIPLUS_FLAT(Status, GdipGetPathGradientSurroundColorsWithCount,
             (GpPathGradient * brush, ARGB* colors, INT* count));
GDIPLUS_FLAT(Status, GdipSetPathGradientSurroundColorsWithCount,
             (GpPathGradient * brush, const ARGB* colors, INT* count));
GDIPLUS_FLAT(Status, GdipGetPathGradientPath, (GpPathGradient * brush, GpPath* path));
GDIPLUS_FLAT(Status, GdipSetPathGradientPath, (GpPathGradient * brush, const GpPath* path));
GDIPLUS_FLAT(Status, GdipCreatePath, (int32_t fillMode, GpPath** path));
GDIPLUS_FLAT(Status, GdipDeletePath, (GpPath * path));
GDIPLUS_FLAT(Status, GdipGetPathGradientCenterPoint, (GpPathGradient * brush, PointF* point));
GDIPLUS_FLAT(Status, GdipGetPathGradientCenterPointI, (GpPathGradient * brush, Point* point));
GDIPLUS_FLAT(Status, GdipSetPathGradientCenterPoint, (GpPathGradient * brush, const PointF* point));
GDIPLUS_FLAT(Status, GdipSetPathGradientCenterPointI, (GpPathGradient * brush, const Point* point));
GDIPLUS_FLAT(Status, GdipGetPathGradientRect, (GpPathGradient * brush, RectF* rect));
GDIPLUS_FLAT(Status, GdipGetPathGradientRectI, (GpPathGradient * brush, Rect* rect));
GDIPLUS_FLAT(Status, GdipSetPathGradientGammaCorrection, (GpPathGradient * brush, BOOL useGamma));
GDIPLUS_FLAT(Status, GdipGetPathGradientGammaCorrection, (GpPathGradient * brush, BOOL* useGamma));
GDIPLUS_FLAT(Status, GdipGetPathGradientBlendCount, (GpPathGradient * brush, INT* count));
GDIPLUS_FLAT(Status, GdipGetPathGradientBlend,
             (GpPathGradient * brush, REAL* factors, REAL* positions, INT count));
GDIPLUS_FLAT(Status, GdipSetPathGradientBlend,
             (GpPathGradient * brush, const REAL* factors, const REAL* positions, INT count));
GDIPLUS_FLAT(Status, GdipGetPathGradientPresetBlendCount, (GpPathGradient * brush, INT* count));
GDIPLUS_FLAT(Status, GdipGetPathGradientPresetBlend,
             (GpPathGradient * brush, ARGB* colors, REAL* positions, INT count));
GDIPLUS_FLAT(Status, GdipSetPathGradientPresetBlend,
             (GpPathGradient * brush, const ARGB* colors, const REAL* positions, INT count));
GDIPLUS_FLAT(Status, GdipSetPathGradientSigmaBlend,
             (GpPathGradient * brush, REAL focus, REAL scale));
GDIPLUS_FLAT(Status, GdipSetPathGradientLinearBlend,
             (GpPathGradient * brush, REAL focus, REAL scale));
GDIPLUS_FLAT(Status, GdipGetPathGradientFocusScales,
             (GpPathGradient * brush, REAL* xScale, REAL* yScale));
GDIPLUS_FLAT(Status, GdipSetPathGradientFocusScales,
             (GpPathGradient * brush, REAL xScale, REAL yScale));
GDIPLUS_FLAT(Status, GdipGetPathGradientWrapMode, (GpPathGradient * brush, int32_t* mode));
GDIPLUS_FLAT(Status, GdipSetPathGradientWrapMode, (GpPathGradient * brush, int32_t mode));
GDIPLUS_FLAT(Status, GdipGetPathGradientTransform, (GpPathGradient * brush, GpMatrix* matrix));
GDIPLUS_FLAT(Status, GdipSetPathGradientTransform, (GpPathGradient * brush, GpMatrix* matrix));
GDIPLUS_FLAT(Status, GdipResetPathGradientTransform, (GpPathGradient * brush));
GDIPLUS_FLAT(Status, GdipMultiplyPathGradientTransform,
             (GpPathGradient * brush, const GpMatrix* matrix, GpMatrixOrder order));
GDIPLUS_FLAT(Status, GdipTranslatePathGradientTransform,
             (GpPathGradient * brush, REAL dx, REAL dy, GpMatrixOrder order));
GDIPLUS_FLAT(Status, GdipScalePathGradientTransform,
             (GpPathGradient * brush, REAL sx, REAL sy, GpMatrixOrder order));
GDIPLUS_FLAT(Status, GdipRotatePathGradientTransform,
             (GpPathGradient * brush, REAL angle, GpMatrixOrder order));
}  // namespace
}  // namespace flat

namespace {
// The cast checks nothing at run time, so the object passed must really hold a GpMatrix; an object
// with a null handle gives null.
flat::GpMatrix* MatrixOf(const DrawingObject& matrix) {
  return static_cast<flat::GpMatrix*>(matrix.GetHandle());
}

// Runs one count query and records its status. The result is 0 if the query fails without writing,
// so a caller who must tell that from an empty brush reads the last status.
template <class Count>
INT AskCount(Count count_of) {
  INT count = 0;
  SetLastStatus(count_of(&count));
  return count;
}

// The count query, then both arrays; a failed count gives 0 and leaves them.
template <class T, class Count, class Fill>
int32_t GetBlendArrays(std::vector<T>& first, std::vector<float>& positions, Count count_of,
                       Fill fill) {
  INT count = 0;
  Status status = count_of(&count);
  SetLastStatus(status);
  // A negative count would become a huge size in the casts below, so it ends here with 0 as well.
  if (status != Ok || count < 0) return 0;
  // Both arrays get the same length because fill takes a single count for the two. A count of 3
  // makes three zero elements in first and three 0.0f positions.
  first.assign(static_cast<size_t>(count), T{});
  positions.assign(static_cast<size_t>(count), 0.0f);
  // The result stays count even if this call fails; the failure shows in the last status, and
  // whatever GDI+ didn't write is still zero.
  SetLastStatus(fill(ArrayArg(first), ArrayArg(positions), count));
  return count;
}
}  // namespace

// Makes the brush from a polygon of float points. The handle is set whether or not the call
// succeeds, so a failed Create on an object that had a brush replaces that handle too, with null
// unless GDI+ wrote one.
bool PathGradientBrush::Create(const std::vector<PointF>& points, int32_t wrapMode) {
  flat::GpPathGradient* brush = nullptr;
  Status status =
      flat::GdipCreatePathGradient(ArrayArg(points), CountArg(points), wrapMode, &brush);
  SetLastStatus(status);
  // Stored as a GpBrush pointer, the general type, so that code which handles brushes of any kind
  // finds the type it expects.
  SetHandle(static_cast<flat::GpBrush*>(brush));
  return status == Ok;
}

bool PathGradientBrush::CreateI(const std::vector<Point>& points, int32_t wrapMode) {
  flat::GpPathGradient* brush = nullptr;
  Status status =
      flat::GdipCreatePathGradientI(ArrayArg(points), CountArg(points), wrapMode, &brush);
  SetLastStatus(status);
  SetHandle(static_cast<flat::GpBrush*>(brush));
  return status == Ok;
}

// Takes the outline from a path instead of a point list; the handling of status and handle matches
// Create.
bool PathGradientBrush::CreateFromPath(const GraphicsPath& path) {
  flat::GpPathGradient* brush = nullptr;
  Status status = flat::GdipCreatePathGradientFromPath(path.NativePath(), &brush);
  SetLastStatus(status);
  SetHandle(static_cast<flat::GpBrush*>(brush));
  return status == Ok;
}

// A failure gives 0, which is also the value of fully transparent black, so the color alone
// doesn't show whether the call worked.
ARGB PathGradientBrush::GetCenterColor() const {
  ARGB color = 0;
  SetLastStatus(flat::GdipGetPathGradientCenterColor(NativePathGradient(), &color));
  return color;
}

bool PathGradientBrush::SetCenterColor(ARGB color) {
  return KeepStatus(flat::GdipSetPathGradientCenterColor(NativePathGradient(), color));
}

// The lambda holds the raw handle and is run before AskCount returns, so it can't outlive the
// brush.
int32_t PathGradientBrush::GetPointCount() const {
  flat::GpPathGradient* brush = NativePathGradient();
  return AskCount([brush](INT* n) { return flat::GdipGetPathGradientPointCount(brush, n); });
}

int32_t PathGradientBrush::GetSurroundColorCount() const {
  flat::GpPathGradient* brush = NativePathGradient();
  return AskCount(
      [brush](INT* n) { return flat::GdipGetPathGradientSurroundColorCount(brush, n); });
}

// The caller sizes colors beforehand, and count goes in as the number wanted and comes out as the
// number GDI+ reports. With four elements, a count of 3 is accepted and a count of 5 is refused
// with InvalidParameter, leaving both arguments as they were.
bool PathGradientBrush::GetSurroundColors(std::vector<ARGB>& colors, int32_t& count) const {
  // GDI+ writes as many entries as the count offers: never more than the array.
  if (count < 0 || static_cast<size_t>(count) > colors.size()) return KeepStatus(InvalidParameter);
  INT n = count;
  Status status =
      flat::GdipGetPathGradientSurroundColorsWithCount(NativePathGradient(), ArrayArg(colors), &n);
  SetLastStatus(status);
  // Written back even when the call failed, so count is meaningful just when the result is true.
  count = n;
  return status == Ok;
}

// A null count sends the whole vector. Otherwise *count picks how many leading colors to send and
// receives the number GDI+ reports back.
bool PathGradientBrush::SetSurroundColors(const std::vector<ARGB>& colors, int32_t* count) {
  INT n = CountArg(colors);
  if (count != nullptr) {
    // GDI+ reads n colors from the array, so n may not go past its end; a refused call leaves
    // *count unchanged.
    if (*count < 0 || static_cast<size_t>(*count) > colors.size()) {
      return KeepStatus(InvalidParameter);
    }
    n = *count;
  }
  Status status =
      flat::GdipSetPathGradientSurroundColorsWithCount(NativePathGradient(), ArrayArg(colors), &n);
  SetLastStatus(status);
  if (count != nullptr) *count = n;
  return status == Ok;
}

// A target that already has a path is filled in place and keeps its handle. An empty target gets a
// new path, but not until GDI+ has filled it, so after a failure it is still empty.
bool PathGradientBrush::GetPath(GraphicsPath& target) const {
  if (target.NativePath() != nullptr) {
    return KeepStatus(flat::GdipGetPathGradientPath(NativePathGradient(), target.NativePath()));
  }
  flat::GpPath* path = nullptr;
  Status status = flat::GdipCreatePath(FillModeAlternate, &path);
  if (status != Ok) return KeepStatus(status);
  status = flat::GdipGetPathGradientPath(NativePathGradient(), path);
  if (status != Ok) {
    // The new path belongs to this method until SetHandle passes it on, so it must be deleted here
    // or it would leak. The result of the deletion is ignored, which keeps the status of the
    // failed read as the one reported.
    flat::GdipDeletePath(path);
    return KeepStatus(status);
  }
  target.SetHandle(path);
  return KeepStatus(status);
}

bool PathGradientBrush::SetPath(const GraphicsPath& path) {
  return KeepStatus(flat::GdipSetPathGradientPath(NativePathGradient(), path.NativePath()));
}

PointF PathGradientBrush::GetCenterPoint() const {
  PointF point{};
  // Clears the point on failure, so that a half-written value never reaches the caller; (0, 0) can
  // still be a real center, which the last status settles.
  if (!KeepStatus(flat::GdipGetPathGradientCenterPoint(NativePathGradient(), &point))) {
    point = PointF{};
  }
  return point;
}

Point PathGradientBrush::GetCenterPointI() const {
  Point point{};
  // Same clearing as in the float version, for integer coordinates.
  if (!KeepStatus(flat::GdipGetPathGradientCenterPointI(NativePathGradient(), &point))) {
    point = Point{};
  }
  return point;
}

bool PathGradientBrush::SetCenterPoint(const PointF& point) {
  return KeepStatus(flat::GdipSetPathGradientCenterPoint(NativePathGradient(), &point));
}

bool PathGradientBrush::SetCenterPointI(const Point& point) {
  return KeepStatus(flat::GdipSetPathGradientCenterPointI(NativePathGradient(), &point));
}

// GDI+ writes into a copy, and rect is assigned after success alone, so a failed call leaves the
// caller's rectangle intact.
bool PathGradientBrush::GetRect(RectF& rect) const {
  RectF filled = rect;
  Status status = flat::GdipGetPathGradientRect(NativePathGradient(), &filled);
  SetLastStatus(status);
  if (status == Ok) rect = filled;
  return status == Ok;
}

bool PathGradientBrush::GetRectI(Rect& rect) const {
  // The copy serves the same purpose as in GetRect.
  Rect filled = rect;
  Status status = flat::GdipGetPathGradientRectI(NativePathGradient(), &filled);
  SetLastStatus(status);
  if (status == Ok) rect = filled;
  return status == Ok;
}

bool PathGradientBrush::SetGammaCorrection(bool useGamma) {
  return KeepStatus(
      flat::GdipSetPathGradientGammaCorrection(NativePathGradient(), useGamma ? TRUE : FALSE));
}

bool PathGradientBrush::GetGammaCorrection() const {
  BOOL useGamma = FALSE;
  SetLastStatus(flat::GdipGetPathGradientGammaCorrection(NativePathGradient(), &useGamma));
  // BOOL is an integer in which any nonzero value means true, hence the comparison with FALSE
  // rather than TRUE.
  return useGamma != FALSE;
}

int32_t PathGradientBrush::GetBlendCount() const {
  flat::GpPathGradient* brush = NativePathGradient();
  return AskCount([brush](INT* n) { return flat::GdipGetPathGradientBlendCount(brush, n); });
}

// The number of factors decides how many pairs are sent. Three factors with five positions use the
// first three positions; three factors with two positions are refused.
bool PathGradientBrush::SetBlend(const std::vector<float>& factors,
                                 const std::vector<float>& positions) {
  // Without this test GDI+ would read past the end of positions, as it gets one count for both
  // arrays.
  if (positions.size() < factors.size()) return KeepStatus(InvalidParameter);
  return KeepStatus(flat::GdipSetPathGradientBlend(NativePathGradient(), ArrayArg(factors),
                                                   ArrayArg(positions), CountArg(factors)));
}

// The count query and the read use the same handle, and GetBlendArrays sizes both vectors between
// them. Earlier contents are replaced, except when the count query fails.
int32_t PathGradientBrush::GetBlend(std::vector<float>& factors,
                                    std::vector<float>& positions) const {
  flat::GpPathGradient* brush = NativePathGradient();
  return GetBlendArrays(
      factors, positions, [brush](INT* n) { return flat::GdipGetPathGradientBlendCount(brush, n); },
      [brush](float* f, float* p, INT n) { return flat::GdipGetPathGradientBlend(brush, f, p, n); });
}

int32_t PathGradientBrush::GetPresetBlendCount() const {
  flat::GpPathGradient* brush = NativePathGradient();
  return AskCount(
      [brush](INT* n) { return flat::GdipGetPathGradientPresetBlendCount(brush, n); });
}

bool PathGradientBrush::SetPresetBlend(const std::vector<ARGB>& colors,
                                       const std::vector<float>& positions) {
  // The same rule as in SetBlend, with colors in the place of factors: extra positions are ignored
  // and missing ones refused.
  if (positions.size() < colors.size()) return KeepStatus(InvalidParameter);
  return KeepStatus(flat::GdipSetPathGradientPresetBlend(NativePathGradient(), ArrayArg(colors),
                                                         ArrayArg(positions), CountArg(colors)));
}

// Shares GetBlendArrays with GetBlend; here the first array holds colors, so its elements start as
// 0 of type ARGB.
int32_t PathGradientBrush::GetPresetBlend(std::vector<ARGB>& colors,
                                          std::vector<float>& positions) const {
  flat::GpPathGradient* brush = NativePathGradient();
  return GetBlendArrays(
      colors, positions,
      [brush](INT* n) { return flat::GdipGetPathGradientPresetBlendCount(brush, n); },
      [brush](ARGB* c, float* p, INT n) {
        return flat::GdipGetPathGradientPresetBlend(brush, c, p, n);
      });
}

// Neither argument is checked here, so a value that GDI+ rejects shows up as a false result and in
// the last status.
bool PathGradientBrush::SetSigmaBlend(float focus, float scale) {
  return KeepStatus(flat::GdipSetPathGradientSigmaBlend(NativePathGradient(), focus, scale));
}

bool PathGradientBrush::SetLinearBlend(float focus, float scale) {
  return KeepStatus(flat::GdipSetPathGradientLinearBlend(NativePathGradient(), focus, scale));
}

// Unlike GetRect, this passes the caller's variables straight to GDI+, with no copy to protect
// them on failure.
bool PathGradientBrush::GetFocusScales(float& xScale, float& yScale) const {
  return KeepStatus(flat::GdipGetPathGradientFocusScales(NativePathGradient(), &xScale, &yScale));
}

bool PathGradientBrush::SetFocusScales(float xScale, float yScale) {
  return KeepStatus(flat::GdipSetPathGradientFocusScales(NativePathGradient(), xScale, yScale));
}

// The 0 left by a failed call is also the value of the tile mode, so the last status has to be
// read to tell them apart.
int32_t PathGradientBrush::GetWrapMode() const {
  int32_t mode = 0;
  SetLastStatus(flat::GdipGetPathGradientWrapMode(NativePathGradient(), &mode));
  return mode;
}

bool PathGradientBrush::SetWrapMode(int32_t mode) {
  return KeepStatus(flat::GdipSetPathGradientWrapMode(NativePathGradient(), mode));
}

// ReceiveMatrix supplies the matrix for GDI+ to write into and settles what target ends up with;
// the lambda adds just the brush.
bool PathGradientBrush::GetTransform(DrawingObject& target) const {
  flat::GpPathGradient* brush = NativePathGradient();
  return ReceiveMatrix(target, [brush](flat::GpMatrix* matrix) {
    return flat::GdipGetPathGradientTransform(brush, matrix);
  });
}

bool PathGradientBrush::SetTransform(const DrawingObject& matrix) {
  return KeepStatus(flat::GdipSetPathGradientTransform(NativePathGradient(), MatrixOf(matrix)));
}

bool PathGradientBrush::ResetTransform() {
  return KeepStatus(flat::GdipResetPathGradientTransform(NativePathGradient()));
}

// Matrix products depend on their order: 0 prepends the new matrix and 1 appends it to the brush's
// transform.
bool PathGradientBrush::MultiplyTransform(const DrawingObject& matrix, int32_t order) {
  return KeepStatus(
      flat::GdipMultiplyPathGradientTransform(NativePathGradient(), MatrixOf(matrix), order));
}

// With a transform that scales by 2, a dx of 10 moves the result by 20 when prepended, since it is
// scaled too, and by 10 when appended.
bool PathGradientBrush::TranslateTransform(float dx, float dy, int32_t order) {
  return KeepStatus(
      flat::GdipTranslatePathGradientTransform(NativePathGradient(), dx, dy, order));
}

bool PathGradientBrush::ScaleTransform(float sx, float sy, int32_t order) {
  return KeepStatus(flat::GdipScalePathGradientTransform(NativePathGradient(), sx, sy, order));
}

// A plain scale keeps the origin fixed, not center. With sx 2 and a center x of 10, it would send
// 10 to 20, so a shift of -10 has to make up for it. That is why both a translation and a scale
// are handed to TransformAboutPoint.
bool PathGradientBrush::ScaleAt(float sx, float sy, const PointF& center, int32_t order) {
  flat::GpPathGradient* brush = NativePathGradient();
  return TransformAboutPoint(
      center, order,
      [brush](float dx, float dy, int32_t o) {
        // The order of this step comes in as o from TransformAboutPoint and need not be the
        // caller's order.
        return flat::GdipTranslatePathGradientTransform(brush, dx, dy, o);
      },
      [brush, sx, sy](int32_t o) { return flat::GdipScalePathGradientTransform(brush, sx, sy, o); });
}

// The angle is in degrees, as GDI+ takes it, and turns about the origin of the coordinate system.
bool PathGradientBrush::RotateTransform(float angle, int32_t order) {
  return KeepStatus(flat::GdipRotatePathGradientTransform(NativePathGradient(), angle, order));
}

// Built like ScaleAt, with a rotation as the middle step: the translations keep center in place
// while the rest turns around it.
bool PathGradientBrush::RotateAt(float angle, const PointF& center, int32_t order) {
  flat::GpPathGradient* brush = NativePathGradient();
  return TransformAboutPoint(
      center, order,
      [brush](float dx, float dy, int32_t o) {
        return flat::GdipTranslatePathGradientTransform(brush, dx, dy, o);
      },
      [brush, angle](int32_t o) { return flat::GdipRotatePathGradientTransform(brush, angle, o); });
}

}  // namespace drawing
