#include "gradient_button_group.h"

namespace player {

HWND CurrentFadeCanvas = nullptr;

void GradientButtonGroup::Destroy() { std::vector<GradientButton>().swap(GradientButtons); }

GradientButtonGroup GradientButtonGroup::Copy() const { return *this; }

}  // namespace player
