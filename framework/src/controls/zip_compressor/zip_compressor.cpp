// ZIP compressor: an inert component of the definitions; it has a place and nothing else.
#include "controls/kinds.h"

namespace fw {
namespace detail {

namespace {
class ZipCompressor : public Control {
 public:
  using Control::Control;
};
}  // namespace

std::unique_ptr<Control> MakeZipCompressor(Window* window, const ControlDef& def) {
  return std::make_unique<ZipCompressor>(window, def);
}

}  // namespace detail
}  // namespace fw
