// The installer's two window definitions.
#pragma once
#include "fw/window_def.h"

namespace installer {

extern const fw::WindowDef kBillboardWindowDef;
extern const fw::WindowDef kWizardWindowDef;

}  // namespace installer
