#include "app/run_player.h"

#include <windows.h>
#include <objbase.h>

#include "fw/program.h"
#include "fw/window.h"
#include "global_objects.h"
#include "media_engine_control.h"
#include "skin/skin_module.h"
#include "windows/window_defs.h"

namespace player {

void PreparePlayer() {
  // The engine and the picture objects are COM objects of this thread.
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  RegisterPlayerWindows();
  CreateGlobalObjects();
  fw::SetExitRoutine(FreeGlobalObjects);
  skin::InitSkinModule();
  RegisterMediaEngineControl();
}

void RunPlayer() {
  PreparePlayer();
  fw::LoadWindow(kMainWindowDef);
  fw::RunMessageLoop();
  // The exit routine may still be running on the thread that ended the program.
  WaitWhileGlobalObjectsAreFreed();
  fw::EndProgram(0);
}

}  // namespace player
