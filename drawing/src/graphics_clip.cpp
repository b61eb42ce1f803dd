// Graphics: clipping and visibility.
#include "drawing/gdiplus_flat.h"
#include "drawing/graphics.h"
#include "drawing/graphics_path.h"
#include "drawing/region.h"

namespace drawing {
namespace flat {
namespace {
// Sets, moves, reads and tests the clip of a Graphics by passing calls on to the GDI+ flat
// functions declared here. The setters return what KeepStatus makes of the native status. The
// bounds getters and the yes/no tests record the status with SetLastStatus instead, because their
// return value is the answer itself. A false from a test or an empty rectangle can therefore be a
// real answer or a failed call, and the caller has to look at the last status, before another call
// replaces it, to tell which.
GDIPLUS_FLAT(Status, GdipSetClipGraphics, (GpGraphics * graphics, GpGraphics* source, int32_t mode));
GDIPLUS_FLAT(Status, GdipSetClipPath, (GpGraphics * graphics, GpPath* path, int32_t mode));
GDIPLUS_FLAT(Status, GdipSetClipRect, (GpGraphics * graphics, REAL x, REAL y, REAL width, REAL height, int32_t mode));
GDIPLUS_FLAT(Status, GdipSetClipRectI, (GpGraphics * graphics, INT x, INT y, INT width, INT height, int32_t mode));
GDIPLUS_FLAT(Status, GdipSetClipRegion, (GpGraphics * graphics, GpRegion* region, int32_t mode));
GDIPLUS_FLAT(Status, GdipSetClipHrgn, (GpGraphics * graphics, HRGN region, int32_t mode));
GDIPLUS_FLAT(Status, GdipResetClip, (GpGraphics * graphics));
GDIPLUS_FLAT(Status, GdipTranslateClip, (GpGraphics * graphics, REAL dx, REAL dy));
GDIPLUS_FLAT(Status, GdipTranslateClipI, (GpGraphics * graphics, INT dx, INT dy));
GDIPLUS_FLAT(Status, GdipGetClip, (GpGraphics * graphics, GpRegion* region));
GDIPLUS_FLAT(Status, GdipGetClipBounds, (GpGraphics * graphics, RectF* bounds));
GDIPLUS_FLAT(Status, GdipGetClipBoundsI, (GpGraphics * graphics, Rect* bounds));
GDIPLUS_FLAT(Status, GdipGetVisibleClipBounds, (GpGraphics * graphics, RectF* bounds));
GDIPLUS_FLAT(Status, GdipGetVisibleClipBoundsI, (GpGraphics * graphics, Rect* bounds));
GDIPLUS_FLAT(Status, GdipIsClipEmpty, (GpGraphics * graphics, BOOL* empty));
GDIPLUS_FLAT(Status, GdipIsVisibleClipEmpty, (GpGraphics * graphics, BOOL* empty));
GDIPLUS_FLAT(Status, GdipIsVisiblePoint, (GpGraphics * graphics, REAL x, REAL y, BOOL* visible));
GDIPLUS_FLAT(Status, GdipIsVisiblePointI, (GpGraphics * graphics, INT x, INT y, BOOL* visible));
GDIPLUS_FLAT(Status, GdipIsVisibleRect,
             (GpGraphics * graphics, REAL x, REAL y, REAL width, REAL height, BOOL* visible));
GDIPLUS_FLAT(Status, GdipIsVisibleRectI, (GpGraphics * graphics, INT x, INT y, INT width, INT height, BOOL* visible));
// GetClip alone uses this pair: one makes the region it may hand over, the other frees it again
// when the copy fails.
GDIPLUS_FLAT(Status, GdipCreateRegion, (GpRegion * *region));
GDIPLUS_FLAT(Status, GdipDeleteRegion, (GpRegion * region));
}  // namespace
}  // namespace flat

namespace {

// Records the status and folds it into a yes/no result. A failed call gives false whatever the
// native function left in answer, so Ok with 1 is true, while Ok with 0 and InvalidParameter with
// 1 are both false.
bool Answer(Status status, BOOL answer) {
  SetLastStatus(status);
  return status == Ok && answer != FALSE;
}

}  // namespace

// Only the receiver's clip changes; other supplies the clip to combine. Both arguments have the
// same native type, so swapping them would still compile and alter the wrong object.
bool Graphics::SetClipGraphics(const Graphics& other, int32_t combineMode) {
  return KeepStatus(flat::GdipSetClipGraphics(NativeGraphics(), other.NativeGraphics(), combineMode));
}

bool Graphics::SetClipPath(const GraphicsPath& path, int32_t combineMode) {
  return KeepStatus(flat::GdipSetClipPath(NativeGraphics(), path.NativePath(), combineMode));
}

// The combine mode is handed over as a plain integer with no range check here, as in the other
// setters, so GDI+ judges a bad value.
bool Graphics::SetClipRect(float x, float y, float width, float height, int32_t combineMode) {
  return KeepStatus(flat::GdipSetClipRect(NativeGraphics(), x, y, width, height, combineMode));
}

bool Graphics::SetClipRectI(int32_t x, int32_t y, int32_t width, int32_t height, int32_t combineMode) {
  return KeepStatus(flat::GdipSetClipRectI(NativeGraphics(), x, y, width, height, combineMode));
}

bool Graphics::SetClipRegion(const Region& region, int32_t combineMode) {
  return KeepStatus(flat::GdipSetClipRegion(NativeGraphics(), region.NativeRegion(), combineMode));
}

// The GDI handle is neither stored nor deleted here, so releasing it stays with the caller.
bool Graphics::SetClipHrgn(HRGN region, int32_t combineMode) {
  return KeepStatus(flat::GdipSetClipHrgn(NativeGraphics(), region, combineMode));
}

// GDI+ makes the clip infinite again, which is not the same as an empty clip that hides all
// drawing.
bool Graphics::ResetClip() { return KeepStatus(flat::GdipResetClip(NativeGraphics())); }

// The shift is relative to the current clip, so two calls with (5, 0) move it by 10 in total.
bool Graphics::TranslateClip(float dx, float dy) { return KeepStatus(flat::GdipTranslateClip(NativeGraphics(), dx, dy)); }

bool Graphics::TranslateClipI(int32_t dx, int32_t dy) {
  return KeepStatus(flat::GdipTranslateClipI(NativeGraphics(), dx, dy));
}

// GDI+ copies the clip into an existing region. A target without one gets a new
// region, handed over only when the copy succeeded.
bool Graphics::GetClip(Region& target) const {
  // The native region the target already has is filled in place, so its handle stays the same and
  // nothing changes owner.
  if (target.NativeRegion() != nullptr) return KeepStatus(flat::GdipGetClip(NativeGraphics(), target.NativeRegion()));
  flat::GpRegion* region = nullptr;
  Status status = flat::GdipCreateRegion(&region);
  SetLastStatus(status);
  if (status != Ok) return false;
  status = flat::GdipGetClip(NativeGraphics(), region);
  // Recorded before the cleanup below, so the last status describes the copy and not the deletion.
  SetLastStatus(status);
  if (status != Ok) {
    flat::GdipDeleteRegion(region);
    return false;
  }
  // Reached only when the target had no native region, so no older handle is overwritten. From
  // here on this method must not delete the region.
  target.SetHandle(region);
  return true;
}

// The rectangle starts zeroed, so a native call that fails without writing to it yields an empty
// rectangle and not stack garbage.
RectF Graphics::GetClipBounds() const {
  RectF bounds{};
  SetLastStatus(flat::GdipGetClipBounds(NativeGraphics(), &bounds));
  return bounds;
}

Rect Graphics::GetClipBoundsI() const {
  Rect bounds{};
  SetLastStatus(flat::GdipGetClipBoundsI(NativeGraphics(), &bounds));
  return bounds;
}

// Unlike GetClipBounds, this covers the clip after it is intersected with the visible area of the
// drawing surface, so an infinite clip still gives finite bounds on a window or bitmap.
RectF Graphics::GetVisibleClipBounds() const {
  RectF bounds{};
  SetLastStatus(flat::GdipGetVisibleClipBounds(NativeGraphics(), &bounds));
  return bounds;
}

Rect Graphics::GetVisibleClipBoundsI() const {
  Rect bounds{};
  SetLastStatus(flat::GdipGetVisibleClipBoundsI(NativeGraphics(), &bounds));
  return bounds;
}

bool Graphics::IsClipEmpty() const {
  BOOL empty = FALSE;
  Status status = flat::GdipIsClipEmpty(NativeGraphics(), &empty);
  return Answer(status, empty);
}

// With no native graphics the result is false and the last status is InvalidParameter, so false
// alone does not prove that something can be drawn.
bool Graphics::IsVisibleClipEmpty() const {
  // Some GDI+ implementations crash on a null surface here instead of refusing it.
  if (NativeGraphics() == nullptr) return Answer(InvalidParameter, FALSE);
  BOOL empty = FALSE;
  Status status = flat::GdipIsVisibleClipEmpty(NativeGraphics(), &empty);
  return Answer(status, empty);
}

// The flag starts as FALSE and passes through Answer, so a failed test reports the point as not
// visible.
bool Graphics::IsVisiblePoint(float x, float y) const {
  BOOL visible = FALSE;
  Status status = flat::GdipIsVisiblePoint(NativeGraphics(), x, y, &visible);
  return Answer(status, visible);
}

bool Graphics::IsVisiblePointI(int32_t x, int32_t y) const {
  BOOL visible = FALSE;
  Status status = flat::GdipIsVisiblePointI(NativeGraphics(), x, y, &visible);
  return Answer(status, visible);
}

// GDI+ tests for overlap, not containment: a rectangle with just one corner inside the visible
// clip counts as visible.
bool Graphics::IsVisibleRect(float x, float y, float width, float height) const {
  BOOL visible = FALSE;
  Status status = flat::GdipIsVisibleRect(NativeGraphics(), x, y, width, height, &visible);
  return Answer(status, visible);
}

bool Graphics::IsVisibleRectI(int32_t x, int32_t y, int32_t width, int32_t height) const {
  BOOL visible = FALSE;
  Status status = flat::GdipIsVisibleRectI(NativeGraphics(), x, y, width, height, &visible);
  return Answer(status, visible);
}

}  // namespace drawing
