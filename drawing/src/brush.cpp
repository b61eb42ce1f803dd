// Brush, SolidBrush and LinearGradientBrush.
#include "drawing/brush.h"

#include "drawing/gdiplus_flat.h"
#include "drawing/transform_about.h"

namespace drawing {
namespace flat {
namespace {
using GpWrapMode = int32_t;
using GpMatrixOrder = int32_t;
// The parameter lists are written out by hand, so types and order must match the GDI+ flat
// exports. The unnamed namespace keeps these names local to this source, which lets other sources
// declare their own sets without clashing.
GDIPLUS_FLAT(Status, GdipDeleteBrush, (GpBrush * brush));
GDIPLUS_FLAT(Status, GdipCloneBrush, (GpBrush * brush, GpBrush** clone));
GDIPLUS_FLAT(Status, GdipGetBrushType, (GpBrush * brush, int32_t* type));
GDIPLUS_FLAT(Status, GdipCreateSolidFill, (ARGB color, GpSolidFill** brush));
GDIPLUS_FLAT(Status, GdipSetSolidFillColor, (GpSolidFill * brush, ARGB color));
GDIPLUS_FLAT(Status, GdipGetSolidFillColor, (GpSolidFill * brush, ARGB* color));
GDIPLUS_FLAT(Status, GdipCreateLineBrush,
             (const PointF* point1, const PointF* point2, ARGB color1, ARGB color2,
              GpWrapMode wrap, GpLineGradient** brush));
GDIPLUS_FLAT(Status, GdipCreateLineBrushI,
             (const Point* point1, const Point* point2, ARGB color1, ARGB color2, GpWrapMode wrap,
              GpLineGradient** brush));
GDIPLUS_FLAT(Status, GdipCreateLineBrushFromRect,
             (const RectF* rect, ARGB color1, ARGB color2, int32_t mode, GpWrapMode wrap,
              GpLineGradient** brush));
GDIPLUS_FLAT(Status, GdipCreateLineBrushFromRectI,
             (const Rect* rect, ARGB color1, ARGB color2, int32_t mode, GpWrapMode wrap,
              GpLineGradient** brush));
// BOOL is a 32-bit integer here, not a C++ bool, so callers convert with TRUE and FALSE.
GDIPLUS_FLAT(Status, GdipCreateLineBrushFromRectWithAngle,
             (const RectF* rect, ARGB color1, ARGB color2, REAL angle, BOOL isAngleScalable,
              GpWrapMode wrap, GpLineGradient** brush));
GDIPLUS_FLAT(Status, GdipCreateLineBrushFromRectWithAngleI,
             (const Rect* rect, ARGB color1, ARGB color2, REAL angle, BOOL isAngleScalable,
              GpWrapMode wrap, GpLineGradient** brush));
// No count is passed for colors: GDI+ writes two entries, so the buffer must hold at least two.
GDIPLUS_FLAT(Status, GdipGetLineColors, (GpLineGradient * brush, ARGB* colors));
GDIPLUS_FLAT(Status, GdipSetLineColors, (GpLineGradient * brush, ARGB color1, ARGB color2));
GDIPLUS_FLAT(Status, GdipGetLineRect, (GpLineGradient * brush, RectF* rect));
GDIPLUS_FLAT(Status, GdipGetLineRectI, (GpLineGradient * brush, Rect* rect));
GDIPLUS_FLAT(Status, GdipSetLineGammaCorrection, (GpLineGradient * brush, BOOL useGamma));
GDIPLUS_FLAT(Status, GdipGetLineGammaCorrection, (GpLineGradient * brush, BOOL* useGamma));
// One count covers both arrays, so the caller has to make sure that positions is at least as long
// as factors.
GDIPLUS_FLAT(Status, GdipSetLineBlend,
             (GpLineGradient * brush, const REAL* factors, const REAL* positions, INT count));
GDIPLUS_FLAT(Status, GdipGetLineBlendCount, (GpLineGradient * brush, INT* count));
GDIPLUS_FLAT(Status, GdipGetLineBlend,
             (GpLineGradient * brush, REAL* factors, REAL* positions, INT count));
GDIPLUS_FLAT(Status, GdipSetLinePresetBlend,
             (GpLineGradient * brush, const ARGB* colors, const REAL* positions, INT count));
GDIPLUS_FLAT(Status, GdipGetLinePresetBlendCount, (GpLineGradient * brush, INT* count));
GDIPLUS_FLAT(Status, GdipGetLinePresetBlend,
             (GpLineGradient * brush, ARGB* colors, REAL* positions, INT count));
GDIPLUS_FLAT(Status, GdipSetLineSigmaBlend, (GpLineGradient * brush, REAL focus, REAL scale));
GDIPLUS_FLAT(Status, GdipSetLineLinearBlend, (GpLineGradient * brush, REAL focus, REAL scale));
GDIPLUS_FLAT(Status, GdipGetLineWrapMode, (GpLineGradient * brush, GpWrapMode* mode));
GDIPLUS_FLAT(Status, GdipSetLineWrapMode, (GpLineGradient * brush, GpWrapMode mode));
GDIPLUS_FLAT(Status, GdipGetLineTransform, (GpLineGradient * brush, GpMatrix* matrix));
GDIPLUS_FLAT(Status, GdipSetLineTransform, (GpLineGradient * brush, const GpMatrix* matrix));
GDIPLUS_FLAT(Status, GdipResetLineTransform, (GpLineGradient * brush));
GDIPLUS_FLAT(Status, GdipMultiplyLineTransform,
             (GpLineGradient * brush, const GpMatrix* matrix, GpMatrixOrder order));
GDIPLUS_FLAT(Status, GdipTranslateLineTransform,
             (GpLineGradient * brush, REAL dx, REAL dy, GpMatrixOrder order));
GDIPLUS_FLAT(Status, GdipScaleLineTransform,
             (GpLineGradient * brush, REAL sx, REAL sy, GpMatrixOrder order));
GDIPLUS_FLAT(Status, GdipRotateLineTransform,
             (GpLineGradient * brush, REAL angle, GpMatrixOrder order));
}  // namespace
}  // namespace flat

namespace {
// DrawingObject stores an untyped handle, and this cast does not check it. The caller must pass a
// wrapper whose handle really is a GDI+ matrix.
flat::GpMatrix* MatrixOf(const DrawingObject& matrix) {
  return static_cast<flat::GpMatrix*>(matrix.GetHandle());
}
}  // namespace

// ---- Brush ----

Brush::~Brush() { DestroyNative(); }

// Returns false for an empty wrapper and leaves LastStatus as it was. Otherwise the handle is
// forgotten even if GDI+ reports a failure. ForgetNative also clears it in the share: if two
// wrappers hold one brush and the first calls Delete, the second later finds a null handle and
// does not release the brush again.
bool Brush::Delete() {
  if (NativeBrush() == nullptr) return false;
  Status status = flat::GdipDeleteBrush(NativeBrush());
  SetLastStatus(status);
  ForgetNative();
  return status == Ok;
}

// Makes a second native brush, unlike copying the wrapper, which shares the existing one. If GDI+
// fails without producing a clone, target ends up empty instead of keeping its former handle.
bool Brush::Clone(Brush& target) const {
  flat::GpBrush* clone = nullptr;
  Status status = flat::GdipCloneBrush(NativeBrush(), &clone);
  SetLastStatus(status);
  target.SetHandle(clone);
  return status == Ok;
}

// A failed query returns the initial 0, which is also the GDI+ value for a solid brush. Check
// LastStatus before relying on it.
int32_t Brush::GetType() const {
  int32_t type = 0;
  SetLastStatus(flat::GdipGetBrushType(NativeBrush(), &type));
  return type;
}

// ---- SolidBrush ----

bool SolidBrush::Create(ARGB color) {
  flat::GpSolidFill* brush = nullptr;
  Status status = flat::GdipCreateSolidFill(color, &brush);
  SetLastStatus(status);
  // The pointer is converted to GpBrush before SetHandle turns it into void*, so the stored
  // address is that of the base type which the shared Brush methods work with.
  SetHandle(static_cast<flat::GpBrush*>(brush));
  return status == Ok;
}

// Changes the native brush in place, so wrappers that share this handle see the new colour too.
bool SolidBrush::SetColor(ARGB color) {
  return KeepStatus(flat::GdipSetSolidFillColor(NativeSolidFill(), color));
}

// Returns 0 if the query fails. That is also a valid colour, fully transparent black, so only the
// status tells the two apart.
ARGB SolidBrush::GetColor() const {
  ARGB color = 0;
  SetLastStatus(flat::GdipGetSolidFillColor(NativeSolidFill(), &color));
  return color;
}

// ---- LinearGradientBrush: creation ----

namespace {
// Every linear gradient is made with wrap mode tile.
constexpr int32_t kCreateWrapMode = WrapModeTile;
}  // namespace

// Forms the whole body of a creation method. The call argument can name &brush because it is
// pasted in after the local brush is declared. The expansion is several statements ending in a
// return without its semicolon, so it has to be the last statement of a braced body. A failed call
// that leaves brush null empties the wrapper.
#define LINEAR_CREATE(call)                                  \
  flat::GpLineGradient* brush = nullptr;                     \
  Status status = call;                                      \
  SetLastStatus(status);                                     \
  SetHandle(static_cast<flat::GpBrush*>(brush));             \
  return status == Ok

// The line from point1 to point2 sets both the direction and the length of the gradient, with
// color1 at the start and color2 at the end.
bool LinearGradientBrush::Create(const PointF& point1, const PointF& point2, ARGB color1,
                                 ARGB color2) {
  LINEAR_CREATE(
      flat::GdipCreateLineBrush(&point1, &point2, color1, color2, kCreateWrapMode, &brush));
}

bool LinearGradientBrush::CreateI(const Point& point1, const Point& point2, ARGB color1,
                                  ARGB color2) {
  LINEAR_CREATE(
      flat::GdipCreateLineBrushI(&point1, &point2, color1, color2, kCreateWrapMode, &brush));
}

// The mode selects one of the fixed GDI+ gradient directions and is passed on unchecked. Use
// CreateFromRectWithAngle for a free angle.
bool LinearGradientBrush::CreateFromRect(const RectF& rect, ARGB color1, ARGB color2,
                                         int32_t mode) {
  LINEAR_CREATE(
      flat::GdipCreateLineBrushFromRect(&rect, color1, color2, mode, kCreateWrapMode, &brush));
}

bool LinearGradientBrush::CreateFromRectI(const Rect& rect, ARGB color1, ARGB color2,
                                          int32_t mode) {
  LINEAR_CREATE(
      flat::GdipCreateLineBrushFromRectI(&rect, color1, color2, mode, kCreateWrapMode, &brush));
}

// The angle is in degrees. With isAngleScalable set, GDI+ adapts the angle to the proportions of
// rect; otherwise it is used as given.
bool LinearGradientBrush::CreateFromRectWithAngle(const RectF& rect, ARGB color1, ARGB color2,
                                                  float angle, bool isAngleScalable) {
  LINEAR_CREATE(flat::GdipCreateLineBrushFromRectWithAngle(
      &rect, color1, color2, angle, isAngleScalable ? TRUE : FALSE, kCreateWrapMode, &brush));
}

bool LinearGradientBrush::CreateFromRectWithAngleI(const Rect& rect, ARGB color1, ARGB color2,
                                                   float angle, bool isAngleScalable) {
  LINEAR_CREATE(flat::GdipCreateLineBrushFromRectWithAngleI(
      &rect, color1, color2, angle, isAngleScalable ? TRUE : FALSE, kCreateWrapMode, &brush));
}

#undef LINEAR_CREATE

// ---- LinearGradientBrush: colours and geometry ----

bool LinearGradientBrush::GetColors(ARGB& color1, ARGB& color2) const {
  // Both entries start at zero and are copied out whatever the status is, so the caller's
  // variables are overwritten even when the method returns false.
  ARGB colors[2] = {0, 0};
  Status status = flat::GdipGetLineColors(NativeLineGradient(), colors);
  SetLastStatus(status);
  color1 = colors[0];
  color2 = colors[1];
  return status == Ok;
}

bool LinearGradientBrush::SetColors(ARGB color1, ARGB color2) {
  return KeepStatus(flat::GdipSetLineColors(NativeLineGradient(), color1, color2));
}

RectF LinearGradientBrush::GetRect() const {
  RectF rect{};
  // Resets the rectangle on failure, so values written before the error never reach the caller. An
  // empty result can therefore mean failure as well as an empty rectangle.
  if (!KeepStatus(flat::GdipGetLineRect(NativeLineGradient(), &rect))) rect = RectF{};
  return rect;
}

Rect LinearGradientBrush::GetRectI() const {
  Rect rect{};
  // Same rule as GetRect: a failed call yields a zero rectangle, whatever GDI+ had written into
  // it.
  if (!KeepStatus(flat::GdipGetLineRectI(NativeLineGradient(), &rect))) rect = Rect{};
  return rect;
}

bool LinearGradientBrush::SetGammaCorrection(bool useGamma) {
  return KeepStatus(flat::GdipSetLineGammaCorrection(NativeLineGradient(), useGamma ? TRUE : FALSE));
}

bool LinearGradientBrush::GetGammaCorrection() const {
  BOOL useGamma = FALSE;
  SetLastStatus(flat::GdipGetLineGammaCorrection(NativeLineGradient(), &useGamma));
  // Any nonzero BOOL counts as true, so the test is against FALSE and not TRUE. A failed query
  // that writes nothing reads as false.
  return useGamma != FALSE;
}

// ---- LinearGradientBrush: blends ----

bool LinearGradientBrush::SetBlend(const std::vector<float>& factors,
                                   const std::vector<float>& positions) {
  // GDI+ gets one count, taken from factors, and would read past the end of a shorter positions
  // array. With 3 factors and 2 positions the call is refused here; with 2 factors and 3 positions
  // the third position is ignored.
  if (positions.size() < factors.size()) return KeepStatus(InvalidParameter);
  return KeepStatus(flat::GdipSetLineBlend(NativeLineGradient(), ArrayArg(factors),
                                           ArrayArg(positions), CountArg(factors)));
}

// Gives the number of blend entries, or 0 if the query fails.
int32_t LinearGradientBrush::GetBlendCount() const {
  INT count = 0;
  SetLastStatus(flat::GdipGetLineBlendCount(NativeLineGradient(), &count));
  return count;
}

// Asks for the count first, sizes both vectors to it, then lets GDI+ fill them. The returned
// number is the count from the first step, while LastStatus holds the result of the second, so
// check the status before using the values.
int32_t LinearGradientBrush::GetBlend(std::vector<float>& factors,
                                      std::vector<float>& positions) const {
  INT count = 0;
  Status status = flat::GdipGetLineBlendCount(NativeLineGradient(), &count);
  SetLastStatus(status);
  // Leaves before the vectors are touched, so they keep their old contents. The negative check
  // also protects the conversion to size_t, where -1 would become a huge size.
  if (status != Ok || count < 0) return 0;
  factors.assign(static_cast<size_t>(count), 0.0f);
  positions.assign(static_cast<size_t>(count), 0.0f);
  SetLastStatus(
      flat::GdipGetLineBlend(NativeLineGradient(), ArrayArg(factors), ArrayArg(positions), count));
  return count;
}

bool LinearGradientBrush::SetPresetBlend(const std::vector<ARGB>& colors,
                                         const std::vector<float>& positions) {
  // The count comes from colors, so positions must have at least as many entries, as in SetBlend.
  // Extra positions are not passed on.
  if (positions.size() < colors.size()) return KeepStatus(InvalidParameter);
  return KeepStatus(flat::GdipSetLinePresetBlend(NativeLineGradient(), ArrayArg(colors),
                                                 ArrayArg(positions), CountArg(colors)));
}

int32_t LinearGradientBrush::GetPresetBlendCount() const {
  INT count = 0;
  SetLastStatus(flat::GdipGetLinePresetBlendCount(NativeLineGradient(), &count));
  return count;
}

// Works in the same two steps as GetBlend, with colours in place of factors. If the count query
// fails, 0 is returned and both vectors stay unchanged.
int32_t LinearGradientBrush::GetPresetBlend(std::vector<ARGB>& colors,
                                            std::vector<float>& positions) const {
  INT count = 0;
  Status status = flat::GdipGetLinePresetBlendCount(NativeLineGradient(), &count);
  SetLastStatus(status);
  if (status != Ok || count < 0) return 0;
  colors.assign(static_cast<size_t>(count), 0u);
  positions.assign(static_cast<size_t>(count), 0.0f);
  SetLastStatus(flat::GdipGetLinePresetBlend(NativeLineGradient(), ArrayArg(colors),
                                             ArrayArg(positions), count));
  return count;
}

// The focus is a fraction of the gradient's length and marks where the end colour peaks: 0.5 puts
// it in the middle, with the start colour at both ends. The scale sets how strongly the end colour
// shows there.
bool LinearGradientBrush::SetSigmaBlend(float focus, float scale) {
  return KeepStatus(flat::GdipSetLineSigmaBlend(NativeLineGradient(), focus, scale));
}

// Takes focus and scale in the same sense as SetSigmaBlend, but the colour changes in straight
// ramps instead of along a bell curve.
bool LinearGradientBrush::SetLinearBlend(float focus, float scale) {
  return KeepStatus(flat::GdipSetLineLinearBlend(NativeLineGradient(), focus, scale));
}

// The fallback value 0 equals WrapModeTile in GDI+, so a failed query looks like a tiled brush
// unless the status is checked.
int32_t LinearGradientBrush::GetWrapMode() const {
  int32_t mode = 0;
  SetLastStatus(flat::GdipGetLineWrapMode(NativeLineGradient(), &mode));
  return mode;
}

bool LinearGradientBrush::SetWrapMode(int32_t mode) {
  return KeepStatus(flat::GdipSetLineWrapMode(NativeLineGradient(), mode));
}

// ---- LinearGradientBrush: transform ----

bool LinearGradientBrush::GetTransform(DrawingObject& target) const {
  // The raw handle is fetched once and captured by value, so the callback does not depend on this
  // wrapper. ReceiveMatrix supplies the matrix that GDI+ writes into.
  flat::GpLineGradient* brush = NativeLineGradient();
  return ReceiveMatrix(target, [brush](flat::GpMatrix* matrix) {
    return flat::GdipGetLineTransform(brush, matrix);
  });
}

// The argument must wrap a matrix, since MatrixOf casts its handle without a check.
bool LinearGradientBrush::SetTransform(const DrawingObject& matrix) {
  return KeepStatus(flat::GdipSetLineTransform(NativeLineGradient(), MatrixOf(matrix)));
}

bool LinearGradientBrush::ResetTransform() {
  return KeepStatus(flat::GdipResetLineTransform(NativeLineGradient()));
}

// Matrix multiplication is not commutative, so order decides whether the given matrix acts before
// or after the brush's present transform.
bool LinearGradientBrush::MultiplyTransform(const DrawingObject& matrix, int32_t order) {
  return KeepStatus(
      flat::GdipMultiplyLineTransform(NativeLineGradient(), MatrixOf(matrix), order));
}

bool LinearGradientBrush::TranslateTransform(float dx, float dy, int32_t order) {
  return KeepStatus(flat::GdipTranslateLineTransform(NativeLineGradient(), dx, dy, order));
}

bool LinearGradientBrush::ScaleTransform(float sx, float sy, int32_t order) {
  return KeepStatus(flat::GdipScaleLineTransform(NativeLineGradient(), sx, sy, order));
}

// Scaling about a point amounts to moving it to the origin, scaling, and moving it back. With a
// factor of 2 about x = 10, x = 15 becomes (15 - 10) * 2 + 10 = 20. The two callbacks give
// TransformAboutPoint the basic steps, and each takes its order from the helper rather than
// capturing the caller's.
bool LinearGradientBrush::ScaleAt(float sx, float sy, const PointF& center, int32_t order) {
  flat::GpLineGradient* brush = NativeLineGradient();
  return TransformAboutPoint(
      center, order,
      [brush](float dx, float dy, int32_t o) {
        return flat::GdipTranslateLineTransform(brush, dx, dy, o);
      },
      [brush, sx, sy](int32_t o) { return flat::GdipScaleLineTransform(brush, sx, sy, o); });
}

bool LinearGradientBrush::RotateTransform(float angle, int32_t order) {
  return KeepStatus(flat::GdipRotateLineTransform(NativeLineGradient(), angle, order));
}

// Uses the same scheme as ScaleAt with a rotation in the middle. The angle is in degrees: turning
// (12, 0) by 90 about (10, 0) takes the offset (2, 0) to (0, 2), giving (10, 2).
bool LinearGradientBrush::RotateAt(float angle, const PointF& center, int32_t order) {
  flat::GpLineGradient* brush = NativeLineGradient();
  return TransformAboutPoint(
      center, order,
      [brush](float dx, float dy, int32_t o) {
        return flat::GdipTranslateLineTransform(brush, dx, dy, o);
      },
      [brush, angle](int32_t o) { return flat::GdipRotateLineTransform(brush, angle, o); });
}

}  // namespace drawing
