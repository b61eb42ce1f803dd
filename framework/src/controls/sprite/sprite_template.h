// Sprite template: a control without a window that lends its picture (property 11) to the
// sprites made from it on drawing surfaces; property 14 is kept and has no effect.
#pragma once
#include "core/control.h"
#include "picture/picture_image.h"

namespace fw {
namespace detail {

class SpriteTemplate : public Control {
 public:
  SpriteTemplate(Window* window, const ControlDef& def);
  const std::string& pictureBytes() const { return bytes_; }

 protected:
  bool GetKindInt(int property, int* value) override;
  bool SetKindInt(int property, int value) override;
  bool GetKindString(int property, std::string* text) override;
  bool SetKindBytes(int property, const std::string& bytes) override;

 private:
  std::string bytes_;   // the picture bytes of the next sprites
  int value_ = 0;       // property 14
};

}  // namespace detail
}  // namespace fw
