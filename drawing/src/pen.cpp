// Pen.
#include "drawing/pen.h"

#include <cmath>

#include "drawing/brush.h"
#include "drawing/gdiplus_flat.h"
#include "drawing/transform_about.h"
#include "truncate_to_int.h"

namespace drawing {
namespace flat {
namespace {
using GpMatrixOrder = int32_t;
GDIPLUS_FLAT(Status, GdipCreatePen1, (ARGB color, REAL width, GpUnit unit, GpPen** pen));
GDIPLUS_FLAT(Status, GdipCreatePen2, (GpBrush * brush, REAL width, GpUnit unit, GpPen** pen));
GDIPLUS_FLAT(Status, GdipClonePen, (GpPen * pen, GpPen** clone));
GDIPLUS_FLAT(Status, GdipDeletePen, (GpPen * pen));
GDIPLUS_FLAT(Status, GdipSetPenWidth, (GpPen * pen, REAL width));
GDIPLUS_FLAT(Status, GdipGetPenWidth, (GpPen * pen, REAL* width));
GDIPLUS_FLAT(Status, GdipSetPenUnit, (GpPen * pen, GpUnit unit));
GDIPLUS_FLAT(Status, GdipGetPenUnit, (GpPen * pen, GpUnit* unit));
// The digits in this name and in the two dash cap names are part of what GDI+ exports, so they
// can't be tidied away.
GDIPLUS_FLAT(Status, GdipSetPenLineCap197819,
             (GpPen * pen, int32_t startCap, int32_t endCap, int32_t dashCap));
GDIPLUS_FLAT(Status, GdipSetPenStartCap, (GpPen * pen, int32_t cap));
GDIPLUS_FLAT(Status, GdipSetPenEndCap, (GpPen * pen, int32_t cap));
GDIPLUS_FLAT(Status, GdipSetPenDashCap197819, (GpPen * pen, int32_t cap));
GDIPLUS_FLAT(Status, GdipGetPenStartCap, (GpPen * pen, int32_t* cap));
GDIPLUS_FLAT(Status, GdipGetPenEndCap, (GpPen * pen, int32_t* cap));
GDIPLUS_FLAT(Status, GdipGetPenDashCap197819, (GpPen * pen, int32_t* cap));
GDIPLUS_FLAT(Status, GdipSetPenLineJoin, (GpPen * pen, int32_t join));
GDIPLUS_FLAT(Status, GdipGetPenLineJoin, (GpPen * pen, int32_t* join));
GDIPLUS_FLAT(Status, GdipSetPenCustomStartCap, (GpPen * pen, GpCustomLineCap* cap));
GDIPLUS_FLAT(Status, GdipGetPenCustomStartCap, (GpPen * pen, GpCustomLineCap** cap));
GDIPLUS_FLAT(Status, GdipSetPenCustomEndCap, (GpPen * pen, GpCustomLineCap* cap));
GDIPLUS_FLAT(Status, GdipGetPenCustomEndCap, (GpPen * pen, GpCustomLineCap** cap));
GDIPLUS_FLAT(Status, GdipSetPenMiterLimit, (GpPen * pen, REAL limit));
GDIPLUS_FLAT(Status, GdipGetPenMiterLimit, (GpPen * pen, REAL* limit));
GDIPLUS_FLAT(Status, GdipSetPenMode, (GpPen * pen, int32_t alignment));
GDIPLUS_FLAT(Status, GdipGetPenMode, (GpPen * pen, int32_t* alignment));
GDIPLUS_FLAT(Status, GdipSetPenTransform, (GpPen * pen, GpMatrix* matrix));
GDIPLUS_FLAT(Status, GdipGetPenTransform, (GpPen * pen, GpMatrix* matrix));
GDIPLUS_FLAT(Status, GdipResetPenTransform, (GpPen * pen));
GDIPLUS_FLAT(Status, GdipMultiplyPenTransform,
             (GpPen * pen, const GpMatrix* matrix, GpMatrixOrder order));
GDIPLUS_FLAT(Status, GdipTranslatePenTransform,
             (GpPen * pen, REAL dx, REAL dy, GpMatrixOrder order));
GDIPLUS_FLAT(Status, GdipScalePenTransform, (GpPen * pen, REAL sx, REAL sy, GpMatrixOrder order));
GDIPLUS_FLAT(Status, GdipRotatePenTransform, (GpPen * pen, REAL angle, GpMatrixOrder order));
GDIPLUS_FLAT(Status, GdipSetPenColor, (GpPen * pen, ARGB color));
GDIPLUS_FLAT(Status, GdipGetPenColor, (GpPen * pen, ARGB* color));
GDIPLUS_FLAT(Status, GdipSetPenBrushFill, (GpPen * pen, GpBrush* brush));
GDIPLUS_FLAT(Status, GdipGetPenBrushFill, (GpPen * pen, GpBrush** brush));
GDIPLUS_FLAT(Status, GdipGetPenFillType, (GpPen * pen, int32_t* type));
GDIPLUS_FLAT(Status, GdipGetPenDashStyle, (GpPen * pen, int32_t* style));
GDIPLUS_FLAT(Status, GdipSetPenDashStyle, (GpPen * pen, int32_t style));
GDIPLUS_FLAT(Status, GdipGetPenDashOffset, (GpPen * pen, REAL* offset));
GDIPLUS_FLAT(Status, GdipSetPenDashOffset, (GpPen * pen, REAL offset));
GDIPLUS_FLAT(Status, GdipSetPenDashArray, (GpPen * pen, const REAL* dashes, INT count));
GDIPLUS_FLAT(Status, GdipGetPenDashCount, (GpPen * pen, INT* count));
GDIPLUS_FLAT(Status, GdipGetPenDashArray, (GpPen * pen, REAL* dashes, INT count));
GDIPLUS_FLAT(Status, GdipGetPenCompoundCount, (GpPen * pen, INT* count));
GDIPLUS_FLAT(Status, GdipSetPenCompoundArray, (GpPen * pen, const REAL* bands, INT count));
GDIPLUS_FLAT(Status, GdipGetPenCompoundArray, (GpPen * pen, REAL* bands, INT count));
}  // namespace
}  // namespace flat

namespace {
// An unchecked cast: the object has to hold a GpMatrix, and a null handle comes out as null.
flat::GpMatrix* MatrixOf(const DrawingObject& matrix) {
  return static_cast<flat::GpMatrix*>(matrix.GetHandle());
}
// The same for line caps; passing another kind of object compiles but hands GDI+ the wrong type.
flat::GpCustomLineCap* CapOf(const DrawingObject& cap) {
  return static_cast<flat::GpCustomLineCap*>(cap.GetHandle());
}

// A getter of an integer property.
template <class Get>
int32_t GetInteger(Get get) {
  // Starts at 0 so that a call which fails without writing gives a defined result.
  int32_t value = 0;
  SetLastStatus(get(&value));
  return value;
}

// The count query, then the array: a failed count gives 0 and leaves the array.
template <class Count, class Fill>
int32_t GetFloatArray(std::vector<float>& values, Count count_of, Fill fill) {
  INT count = 0;
  Status status = count_of(&count);
  SetLastStatus(status);
  // The two tests are joined because a negative count, cast to size_t, would ask for an enormous
  // array.
  if (status != Ok || count < 0) return 0;
  values.assign(static_cast<size_t>(count), 0.0f);
  // If this call fails, the count is still returned and the last status carries the error.
  SetLastStatus(fill(ArrayArg(values), count));
  return count;
}
}  // namespace

// Once a base class destructor runs, the Pen part is gone and virtual calls no longer reach Pen's
// overrides, so the clean-up has to start here.
Pen::~Pen() { DestroyNative(); }

bool Pen::Delete() {
  // With no pen there is nothing to delete: the result is false and the last status keeps its
  // earlier value.
  if (NativePen() == nullptr) return false;
  Status status = flat::GdipDeletePen(NativePen());
  SetLastStatus(status);
  // The handle is dropped even when the deletion failed, so a second Delete finds null and GDI+
  // isn't given the same pointer twice.
  ForgetNative();
  return status == Ok;
}

// Makes a solid pen. The handle is set in either case, so after a failure the object holds null
// unless GDI+ wrote a pointer, and any earlier handle has been replaced.
bool Pen::Create(ARGB color, float width, int32_t unit) {
  flat::GpPen* pen = nullptr;
  Status status = flat::GdipCreatePen1(color, width, unit, &pen);
  SetLastStatus(status);
  SetHandle(pen);
  return status == Ok;
}

// As Create, but the pen paints with a brush; a brush object without a native brush passes its
// null handle on for GDI+ to judge.
bool Pen::CreateFromBrush(const Brush& brush, float width, int32_t unit) {
  flat::GpPen* pen = nullptr;
  Status status = flat::GdipCreatePen2(brush.NativeBrush(), width, unit, &pen);
  SetLastStatus(status);
  SetHandle(pen);
  return status == Ok;
}

// The copy is made by GDI+ and goes to target, whose handle is replaced even if cloning fails.
// This pen is not changed.
bool Pen::Clone(Pen& target) const {
  flat::GpPen* clone = nullptr;
  Status status = flat::GdipClonePen(NativePen(), &clone);
  SetLastStatus(status);
  target.SetHandle(clone);
  return status == Ok;
}

// A failure reads as 0, so check the last status before taking 0 as the width.
float Pen::GetWidth() const {
  float width = 0;
  SetLastStatus(flat::GdipGetPenWidth(NativePen(), &width));
  return width;
}

bool Pen::SetWidth(float width) { return KeepStatus(flat::GdipSetPenWidth(NativePen(), width)); }

int32_t Pen::GetUnit() const {
  flat::GpPen* pen = NativePen();
  return GetInteger([pen](int32_t* unit) { return flat::GdipGetPenUnit(pen, unit); });
}

// The unit comes in as a double and TruncateToInt makes it an integer, so a fractional value isn't
// refused here.
bool Pen::SetUnit(double unit) { return KeepStatus(flat::GdipSetPenUnit(NativePen(), detail::TruncateToInt(unit))); }

// Sets the three caps in one call, so there is a single status for all of them; SetStartCap,
// SetEndCap and SetDashCap change one at a time.
bool Pen::SetLineCap(int32_t startCap, int32_t endCap, int32_t dashCap) {
  return KeepStatus(flat::GdipSetPenLineCap197819(NativePen(), startCap, endCap, dashCap));
}

// A second name for SetLineCap with the same arguments in the same order, so a change there
// applies here too.
bool Pen::SetLineCap2(int32_t startCap, int32_t endCap, int32_t dashCap) {
  return SetLineCap(startCap, endCap, dashCap);
}

bool Pen::SetStartCap(int32_t cap) { return KeepStatus(flat::GdipSetPenStartCap(NativePen(), cap)); }

bool Pen::SetEndCap(int32_t cap) { return KeepStatus(flat::GdipSetPenEndCap(NativePen(), cap)); }

bool Pen::SetDashCap(int32_t cap) {
  return KeepStatus(flat::GdipSetPenDashCap197819(NativePen(), cap));
}

// The integer getters follow this shape: the lambda binds the pen's handle, and GetInteger
// supplies the variable and records the status.
int32_t Pen::GetStartCap() const {
  flat::GpPen* pen = NativePen();
  return GetInteger([pen](int32_t* cap) { return flat::GdipGetPenStartCap(pen, cap); });
}

int32_t Pen::GetEndCap() const {
  flat::GpPen* pen = NativePen();
  return GetInteger([pen](int32_t* cap) { return flat::GdipGetPenEndCap(pen, cap); });
}

int32_t Pen::GetDashCap() const {
  flat::GpPen* pen = NativePen();
  return GetInteger([pen](int32_t* cap) { return flat::GdipGetPenDashCap197819(pen, cap); });
}

int32_t Pen::GetDashCap2() const { return GetDashCap(); }

bool Pen::SetLineJoin(int32_t join) { return KeepStatus(flat::GdipSetPenLineJoin(NativePen(), join)); }

int32_t Pen::GetLineJoin() const {
  flat::GpPen* pen = NativePen();
  return GetInteger([pen](int32_t* join) { return flat::GdipGetPenLineJoin(pen, join); });
}

// The cap object must hold a custom line cap, as CapOf doesn't check it.
bool Pen::SetCustomStartCap(const DrawingObject& cap) {
  return KeepStatus(flat::GdipSetPenCustomStartCap(NativePen(), CapOf(cap)));
}

// Target's handle is replaced before success is known, so after a false result it no longer refers
// to its former cap.
bool Pen::GetCustomStartCap(DrawingObject& target) const {
  flat::GpCustomLineCap* cap = nullptr;
  Status status = flat::GdipGetPenCustomStartCap(NativePen(), &cap);
  SetLastStatus(status);
  target.SetHandle(cap);
  return status == Ok;
}

bool Pen::SetCustomEndCap(const DrawingObject& cap) {
  return KeepStatus(flat::GdipSetPenCustomEndCap(NativePen(), CapOf(cap)));
}

// Works as GetCustomStartCap does, including the replaced handle on failure.
bool Pen::GetCustomEndCap(DrawingObject& target) const {
  flat::GpCustomLineCap* cap = nullptr;
  Status status = flat::GdipGetPenCustomEndCap(NativePen(), &cap);
  SetLastStatus(status);
  target.SetHandle(cap);
  return status == Ok;
}

bool Pen::SetMiterLimit(float limit) {
  return KeepStatus(flat::GdipSetPenMiterLimit(NativePen(), limit));
}

float Pen::GetMiterLimit() const {
  float limit = 0;
  SetLastStatus(flat::GdipGetPenMiterLimit(NativePen(), &limit));
  return limit;
}

// What GDI+ calls the pen's mode is its alignment: whether the stroke is centered on the outline
// or lies inside it.
bool Pen::SetMode(int32_t alignment) {
  return KeepStatus(flat::GdipSetPenMode(NativePen(), alignment));
}

int32_t Pen::GetMode() const {
  flat::GpPen* pen = NativePen();
  return GetInteger([pen](int32_t* mode) { return flat::GdipGetPenMode(pen, mode); });
}

bool Pen::SetTransform(const DrawingObject& matrix) {
  return KeepStatus(flat::GdipSetPenTransform(NativePen(), MatrixOf(matrix)));
}

// GDI+ writes into a matrix that ReceiveMatrix provides, so target needn't be handled here.
bool Pen::GetTransform(DrawingObject& target) const {
  flat::GpPen* pen = NativePen();
  return ReceiveMatrix(
      target, [pen](flat::GpMatrix* matrix) { return flat::GdipGetPenTransform(pen, matrix); });
}

bool Pen::ResetTransform() { return KeepStatus(flat::GdipResetPenTransform(NativePen())); }

// The order matters because matrix products don't commute: 0 puts the new matrix before the pen's
// transform, 1 after it.
bool Pen::MultiplyTransform(const DrawingObject& matrix, int32_t order) {
  return KeepStatus(flat::GdipMultiplyPenTransform(NativePen(), MatrixOf(matrix), order));
}

bool Pen::RotateTransform(float angle, int32_t order) {
  return KeepStatus(flat::GdipRotatePenTransform(NativePen(), angle, order));
}

// Rotation alone turns about the origin. At 180 degrees a center of (10, 0) would land on (-10,
// 0), so a shift of (20, 0) is needed to bring it back; hence the translation passed along with
// the rotation.
bool Pen::RotateAt(float angle, const PointF& center, int32_t order) {
  flat::GpPen* pen = NativePen();
  return TransformAboutPoint(
      center, order,
      [pen](float dx, float dy, int32_t o) { return flat::GdipTranslatePenTransform(pen, dx, dy, o); },
      [pen, angle](int32_t o) { return flat::GdipRotatePenTransform(pen, angle, o); });
}

bool Pen::ScaleTransform(float sx, float sy, int32_t order) {
  return KeepStatus(flat::GdipScalePenTransform(NativePen(), sx, sy, order));
}

// The same scheme with a scale: sx 3 sends a center x of 5 to 15, and a shift of -10 restores it.
bool Pen::ScaleAt(float sx, float sy, const PointF& center, int32_t order) {
  flat::GpPen* pen = NativePen();
  return TransformAboutPoint(
      center, order,
      [pen](float dx, float dy, int32_t o) { return flat::GdipTranslatePenTransform(pen, dx, dy, o); },
      [pen, sx, sy](int32_t o) { return flat::GdipScalePenTransform(pen, sx, sy, o); });
}

bool Pen::TranslateTransform(float dx, float dy, int32_t order) {
  return KeepStatus(flat::GdipTranslatePenTransform(NativePen(), dx, dy, order));
}

// A failed call gives 0, which also stands for fully transparent black.
ARGB Pen::GetColor() const {
  ARGB color = 0;
  SetLastStatus(flat::GdipGetPenColor(NativePen(), &color));
  return color;
}

bool Pen::SetColor(ARGB color) { return KeepStatus(flat::GdipSetPenColor(NativePen(), color)); }

bool Pen::SetBrushFill(const Brush& brush) {
  return KeepStatus(flat::GdipSetPenBrushFill(NativePen(), brush.NativeBrush()));
}

// Target takes the brush as a plain GpBrush, whatever its kind; GetFillType tells which kind the
// pen uses.
bool Pen::GetBrushFill(Brush& target) const {
  flat::GpBrush* brush = nullptr;
  Status status = flat::GdipGetPenBrushFill(NativePen(), &brush);
  SetLastStatus(status);
  target.SetHandle(brush);
  return status == Ok;
}

int32_t Pen::GetFillType() const {
  flat::GpPen* pen = NativePen();
  return GetInteger([pen](int32_t* type) { return flat::GdipGetPenFillType(pen, type); });
}

bool Pen::SetDashStyle(int32_t style) {
  return KeepStatus(flat::GdipSetPenDashStyle(NativePen(), style));
}

int32_t Pen::GetDashStyle() const {
  flat::GpPen* pen = NativePen();
  return GetInteger([pen](int32_t* style) { return flat::GdipGetPenDashStyle(pen, style); });
}

float Pen::GetDashOffset() const {
  float offset = 0;
  SetLastStatus(flat::GdipGetPenDashOffset(NativePen(), &offset));
  return offset;
}

bool Pen::SetDashOffset(float offset) {
  return KeepStatus(flat::GdipSetPenDashOffset(NativePen(), offset));
}

// Asks for the number of dashes and then for that many values from the same pen. A failed count
// leaves the vector untouched, while a pen with no dash array empties it.
int32_t Pen::GetDashArray(std::vector<float>& dashes) const {
  flat::GpPen* pen = NativePen();
  return GetFloatArray(
      dashes, [pen](INT* count) { return flat::GdipGetPenDashCount(pen, count); },
      [pen](float* values, INT count) { return flat::GdipGetPenDashArray(pen, values, count); });
}

// The values alternate between dash and gap and are multiples of the pen width: {3, 1} on a pen of
// width 2 draws 6 units and skips 2.
bool Pen::SetDashArray(const std::vector<float>& dashes) {
  return KeepStatus(flat::GdipSetPenDashArray(NativePen(), ArrayArg(dashes), CountArg(dashes)));
}

// The values are fractions of the pen width, in pairs that mark where each parallel line starts
// and ends. {0, 0.25, 0.75, 1} draws two lines of a quarter of the width with a gap of half
// between them.
bool Pen::SetCompoundArray(const std::vector<float>& bands) {
  return KeepStatus(flat::GdipSetPenCompoundArray(NativePen(), ArrayArg(bands), CountArg(bands)));
}

// Reads back through GetFloatArray as GetDashArray does, but with the compound count, since the
// two arrays have separate lengths.
int32_t Pen::GetCompoundArray(std::vector<float>& bands) const {
  flat::GpPen* pen = NativePen();
  return GetFloatArray(
      bands, [pen](INT* count) { return flat::GdipGetPenCompoundCount(pen, count); },
      [pen](float* values, INT count) { return flat::GdipGetPenCompoundArray(pen, values, count); });
}

}  // namespace drawing
