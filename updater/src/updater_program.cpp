#include "updater/updater_program.h"

#include <windows.h>

#include "fw/program.h"
#include "fw/window.h"
#include "skin/memory_dc_table.h"
#include "skin/skin_module.h"
#include "skin/window_table.h"
#include "updater/update_window.h"
#include "updater/updater_state.h"
#include "windows/update_window_ids.h"

namespace updater {

namespace {

void FreeText(std::string& text) { std::string().swap(text); }

// The update window goes before the objects its skin reads. Its own thread destroys it; were the
// exit routine on another thread, that thread is asked to and given a few seconds.
void DestroyUpdateWindow() {
  constexpr DWORD kWaitForWindowMs = 5000;
  HWND window = fw::WindowHandle(kUpdateWindow);
  if (!window || !IsWindow(window)) return;
  if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId()) {
    DestroyWindow(window);
    return;
  }
  fw::UnloadWindow(kUpdateWindow);
  const DWORD start = GetTickCount();
  while (IsWindow(window) && GetTickCount() - start < kWaitForWindowMs) Sleep(10);
}

}  // namespace

void CreateUpdaterGlobals() {
  State.UpdaterSkin = new skin::SkinWindow();
  State.UpdaterSkin->Initialize();
  skin::gWindowTable = new skin::WindowTable();
  skin::gMemoryDCTable = new skin::MemoryDCTable();
}

void FreeUpdaterGlobals() {
  // From here on the download thread stops wherever it is next asked to go on.
  MarkUpdaterEnding();
  DestroyUpdateWindow();
  {
    std::lock_guard<std::mutex> hold(StateLock());
    FreeText(State.NewestVersion);
    FreeText(State.DownloadAddress);
    FreeText(State.ChangeLog);
    FreeText(State.FullPackageValue);
    FreeText(State.AutoUpdate);
    FreeText(State.FullPackageRequired);
    FreeText(State.ProgramFileName);
    FreeText(State.CurrentVersionText);
    FreeText(State.AuthorText);
  }
  if (State.UpdaterSkin) {
    State.UpdaterSkin->Destroy();
    delete State.UpdaterSkin;
    State.UpdaterSkin = nullptr;
  }
  FreeText(State.InstalledVersion);
  // The records with their memory DCs, bitmaps and see-through brushes, then the captured
  // backgrounds still held.
  skin::FreeWindowTable();
  skin::FreeMemoryDCTable();
  drawing::Bytes().swap(skin::CaptionPicture);
  std::lock_guard<std::mutex> hold(StateLock());
  FreeText(State.DownloadUrl);
  FreeText(State.TargetProgramName);
  FreeText(State.TargetPath);
}

void StartUpdater() {
  InterfaceThreadId = GetCurrentThreadId();
  fw::RegisterWindowDef(kUpdateWindowDef);
  CreateUpdaterGlobals();
  fw::SetExitRoutine(FreeUpdaterGlobals);
  skin::InitSkinModule();
}

int RunUpdateWindow() {
  fw::LoadWindow(kUpdateWindow);
  fw::RunMessageLoop();
  return 0;
}

int RunUpdater() {
  StartUpdater();
  return RunUpdateWindow();
}

void EndUpdater() {
  if (GetCurrentThreadId() == InterfaceThreadId || !InterfaceThreadId) fw::EndProgram(0);
  // The interface thread leaves its message loop (and any modal loop it is in) and runs the exit
  // routine there.
  if (!PostThreadMessageA(InterfaceThreadId, WM_QUIT, 0, 0)) fw::EndProgram(0);
}

void CloseUpdateWindow() { fw::UnloadWindow(kUpdateWindow); }

}  // namespace updater
