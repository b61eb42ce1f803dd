/*
 * Runs a callback that fills a matrix, using the target's own matrix if it has one and otherwise a
 * fresh one that the target receives only on success.
 */
#include "drawing/transform_about.h"

#include "drawing/gdiplus_flat.h"

namespace drawing {
namespace flat {
namespace {
GDIPLUS_FLAT(Status, GdipCreateMatrix, (GpMatrix * *matrix));
GDIPLUS_FLAT(Status, GdipDeleteMatrix, (GpMatrix * matrix));
}  // namespace
}  // namespace flat

bool ReceiveMatrix(DrawingObject& target, const std::function<Status(flat::GpMatrix*)>& get) {
  if (target.GetHandle() != nullptr) {
    return KeepStatus(get(static_cast<flat::GpMatrix*>(target.GetHandle())));
  }
  flat::GpMatrix* matrix = nullptr;
  Status status = flat::GdipCreateMatrix(&matrix);
  if (status != Ok) return KeepStatus(status);
  status = get(matrix);
  if (status != Ok) {
    // The target does not hold this matrix yet, so nothing else would free it.
    flat::GdipDeleteMatrix(matrix);
    return KeepStatus(status);
  }
  target.SetHandle(matrix);
  return KeepStatus(status);
}

}  // namespace drawing
