// The drawing class over a GDI+ path-gradient brush: a fill whose colour runs
// from a centre colour at the centre point to surround colours along a boundary
// given by points or by a GraphicsPath.
#pragma once

#include <windows.h>

#include <vector>

#include "drawing/brush.h"
#include "drawing/drawing_object.h"

namespace drawing {

namespace flat {
struct GpPathGradient;
}

class GraphicsPath;

class PathGradientBrush : public Brush {
 public:
  PathGradientBrush() = default;

  // wrapMode default 4 (clamp).
  bool Create(const std::vector<PointF>& points, int32_t wrapMode = WrapModeClamp);
  bool CreateI(const std::vector<Point>& points, int32_t wrapMode = WrapModeClamp);
  bool CreateFromPath(const GraphicsPath& path);

  ARGB GetCenterColor() const;
  bool SetCenterColor(ARGB color);
  int32_t GetPointCount() const;
  int32_t GetSurroundColorCount() const;
  // count: on entry the number of entries the array offers, on return the number
  // GDI+ wrote. The array is not resized; a count outside 0..size is refused
  // with InvalidParameter.
  bool GetSurroundColors(std::vector<ARGB>& colors, int32_t& count) const;
  // count null: the array's length. A given count receives what GDI+ leaves in
  // it; one above the array's length is refused with InvalidParameter.
  bool SetSurroundColors(const std::vector<ARGB>& colors, int32_t* count = nullptr);
  // The target receives the boundary path: copied into the path it holds, or a
  // new path when it is empty.
  bool GetPath(GraphicsPath& target) const;
  bool SetPath(const GraphicsPath& path);
  // All zero on failure.
  PointF GetCenterPoint() const;
  Point GetCenterPointI() const;
  bool SetCenterPoint(const PointF& point);
  bool SetCenterPointI(const Point& point);
  // Fill the caller's record; it stays as it was when GDI+ fails.
  bool GetRect(RectF& rect) const;
  bool GetRectI(Rect& rect) const;
  bool SetGammaCorrection(bool useGamma);
  bool GetGammaCorrection() const;

  int32_t GetBlendCount() const;
  // Count = the number of factors; positions shorter than factors is refused.
  bool SetBlend(const std::vector<float>& factors, const std::vector<float>& positions);
  // Replaces both arrays by the brush's entries and returns their number; a
  // failed count query gives 0 and leaves the arrays alone.
  int32_t GetBlend(std::vector<float>& factors, std::vector<float>& positions) const;
  int32_t GetPresetBlendCount() const;
  // Count = the number of colours; positions shorter than colours is refused.
  bool SetPresetBlend(const std::vector<ARGB>& colors, const std::vector<float>& positions);
  int32_t GetPresetBlend(std::vector<ARGB>& colors, std::vector<float>& positions) const;
  bool SetSigmaBlend(float focus, float scale);
  bool SetLinearBlend(float focus, float scale);
  bool GetFocusScales(float& xScale, float& yScale) const;
  bool SetFocusScales(float xScale, float yScale);
  int32_t GetWrapMode() const;
  bool SetWrapMode(int32_t mode);

  // order: 0 prepend, 1 append; matrices as for LinearGradientBrush.
  bool GetTransform(DrawingObject& target) const;
  bool SetTransform(const DrawingObject& matrix);
  bool ResetTransform();
  bool MultiplyTransform(const DrawingObject& matrix, int32_t order = MatrixOrderPrepend);
  bool TranslateTransform(float dx, float dy, int32_t order = MatrixOrderPrepend);
  bool ScaleTransform(float sx, float sy, int32_t order = MatrixOrderPrepend);
  bool ScaleAt(float sx, float sy, const PointF& center, int32_t order = MatrixOrderPrepend);
  bool RotateTransform(float angle, int32_t order = MatrixOrderPrepend);
  bool RotateAt(float angle, const PointF& center, int32_t order = MatrixOrderPrepend);

  flat::GpPathGradient* NativePathGradient() const {
    return static_cast<flat::GpPathGradient*>(GetHandle());
  }
};

}  // namespace drawing
