// The drawing class over one GDI+ region: an area made from rectangles, paths,
// GDI regions or region data, combined, moved and transformed, and asked for its
// bounds, data, a GDI region, emptiness, equality, hit tests and scans.
#pragma once

#include <windows.h>

#include <vector>

#include "drawing/drawing_object.h"

namespace drawing {

namespace flat {
struct GpRegion;
}

class GraphicsPath;
class Graphics;

// Combine modes are GDI+'s (CombineMode); the combine methods default to
// intersect. Matrices are any drawing object holding a GDI+ matrix handle.
class Region : public DrawingObject {
 public:
  Region() = default;
  Region(const Region&) = default;
  Region& operator=(const Region&) = default;
  ~Region() override;

  bool Delete();
  // An infinite region.
  bool Create();
  bool CreateRect(const RectF& rect);
  bool CreateRectI(const Rect& rect);
  bool CreatePath(const GraphicsPath& path);
  // The GDI region stays the caller's.
  bool CreateHrgn(HRGN region);
  // The first `size` bytes of GDI+ region data; a size outside 0..data.size() is
  // refused with InvalidParameter.
  bool CreateRgnData(const Bytes& data, int32_t size);
  bool Clone(Region& target) const;
  bool SetInfinite();
  bool SetEmpty();
  bool CombineRect(const RectF& rect, int32_t mode = CombineModeIntersect);
  bool CombineRectI(const Rect& rect, int32_t mode = CombineModeIntersect);
  bool CombineRegion(const Region& region, int32_t mode = CombineModeIntersect);
  bool CombinePath(const GraphicsPath& path, int32_t mode = CombineModeIntersect);
  bool Translate(float dx, float dy);
  bool TranslateI(int32_t dx, int32_t dy);
  bool Transform(const DrawingObject& matrix);
  // All zero on failure.
  RectF GetBounds(const Graphics& graphics) const;
  Rect GetBoundsI(const Graphics& graphics) const;
  // Bytes of the region's data; 0 on failure.
  uint32_t GetDataSize() const;
  // bufferSize bytes, as far as GDI+ filled them (zeros after); sizeFilled, when
  // given, receives the number of bytes written. A negative size gives an empty
  // array and InvalidParameter.
  Bytes GetData(int32_t bufferSize, uint32_t* sizeFilled = nullptr) const;
  // A new GDI region owned by the caller; null on failure.
  HRGN GetHRgn(const Graphics& graphics) const;
  // GDI+'s answers; false also when GDI+ fails.
  bool IsEmpty(const Graphics& graphics) const;
  bool IsInfinite(const Graphics& graphics) const;
  bool IsEqual(const Region& region, const Graphics& graphics) const;
  bool IsVisiblePoint(const PointF& point, const Graphics* graphics = nullptr) const;
  bool IsVisiblePointI(const Point& point, const Graphics* graphics = nullptr) const;
  bool IsVisibleRect(const RectF& rect, const Graphics* graphics = nullptr) const;
  bool IsVisibleRectI(const Rect& rect, const Graphics* graphics = nullptr) const;
  // Number of scan rectangles under the matrix; 0 on failure.
  int32_t GetScansCount(const DrawingObject& matrix) const;
  // Replace the array by the region's scan rectangles and return their number; a
  // failed count query gives 0 and leaves the array alone.
  int32_t GetScans(const DrawingObject& matrix, std::vector<RectF>& rects) const;
  int32_t GetScansI(const DrawingObject& matrix, std::vector<Rect>& rects) const;

  flat::GpRegion* NativeRegion() const { return static_cast<flat::GpRegion*>(GetHandle()); }

 protected:
  void ReleaseNative() override { Delete(); }
};

}  // namespace drawing
