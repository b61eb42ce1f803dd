// The small pictures the skinned controls draw, as PNG bytes with alpha (3780 pixels per metre).
#pragma once
#include "drawing/drawing_object.h"

namespace skin {

// 13 x 13: the empty check box, and the box with its mark (complete in itself, drawn over it).
const drawing::Bytes& CheckBoxPicture();
const drawing::Bytes& CheckMarkPicture();
// Black triangles on transparent pixels: up and down 7 x 4, left and right 4 x 7. The down arrow
// also marks the drop button of a combo box.
const drawing::Bytes& UpArrowPicture();
const drawing::Bytes& ComboArrowPicture();
const drawing::Bytes& LeftArrowPicture();
const drawing::Bytes& RightArrowPicture();

}  // namespace skin
