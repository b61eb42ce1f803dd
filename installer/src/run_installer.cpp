#include <windows.h>
#include <objbase.h>

#include "fw/program.h"
#include "fw/window.h"
#include "installer/handlers.h"
#include "installer/installer_globals.h"
#include "installer/window_ids.h"

namespace installer {

int RunInstaller() {
  // Shortcuts are made through a COM object of this thread.
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  RegisterInstallerWindows();
  CreateInstallerGlobals();
  fw::SetExitRoutine(FreeInstallerGlobals);
  SourceFolder = fw::CurrentDirectory();
  fw::LoadWindow(kBillboardWindow);
  fw::RunMessageLoop();
  return 0;
}

}  // namespace installer
