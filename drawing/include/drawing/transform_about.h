// Scaling or rotating an object's own transform about a point, shared by the
// brushes and the pen.
#pragma once

#include <functional>

#include "drawing/drawing_object.h"

namespace drawing {

namespace flat {
struct GpMatrix;
}

// Gives `target` an object's transform: get(matrix) copies it into a native
// matrix. A target holding a matrix receives it there; an empty target gets a
// new matrix (through SetHandle) only when the copy succeeded, otherwise the new
// matrix is deleted again. The status of the last call goes to LastStatus.
bool ReceiveMatrix(DrawingObject& target, const std::function<Status(flat::GpMatrix*)>& get);

// translate(dx, dy, order) and operate(order) each make one flat call and return
// its status. With order 0 (prepend): translate by the centre, operate, translate
// back, all prepended; otherwise translate back first, operate, translate by the
// centre, all with the given order. Either way the centre stays in place. Each
// status goes to LastStatus in turn; a failing step does not stop the later ones,
// and the result is the last step's.
template <class Translate, class Operate>
bool TransformAboutPoint(const PointF& center, int32_t order, Translate translate,
                         Operate operate) {
  const float px = center.X;
  const float py = center.Y;
  const float nx = static_cast<float>(-static_cast<double>(center.X));
  const float ny = static_cast<float>(-static_cast<double>(center.Y));
  if (order == MatrixOrderPrepend) {
    SetLastStatus(translate(px, py, MatrixOrderPrepend));
    SetLastStatus(operate(MatrixOrderPrepend));
    return KeepStatus(translate(nx, ny, MatrixOrderPrepend));
  }
  SetLastStatus(translate(nx, ny, order));
  SetLastStatus(operate(order));
  return KeepStatus(translate(px, py, order));
}

}  // namespace drawing
