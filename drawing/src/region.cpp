// Region.
#include "drawing/region.h"

#include "drawing/gdiplus_flat.h"
#include "drawing/graphics.h"
#include "drawing/graphics_path.h"

namespace drawing {
namespace flat {
namespace {
// Every flat call used below is declared here, local to this file. The parameter lists have to
// match the GDI+ flat API in order and width, since they describe calls into that library and not
// C++ classes.
GDIPLUS_FLAT(Status, GdipCreateRegion, (GpRegion * *region));
GDIPLUS_FLAT(Status, GdipCreateRegionRect, (const RectF* rect, GpRegion** region));
GDIPLUS_FLAT(Status, GdipCreateRegionRectI, (const Rect* rect, GpRegion** region));
GDIPLUS_FLAT(Status, GdipCreateRegionPath, (GpPath * path, GpRegion** region));
GDIPLUS_FLAT(Status, GdipCreateRegionRgnData, (const BYTE* data, INT size, GpRegion** region));
GDIPLUS_FLAT(Status, GdipCreateRegionHrgn, (HRGN hrgn, GpRegion** region));
GDIPLUS_FLAT(Status, GdipCloneRegion, (GpRegion * region, GpRegion** clone));
GDIPLUS_FLAT(Status, GdipDeleteRegion, (GpRegion * region));
GDIPLUS_FLAT(Status, GdipSetInfinite, (GpRegion * region));
GDIPLUS_FLAT(Status, GdipSetEmpty, (GpRegion * region));
// The combine mode crosses as a plain 32-bit integer, the width of the GDI+ enumeration, and the
// methods below pass it on unchecked.
GDIPLUS_FLAT(Status, GdipCombineRegionRect, (GpRegion * region, const RectF* rect, int32_t mode));
GDIPLUS_FLAT(Status, GdipCombineRegionRectI, (GpRegion * region, const Rect* rect, int32_t mode));
GDIPLUS_FLAT(Status, GdipCombineRegionPath, (GpRegion * region, GpPath* path, int32_t mode));
GDIPLUS_FLAT(Status, GdipCombineRegionRegion,
             (GpRegion * region, GpRegion* other, int32_t mode));
GDIPLUS_FLAT(Status, GdipTranslateRegion, (GpRegion * region, REAL dx, REAL dy));
GDIPLUS_FLAT(Status, GdipTranslateRegionI, (GpRegion * region, INT dx, INT dy));
GDIPLUS_FLAT(Status, GdipTransformRegion, (GpRegion * region, GpMatrix* matrix));
GDIPLUS_FLAT(Status, GdipGetRegionBounds, (GpRegion * region, GpGraphics* graphics, RectF* rect));
GDIPLUS_FLAT(Status, GdipGetRegionBoundsI, (GpRegion * region, GpGraphics* graphics, Rect* rect));
GDIPLUS_FLAT(Status, GdipGetRegionHRgn, (GpRegion * region, GpGraphics* graphics, HRGN* hrgn));
GDIPLUS_FLAT(Status, GdipIsEmptyRegion, (GpRegion * region, GpGraphics* graphics, BOOL* result));
GDIPLUS_FLAT(Status, GdipIsInfiniteRegion,
             (GpRegion * region, GpGraphics* graphics, BOOL* result));
GDIPLUS_FLAT(Status, GdipIsEqualRegion,
             (GpRegion * region, GpRegion* other, GpGraphics* graphics, BOOL* result));
GDIPLUS_FLAT(Status, GdipGetRegionDataSize, (GpRegion * region, UINT* size));
GDIPLUS_FLAT(Status, GdipGetRegionData,
             (GpRegion * region, BYTE* buffer, UINT bufferSize, UINT* sizeFilled));
GDIPLUS_FLAT(Status, GdipIsVisibleRegionPoint,
             (GpRegion * region, REAL x, REAL y, GpGraphics* graphics, BOOL* result));
GDIPLUS_FLAT(Status, GdipIsVisibleRegionPointI,
             (GpRegion * region, INT x, INT y, GpGraphics* graphics, BOOL* result));
GDIPLUS_FLAT(Status, GdipIsVisibleRegionRect,
             (GpRegion * region, REAL x, REAL y, REAL width, REAL height, GpGraphics* graphics,
              BOOL* result));
GDIPLUS_FLAT(Status, GdipIsVisibleRegionRectI,
             (GpRegion * region, INT x, INT y, INT width, INT height, GpGraphics* graphics,
              BOOL* result));
// The count comes back as UINT here, while the two fetching calls below take INT, so
// GetScanRecords converts between signed and unsigned.
GDIPLUS_FLAT(Status, GdipGetRegionScansCount, (GpRegion * region, UINT* count, GpMatrix* matrix));
GDIPLUS_FLAT(Status, GdipGetRegionScans,
             (GpRegion * region, RectF* rects, INT* count, GpMatrix* matrix));
GDIPLUS_FLAT(Status, GdipGetRegionScansI,
             (GpRegion * region, Rect* rects, INT* count, GpMatrix* matrix));
}  // namespace
}  // namespace flat

namespace {

// The cast is unchecked: the caller must pass an object whose handle really is a GDI+ matrix,
// because any other kind of handle would reach GDI+ under the wrong type.
flat::GpMatrix* MatrixOf(const DrawingObject& matrix) {
  return static_cast<flat::GpMatrix*>(matrix.GetHandle());
}
// Lets the visibility tests take an optional graphics: a null pointer becomes a null native
// graphics instead of being dereferenced.
flat::GpGraphics* GraphicsOf(const Graphics* graphics) {
  return graphics ? graphics->NativeGraphics() : nullptr;
}

// One GDI+ yes/no question: false also when GDI+ fails.
template <class Ask>
bool Answer(Ask ask) {
  // Starts as FALSE so that the value is defined even if the call fails without writing it.
  BOOL result = FALSE;
  Status status = ask(&result);
  SetLastStatus(status);
  // A "no" and a failed call both give false, so a caller who must tell them apart has to look at
  // the last status. BOOL is an integer, hence the comparison with FALSE and not with TRUE.
  return status == Ok && result != FALSE;
}

// The scans of a region: the count, then that many records.
template <class Record, class Fill>
int32_t GetScanRecords(flat::GpRegion* region, const DrawingObject& matrix,
                       std::vector<Record>& rects, Fill fill) {
  // The count depends on the matrix as well as the region, so the fill callback must use the same
  // matrix as this call. Otherwise the buffer could be sized for a different set of rectangles.
  UINT count = 0;
  Status status = flat::GdipGetRegionScansCount(region, &count, MatrixOf(matrix));
  SetLastStatus(status);
  // Leaves before the vector is touched, so after a failed count the caller's old contents are
  // still in it.
  if (status != Ok) return 0;
  // Replaces whatever the vector held with zeroed records, giving the fill call exactly the room
  // that was counted.
  rects.assign(count, Record{});
  INT filled = static_cast<INT>(count);
  status = fill(ArrayArg(rects), &filled);
  SetLastStatus(status);
  // GDI+ reports how many it wrote; never more than were asked for.
  if (filled < 0) filled = 0;
  // With a count of 4, a report of 6 is cut to 4. A report of 3 returns 3, but the vector keeps
  // four records with the last one still zeroed, so callers must go by the returned number and not
  // by the vector's size.
  if (static_cast<UINT>(filled) > count) filled = static_cast<INT>(count);
  return filled;
}

}  // namespace

// The native region is released here, while the object is still a Region. Once a base class
// destructor runs, virtual calls no longer reach this class's overrides.
Region::~Region() { DestroyNative(); }

// Returns false without changing the last status when there is no native region, so a false result
// does not by itself mean that GDI+ reported an error.
bool Region::Delete() {
  if (NativeRegion() == nullptr) return false;
  Status status = flat::GdipDeleteRegion(NativeRegion());
  SetLastStatus(status);
  // Done whatever GDI+ answered, so that a handle already given to GdipDeleteRegion is not kept
  // for further use.
  ForgetNative();
  return status == Ok;
}

// Forms the whole body of a creating method. The call argument refers to the local `region`
// declared by the macro, so a method using it must not have a parameter of that name. The handle
// is stored on failure too: if GDI+ wrote nothing, the object ends up with null and not with its
// earlier region.
#define REGION_CREATE(call)          \
  flat::GpRegion* region = nullptr;  \
  Status status = call;              \
  SetLastStatus(status);             \
  SetHandle(region);                 \
  return status == Ok

// The default GDI+ region is infinite, covering the whole plane; SetEmpty is needed before
// building up an area by union.
bool Region::Create() { REGION_CREATE(flat::GdipCreateRegion(&region)); }

bool Region::CreateRect(const RectF& rect) {
  REGION_CREATE(flat::GdipCreateRegionRect(&rect, &region));
}

bool Region::CreateRectI(const Rect& rect) {
  REGION_CREATE(flat::GdipCreateRegionRectI(&rect, &region));
}

// GDI+ builds the region from the path's current contents, so later changes to the path do not
// alter the region.
bool Region::CreatePath(const GraphicsPath& path) {
  REGION_CREATE(flat::GdipCreateRegionPath(path.NativePath(), &region));
}

// GDI+ copies the area out of the GDI region; the HRGN stays with the caller, who still has to
// delete it.
bool Region::CreateHrgn(HRGN hrgn) { REGION_CREATE(flat::GdipCreateRegionHrgn(hrgn, &region)); }

// Rebuilds a region from bytes such as GetData returns. With 10 bytes of data and a size of 12,
// GDI+ is not called: InvalidParameter becomes the last status, the handle is set to null and the
// result is false. A size smaller than the array is accepted, and only that many bytes are
// offered.
bool Region::CreateRgnData(const Bytes& data, int32_t size) {
  // GDI+ reads `size` bytes: never past the array.
  REGION_CREATE(size >= 0 && static_cast<size_t>(size) <= data.size()
                    ? flat::GdipCreateRegionRgnData(ArrayArg(data), size, &region)
                    : InvalidParameter);
}

#undef REGION_CREATE

// The copy goes into the target's handle, and this region is unchanged. If the call fails without
// producing a clone, the target is given null, so its earlier handle does not survive a failed
// clone.
bool Region::Clone(Region& target) const {
  flat::GpRegion* clone = nullptr;
  Status status = flat::GdipCloneRegion(NativeRegion(), &clone);
  SetLastStatus(status);
  target.SetHandle(clone);
  return status == Ok;
}

// Changes the existing native region in place, as do the other modifying methods below; the handle
// stays the same and the result tells whether GDI+ accepted the change.
bool Region::SetInfinite() { return KeepStatus(flat::GdipSetInfinite(NativeRegion())); }

bool Region::SetEmpty() { return KeepStatus(flat::GdipSetEmpty(NativeRegion())); }

// The mode is a GDI+ CombineMode number, for instance 1 to intersect and 2 to unite. The outcome
// replaces this region's area.
bool Region::CombineRect(const RectF& rect, int32_t mode) {
  return KeepStatus(flat::GdipCombineRegionRect(NativeRegion(), &rect, mode));
}

bool Region::CombineRectI(const Rect& rect, int32_t mode) {
  return KeepStatus(flat::GdipCombineRegionRectI(NativeRegion(), &rect, mode));
}

// Only this region is changed; the other one is just an operand.
bool Region::CombineRegion(const Region& region, int32_t mode) {
  return KeepStatus(flat::GdipCombineRegionRegion(NativeRegion(), region.NativeRegion(), mode));
}

bool Region::CombinePath(const GraphicsPath& path, int32_t mode) {
  return KeepStatus(flat::GdipCombineRegionPath(NativeRegion(), path.NativePath(), mode));
}

bool Region::Translate(float dx, float dy) {
  return KeepStatus(flat::GdipTranslateRegion(NativeRegion(), dx, dy));
}

bool Region::TranslateI(int32_t dx, int32_t dy) {
  return KeepStatus(flat::GdipTranslateRegionI(NativeRegion(), dx, dy));
}

// The matrix is applied to the region itself, so repeated calls accumulate.
bool Region::Transform(const DrawingObject& matrix) {
  return KeepStatus(flat::GdipTransformRegion(NativeRegion(), MatrixOf(matrix)));
}

// The graphics supplies the transform and resolution GDI+ measures with, so the same region can
// have different bounds on another graphics.
RectF Region::GetBounds(const Graphics& graphics) const {
  RectF rect{};
  if (!KeepStatus(flat::GdipGetRegionBounds(NativeRegion(), graphics.NativeGraphics(), &rect))) {
    // Cleared again in case a failing call had already written part of the rectangle. An all-zero
    // result can also be the bounds of an empty region, so the last status decides.
    rect = RectF{};
  }
  return rect;
}

Rect Region::GetBoundsI(const Graphics& graphics) const {
  Rect rect{};
  if (!KeepStatus(flat::GdipGetRegionBoundsI(NativeRegion(), graphics.NativeGraphics(), &rect))) {
    rect = Rect{};
  }
  return rect;
}

// Gives the buffer size to pass to GetData. Zero stands for failure, with the reason in the last
// status.
uint32_t Region::GetDataSize() const {
  UINT size = 0;
  Status status = flat::GdipGetRegionDataSize(NativeRegion(), &size);
  SetLastStatus(status);
  return status == Ok ? size : 0;
}

Bytes Region::GetData(int32_t bufferSize, uint32_t* sizeFilled) const {
  // A negative size must be stopped before the cast below: -1 as size_t would ask for the largest
  // possible buffer.
  if (bufferSize < 0) {
    SetLastStatus(InvalidParameter);
    return {};
  }
  // The buffer is zeroed and returned at its full requested length, even if GDI+ writes fewer
  // bytes or fails; the filled count tells how much of it is data.
  Bytes buffer(static_cast<size_t>(bufferSize), 0);
  UINT filled = 0;
  SetLastStatus(flat::GdipGetRegionData(NativeRegion(), ArrayArg(buffer),
                                        static_cast<UINT>(bufferSize),
                                        sizeFilled != nullptr ? &filled : nullptr));
  if (sizeFilled != nullptr) *sizeFilled = filled;
  return buffer;
}

// The returned HRGN is a new GDI object that the caller must release with DeleteObject. Null can
// also come with an Ok status, because GDI+ reports an infinite region that way.
HRGN Region::GetHRgn(const Graphics& graphics) const {
  HRGN hrgn = nullptr;
  Status status = flat::GdipGetRegionHRgn(NativeRegion(), graphics.NativeGraphics(), &hrgn);
  SetLastStatus(status);
  return status == Ok ? hrgn : nullptr;
}

bool Region::IsEmpty(const Graphics& graphics) const {
  flat::GpRegion* region = NativeRegion();
  flat::GpGraphics* g = graphics.NativeGraphics();
  return Answer([region, g](BOOL* result) { return flat::GdipIsEmptyRegion(region, g, result); });
}

bool Region::IsInfinite(const Graphics& graphics) const {
  flat::GpRegion* region = NativeRegion();
  flat::GpGraphics* g = graphics.NativeGraphics();
  return Answer(
      [region, g](BOOL* result) { return flat::GdipIsInfiniteRegion(region, g, result); });
}

// Both regions are compared under the one graphics, whose transform and resolution take part in
// the comparison.
bool Region::IsEqual(const Region& other, const Graphics& graphics) const {
  flat::GpRegion* region = NativeRegion();
  flat::GpRegion* second = other.NativeRegion();
  flat::GpGraphics* g = graphics.NativeGraphics();
  return Answer([region, second, g](BOOL* result) {
    return flat::GdipIsEqualRegion(region, second, g, result);
  });
}

// The graphics is optional here, unlike in the emptiness and equality tests. Capturing by
// reference is sound because Answer runs the callback before it returns, while the locals and the
// point still exist.
bool Region::IsVisiblePoint(const PointF& point, const Graphics* graphics) const {
  flat::GpRegion* region = NativeRegion();
  flat::GpGraphics* g = GraphicsOf(graphics);
  return Answer([&](BOOL* result) {
    return flat::GdipIsVisibleRegionPoint(region, point.X, point.Y, g, result);
  });
}

bool Region::IsVisiblePointI(const Point& point, const Graphics* graphics) const {
  flat::GpRegion* region = NativeRegion();
  flat::GpGraphics* g = GraphicsOf(graphics);
  return Answer([&](BOOL* result) {
    return flat::GdipIsVisibleRegionPointI(region, point.X, point.Y, g, result);
  });
}

// True as soon as part of the rectangle lies in the region; it need not be wholly inside.
bool Region::IsVisibleRect(const RectF& rect, const Graphics* graphics) const {
  flat::GpRegion* region = NativeRegion();
  flat::GpGraphics* g = GraphicsOf(graphics);
  return Answer([&](BOOL* result) {
    return flat::GdipIsVisibleRegionRect(region, rect.X, rect.Y, rect.Width, rect.Height, g,
                                         result);
  });
}

bool Region::IsVisibleRectI(const Rect& rect, const Graphics* graphics) const {
  flat::GpRegion* region = NativeRegion();
  flat::GpGraphics* g = GraphicsOf(graphics);
  return Answer([&](BOOL* result) {
    return flat::GdipIsVisibleRegionRectI(region, rect.X, rect.Y, rect.Width, rect.Height, g,
                                          result);
  });
}

// Zero means either no rectangles or a failed call. The number is valid only for this matrix,
// since a transform can change how the area splits into rectangles.
int32_t Region::GetScansCount(const DrawingObject& matrix) const {
  UINT count = 0;
  Status status = flat::GdipGetRegionScansCount(NativeRegion(), &count, MatrixOf(matrix));
  SetLastStatus(status);
  return status == Ok ? static_cast<int32_t>(count) : 0;
}

// The matrix handle is taken once more for the callback, so counting and fetching work with the
// same matrix.
int32_t Region::GetScans(const DrawingObject& matrix, std::vector<RectF>& rects) const {
  flat::GpRegion* region = NativeRegion();
  flat::GpMatrix* m = MatrixOf(matrix);
  return GetScanRecords(region, matrix, rects, [region, m](RectF* buffer, INT* count) {
    return flat::GdipGetRegionScans(region, buffer, count, m);
  });
}

int32_t Region::GetScansI(const DrawingObject& matrix, std::vector<Rect>& rects) const {
  flat::GpRegion* region = NativeRegion();
  flat::GpMatrix* m = MatrixOf(matrix);
  return GetScanRecords(region, matrix, rects, [region, m](Rect* buffer, INT* count) {
    return flat::GdipGetRegionScansI(region, buffer, count, m);
  });
}

}  // namespace drawing
