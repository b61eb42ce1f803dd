// Graphics: lines, shapes and curves drawn with a pen; clearing and fills.
#include "drawing/brush.h"
#include "drawing/gdiplus_flat.h"
#include "drawing/graphics.h"
#include "drawing/graphics_path.h"
#include "drawing/pen.h"
#include "drawing/region.h"

namespace drawing {
namespace flat {
namespace {
GDIPLUS_FLAT(Status, GdipDrawLine, (GpGraphics * graphics, GpPen* pen, REAL x1, REAL y1, REAL x2, REAL y2));
GDIPLUS_FLAT(Status, GdipDrawLineI, (GpGraphics * graphics, GpPen* pen, INT x1, INT y1, INT x2, INT y2));
GDIPLUS_FLAT(Status, GdipDrawArc,
             (GpGraphics * graphics, GpPen* pen, REAL x, REAL y, REAL width, REAL height, REAL startAngle,
              REAL sweepAngle));
GDIPLUS_FLAT(Status, GdipDrawArcI,
             (GpGraphics * graphics, GpPen* pen, INT x, INT y, INT width, INT height, REAL startAngle,
              REAL sweepAngle));
GDIPLUS_FLAT(Status, GdipDrawBezier,
             (GpGraphics * graphics, GpPen* pen, REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3, REAL x4,
              REAL y4));
GDIPLUS_FLAT(Status, GdipDrawBezierI,
             (GpGraphics * graphics, GpPen* pen, INT x1, INT y1, INT x2, INT y2, INT x3, INT y3, INT x4, INT y4));
GDIPLUS_FLAT(Status, GdipDrawRectangle, (GpGraphics * graphics, GpPen* pen, REAL x, REAL y, REAL width, REAL height));
GDIPLUS_FLAT(Status, GdipDrawRectangleI, (GpGraphics * graphics, GpPen* pen, INT x, INT y, INT width, INT height));
GDIPLUS_FLAT(Status, GdipDrawEllipse, (GpGraphics * graphics, GpPen* pen, REAL x, REAL y, REAL width, REAL height));
GDIPLUS_FLAT(Status, GdipDrawEllipseI, (GpGraphics * graphics, GpPen* pen, INT x, INT y, INT width, INT height));
GDIPLUS_FLAT(Status, GdipDrawPie,
             (GpGraphics * graphics, GpPen* pen, REAL x, REAL y, REAL width, REAL height, REAL startAngle,
              REAL sweepAngle));
GDIPLUS_FLAT(Status, GdipDrawPieI,
             (GpGraphics * graphics, GpPen* pen, INT x, INT y, INT width, INT height, REAL startAngle,
              REAL sweepAngle));
GDIPLUS_FLAT(Status, GdipDrawLines, (GpGraphics * graphics, GpPen* pen, const PointF* points, INT count));
GDIPLUS_FLAT(Status, GdipDrawLinesI, (GpGraphics * graphics, GpPen* pen, const Point* points, INT count));
GDIPLUS_FLAT(Status, GdipDrawBeziers, (GpGraphics * graphics, GpPen* pen, const PointF* points, INT count));
GDIPLUS_FLAT(Status, GdipDrawBeziersI, (GpGraphics * graphics, GpPen* pen, const Point* points, INT count));
// The array parameter is called points but holds whole rectangles, and the count is in rectangles,
// not corners or numbers.
GDIPLUS_FLAT(Status, GdipDrawRectangles, (GpGraphics * graphics, GpPen* pen, const RectF* points, INT count));
GDIPLUS_FLAT(Status, GdipDrawRectanglesI, (GpGraphics * graphics, GpPen* pen, const Rect* points, INT count));
GDIPLUS_FLAT(Status, GdipDrawPolygon, (GpGraphics * graphics, GpPen* pen, const PointF* points, INT count));
GDIPLUS_FLAT(Status, GdipDrawPolygonI, (GpGraphics * graphics, GpPen* pen, const Point* points, INT count));
GDIPLUS_FLAT(Status, GdipDrawCurve, (GpGraphics * graphics, GpPen* pen, const PointF* points, INT count));
GDIPLUS_FLAT(Status, GdipDrawCurveI, (GpGraphics * graphics, GpPen* pen, const Point* points, INT count));
GDIPLUS_FLAT(Status, GdipDrawCurve2,
             (GpGraphics * graphics, GpPen* pen, const PointF* points, INT count, REAL tension));
GDIPLUS_FLAT(Status, GdipDrawCurve2I,
             (GpGraphics * graphics, GpPen* pen, const Point* points, INT count, REAL tension));
// The count covers the whole point array; offset and segments then choose the part that is drawn.
GDIPLUS_FLAT(Status, GdipDrawCurve3,
             (GpGraphics * graphics, GpPen* pen, const PointF* points, INT count, INT offset, INT segments,
              REAL tension));
GDIPLUS_FLAT(Status, GdipDrawCurve3I,
             (GpGraphics * graphics, GpPen* pen, const Point* points, INT count, INT offset, INT segments,
              REAL tension));
GDIPLUS_FLAT(Status, GdipDrawClosedCurve, (GpGraphics * graphics, GpPen* pen, const PointF* points, INT count));
GDIPLUS_FLAT(Status, GdipDrawClosedCurveI, (GpGraphics * graphics, GpPen* pen, const Point* points, INT count));
GDIPLUS_FLAT(Status, GdipDrawClosedCurve2,
             (GpGraphics * graphics, GpPen* pen, const PointF* points, INT count, REAL tension));
GDIPLUS_FLAT(Status, GdipDrawClosedCurve2I,
             (GpGraphics * graphics, GpPen* pen, const Point* points, INT count, REAL tension));
GDIPLUS_FLAT(Status, GdipFillRectangle,
             (GpGraphics * graphics, GpBrush* brush, REAL x, REAL y, REAL width, REAL height));
GDIPLUS_FLAT(Status, GdipFillRectangleI, (GpGraphics * graphics, GpBrush* brush, INT x, INT y, INT width, INT height));
GDIPLUS_FLAT(Status, GdipFillEllipse, (GpGraphics * graphics, GpBrush* brush, REAL x, REAL y, REAL width, REAL height));
GDIPLUS_FLAT(Status, GdipFillEllipseI, (GpGraphics * graphics, GpBrush* brush, INT x, INT y, INT width, INT height));
GDIPLUS_FLAT(Status, GdipFillPie,
             (GpGraphics * graphics, GpBrush* brush, REAL x, REAL y, REAL width, REAL height, REAL startAngle,
              REAL sweepAngle));
GDIPLUS_FLAT(Status, GdipFillPieI,
             (GpGraphics * graphics, GpBrush* brush, INT x, INT y, INT width, INT height, REAL startAngle,
              REAL sweepAngle));
GDIPLUS_FLAT(Status, GdipFillRectangles, (GpGraphics * graphics, GpBrush* brush, const RectF* points, INT count));
GDIPLUS_FLAT(Status, GdipFillRectanglesI, (GpGraphics * graphics, GpBrush* brush, const Rect* points, INT count));
// The fill mode comes last and as a plain int32_t, not as an enumeration, so the compiler does not
// restrict its values.
GDIPLUS_FLAT(Status, GdipFillPolygon,
             (GpGraphics * graphics, GpBrush* brush, const PointF* points, INT count, int32_t fillMode));
GDIPLUS_FLAT(Status, GdipFillPolygonI,
             (GpGraphics * graphics, GpBrush* brush, const Point* points, INT count, int32_t fillMode));
GDIPLUS_FLAT(Status, GdipFillClosedCurve, (GpGraphics * graphics, GpBrush* brush, const PointF* points, INT count));
GDIPLUS_FLAT(Status, GdipFillClosedCurveI, (GpGraphics * graphics, GpBrush* brush, const Point* points, INT count));
GDIPLUS_FLAT(Status, GdipFillClosedCurve2,
             (GpGraphics * graphics, GpBrush* brush, const PointF* points, INT count, REAL tension, int32_t fillMode));
GDIPLUS_FLAT(Status, GdipFillClosedCurve2I,
             (GpGraphics * graphics, GpBrush* brush, const Point* points, INT count, REAL tension, int32_t fillMode));
GDIPLUS_FLAT(Status, GdipDrawPath, (GpGraphics * graphics, GpPen* pen, GpPath* path));
// Needs neither pen nor brush: the colour is passed by value.
GDIPLUS_FLAT(Status, GdipGraphicsClear, (GpGraphics * graphics, ARGB color));
GDIPLUS_FLAT(Status, GdipFillPath, (GpGraphics * graphics, GpBrush* brush, GpPath* path));
GDIPLUS_FLAT(Status, GdipFillRegion, (GpGraphics * graphics, GpBrush* brush, GpRegion* region));
}  // namespace
}  // namespace flat

// Shows the pattern that the drawing methods follow: take the native handles from both objects,
// make one flat call and let KeepStatus record the status and turn it into the result. The handles
// are not checked here, so a missing one is left for GDI+ to report.
bool Graphics::DrawLine(const Pen& pen, float x1, float y1, float x2, float y2) {
  return KeepStatus(flat::GdipDrawLine(NativeGraphics(), pen.NativePen(), x1, y1, x2, y2));
}

// Calls the integer entry point directly, so the coordinates are not first converted to float in
// this method; large int32_t values would lose digits there, as a float holds 24 significant bits.
bool Graphics::DrawLineI(const Pen& pen, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return KeepStatus(flat::GdipDrawLineI(NativeGraphics(), pen.NativePen(), x1, y1, x2, y2));
}

// Draws a piece of the ellipse that fits the rectangle, not of the rectangle itself. Angles are in
// degrees and grow clockwise: a start of 180 and a sweep of 90 run from the leftmost point to the
// top. A negative sweep goes the other way.
bool Graphics::DrawArc(const Pen& pen, float x, float y, float width, float height, float startAngle,
                       float sweepAngle) {
  return KeepStatus(flat::GdipDrawArc(NativeGraphics(), pen.NativePen(), x, y, width, height, startAngle, sweepAngle));
}

// Only the rectangle is in whole numbers; the angles stay float, so fractions of a degree are
// kept.
bool Graphics::DrawArcI(const Pen& pen, int32_t x, int32_t y, int32_t width, int32_t height, float startAngle,
                        float sweepAngle) {
  return KeepStatus(flat::GdipDrawArcI(NativeGraphics(), pen.NativePen(), x, y, width, height, startAngle, sweepAngle));
}

// The curve starts at (x1, y1) and ends at (x4, y4); the two points between them steer it and are
// normally not touched by it.
bool Graphics::DrawBezier(const Pen& pen, float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                          float y4) {
  return KeepStatus(flat::GdipDrawBezier(NativeGraphics(), pen.NativePen(), x1, y1, x2, y2, x3, y3, x4, y4));
}

bool Graphics::DrawBezierI(const Pen& pen, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                           int32_t x4, int32_t y4) {
  return KeepStatus(flat::GdipDrawBezierI(NativeGraphics(), pen.NativePen(), x1, y1, x2, y2, x3, y3, x4, y4));
}

// The line is centred on the edge, so it reaches past the given size. With a one-pixel pen and no
// transform, a width of 10 at x 0 marks columns 0 to 10, whereas FillRectangle covers 0 to 9.
bool Graphics::DrawRectangle(const Pen& pen, float x, float y, float width, float height) {
  return KeepStatus(flat::GdipDrawRectangle(NativeGraphics(), pen.NativePen(), x, y, width, height));
}

bool Graphics::DrawRectangleI(const Pen& pen, int32_t x, int32_t y, int32_t width, int32_t height) {
  return KeepStatus(flat::GdipDrawRectangleI(NativeGraphics(), pen.NativePen(), x, y, width, height));
}

// The rectangle is the box around the ellipse, so equal width and height give a circle whose
// diameter is that value.
bool Graphics::DrawEllipse(const Pen& pen, float x, float y, float width, float height) {
  return KeepStatus(flat::GdipDrawEllipse(NativeGraphics(), pen.NativePen(), x, y, width, height));
}

bool Graphics::DrawEllipseI(const Pen& pen, int32_t x, int32_t y, int32_t width, int32_t height) {
  return KeepStatus(flat::GdipDrawEllipseI(NativeGraphics(), pen.NativePen(), x, y, width, height));
}

// Draws the same arc as DrawArc and adds the two lines from its ends to the centre, giving a
// closed slice.
bool Graphics::DrawPie(const Pen& pen, float x, float y, float width, float height, float startAngle,
                       float sweepAngle) {
  return KeepStatus(flat::GdipDrawPie(NativeGraphics(), pen.NativePen(), x, y, width, height, startAngle, sweepAngle));
}

bool Graphics::DrawPieI(const Pen& pen, int32_t x, int32_t y, int32_t width, int32_t height, float startAngle,
                        float sweepAngle) {
  return KeepStatus(flat::GdipDrawPieI(NativeGraphics(), pen.NativePen(), x, y, width, height, startAngle, sweepAngle));
}

// Draws one connected line through the points in order and leaves it open: 4 points give 3
// segments. Being a single call, it lets the pen's line joins apply at the corners, which separate
// DrawLine calls would not.
bool Graphics::DrawLines(const Pen& pen, const std::vector<PointF>& points) {
  return KeepStatus(flat::GdipDrawLines(NativeGraphics(), pen.NativePen(), ArrayArg(points), CountArg(points)));
}

bool Graphics::DrawLinesI(const Pen& pen, const std::vector<Point>& points) {
  return KeepStatus(flat::GdipDrawLinesI(NativeGraphics(), pen.NativePen(), ArrayArg(points), CountArg(points)));
}

// Each curve starts where the one before it ended, so the count must be one more than a multiple
// of three. With 7 points, points[3] ends the first curve and starts the second. GDI+ does the
// checking, and a wrong count shows up as false.
bool Graphics::DrawBeziers(const Pen& pen, const std::vector<PointF>& points) {
  return KeepStatus(flat::GdipDrawBeziers(NativeGraphics(), pen.NativePen(), ArrayArg(points), CountArg(points)));
}

bool Graphics::DrawBeziersI(const Pen& pen, const std::vector<Point>& points) {
  return KeepStatus(flat::GdipDrawBeziersI(NativeGraphics(), pen.NativePen(), ArrayArg(points), CountArg(points)));
}

// Outlines the rectangles separately, with no lines between them. One status covers the whole
// batch, so a failure does not tell which rectangle caused it.
bool Graphics::DrawRectangles(const Pen& pen, const std::vector<RectF>& points) {
  return KeepStatus(flat::GdipDrawRectangles(NativeGraphics(), pen.NativePen(), ArrayArg(points), CountArg(points)));
}

bool Graphics::DrawRectanglesI(const Pen& pen, const std::vector<Rect>& points) {
  return KeepStatus(flat::GdipDrawRectanglesI(NativeGraphics(), pen.NativePen(), ArrayArg(points), CountArg(points)));
}

// Works like DrawLines plus a closing edge from the last point to the first, so 4 points give 4
// edges and the first point need not be repeated.
bool Graphics::DrawPolygon(const Pen& pen, const std::vector<PointF>& points) {
  return KeepStatus(flat::GdipDrawPolygon(NativeGraphics(), pen.NativePen(), ArrayArg(points), CountArg(points)));
}

bool Graphics::DrawPolygonI(const Pen& pen, const std::vector<Point>& points) {
  return KeepStatus(flat::GdipDrawPolygonI(NativeGraphics(), pen.NativePen(), ArrayArg(points), CountArg(points)));
}

// The curve passes through the given points, unlike a Bezier curve, whose control points only
// attract it. The tension is GDI+'s default; use DrawCurve2 to choose it.
bool Graphics::DrawCurve(const Pen& pen, const std::vector<PointF>& points) {
  return KeepStatus(flat::GdipDrawCurve(NativeGraphics(), pen.NativePen(), ArrayArg(points), CountArg(points)));
}

bool Graphics::DrawCurveI(const Pen& pen, const std::vector<Point>& points) {
  return KeepStatus(flat::GdipDrawCurveI(NativeGraphics(), pen.NativePen(), ArrayArg(points), CountArg(points)));
}

// The tension sets how rounded the curve is between points: 0 gives the same straight segments as
// DrawLines, and higher values swing wider.
bool Graphics::DrawCurve2(const Pen& pen, const std::vector<PointF>& points, float tension) {
  return KeepStatus(
      flat::GdipDrawCurve2(NativeGraphics(), pen.NativePen(), ArrayArg(points), CountArg(points), tension));
}

bool Graphics::DrawCurve2I(const Pen& pen, const std::vector<Point>& points, float tension) {
  return KeepStatus(
      flat::GdipDrawCurve2I(NativeGraphics(), pen.NativePen(), ArrayArg(points), CountArg(points), tension));
}

// Draws a stretch of the curve while still shaping it by the full point list. With 6 points, an
// offset of 2 and 2 segments, it runs from points[2] to points[4]. Passing just those three points
// to DrawCurve2 would bend the ends differently.
bool Graphics::DrawCurve3(const Pen& pen, const std::vector<PointF>& points, int32_t offset, int32_t segments,
                          float tension) {
  // The offset and the segment count are passed as given. A range reaching past the last point is
  // not caught here and comes back as a failed status.
  return KeepStatus(flat::GdipDrawCurve3(NativeGraphics(), pen.NativePen(), ArrayArg(points), CountArg(points), offset,
                                         segments, tension));
}

bool Graphics::DrawCurve3I(const Pen& pen, const std::vector<Point>& points, int32_t offset, int32_t segments,
                           float tension) {
  return KeepStatus(flat::GdipDrawCurve3I(NativeGraphics(), pen.NativePen(), ArrayArg(points), CountArg(points), offset,
                                          segments, tension));
}

// The spline goes on from the last point to the first and is smooth there too, so it has no
// visible start. GDI+ wants at least three points for this.
bool Graphics::DrawClosedCurve(const Pen& pen, const std::vector<PointF>& points) {
  return KeepStatus(flat::GdipDrawClosedCurve(NativeGraphics(), pen.NativePen(), ArrayArg(points), CountArg(points)));
}

bool Graphics::DrawClosedCurveI(const Pen& pen, const std::vector<Point>& points) {
  return KeepStatus(flat::GdipDrawClosedCurveI(NativeGraphics(), pen.NativePen(), ArrayArg(points), CountArg(points)));
}

// Same closed course as DrawClosedCurve; a tension of 0 reduces it to the polygon through the
// points.
bool Graphics::DrawClosedCurve2(const Pen& pen, const std::vector<PointF>& points, float tension) {
  return KeepStatus(
      flat::GdipDrawClosedCurve2(NativeGraphics(), pen.NativePen(), ArrayArg(points), CountArg(points), tension));
}

bool Graphics::DrawClosedCurve2I(const Pen& pen, const std::vector<Point>& points, float tension) {
  return KeepStatus(
      flat::GdipDrawClosedCurve2I(NativeGraphics(), pen.NativePen(), ArrayArg(points), CountArg(points), tension));
}

// From here on a brush takes the place of the pen and the inside is painted, not the edge. To get
// both, fill first and draw the outline afterwards, or the fill will cover the inner half of the
// line.
bool Graphics::FillRectangle(const Brush& brush, float x, float y, float width, float height) {
  return KeepStatus(flat::GdipFillRectangle(NativeGraphics(), brush.NativeBrush(), x, y, width, height));
}

bool Graphics::FillRectangleI(const Brush& brush, int32_t x, int32_t y, int32_t width, int32_t height) {
  return KeepStatus(flat::GdipFillRectangleI(NativeGraphics(), brush.NativeBrush(), x, y, width, height));
}

// The rectangle has the same meaning as in DrawEllipse, so the same numbers can be given to both
// to fill and outline one shape.
bool Graphics::FillEllipse(const Brush& brush, float x, float y, float width, float height) {
  return KeepStatus(flat::GdipFillEllipse(NativeGraphics(), brush.NativeBrush(), x, y, width, height));
}

bool Graphics::FillEllipseI(const Brush& brush, int32_t x, int32_t y, int32_t width, int32_t height) {
  return KeepStatus(flat::GdipFillEllipseI(NativeGraphics(), brush.NativeBrush(), x, y, width, height));
}

// Fills the slice between the arc and the centre of the ellipse. A start of 0 and a sweep of 90
// paint the lower right quarter.
bool Graphics::FillPie(const Brush& brush, float x, float y, float width, float height, float startAngle,
                       float sweepAngle) {
  return KeepStatus(
      flat::GdipFillPie(NativeGraphics(), brush.NativeBrush(), x, y, width, height, startAngle, sweepAngle));
}

bool Graphics::FillPieI(const Brush& brush, int32_t x, int32_t y, int32_t width, int32_t height, float startAngle,
                        float sweepAngle) {
  return KeepStatus(
      flat::GdipFillPieI(NativeGraphics(), brush.NativeBrush(), x, y, width, height, startAngle, sweepAngle));
}

// Paints the rectangles in a single native call. The argument named points is a list of
// rectangles, and its length is the number of shapes.
bool Graphics::FillRectangles(const Brush& brush, const std::vector<RectF>& points) {
  return KeepStatus(
      flat::GdipFillRectangles(NativeGraphics(), brush.NativeBrush(), ArrayArg(points), CountArg(points)));
}

bool Graphics::FillRectanglesI(const Brush& brush, const std::vector<Rect>& points) {
  return KeepStatus(
      flat::GdipFillRectanglesI(NativeGraphics(), brush.NativeBrush(), ArrayArg(points), CountArg(points)));
}

// The fill mode matters only where the outline crosses itself. For a five-pointed star drawn in
// one stroke, alternate (0) leaves the middle empty and winding (1) fills it.
bool Graphics::FillPolygon(const Brush& brush, const std::vector<PointF>& points, int32_t fillMode) {
  return KeepStatus(
      flat::GdipFillPolygon(NativeGraphics(), brush.NativeBrush(), ArrayArg(points), CountArg(points), fillMode));
}

// The points are whole numbers, but the fill mode has the same meaning as in FillPolygon.
bool Graphics::FillPolygonI(const Brush& brush, const std::vector<Point>& points, int32_t fillMode) {
  return KeepStatus(
      flat::GdipFillPolygonI(NativeGraphics(), brush.NativeBrush(), ArrayArg(points), CountArg(points), fillMode));
}

// Has no arguments for tension or fill mode, so GDI+ applies its defaults for both;
// FillClosedCurve2 is the form that lets the caller set them.
bool Graphics::FillClosedCurve(const Brush& brush, const std::vector<PointF>& points) {
  return KeepStatus(
      flat::GdipFillClosedCurve(NativeGraphics(), brush.NativeBrush(), ArrayArg(points), CountArg(points)));
}

bool Graphics::FillClosedCurveI(const Brush& brush, const std::vector<Point>& points) {
  return KeepStatus(
      flat::GdipFillClosedCurveI(NativeGraphics(), brush.NativeBrush(), ArrayArg(points), CountArg(points)));
}

// The tension comes before the fill mode. The two types convert to each other implicitly, so
// swapped arguments would still compile and only show up as a wrong shape.
bool Graphics::FillClosedCurve2(const Brush& brush, const std::vector<PointF>& points, float tension,
                                int32_t fillMode) {
  return KeepStatus(flat::GdipFillClosedCurve2(NativeGraphics(), brush.NativeBrush(), ArrayArg(points),
                                               CountArg(points), tension, fillMode));
}

bool Graphics::FillClosedCurve2I(const Brush& brush, const std::vector<Point>& points, float tension,
                                 int32_t fillMode) {
  return KeepStatus(flat::GdipFillClosedCurve2I(NativeGraphics(), brush.NativeBrush(), ArrayArg(points),
                                                CountArg(points), tension, fillMode));
}

// Strokes the figures of the path as they are: one that was not closed keeps its gap, unlike in
// FillPath. The path is only read and can be drawn again.
bool Graphics::DrawPath(const Pen& pen, const GraphicsPath& path) {
  return KeepStatus(flat::GdipDrawPath(NativeGraphics(), pen.NativePen(), path.NativePath()));
}

// Sets the surface to one colour, alpha included, instead of blending over what is there. The
// value is packed as alpha, red, green, blue from the high byte down, so 0xFF0000FF is opaque
// blue.
bool Graphics::Clear(ARGB color) { return KeepStatus(flat::GdipGraphicsClear(NativeGraphics(), color)); }

// Unpacks the rectangle and forwards to FillRectangle, which makes the native call and records the
// status, so nothing needs recording here.
bool Graphics::FillRectangleRect(const Brush& brush, const RectF& rect) {
  return FillRectangle(brush, rect.X, rect.Y, rect.Width, rect.Height);
}

// Takes no fill mode because the path carries its own, set when it was created or through
// SetFillMode. Open figures are filled as though a straight line closed them, without changing the
// path.
bool Graphics::FillPath(const Brush& brush, const GraphicsPath& path) {
  return KeepStatus(flat::GdipFillPath(NativeGraphics(), brush.NativeBrush(), path.NativePath()));
}

// Fills the area of a region, which may consist of several separate parts. What gets painted is
// still limited by the clipping of the surface, so even an unbounded region can be filled.
bool Graphics::FillRegion(const Brush& brush, const Region& region) {
  return KeepStatus(flat::GdipFillRegion(NativeGraphics(), brush.NativeBrush(), region.NativeRegion()));
}

}  // namespace drawing
