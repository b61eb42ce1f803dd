/*
 * Holds a picture as raw bytes, with one integer beside it, and answers property calls for both;
 * nothing is decoded or drawn here. The constructor copies the definition's bytes, and a later set
 * replaces them whole. Each accessor returns false for a property it does not serve, which lets
 * Control's general lookup carry on.
 */
#include "controls/sprite/sprite_template.h"

#include "controls/kinds.h"

namespace fw {
namespace detail {

SpriteTemplate::SpriteTemplate(Window* window, const ControlDef& def) : Control(window, def) {
  if (!def.picture.empty()) bytes_.assign(static_cast<const char*>(def.picture.data), def.picture.size);
}

bool SpriteTemplate::GetKindInt(int property, int* value) {
  if (property == prop::SpriteTemplateValue) *value = value_;
  else if (property == prop::SpritePicture) *value = (int)bytes_.size();
  else return false;
  return true;
}

bool SpriteTemplate::SetKindInt(int property, int value) {
  if (property != prop::SpriteTemplateValue) return false;
  value_ = value;
  return true;
}

bool SpriteTemplate::GetKindString(int property, std::string* text) {
  if (property != prop::SpritePicture) return false;
  *text = bytes_;
  return true;
}

bool SpriteTemplate::SetKindBytes(int property, const std::string& bytes) {
  if (property != prop::SpritePicture) return false;
  bytes_ = bytes;
  return true;
}

std::unique_ptr<Control> MakeSpriteTemplate(Window* window, const ControlDef& def) {
  return std::make_unique<SpriteTemplate>(window, def);
}

}  // namespace detail
}  // namespace fw
