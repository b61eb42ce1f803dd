#include "fw/window.h"
#include "installer/handlers.h"
#include "windows/window_defs.h"

namespace installer {

void RegisterInstallerWindows() {
  fw::RegisterWindowDef(kBillboardWindowDef);
  fw::RegisterWindowDef(kWizardWindowDef);
}

}  // namespace installer
