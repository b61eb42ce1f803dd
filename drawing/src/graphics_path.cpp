// GraphicsPath.
#include "drawing/graphics_path.h"

#include <cmath>
#include <cstring>

#include "drawing/font_family.h"
#include "drawing/gdiplus_flat.h"
#include "drawing/graphics.h"
#include "drawing/pen.h"
#include "drawing/string_format.h"

namespace drawing {
namespace flat {
namespace {
// GDI+'s PathData record.
struct GpPathData {
  // Number of entries in both arrays, so Points and Types share one length. GetData fills it from
  // the point count it has just read.
  INT Count;
  // Storage comes from the caller: GetData allocates it before the call and frees it afterwards,
  // and GDI+ only writes the coordinates into it.
  PointF* Points;
  // One byte per point, parallel to Points. The byte tells what the point is and carries the close
  // flag, so a closed triangle reads 0x00 (start), 0x01 (line), 0x81 (line, closes the figure).
  BYTE* Types;
};
// These declarations give the flat GDI+ functions that the methods below call. The parameter order
// and widths have to match GDI+'s own, because the arguments are laid out from this list.
// Enumerations such as the fill mode travel as int32_t, and results other than the status come
// back through pointers. The unnamed namespace keeps the names local to this source file.
GDIPLUS_FLAT(Status, GdipCreatePath, (int32_t fillMode, GpPath** path));
GDIPLUS_FLAT(Status, GdipCreatePath2,
             (const PointF* points, const BYTE* types, INT count, int32_t fillMode, GpPath** path));
GDIPLUS_FLAT(Status, GdipCreatePath2I,
             (const Point* points, const BYTE* types, INT count, int32_t fillMode, GpPath** path));
GDIPLUS_FLAT(Status, GdipClonePath, (GpPath * path, GpPath** clone));
GDIPLUS_FLAT(Status, GdipDeletePath, (GpPath * path));
GDIPLUS_FLAT(Status, GdipResetPath, (GpPath * path));
GDIPLUS_FLAT(Status, GdipGetPointCount, (GpPath * path, INT* count));
GDIPLUS_FLAT(Status, GdipGetPathTypes, (GpPath * path, BYTE* types, INT count));
GDIPLUS_FLAT(Status, GdipGetPathPoints, (GpPath * path, PointF* points, INT count));
GDIPLUS_FLAT(Status, GdipGetPathPointsI, (GpPath * path, Point* points, INT count));
GDIPLUS_FLAT(Status, GdipGetPathFillMode, (GpPath * path, int32_t* fillMode));
GDIPLUS_FLAT(Status, GdipSetPathFillMode, (GpPath * path, int32_t fillMode));
GDIPLUS_FLAT(Status, GdipGetPathData, (GpPath * path, GpPathData* data));
GDIPLUS_FLAT(Status, GdipStartPathFigure, (GpPath * path));
GDIPLUS_FLAT(Status, GdipClosePathFigure, (GpPath * path));
GDIPLUS_FLAT(Status, GdipClosePathFigures, (GpPath * path));
GDIPLUS_FLAT(Status, GdipSetPathMarker, (GpPath * path));
GDIPLUS_FLAT(Status, GdipClearPathMarkers, (GpPath * path));
GDIPLUS_FLAT(Status, GdipReversePath, (GpPath * path));
GDIPLUS_FLAT(Status, GdipGetPathLastPoint, (GpPath * path, PointF* point));
GDIPLUS_FLAT(Status, GdipAddPathLine, (GpPath * path, REAL x1, REAL y1, REAL x2, REAL y2));
GDIPLUS_FLAT(Status, GdipAddPathLineI, (GpPath * path, INT x1, INT y1, INT x2, INT y2));
GDIPLUS_FLAT(Status, GdipAddPathLine2, (GpPath * path, const PointF* points, INT count));
GDIPLUS_FLAT(Status, GdipAddPathLine2I, (GpPath * path, const Point* points, INT count));
GDIPLUS_FLAT(Status, GdipAddPathArc,
             (GpPath * path, REAL x, REAL y, REAL width, REAL height, REAL start, REAL sweep));
GDIPLUS_FLAT(Status, GdipAddPathArcI,
             (GpPath * path, INT x, INT y, INT width, INT height, REAL start, REAL sweep));
GDIPLUS_FLAT(Status, GdipAddPathBezier,
             (GpPath * path, REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3, REAL x4,
              REAL y4));
GDIPLUS_FLAT(Status, GdipAddPathBezierI,
             (GpPath * path, INT x1, INT y1, INT x2, INT y2, INT x3, INT y3, INT x4, INT y4));
GDIPLUS_FLAT(Status, GdipAddPathBeziers, (GpPath * path, const PointF* points, INT count));
GDIPLUS_FLAT(Status, GdipAddPathBeziersI, (GpPath * path, const Point* points, INT count));
GDIPLUS_FLAT(Status, GdipAddPathCurve, (GpPath * path, const PointF* points, INT count));
GDIPLUS_FLAT(Status, GdipAddPathCurveI, (GpPath * path, const Point* points, INT count));
GDIPLUS_FLAT(Status, GdipAddPathCurve2,
             (GpPath * path, const PointF* points, INT count, REAL tension));
GDIPLUS_FLAT(Status, GdipAddPathCurve2I,
             (GpPath * path, const Point* points, INT count, REAL tension));
GDIPLUS_FLAT(Status, GdipAddPathCurve3,
             (GpPath * path, const PointF* points, INT count, INT offset, INT segments,
              REAL tension));
GDIPLUS_FLAT(Status, GdipAddPathCurve3I,
             (GpPath * path, const Point* points, INT count, INT offset, INT segments,
              REAL tension));
GDIPLUS_FLAT(Status, GdipAddPathClosedCurve, (GpPath * path, const PointF* points, INT count));
GDIPLUS_FLAT(Status, GdipAddPathClosedCurveI, (GpPath * path, const Point* points, INT count));
GDIPLUS_FLAT(Status, GdipAddPathClosedCurve2,
             (GpPath * path, const PointF* points, INT count, REAL tension));
GDIPLUS_FLAT(Status, GdipAddPathClosedCurve2I,
             (GpPath * path, const Point* points, INT count, REAL tension));
GDIPLUS_FLAT(Status, GdipAddPathRectangle,
             (GpPath * path, REAL x, REAL y, REAL width, REAL height));
GDIPLUS_FLAT(Status, GdipAddPathRectangleI, (GpPath * path, INT x, INT y, INT width, INT height));
GDIPLUS_FLAT(Status, GdipAddPathRectangles, (GpPath * path, const RectF* rects, INT count));
GDIPLUS_FLAT(Status, GdipAddPathRectanglesI, (GpPath * path, const Rect* rects, INT count));
GDIPLUS_FLAT(Status, GdipAddPathEllipse, (GpPath * path, REAL x, REAL y, REAL width, REAL height));
GDIPLUS_FLAT(Status, GdipAddPathEllipseI, (GpPath * path, INT x, INT y, INT width, INT height));
GDIPLUS_FLAT(Status, GdipAddPathPie,
             (GpPath * path, REAL x, REAL y, REAL width, REAL height, REAL start, REAL sweep));
GDIPLUS_FLAT(Status, GdipAddPathPieI,
             (GpPath * path, INT x, INT y, INT width, INT height, REAL start, REAL sweep));
GDIPLUS_FLAT(Status, GdipAddPathPolygon, (GpPath * path, const PointF* points, INT count));
GDIPLUS_FLAT(Status, GdipAddPathPolygonI, (GpPath * path, const Point* points, INT count));
// The added path is only read, hence the const; the first path is the one that grows.
GDIPLUS_FLAT(Status, GdipAddPathPath, (GpPath * path, const GpPath* added, BOOL connect));
GDIPLUS_FLAT(Status, GdipAddPathString,
             (GpPath * path, const WCHAR* text, INT length, const GpFontFamily* family, INT style,
              REAL emSize, const RectF* layout, const GpStringFormat* format));
GDIPLUS_FLAT(Status, GdipAddPathStringI,
             (GpPath * path, const WCHAR* text, INT length, const GpFontFamily* family, INT style,
              REAL emSize, const Rect* layout, const GpStringFormat* format));
GDIPLUS_FLAT(Status, GdipTransformPath, (GpPath * path, GpMatrix* matrix));
GDIPLUS_FLAT(Status, GdipGetPathWorldBounds,
             (GpPath * path, RectF* bounds, const GpMatrix* matrix, const GpPen* pen));
GDIPLUS_FLAT(Status, GdipGetPathWorldBoundsI,
             (GpPath * path, Rect* bounds, const GpMatrix* matrix, const GpPen* pen));
GDIPLUS_FLAT(Status, GdipFlattenPath, (GpPath * path, GpMatrix* matrix, REAL flatness));
// The pen comes before the matrix here, while the other reshaping calls have the matrix right
// after the path.
GDIPLUS_FLAT(Status, GdipWidenPath, (GpPath * path, GpPen* pen, GpMatrix* matrix, REAL flatness));
GDIPLUS_FLAT(Status, GdipWindingModeOutline, (GpPath * path, GpMatrix* matrix, REAL flatness));
GDIPLUS_FLAT(Status, GdipWarpPath,
             (GpPath * path, GpMatrix* matrix, const PointF* points, INT count, REAL srcX,
              REAL srcY, REAL srcWidth, REAL srcHeight, int32_t warpMode, REAL flatness));
GDIPLUS_FLAT(Status, GdipIsVisiblePathPoint,
             (GpPath * path, REAL x, REAL y, GpGraphics* graphics, BOOL* result));
GDIPLUS_FLAT(Status, GdipIsVisiblePathPointI,
             (GpPath * path, INT x, INT y, GpGraphics* graphics, BOOL* result));
GDIPLUS_FLAT(Status, GdipIsOutlineVisiblePathPoint,
             (GpPath * path, REAL x, REAL y, GpPen* pen, GpGraphics* graphics, BOOL* result));
GDIPLUS_FLAT(Status, GdipIsOutlineVisiblePathPointI,
             (GpPath * path, INT x, INT y, GpPen* pen, GpGraphics* graphics, BOOL* result));
}  // namespace
}  // namespace flat

namespace {

// Turns an optional matrix object into the handle that GDI+ expects; a null object becomes a null
// handle, which GDI+ takes as no transformation. The parameter is the general DrawingObject and
// the cast is unchecked, so callers must pass an object whose handle really is a matrix.
flat::GpMatrix* MatrixOf(const DrawingObject* matrix) {
  return matrix ? static_cast<flat::GpMatrix*>(matrix->GetHandle()) : nullptr;
}
// Serves the hit tests, where the drawing surface is optional. Without one, GDI+ tests the point
// with no surface transform or resolution to take into account.
flat::GpGraphics* GraphicsOf(const Graphics* graphics) {
  return graphics ? graphics->NativeGraphics() : nullptr;
}
// Serves the bounds queries, where a null pen asks for the bounds of the bare geometry, with no
// allowance for line width.
flat::GpPen* PenOf(const Pen* pen) { return pen ? pen->NativePen() : nullptr; }

// A whole number of a real, truncated toward zero; a value that is not finite
// becomes 0. Kept as a double so that no integer range is overrun.
double Truncated(double value) { return std::isfinite(value) ? std::trunc(value) : 0.0; }

}  // namespace

// Cleanup starts here, while the object is still a GraphicsPath; by the time a base destructor
// runs, virtual calls no longer reach overrides of this class.
GraphicsPath::~GraphicsPath() { DestroyNative(); }

// Frees the native path ahead of the destructor and reports whether GDI+ accepted it.
bool GraphicsPath::Delete() {
  // With no native path there is nothing to free, and the last status keeps its earlier value
  // because no call was made.
  if (NativePath() == nullptr) return false;
  Status status = flat::GdipDeletePath(NativePath());
  SetLastStatus(status);
  // Runs whatever the status was: once the handle has been given to GdipDeletePath it must not be
  // used again.
  ForgetNative();
  return status == Ok;
}

// Makes an empty path with the given fill mode. The local pointer starts as null, so if GDI+ fails
// without writing to it, SetHandle receives null and not a stray value.
bool GraphicsPath::Create(int32_t fillMode) {
  flat::GpPath* path = nullptr;
  Status status = flat::GdipCreatePath(fillMode, &path);
  SetLastStatus(status);
  SetHandle(path);
  return status == Ok;
}

// Builds a path from ready-made points and their type bytes, the same pair of arrays that GetData
// hands out.
bool GraphicsPath::Create2(const std::vector<PointF>& points, const Bytes& types,
                           int32_t fillMode) {
  flat::GpPath* path = nullptr;
  // GDI+ takes a single count for both arrays, so unequal lengths would make it read past the end
  // of the shorter one. With 4 points and 3 types the call is skipped, the status becomes
  // InvalidParameter and the handle is set to null.
  Status status = points.size() == types.size()
                      ? flat::GdipCreatePath2(ArrayArg(points), ArrayArg(types), CountArg(points),
                                              fillMode, &path)
                      : InvalidParameter;
  SetLastStatus(status);
  SetHandle(path);
  return status == Ok;
}

// Integer twin of Create2, with the same demand that the lengths agree.
bool GraphicsPath::Create2I(const std::vector<Point>& points, const Bytes& types,
                            int32_t fillMode) {
  flat::GpPath* path = nullptr;
  // The length check must come before the call, because only the length of points is passed on as
  // the count.
  Status status = points.size() == types.size()
                      ? flat::GdipCreatePath2I(ArrayArg(points), ArrayArg(types), CountArg(points),
                                               fillMode, &path)
                      : InvalidParameter;
  SetLastStatus(status);
  SetHandle(path);
  return status == Ok;
}

// Copies the native path into target and leaves this object as it was. The status is recorded
// through this method even though target receives the handle.
bool GraphicsPath::Clone(GraphicsPath& target) const {
  flat::GpPath* clone = nullptr;
  Status status = flat::GdipClonePath(NativePath(), &clone);
  SetLastStatus(status);
  // Done on failure as well, so target then receives the null that clone started with, and the
  // return value is what tells the caller.
  target.SetHandle(clone);
  return status == Ok;
}

// Empties the path of points but keeps the native object, so the same handle can be filled again.
// GDI+ also puts the fill mode back to alternate, so a winding path needs SetFillMode once more.
bool GraphicsPath::Reset() { return KeepStatus(flat::GdipResetPath(NativePath())); }

// A failed call gives 0, which is also the value of the alternate fill mode; only the last status
// tells the two apart.
int32_t GraphicsPath::GetFillMode() const {
  int32_t mode = 0;
  SetLastStatus(flat::GdipGetPathFillMode(NativePath(), &mode));
  return mode;
}

// The mode is passed on unchecked. It decides how overlapping figures are filled later, and does
// not alter the points.
bool GraphicsPath::SetFillMode(int32_t mode) {
  return KeepStatus(flat::GdipSetPathFillMode(NativePath(), mode));
}

// Reads points and types together in two steps: ask for the count, then let GDI+ fill temporary
// buffers of that size and copy them out. The path must not change between the steps, since the
// buffers are sized from the first answer.
bool GraphicsPath::GetData(PathData& data) const {
  INT count = 0;
  Status status = flat::GdipGetPointCount(NativePath(), &count);
  SetLastStatus(status);
  if (status != Ok) return false;
  // Guards the conversion to an unsigned size: a negative count would otherwise turn into a huge
  // one.
  const size_t n = count > 0 ? static_cast<size_t>(count) : 0;
  // Both arrays are sized and zeroed before the read, so they already have n entries as targets
  // for the copies below, and stay zero if the read fails.
  data.Points.assign(n, PointF{});
  data.Types.assign(n, 0);
  // An empty path returns false although the last status is Ok, so false alone does not mean that
  // GDI+ failed.
  if (n == 0) return false;

  flat::GpPathData native;
  native.Count = count;
  // Sized in bytes: 5 points of two 4-byte floats need 40 bytes, while the matching types need
  // just 5.
  native.Points = static_cast<PointF*>(Alloc(n * sizeof(PointF)));
  native.Types = static_cast<BYTE*>(Alloc(n));
  // Either allocation may have failed alone, so both pointers are released before leaving;
  // otherwise the one that succeeded would leak.
  if (native.Points == nullptr || native.Types == nullptr) {
    Free(native.Points);
    Free(native.Types);
    return KeepStatus(OutOfMemory);
  }
  status = flat::GdipGetPathData(NativePath(), &native);
  SetLastStatus(status);
  // The copies run only on success, since the buffers hold nothing meaningful after a failed read.
  // The lengths use n, the size that both the buffers and the vectors were given.
  if (status == Ok) {
    data.Count = native.Count;
    std::memcpy(data.Points.data(), native.Points, n * sizeof(PointF));
    std::memcpy(data.Types.data(), native.Types, n);
  }
  // Reached on success and on failure alike, so the temporary buffers do not outlive the call.
  Free(native.Points);
  Free(native.Types);
  return status == Ok;
}

namespace {

// The count of GetTypes/GetPoints: the given one, or the path's point count.
// False (array to stay untouched) when there is none to use.
bool PointCountToRead(flat::GpPath* path, std::optional<int32_t> given, INT& count) {
  // A given count is used without asking the path, so how it compares with the real number of
  // points is left for GDI+ to judge. Zero is accepted and leads to an empty array; a negative
  // count is refused here, before it could be turned into an array size.
  if (given) {
    if (*given < 0) return KeepStatus(InvalidParameter);
    count = *given;
    return true;
  }
  count = 0;
  Status status = flat::GdipGetPointCount(path, &count);
  SetLastStatus(status);
  // An empty path gives false with the status left at Ok, which is how a caller can tell it from a
  // failed count.
  return status == Ok && count > 0;
}

}  // namespace

// Reads the type bytes alone. If no count can be settled, types keeps its old content; past that
// point it is replaced, so a failed read leaves n zero bytes.
bool GraphicsPath::GetTypes(Bytes& types, std::optional<int32_t> count) const {
  INT n = 0;
  if (!PointCountToRead(NativePath(), count, n)) return false;
  // The array needs its full length before the call, because GDI+ writes straight into its memory
  // and cannot enlarge it.
  types.assign(static_cast<size_t>(n), 0);
  return KeepStatus(flat::GdipGetPathTypes(NativePath(), ArrayArg(types), n));
}

// Follows the same steps as GetTypes. Leaving out the count in both gives arrays of equal length,
// provided the path is unchanged in between, so that they can be passed to Create2.
bool GraphicsPath::GetPoints(std::vector<PointF>& points, std::optional<int32_t> count) const {
  INT n = 0;
  if (!PointCountToRead(NativePath(), count, n)) return false;
  points.assign(static_cast<size_t>(n), PointF{});
  return KeepStatus(flat::GdipGetPathPoints(NativePath(), ArrayArg(points), n));
}

// Integer form of GetPoints: GDI+ converts the stored coordinates to whole numbers, so fractions
// are lost and the result may not rebuild the same shape.
bool GraphicsPath::GetPointsI(std::vector<Point>& points, std::optional<int32_t> count) const {
  INT n = 0;
  if (!PointCountToRead(NativePath(), count, n)) return false;
  points.assign(static_cast<size_t>(n), Point{});
  return KeepStatus(flat::GdipGetPathPointsI(NativePath(), ArrayArg(points), n));
}

// Begins a new figure without closing the current one, so the next line or arc is not joined to
// the last point.
bool GraphicsPath::StartFigure() { return KeepStatus(flat::GdipStartPathFigure(NativePath())); }
// Joins the end of the current figure to its start and ends it; what is added next belongs to a
// new figure. AddRoundRect relies on the same native call to draw its last edge.
bool GraphicsPath::CloseFigure() { return KeepStatus(flat::GdipClosePathFigure(NativePath())); }
// Closes the open figures of the whole path, not just the current one.
bool GraphicsPath::CloseFigures() { return KeepStatus(flat::GdipClosePathFigures(NativePath())); }
bool GraphicsPath::SetMarker() { return KeepStatus(flat::GdipSetPathMarker(NativePath())); }
bool GraphicsPath::ClearMarkers() { return KeepStatus(flat::GdipClearPathMarkers(NativePath())); }
// Reverses the order of the points in place, which also swaps the start and end of the path.
bool GraphicsPath::Reverse() { return KeepStatus(flat::GdipReversePath(NativePath())); }

// The point is cleared again after a failure, so nothing half written gets out. As (0, 0) is also
// a valid last point, the last status has to be consulted to tell them apart.
PointF GraphicsPath::GetLastPoint() const {
  PointF point{};
  if (!KeepStatus(flat::GdipGetPathLastPoint(NativePath(), &point))) point = PointF{};
  return point;
}

// If the current figure is open and has points, GDI+ first joins its last point to (x1, y1); call
// StartFigure before this for a separate line.
bool GraphicsPath::AddLine(float x1, float y1, float x2, float y2) {
  return KeepStatus(flat::GdipAddPathLine(NativePath(), x1, y1, x2, y2));
}

bool GraphicsPath::AddLineI(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return KeepStatus(flat::GdipAddPathLineI(NativePath(), x1, y1, x2, y2));
}

// Adds a chain of connected lines: 4 points give 3 segments, and the chain stays open, unlike in
// AddPolygon.
bool GraphicsPath::AddLine2(const std::vector<PointF>& points) {
  return KeepStatus(flat::GdipAddPathLine2(NativePath(), ArrayArg(points), CountArg(points)));
}

bool GraphicsPath::AddLine2I(const std::vector<Point>& points) {
  return KeepStatus(flat::GdipAddPathLine2I(NativePath(), ArrayArg(points), CountArg(points)));
}

// Adds part of the ellipse that fits the rectangle. Angles are in degrees, clockwise from the x
// axis, so a start of 0 and a sweep of 90 run from the rightmost point to the lowest one.
bool GraphicsPath::AddArc(float x, float y, float width, float height, float startAngle,
                          float sweepAngle) {
  return KeepStatus(
      flat::GdipAddPathArc(NativePath(), x, y, width, height, startAngle, sweepAngle));
}

bool GraphicsPath::AddArcI(int32_t x, int32_t y, int32_t width, int32_t height, float startAngle,
                           float sweepAngle) {
  return KeepStatus(
      flat::GdipAddPathArcI(NativePath(), x, y, width, height, startAngle, sweepAngle));
}

// The first and last pairs are the ends of the curve; the middle two are control points that pull
// on it.
bool GraphicsPath::AddBezier(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                             float y4) {
  return KeepStatus(flat::GdipAddPathBezier(NativePath(), x1, y1, x2, y2, x3, y3, x4, y4));
}

bool GraphicsPath::AddBezierI(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3,
                              int32_t y3, int32_t x4, int32_t y4) {
  return KeepStatus(flat::GdipAddPathBezierI(NativePath(), x1, y1, x2, y2, x3, y3, x4, y4));
}

// Curves in a row share their end points, so the count has to be one more than a multiple of
// three: 4 points make one curve, 7 make two. The count is not checked here, and a wrong one comes
// back as a failed status.
bool GraphicsPath::AddBeziers(const std::vector<PointF>& points) {
  return KeepStatus(flat::GdipAddPathBeziers(NativePath(), ArrayArg(points), CountArg(points)));
}

bool GraphicsPath::AddBeziersI(const std::vector<Point>& points) {
  return KeepStatus(flat::GdipAddPathBeziersI(NativePath(), ArrayArg(points), CountArg(points)));
}

// Adds a spline that passes through the points, with the tension left to GDI+'s default.
bool GraphicsPath::AddCurve(const std::vector<PointF>& points) {
  return KeepStatus(flat::GdipAddPathCurve(NativePath(), ArrayArg(points), CountArg(points)));
}

// A tension of 0 gives straight lines between the points, and larger values round the bends more.
bool GraphicsPath::AddCurve2(const std::vector<PointF>& points, float tension) {
  return KeepStatus(
      flat::GdipAddPathCurve2(NativePath(), ArrayArg(points), CountArg(points), tension));
}

// Adds only part of the spline. With 5 points, an offset of 1 and 2 segments, the curve runs from
// points[1] to points[3], while the neighbouring points still shape it. The range is passed on
// unchecked.
bool GraphicsPath::AddCurve3(const std::vector<PointF>& points, int32_t offset,
                             int32_t numberOfSegments, float tension) {
  return KeepStatus(flat::GdipAddPathCurve3(NativePath(), ArrayArg(points), CountArg(points),
                                            offset, numberOfSegments, tension));
}

bool GraphicsPath::AddCurveI(const std::vector<Point>& points) {
  return KeepStatus(flat::GdipAddPathCurveI(NativePath(), ArrayArg(points), CountArg(points)));
}

bool GraphicsPath::AddCurve2I(const std::vector<Point>& points, float tension) {
  return KeepStatus(
      flat::GdipAddPathCurve2I(NativePath(), ArrayArg(points), CountArg(points), tension));
}

bool GraphicsPath::AddCurve3I(const std::vector<Point>& points, int32_t offset,
                              int32_t numberOfSegments, float tension) {
  return KeepStatus(flat::GdipAddPathCurve3I(NativePath(), ArrayArg(points), CountArg(points),
                                             offset, numberOfSegments, tension));
}

// Like AddCurve, but the spline continues from the last point back to the first, so the first
// point need not be repeated.
bool GraphicsPath::AddClosedCurve(const std::vector<PointF>& points) {
  return KeepStatus(
      flat::GdipAddPathClosedCurve(NativePath(), ArrayArg(points), CountArg(points)));
}

bool GraphicsPath::AddClosedCurve2(const std::vector<PointF>& points, float tension) {
  return KeepStatus(
      flat::GdipAddPathClosedCurve2(NativePath(), ArrayArg(points), CountArg(points), tension));
}

bool GraphicsPath::AddClosedCurveI(const std::vector<Point>& points) {
  return KeepStatus(
      flat::GdipAddPathClosedCurveI(NativePath(), ArrayArg(points), CountArg(points)));
}

bool GraphicsPath::AddClosedCurve2I(const std::vector<Point>& points, float tension) {
  return KeepStatus(
      flat::GdipAddPathClosedCurve2I(NativePath(), ArrayArg(points), CountArg(points), tension));
}

// Adds a complete closed figure, so it is not joined to what came before it.
bool GraphicsPath::AddRectangle(float x, float y, float width, float height) {
  return KeepStatus(flat::GdipAddPathRectangle(NativePath(), x, y, width, height));
}

// Builds the outline from four corner arcs, going clockwise from the top right. GDI+ joins each
// new arc to the end of the one before it with a straight line, which gives three of the edges;
// closing the figure draws the top one. No new figure is started first, so a figure left open by
// the caller is joined to the first arc.
bool GraphicsPath::AddRoundRect(float x, float y, float width, float height, int32_t percent) {
  // Keeps the share within 1 to 100. At 100 the arcs are as wide and high as the rectangle itself
  // and together form an ellipse.
  if (percent < 1) percent = 1;
  if (percent > 100) percent = 100;
  // The sum is formed in double and narrowed to float at the end.
  const float right = static_cast<float>(static_cast<double>(x) + width);
  const float bottom = static_cast<float>(static_cast<double>(y) + height);
  // This is the full width of the corner ellipse, so the corner radius is half of it: a width of
  // 200 at 20 percent gives 40, a radius of 20. Fractions are dropped: 50 at 25 percent is 12.5
  // and becomes 12.
  const float cw = static_cast<float>(Truncated(static_cast<double>(width) * percent / 100));
  // Worked out apart from the width, so the corners of an oblong rectangle are elliptical and not
  // circular.
  const float ch = static_cast<float>(Truncated(static_cast<double>(height) * percent / 100));
  flat::GpPath* path = NativePath();
  // The arcs' statuses are not kept: the close step alone tells the result.
  flat::GdipAddPathArc(path, right - cw, y, cw, ch, 270, 90);
  // The order matters, because the connecting lines follow it: bottom right, bottom left and top
  // left come after the top right. In another order the lines would cross the shape.
  flat::GdipAddPathArc(path, right - cw, bottom - ch, cw, ch, 0, 90);
  flat::GdipAddPathArc(path, x, bottom - ch, cw, ch, 90, 90);
  flat::GdipAddPathArc(path, x, y, cw, ch, 180, 90);
  return KeepStatus(flat::GdipClosePathFigure(path));
}

bool GraphicsPath::AddRectangles(const std::vector<RectF>& rects) {
  return KeepStatus(flat::GdipAddPathRectangles(NativePath(), ArrayArg(rects), CountArg(rects)));
}

bool GraphicsPath::AddRectangleI(int32_t x, int32_t y, int32_t width, int32_t height) {
  return KeepStatus(flat::GdipAddPathRectangleI(NativePath(), x, y, width, height));
}

bool GraphicsPath::AddRectanglesI(const std::vector<Rect>& rects) {
  return KeepStatus(
      flat::GdipAddPathRectanglesI(NativePath(), ArrayArg(rects), CountArg(rects)));
}

bool GraphicsPath::AddEllipse(float x, float y, float width, float height) {
  return KeepStatus(flat::GdipAddPathEllipse(NativePath(), x, y, width, height));
}

bool GraphicsPath::AddEllipseI(int32_t x, int32_t y, int32_t width, int32_t height) {
  return KeepStatus(flat::GdipAddPathEllipseI(NativePath(), x, y, width, height));
}

// An arc plus the two lines joining its ends to the centre of the ellipse, added as a closed
// figure.
bool GraphicsPath::AddPie(float x, float y, float width, float height, float startAngle,
                          float sweepAngle) {
  return KeepStatus(
      flat::GdipAddPathPie(NativePath(), x, y, width, height, startAngle, sweepAngle));
}

bool GraphicsPath::AddPieI(int32_t x, int32_t y, int32_t width, int32_t height, float startAngle,
                           float sweepAngle) {
  return KeepStatus(
      flat::GdipAddPathPieI(NativePath(), x, y, width, height, startAngle, sweepAngle));
}

// The last point is joined to the first by GDI+, so 3 points are enough for a triangle.
bool GraphicsPath::AddPolygon(const std::vector<PointF>& points) {
  return KeepStatus(flat::GdipAddPathPolygon(NativePath(), ArrayArg(points), CountArg(points)));
}

bool GraphicsPath::AddPolygonI(const std::vector<Point>& points) {
  return KeepStatus(flat::GdipAddPathPolygonI(NativePath(), ArrayArg(points), CountArg(points)));
}

// With connect set, the first figure of the added path is joined by a line to the last figure
// here, provided both are open. The other path is not changed.
bool GraphicsPath::AddPath(const GraphicsPath& path, bool connect) {
  return KeepStatus(
      flat::GdipAddPathPath(NativePath(), path.NativePath(), connect ? TRUE : FALSE));
}

// Converts the text and hands over to AddStringW, which records the status. The local vector owns
// the wide text and lives until that call has returned.
bool GraphicsPath::AddString(const char* text, const FontFamily& family, int32_t emSize,
                             const RectF& layoutRect, int32_t style,
                             const StringFormat* format) {
  std::vector<wchar_t> wide = AnsiToWide(text);
  return AddStringW(WideArg(wide), family, emSize, layoutRect, style, format);
}

// Adds the outlines of the letters as figures, so the text can be filled, widened or warped like
// other shapes. The layout rectangle is passed by address for the duration of the call.
bool GraphicsPath::AddStringW(const wchar_t* text, const FontFamily& family, int32_t emSize,
                              const RectF& layoutRect, int32_t style,
                              const StringFormat* format) {
  return KeepStatus(flat::GdipAddPathString(
      NativePath(), text, WideLength(text), family.NativeFamily(), style,
      static_cast<float>(emSize), &layoutRect, format ? format->NativeFormat() : nullptr));
}

// Same route as AddString, ending in AddStringIW; only the layout rectangle is in whole numbers.
bool GraphicsPath::AddStringI(const char* text, const FontFamily& family, int32_t emSize,
                              const Rect& layoutRect, int32_t style, const StringFormat* format) {
  std::vector<wchar_t> wide = AnsiToWide(text);
  return AddStringIW(WideArg(wide), family, emSize, layoutRect, style, format);
}

bool GraphicsPath::AddStringIW(const wchar_t* text, const FontFamily& family, int32_t emSize,
                               const Rect& layoutRect, int32_t style,
                               const StringFormat* format) {
  return KeepStatus(flat::GdipAddPathStringI(
      NativePath(), text, WideLength(text), family.NativeFamily(), style,
      static_cast<float>(emSize), &layoutRect, format ? format->NativeFormat() : nullptr));
}

// Moves the stored points themselves, so repeated calls add up. The matrix is a reference, so
// unlike in the calls below it cannot be left out.
bool GraphicsPath::Transform(const DrawingObject& matrix) {
  return KeepStatus(flat::GdipTransformPath(NativePath(), MatrixOf(&matrix)));
}

// Smallest upright rectangle that GDI+ gives for the path as it would look with the matrix applied
// and the pen drawn. The path itself stays unchanged.
RectF GraphicsPath::GetWorldBounds(const DrawingObject* matrix, const Pen* pen) const {
  RectF bounds{};
  if (!KeepStatus(
          flat::GdipGetPathWorldBounds(NativePath(), &bounds, MatrixOf(matrix), PenOf(pen)))) {
    // Wipes whatever a failed call may have written. An empty rectangle can also be a genuine
    // answer, so the last status decides.
    bounds = RectF{};
  }
  return bounds;
}

Rect GraphicsPath::GetWorldBoundsI(const DrawingObject* matrix, const Pen* pen) const {
  Rect bounds{};
  if (!KeepStatus(
          flat::GdipGetPathWorldBoundsI(NativePath(), &bounds, MatrixOf(matrix), PenOf(pen)))) {
    bounds = Rect{};
  }
  return bounds;
}

// Replaces the curves by short straight lines for good. The flatness is the largest allowed
// distance from the true curve, so a smaller value gives more points.
bool GraphicsPath::Flatten(const DrawingObject* matrix, float flatness) {
  return KeepStatus(flat::GdipFlattenPath(NativePath(), MatrixOf(matrix), flatness));
}

// Replaces the path by the outline of the stroke that the pen would draw along it. The original
// centre line is lost, so clone the path first if it is still needed.
bool GraphicsPath::Widen(const Pen& pen, const DrawingObject* matrix, float flatness) {
  return KeepStatus(flat::GdipWidenPath(NativePath(), pen.NativePen(), MatrixOf(matrix), flatness));
}

bool GraphicsPath::WindingModeOutline(const DrawingObject* matrix, float flatness) {
  return KeepStatus(flat::GdipWindingModeOutline(NativePath(), MatrixOf(matrix), flatness));
}

// Maps srcRect onto the destination points and bends the path to match. Three points describe a
// parallelogram whose fourth corner GDI+ works out; four give the corners freely. The native call
// wants the matrix first and the rectangle as four numbers, hence the reordering.
bool GraphicsPath::Warp(const std::vector<PointF>& destPoints, const RectF& srcRect,
                        const DrawingObject* matrix, int32_t warpMode, float flatness) {
  return KeepStatus(flat::GdipWarpPath(NativePath(), MatrixOf(matrix), ArrayArg(destPoints),
                                       CountArg(destPoints), srcRect.X, srcRect.Y, srcRect.Width,
                                       srcRect.Height, warpMode, flatness));
}

// Gives 0 both for an empty path and for a failed call; the last status separates them.
int32_t GraphicsPath::GetPointCount() const {
  INT count = 0;
  SetLastStatus(flat::GdipGetPointCount(NativePath(), &count));
  return count;
}

// Tells whether the point lies inside the filled area, which depends on the path's fill mode where
// figures overlap.
bool GraphicsPath::IsVisiblePoint(float x, float y, const Graphics* graphics) const {
  BOOL visible = FALSE;
  Status status = flat::GdipIsVisiblePathPoint(NativePath(), x, y, GraphicsOf(graphics), &visible);
  SetLastStatus(status);
  // A failed test counts as not visible, so the status is checked along with the flag.
  return status == Ok && visible != FALSE;
}

bool GraphicsPath::IsVisiblePointI(int32_t x, int32_t y, const Graphics* graphics) const {
  BOOL visible = FALSE;
  Status status =
      flat::GdipIsVisiblePathPointI(NativePath(), x, y, GraphicsOf(graphics), &visible);
  SetLastStatus(status);
  return status == Ok && visible != FALSE;
}

// Tests against the line that the pen would draw and not the inside, so the pen's width decides
// how near a point must be. The centre of a large circle is visible to IsVisiblePoint but not
// here.
bool GraphicsPath::IsOutlineVisiblePoint(float x, float y, const Pen& pen,
                                         const Graphics* graphics) const {
  BOOL visible = FALSE;
  Status status = flat::GdipIsOutlineVisiblePathPoint(NativePath(), x, y, pen.NativePen(),
                                                      GraphicsOf(graphics), &visible);
  SetLastStatus(status);
  return status == Ok && visible != FALSE;
}

bool GraphicsPath::IsOutlineVisiblePointI(int32_t x, int32_t y, const Pen& pen,
                                          const Graphics* graphics) const {
  BOOL visible = FALSE;
  Status status = flat::GdipIsOutlineVisiblePathPointI(NativePath(), x, y, pen.NativePen(),
                                                       GraphicsOf(graphics), &visible);
  SetLastStatus(status);
  return status == Ok && visible != FALSE;
}

}  // namespace drawing
