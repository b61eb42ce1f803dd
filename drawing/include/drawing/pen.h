// The drawing class over one GDI+ pen: colour or brush fill, width and unit,
// caps, joins, alignment, dashes, compound lines and the pen's own transform.
#pragma once

#include <windows.h>

#include <vector>

#include "drawing/drawing_object.h"

namespace drawing {

namespace flat {
struct GpPen;
}

class Brush;

// GDI+'s dash styles.
enum DashStyle : int32_t {
  DashStyleSolid = 0,
  DashStyleDash = 1,
  DashStyleDot = 2,
  DashStyleDashDot = 3,
  DashStyleDashDotDot = 4,
  DashStyleCustom = 5,
};

// Units are GDI+'s (0 world, 1 display, 2 pixel, 3 point, 4 inch, 5 document,
// 6 millimetre); caps, joins, alignment (0 centre, 1 inset) and fill types are
// GDI+'s numbers. Custom caps and matrices are any drawing object holding such a
// GDI+ handle.
class Pen : public DrawingObject {
 public:
  Pen() = default;
  Pen(const Pen&) = default;
  Pen& operator=(const Pen&) = default;
  ~Pen() override;

  bool Delete();
  bool Create(ARGB color, float width, int32_t unit = UnitWorld);
  bool CreateFromBrush(const Brush& brush, float width, int32_t unit = UnitWorld);
  bool Clone(Pen& target) const;

  float GetWidth() const;
  bool SetWidth(float width);
  int32_t GetUnit() const;
  // The unit as a real, truncated toward zero (a value that is not finite is 0).
  bool SetUnit(double unit);

  bool SetLineCap(int32_t startCap, int32_t endCap, int32_t dashCap);
  // The same as SetLineCap.
  bool SetLineCap2(int32_t startCap, int32_t endCap, int32_t dashCap);
  bool SetStartCap(int32_t cap);
  bool SetEndCap(int32_t cap);
  bool SetDashCap(int32_t cap);
  int32_t GetStartCap() const;
  int32_t GetEndCap() const;
  int32_t GetDashCap() const;
  // The same as GetDashCap.
  int32_t GetDashCap2() const;
  bool SetLineJoin(int32_t join);
  int32_t GetLineJoin() const;

  bool SetCustomStartCap(const DrawingObject& cap);
  // The target receives a new custom cap handle (null on failure).
  bool GetCustomStartCap(DrawingObject& target) const;
  bool SetCustomEndCap(const DrawingObject& cap);
  bool GetCustomEndCap(DrawingObject& target) const;

  bool SetMiterLimit(float limit);
  float GetMiterLimit() const;
  bool SetMode(int32_t alignment);
  int32_t GetMode() const;

  // order: 0 prepend, 1 append. GetTransform copies into the target's matrix, or
  // gives an empty target a new matrix (which the target's owner deletes).
  bool SetTransform(const DrawingObject& matrix);
  bool GetTransform(DrawingObject& target) const;
  bool ResetTransform();
  bool MultiplyTransform(const DrawingObject& matrix, int32_t order = MatrixOrderPrepend);
  bool RotateTransform(float angle, int32_t order = MatrixOrderPrepend);
  // About a point: with order 0 translate(center), rotate, translate(-center), all
  // prepended; otherwise the reverse translations with the given order.
  bool RotateAt(float angle, const PointF& center, int32_t order = MatrixOrderPrepend);
  bool ScaleTransform(float sx, float sy, int32_t order = MatrixOrderPrepend);
  bool ScaleAt(float sx, float sy, const PointF& center, int32_t order = MatrixOrderPrepend);
  bool TranslateTransform(float dx, float dy, int32_t order = MatrixOrderPrepend);

  ARGB GetColor() const;
  bool SetColor(ARGB color);
  bool SetBrushFill(const Brush& brush);
  // The target (a brush of the class GetFillType names) receives a new brush.
  bool GetBrushFill(Brush& target) const;
  int32_t GetFillType() const;

  bool SetDashStyle(int32_t style);
  int32_t GetDashStyle() const;
  float GetDashOffset() const;
  bool SetDashOffset(float offset);
  // Replaces the array by the pen's dash pattern and returns its length; a failed
  // count query gives 0 and leaves the array alone.
  int32_t GetDashArray(std::vector<float>& dashes) const;
  bool SetDashArray(const std::vector<float>& dashes);
  bool SetCompoundArray(const std::vector<float>& bands);
  int32_t GetCompoundArray(std::vector<float>& bands) const;

  flat::GpPen* NativePen() const { return static_cast<flat::GpPen*>(GetHandle()); }

 protected:
  void ReleaseNative() override { Delete(); }
};

}  // namespace drawing
