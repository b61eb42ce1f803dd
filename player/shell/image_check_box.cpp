#include "image_check_box.h"

namespace player {

void ImageCheckBox::Destroy() {
  std::string().swap(Text);
  StatePictures.fill(0);
}

ImageCheckBox ImageCheckBox::Copy() const { return *this; }

}  // namespace player
