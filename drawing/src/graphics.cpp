// Graphics: the surface, its rendering settings, transforms, saved states and
// containers.
#include "drawing/graphics.h"

#include "drawing/gdiplus_flat.h"
#include "drawing/image.h"
#include "drawing/transform_about.h"

namespace drawing {
namespace flat {
namespace {
// These signatures are spelled out by hand and must agree with the GDI+ exports in type and order.
// Enumerations are passed as 32-bit integers.
GDIPLUS_FLAT(Status, GdipDeleteGraphics, (GpGraphics * graphics));
GDIPLUS_FLAT(Status, GdipFlush, (GpGraphics * graphics, int32_t intention));
GDIPLUS_FLAT(Status, GdipCreateFromHWND, (HWND window, GpGraphics** graphics));
GDIPLUS_FLAT(Status, GdipCreateFromHWNDICM, (HWND window, GpGraphics** graphics));
GDIPLUS_FLAT(Status, GdipCreateFromHDC, (HDC dc, GpGraphics** graphics));
GDIPLUS_FLAT(Status, GdipCreateFromHDC2, (HDC dc, HANDLE device, GpGraphics** graphics));
GDIPLUS_FLAT(Status, GdipGetImageGraphicsContext, (GpImage * image, GpGraphics** graphics));
GDIPLUS_FLAT(Status, GdipGetDC, (GpGraphics * graphics, HDC* dc));
GDIPLUS_FLAT(Status, GdipReleaseDC, (GpGraphics * graphics, HDC dc));
GDIPLUS_FLAT(Status, GdipGetRenderingOrigin, (GpGraphics * graphics, INT* x, INT* y));
GDIPLUS_FLAT(Status, GdipSetRenderingOrigin, (GpGraphics * graphics, INT x, INT y));
GDIPLUS_FLAT(Status, GdipGetCompositingMode, (GpGraphics * graphics, int32_t* mode));
GDIPLUS_FLAT(Status, GdipSetCompositingMode, (GpGraphics * graphics, int32_t mode));
GDIPLUS_FLAT(Status, GdipGetCompositingQuality, (GpGraphics * graphics, int32_t* quality));
GDIPLUS_FLAT(Status, GdipSetCompositingQuality, (GpGraphics * graphics, int32_t quality));
GDIPLUS_FLAT(Status, GdipSetTextRenderingHint, (GpGraphics * graphics, int32_t hint));
GDIPLUS_FLAT(Status, GdipGetTextRenderingHint, (GpGraphics * graphics, int32_t* hint));
GDIPLUS_FLAT(Status, GdipSetTextContrast, (GpGraphics * graphics, UINT contrast));
GDIPLUS_FLAT(Status, GdipGetTextContrast, (GpGraphics * graphics, UINT* contrast));
GDIPLUS_FLAT(Status, GdipSetInterpolationMode, (GpGraphics * graphics, int32_t mode));
GDIPLUS_FLAT(Status, GdipGetInterpolationMode, (GpGraphics * graphics, int32_t* mode));
GDIPLUS_FLAT(Status, GdipSetSmoothingMode, (GpGraphics * graphics, int32_t mode));
GDIPLUS_FLAT(Status, GdipGetSmoothingMode, (GpGraphics * graphics, int32_t* mode));
GDIPLUS_FLAT(Status, GdipSetPixelOffsetMode, (GpGraphics * graphics, int32_t mode));
GDIPLUS_FLAT(Status, GdipGetPixelOffsetMode, (GpGraphics * graphics, int32_t* mode));
GDIPLUS_FLAT(Status, GdipSetWorldTransform, (GpGraphics * graphics, GpMatrix* matrix));
GDIPLUS_FLAT(Status, GdipGetWorldTransform, (GpGraphics * graphics, GpMatrix* matrix));
GDIPLUS_FLAT(Status, GdipResetWorldTransform, (GpGraphics * graphics));
GDIPLUS_FLAT(Status, GdipMultiplyWorldTransform, (GpGraphics * graphics, const GpMatrix* matrix, int32_t order));
GDIPLUS_FLAT(Status, GdipTranslateWorldTransform, (GpGraphics * graphics, REAL dx, REAL dy, int32_t order));
GDIPLUS_FLAT(Status, GdipScaleWorldTransform, (GpGraphics * graphics, REAL sx, REAL sy, int32_t order));
GDIPLUS_FLAT(Status, GdipRotateWorldTransform, (GpGraphics * graphics, REAL angle, int32_t order));
GDIPLUS_FLAT(Status, GdipSetPageUnit, (GpGraphics * graphics, GpUnit unit));
GDIPLUS_FLAT(Status, GdipGetPageUnit, (GpGraphics * graphics, GpUnit* unit));
GDIPLUS_FLAT(Status, GdipSetPageScale, (GpGraphics * graphics, REAL scale));
GDIPLUS_FLAT(Status, GdipGetPageScale, (GpGraphics * graphics, REAL* scale));
GDIPLUS_FLAT(Status, GdipGetDpiX, (GpGraphics * graphics, REAL* dpi));
GDIPLUS_FLAT(Status, GdipGetDpiY, (GpGraphics * graphics, REAL* dpi));
// The destination space comes before the source space, and points is both input and output.
GDIPLUS_FLAT(Status, GdipTransformPoints,
             (GpGraphics * graphics, int32_t destSpace, int32_t srcSpace, PointF* points, INT count));
GDIPLUS_FLAT(Status, GdipTransformPointsI,
             (GpGraphics * graphics, int32_t destSpace, int32_t srcSpace, Point* points, INT count));
GDIPLUS_FLAT(Status, GdipGetNearestColor, (GpGraphics * graphics, ARGB* color));
// Saved states and containers are identified by integer tokens, not pointers, so there is nothing
// for the caller to free.
GDIPLUS_FLAT(Status, GdipSaveGraphics, (GpGraphics * graphics, GraphicsState* state));
GDIPLUS_FLAT(Status, GdipRestoreGraphics, (GpGraphics * graphics, GraphicsState state));
GDIPLUS_FLAT(Status, GdipBeginContainer,
             (GpGraphics * graphics, const RectF* dest, const RectF* src, GpUnit unit, GraphicsContainer* state));
GDIPLUS_FLAT(Status, GdipBeginContainerI,
             (GpGraphics * graphics, const Rect* dest, const Rect* src, GpUnit unit, GraphicsContainer* state));
GDIPLUS_FLAT(Status, GdipBeginContainer2, (GpGraphics * graphics, GraphicsContainer* state));
GDIPLUS_FLAT(Status, GdipEndContainer, (GpGraphics * graphics, GraphicsContainer state));
GDIPLUS_FLAT(Status, GdipComment, (GpGraphics * graphics, UINT size, const BYTE* data));
}  // namespace
}  // namespace flat

namespace {

// Casts the untyped handle without a check, so the argument has to be a wrapper around a matrix.
flat::GpMatrix* MatrixArg(const DrawingObject& matrix) { return static_cast<flat::GpMatrix*>(matrix.GetHandle()); }


}  // namespace

// Releases the native graphics if this is the last holder. The base destructor would only drop the
// share.
Graphics::~Graphics() { DestroyNative(); }

// Returns false for an empty wrapper without changing LastStatus. The handle is forgotten even if
// GDI+ fails, and copies sharing it lose it too.
bool Graphics::Delete() {
  if (NativeGraphics() == nullptr) return false;
  Status status = flat::GdipDeleteGraphics(NativeGraphics());
  SetLastStatus(status);
  ForgetNative();
  return status == Ok;
}

// The GDI+ status is not stored, so LastStatus still shows the result of an earlier call.
void Graphics::Flush(int32_t intention) { flat::GdipFlush(NativeGraphics(), intention); }

// With useIcm set, the graphics applies colour management; both variants otherwise follow the same
// path. If no graphics is created, the wrapper is left empty.
bool Graphics::CreateFromHWND(HWND window, bool useIcm) {
  flat::GpGraphics* graphics = nullptr;
  Status status =
      useIcm ? flat::GdipCreateFromHWNDICM(window, &graphics) : flat::GdipCreateFromHWND(window, &graphics);
  SetLastStatus(status);
  SetHandle(graphics);
  return status == Ok;
}

// The test asks whether device was supplied, not whether it is non-null. An optional that holds a
// null HANDLE still takes the two-handle route.
bool Graphics::CreateFromHDC(HDC dc, std::optional<HANDLE> device) {
  flat::GpGraphics* graphics = nullptr;
  Status status =
      device ? flat::GdipCreateFromHDC2(dc, *device, &graphics) : flat::GdipCreateFromHDC(dc, &graphics);
  SetLastStatus(status);
  SetHandle(graphics);
  return status == Ok;
}

// Drawing on the result changes the pixels of image. Only the graphics handle is stored by this
// method, so keeping the image alive remains up to the caller.
bool Graphics::CreateFromImage(const Image& image) {
  flat::GpGraphics* graphics = nullptr;
  Status status = flat::GdipGetImageGraphicsContext(image.NativeImage(), &graphics);
  SetLastStatus(status);
  SetHandle(graphics);
  return status == Ok;
}

// Pair this with ReleaseDC: until the context is returned, GDI+ refuses other calls on this
// graphics as busy. A null result means that the call failed.
HDC Graphics::GetDC() {
  HDC dc = nullptr;
  SetLastStatus(flat::GdipGetDC(NativeGraphics(), &dc));
  return dc;
}

// Expects the context obtained from GetDC on this same graphics.
bool Graphics::ReleaseDC(HDC dc) { return KeepStatus(flat::GdipReleaseDC(NativeGraphics(), dc)); }

bool Graphics::GetRenderingOrigin(int32_t& x, int32_t& y) const {
  // The locals start from the caller's values, so a failed call that writes nothing hands back the
  // same numbers instead of zeros.
  INT ox = x;
  INT oy = y;
  bool ok = KeepStatus(flat::GdipGetRenderingOrigin(NativeGraphics(), &ox, &oy));
  x = ox;
  y = oy;
  return ok;
}

bool Graphics::SetRenderingOrigin(int32_t x, int32_t y) {
  return KeepStatus(flat::GdipSetRenderingOrigin(NativeGraphics(), x, y));
}

// A failed query returns 0, which is also the GDI+ value for blending over the background.
// LastStatus tells them apart, but it is shared by the whole process, so read it before making
// another call.
int32_t Graphics::GetCompositingMode() const {
  int32_t value = 0;
  SetLastStatus(flat::GdipGetCompositingMode(NativeGraphics(), &value));
  return value;
}

bool Graphics::SetCompositingMode(int32_t mode) {
  return KeepStatus(flat::GdipSetCompositingMode(NativeGraphics(), mode));
}

// The fallback 0 is the GDI+ default quality, so a failure looks like an untouched setting.
int32_t Graphics::GetCompositingQuality() const {
  int32_t value = 0;
  SetLastStatus(flat::GdipGetCompositingQuality(NativeGraphics(), &value));
  return value;
}

bool Graphics::SetCompositingQuality(int32_t quality) {
  return KeepStatus(flat::GdipSetCompositingQuality(NativeGraphics(), quality));
}

bool Graphics::SetTextRenderingHint(int32_t hint) {
  return KeepStatus(flat::GdipSetTextRenderingHint(NativeGraphics(), hint));
}

// Returns 0 on failure, the same number as the system default hint.
int32_t Graphics::GetTextRenderingHint() const {
  int32_t value = 0;
  SetLastStatus(flat::GdipGetTextRenderingHint(NativeGraphics(), &value));
  return value;
}

bool Graphics::SetTextContrast(uint32_t contrast) {
  return KeepStatus(flat::GdipSetTextContrast(NativeGraphics(), contrast));
}

// The value is read through a UINT, as the export requires. Zero after a failure is also within
// the accepted contrast range.
uint32_t Graphics::GetTextContrast() const {
  UINT value = 0;
  SetLastStatus(flat::GdipGetTextContrast(NativeGraphics(), &value));
  return value;
}

bool Graphics::SetInterpolationMode(int32_t mode) {
  return KeepStatus(flat::GdipSetInterpolationMode(NativeGraphics(), mode));
}

// Zero stands for the default mode in GDI+ and is also what a failed query gives.
int32_t Graphics::GetInterpolationMode() const {
  int32_t value = 0;
  SetLastStatus(flat::GdipGetInterpolationMode(NativeGraphics(), &value));
  return value;
}

bool Graphics::SetSmoothingMode(int32_t mode) { return KeepStatus(flat::GdipSetSmoothingMode(NativeGraphics(), mode)); }

int32_t Graphics::GetSmoothingMode() const {
  int32_t value = 0;
  SetLastStatus(flat::GdipGetSmoothingMode(NativeGraphics(), &value));
  return value;
}

bool Graphics::SetPixelOffsetMode(int32_t mode) {
  return KeepStatus(flat::GdipSetPixelOffsetMode(NativeGraphics(), mode));
}

int32_t Graphics::GetPixelOffsetMode() const {
  int32_t value = 0;
  SetLastStatus(flat::GdipGetPixelOffsetMode(NativeGraphics(), &value));
  return value;
}

// Replaces the present transform completely; use MultiplyWorldTransform to combine with it.
bool Graphics::SetWorldTransform(const DrawingObject& matrix) {
  return KeepStatus(flat::GdipSetWorldTransform(NativeGraphics(), MatrixArg(matrix)));
}

bool Graphics::GetWorldTransform(DrawingObject& matrix) const {
  flat::GpGraphics* graphics = NativeGraphics();
  // The lambda captures the native pointer by value, and ReceiveMatrix provides the matrix to be
  // filled and reports success.
  return ReceiveMatrix(matrix, [graphics](flat::GpMatrix* m) { return flat::GdipGetWorldTransform(graphics, m); });
}

bool Graphics::ResetWorldTransform() { return KeepStatus(flat::GdipResetWorldTransform(NativeGraphics())); }

bool Graphics::MultiplyWorldTransform(const DrawingObject& matrix, int32_t order) {
  return KeepStatus(flat::GdipMultiplyWorldTransform(NativeGraphics(), MatrixArg(matrix), order));
}

// The order changes the result. With an existing scale of 2 and a shift of 5, prepending moves x =
// 1 to (1 + 5) * 2 = 12, while appending gives 1 * 2 + 5 = 7.
bool Graphics::TranslateWorldTransform(float dx, float dy, int32_t order) {
  return KeepStatus(flat::GdipTranslateWorldTransform(NativeGraphics(), dx, dy, order));
}

bool Graphics::ScaleWorldTransform(float sx, float sy, int32_t order) {
  return KeepStatus(flat::GdipScaleWorldTransform(NativeGraphics(), sx, sy, order));
}

// Scales while keeping centre fixed: by 3 about x = 4, x = 6 goes to (6 - 4) * 3 + 4 = 10 and x =
// 4 stays put. TransformAboutPoint receives the shift and the scale as callbacks and chooses the
// order argument for each call.
bool Graphics::ScaleAt(float sx, float sy, const PointF& centre, int32_t order) {
  flat::GpGraphics* graphics = NativeGraphics();
  return TransformAboutPoint(
      centre, order,
      [graphics](float dx, float dy, int32_t o) { return flat::GdipTranslateWorldTransform(graphics, dx, dy, o); },
      [graphics, sx, sy](int32_t o) { return flat::GdipScaleWorldTransform(graphics, sx, sy, o); });
}

bool Graphics::RotateWorldTransform(float angle, int32_t order) {
  return KeepStatus(flat::GdipRotateWorldTransform(NativeGraphics(), angle, order));
}

// Same construction as ScaleAt, with the rotation as the second callback. The angle is in degrees,
// and a centre at the origin gives the same result as RotateWorldTransform.
bool Graphics::RotateAt(float angle, const PointF& centre, int32_t order) {
  flat::GpGraphics* graphics = NativeGraphics();
  return TransformAboutPoint(
      centre, order,
      [graphics](float dx, float dy, int32_t o) { return flat::GdipTranslateWorldTransform(graphics, dx, dy, o); },
      [graphics, angle](int32_t o) { return flat::GdipRotateWorldTransform(graphics, angle, o); });
}

bool Graphics::SetPageUnit(int32_t unit) { return KeepStatus(flat::GdipSetPageUnit(NativeGraphics(), unit)); }

// A failed query returns 0, which GDI+ also uses for the world unit.
int32_t Graphics::GetPageUnit() const {
  flat::GpUnit unit = 0;
  SetLastStatus(flat::GdipGetPageUnit(NativeGraphics(), &unit));
  return unit;
}

// Scales page units on their way to device units, separately from the world transform.
bool Graphics::SetPageScale(float scale) { return KeepStatus(flat::GdipSetPageScale(NativeGraphics(), scale)); }

float Graphics::GetPageScale() const {
  float scale = 0;
  SetLastStatus(flat::GdipGetPageScale(NativeGraphics(), &scale));
  return scale;
}

// Horizontal and vertical resolution are queried separately because a device may differ between
// the two. Zero means failure, so check before dividing by it.
float Graphics::GetDpiX() const {
  float dpi = 0;
  SetLastStatus(flat::GdipGetDpiX(NativeGraphics(), &dpi));
  return dpi;
}

float Graphics::GetDpiY() const {
  float dpi = 0;
  SetLastStatus(flat::GdipGetDpiY(NativeGraphics(), &dpi));
  return dpi;
}

// Overwrites the vector with the converted coordinates, so copy it first if the originals are
// still needed. The number of points does not change.
bool Graphics::TransformPoints(int32_t destSpace, int32_t srcSpace, std::vector<PointF>& points) const {
  return KeepStatus(
      flat::GdipTransformPoints(NativeGraphics(), destSpace, srcSpace, ArrayArg(points), CountArg(points)));
}

// The integer form cannot hold fractions, so converting there and back may not restore the
// original points.
bool Graphics::TransformPointsI(int32_t destSpace, int32_t srcSpace, std::vector<Point>& points) const {
  return KeepStatus(
      flat::GdipTransformPointsI(NativeGraphics(), destSpace, srcSpace, ArrayArg(points), CountArg(points)));
}

// The colour is both input and output: the caller's variable is replaced by the nearest one the
// device can show, and the same value is returned. If the call fails without writing, the original
// colour comes back.
ARGB Graphics::GetNearestColor(ARGB& color) const {
  SetLastStatus(flat::GdipGetNearestColor(NativeGraphics(), &color));
  return color;
}

// Returns a token for Restore, or 0 if saving failed. Saved states nest: after saving A and then
// B, restoring A also discards B, whose token can no longer be used.
uint32_t Graphics::Save() {
  flat::GraphicsState state = 0;
  SetLastStatus(flat::GdipSaveGraphics(NativeGraphics(), &state));
  return state;
}

bool Graphics::Restore(uint32_t state) { return KeepStatus(flat::GdipRestoreGraphics(NativeGraphics(), state)); }

// Starts a nested state in which src is mapped onto dest. A src 100 wide and a dest 200 wide
// double horizontal sizes inside the container. The unit applies to src, and the returned token
// has to be given to EndContainer.
uint32_t Graphics::BeginContainer(const RectF& dest, const RectF& src, int32_t unit) {
  flat::GraphicsContainer state = 0;
  SetLastStatus(flat::GdipBeginContainer(NativeGraphics(), &dest, &src, unit, &state));
  return state;
}

uint32_t Graphics::BeginContainerI(const Rect& dest, const Rect& src, int32_t unit) {
  flat::GraphicsContainer state = 0;
  SetLastStatus(flat::GdipBeginContainerI(NativeGraphics(), &dest, &src, unit, &state));
  return state;
}

// Opens a container without any mapping between rectangles, so drawing keeps its scale.
uint32_t Graphics::BeginContainer2() {
  flat::GraphicsContainer state = 0;
  SetLastStatus(flat::GdipBeginContainer2(NativeGraphics(), &state));
  return state;
}

// Takes the token from one of the BeginContainer methods, not one from Save. Settings changed
// inside the container are undone.
bool Graphics::EndContainer(uint32_t state) { return KeepStatus(flat::GdipEndContainer(NativeGraphics(), state)); }

// Adds the bytes to a metafile being recorded. For empty data a null pointer is passed with size
// 0, so the call does not depend on what data() returns for an empty buffer.
bool Graphics::Comment(const Bytes& data) {
  return KeepStatus(
      flat::GdipComment(NativeGraphics(), static_cast<UINT>(data.size()), data.empty() ? nullptr : data.data()));
}

}  // namespace drawing
