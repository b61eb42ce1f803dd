// The drawing class over one GDI+ path: figures from lines, arcs, splines,
// curves, rectangles, ellipses, pies, polygons, other paths and text outlines;
// the path's queries and operations; and the rounded-rectangle figure.
#pragma once

#include <windows.h>

#include <optional>
#include <vector>

#include "drawing/drawing_object.h"

namespace drawing {

namespace flat {
struct GpPath;
}

class FontFamily;
class Graphics;
class Pen;
class StringFormat;

// The points of a path with one GDI+ point-type byte each.
struct PathData {
  int32_t Count = 0;
  std::vector<PointF> Points;
  Bytes Types;
};

// Fill modes: 0 alternate, 1 winding. Angles are in degrees, clockwise from the
// x axis. Matrices are any drawing object holding a GDI+ matrix handle; a null
// or empty one means none.
class GraphicsPath : public DrawingObject {
 public:
  GraphicsPath() = default;
  GraphicsPath(const GraphicsPath&) = default;
  GraphicsPath& operator=(const GraphicsPath&) = default;
  ~GraphicsPath() override;

  bool Delete();
  bool Create(int32_t fillMode = FillModeAlternate);
  // The two arrays must be of one length; otherwise InvalidParameter.
  bool Create2(const std::vector<PointF>& points, const Bytes& types,
               int32_t fillMode = FillModeAlternate);
  bool Create2I(const std::vector<Point>& points, const Bytes& types,
                int32_t fillMode = FillModeAlternate);
  bool Clone(GraphicsPath& target) const;
  bool Reset();
  int32_t GetFillMode() const;
  bool SetFillMode(int32_t mode);

  // Empties Points and Types and fills them with the path's points; false with
  // status Ok for a path without points (Count then keeps its value).
  bool GetData(PathData& data) const;
  // Replace the array by `count` entries (default: the path's point count) and
  // fill them. Without a count an empty path gives false and leaves the array
  // alone; a negative count is refused with InvalidParameter.
  bool GetTypes(Bytes& types, std::optional<int32_t> count = std::nullopt) const;
  bool GetPoints(std::vector<PointF>& points, std::optional<int32_t> count = std::nullopt) const;
  bool GetPointsI(std::vector<Point>& points, std::optional<int32_t> count = std::nullopt) const;

  bool StartFigure();
  bool CloseFigure();
  bool CloseFigures();
  bool SetMarker();
  bool ClearMarkers();
  bool Reverse();
  // All zero on failure.
  PointF GetLastPoint() const;

  bool AddLine(float x1, float y1, float x2, float y2);
  bool AddLineI(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  bool AddLine2(const std::vector<PointF>& points);
  bool AddLine2I(const std::vector<Point>& points);
  bool AddArc(float x, float y, float width, float height, float startAngle, float sweepAngle);
  bool AddArcI(int32_t x, int32_t y, int32_t width, int32_t height, float startAngle,
               float sweepAngle);
  bool AddBezier(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);
  bool AddBezierI(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                  int32_t x4, int32_t y4);
  bool AddBeziers(const std::vector<PointF>& points);
  bool AddBeziersI(const std::vector<Point>& points);
  bool AddCurve(const std::vector<PointF>& points);
  bool AddCurve2(const std::vector<PointF>& points, float tension);
  bool AddCurve3(const std::vector<PointF>& points, int32_t offset, int32_t numberOfSegments,
                 float tension);
  bool AddCurveI(const std::vector<Point>& points);
  bool AddCurve2I(const std::vector<Point>& points, float tension);
  bool AddCurve3I(const std::vector<Point>& points, int32_t offset, int32_t numberOfSegments,
                  float tension);
  bool AddClosedCurve(const std::vector<PointF>& points);
  bool AddClosedCurve2(const std::vector<PointF>& points, float tension);
  bool AddClosedCurveI(const std::vector<Point>& points);
  bool AddClosedCurve2I(const std::vector<Point>& points, float tension);
  bool AddRectangle(float x, float y, float width, float height);
  // A closed rectangle whose corners are quarter ellipses on boxes of `percent`
  // (clamped to 1..100) of the width and height, truncated to whole units; at 100
  // the figure is the ellipse of the rectangle. The result is the close step's.
  bool AddRoundRect(float x, float y, float width, float height, int32_t percent);
  bool AddRectangles(const std::vector<RectF>& rects);
  bool AddRectangleI(int32_t x, int32_t y, int32_t width, int32_t height);
  bool AddRectanglesI(const std::vector<Rect>& rects);
  bool AddEllipse(float x, float y, float width, float height);
  bool AddEllipseI(int32_t x, int32_t y, int32_t width, int32_t height);
  bool AddPie(float x, float y, float width, float height, float startAngle, float sweepAngle);
  bool AddPieI(int32_t x, int32_t y, int32_t width, int32_t height, float startAngle,
               float sweepAngle);
  bool AddPolygon(const std::vector<PointF>& points);
  bool AddPolygonI(const std::vector<Point>& points);
  bool AddPath(const GraphicsPath& path, bool connect = false);
  // Text outlines; style is GDI+'s font style bits, format null = the default.
  bool AddString(const char* text, const FontFamily& family, int32_t emSize,
                 const RectF& layoutRect, int32_t style = 0, const StringFormat* format = nullptr);
  bool AddStringW(const wchar_t* text, const FontFamily& family, int32_t emSize,
                  const RectF& layoutRect, int32_t style = 0,
                  const StringFormat* format = nullptr);
  bool AddStringI(const char* text, const FontFamily& family, int32_t emSize,
                  const Rect& layoutRect, int32_t style = 0, const StringFormat* format = nullptr);
  bool AddStringIW(const wchar_t* text, const FontFamily& family, int32_t emSize,
                   const Rect& layoutRect, int32_t style = 0,
                   const StringFormat* format = nullptr);

  bool Transform(const DrawingObject& matrix);
  // All zero on failure.
  RectF GetWorldBounds(const DrawingObject* matrix = nullptr, const Pen* pen = nullptr) const;
  Rect GetWorldBoundsI(const DrawingObject* matrix = nullptr, const Pen* pen = nullptr) const;
  bool Flatten(const DrawingObject* matrix = nullptr, float flatness = 0.25f);
  bool Widen(const Pen& pen, const DrawingObject* matrix = nullptr, float flatness = 0.25f);
  bool WindingModeOutline(const DrawingObject* matrix = nullptr, float flatness = 0.25f);
  // warpMode: 0 perspective, 1 bilinear.
  bool Warp(const std::vector<PointF>& destPoints, const RectF& srcRect,
            const DrawingObject* matrix = nullptr, int32_t warpMode = 0, float flatness = 0.25f);
  int32_t GetPointCount() const;
  // GDI+'s answers; false also when GDI+ fails.
  bool IsVisiblePoint(float x, float y, const Graphics* graphics = nullptr) const;
  bool IsVisiblePointI(int32_t x, int32_t y, const Graphics* graphics = nullptr) const;
  bool IsOutlineVisiblePoint(float x, float y, const Pen& pen,
                             const Graphics* graphics = nullptr) const;
  bool IsOutlineVisiblePointI(int32_t x, int32_t y, const Pen& pen,
                              const Graphics* graphics = nullptr) const;

  flat::GpPath* NativePath() const { return static_cast<flat::GpPath*>(GetHandle()); }

 protected:
  void ReleaseNative() override { Delete(); }
};

}  // namespace drawing
