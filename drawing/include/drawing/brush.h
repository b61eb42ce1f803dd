// The brush classes: the shared base Brush, the one-colour SolidBrush and the
// two-colour LinearGradientBrush with its blends, wrap mode and transform.
// PathGradientBrush (path_gradient_brush.h) is the third brush on the same base.
#pragma once

#include <windows.h>

#include <vector>

#include "drawing/drawing_object.h"

namespace drawing {

namespace flat {
struct GpBrush;
struct GpSolidFill;
struct GpLineGradient;
}  // namespace flat

// GDI+'s brush types, as Brush::GetType reports them.
enum BrushType : int32_t {
  BrushTypeSolidColor = 0,
  BrushTypeHatchFill = 1,
  BrushTypeTextureFill = 2,
  BrushTypePathGradient = 3,
  BrushTypeLinearGradient = 4,
};

// GDI+'s wrap modes.
enum WrapMode : int32_t {
  WrapModeTile = 0,
  WrapModeTileFlipX = 1,
  WrapModeTileFlipY = 2,
  WrapModeTileFlipXY = 3,
  WrapModeClamp = 4,
};

// The part every brush shares. The native brush is deleted once, by Delete or
// when the last copy holding it goes.
class Brush : public DrawingObject {
 public:
  ~Brush() override;

  bool Delete();
  // Hands a copy of the native brush to the target (a brush of the same class).
  bool Clone(Brush& target) const;
  // One of BrushType; 0 on failure.
  int32_t GetType() const;

  flat::GpBrush* NativeBrush() const { return static_cast<flat::GpBrush*>(GetHandle()); }

 protected:
  Brush() = default;
  Brush(const Brush&) = default;
  Brush& operator=(const Brush&) = default;
  void ReleaseNative() override { Delete(); }
};

class SolidBrush : public Brush {
 public:
  SolidBrush() = default;

  bool Create(ARGB color);
  bool SetColor(ARGB color);
  // 0 on failure.
  ARGB GetColor() const;

  flat::GpSolidFill* NativeSolidFill() const {
    return static_cast<flat::GpSolidFill*>(GetHandle());
  }
};

// Every creating method passes wrap mode 0 (tile).
class LinearGradientBrush : public Brush {
 public:
  LinearGradientBrush() = default;

  bool Create(const PointF& point1, const PointF& point2, ARGB color1, ARGB color2);
  bool CreateI(const Point& point1, const Point& point2, ARGB color1, ARGB color2);
  // mode: 0 horizontal, 1 vertical, 2 forward diagonal, 3 backward diagonal.
  bool CreateFromRect(const RectF& rect, ARGB color1, ARGB color2, int32_t mode = 0);
  bool CreateFromRectI(const Rect& rect, ARGB color1, ARGB color2, int32_t mode = 0);
  bool CreateFromRectWithAngle(const RectF& rect, ARGB color1, ARGB color2, float angle,
                               bool isAngleScalable = false);
  bool CreateFromRectWithAngleI(const Rect& rect, ARGB color1, ARGB color2, float angle,
                                bool isAngleScalable = false);

  // Both colours 0 when GDI+ fails.
  bool GetColors(ARGB& color1, ARGB& color2) const;
  bool SetColors(ARGB color1, ARGB color2);
  // All zero on failure.
  RectF GetRect() const;
  Rect GetRectI() const;
  bool SetGammaCorrection(bool useGamma);
  bool GetGammaCorrection() const;

  // Count = the number of factors; positions shorter than factors is refused
  // with InvalidParameter (GDI+ would read past it).
  bool SetBlend(const std::vector<float>& factors, const std::vector<float>& positions);
  int32_t GetBlendCount() const;
  // Replaces both arrays by the brush's entries and returns their number; a
  // failed count query gives 0 and leaves the arrays alone.
  int32_t GetBlend(std::vector<float>& factors, std::vector<float>& positions) const;
  // Count = the number of colours; positions shorter than colours is refused.
  bool SetPresetBlend(const std::vector<ARGB>& colors, const std::vector<float>& positions);
  int32_t GetPresetBlendCount() const;
  int32_t GetPresetBlend(std::vector<ARGB>& colors, std::vector<float>& positions) const;
  bool SetSigmaBlend(float focus, float scale);
  bool SetLinearBlend(float focus, float scale);

  int32_t GetWrapMode() const;
  bool SetWrapMode(int32_t mode);

  // order: 0 prepend, 1 append. Matrices are any drawing object holding a GDI+
  // matrix handle. GetTransform copies into the target's matrix, or gives an
  // empty target a new matrix (which the target's owner deletes).
  bool GetTransform(DrawingObject& target) const;
  bool SetTransform(const DrawingObject& matrix);
  bool ResetTransform();
  bool MultiplyTransform(const DrawingObject& matrix, int32_t order = MatrixOrderPrepend);
  bool TranslateTransform(float dx, float dy, int32_t order = MatrixOrderPrepend);
  bool ScaleTransform(float sx, float sy, int32_t order = MatrixOrderPrepend);
  // Scales about a point: with order 0 translate(center), scale, translate(-center),
  // all prepended; otherwise the reverse translations with the given order.
  bool ScaleAt(float sx, float sy, const PointF& center, int32_t order = MatrixOrderPrepend);
  bool RotateTransform(float angle, int32_t order = MatrixOrderPrepend);
  bool RotateAt(float angle, const PointF& center, int32_t order = MatrixOrderPrepend);

  flat::GpLineGradient* NativeLineGradient() const {
    return static_cast<flat::GpLineGradient*>(GetHandle());
  }
};

}  // namespace drawing
