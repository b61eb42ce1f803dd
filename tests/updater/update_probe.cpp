// update.exe with a record of its exit routine: every run of the routine appends one line to
// "<program>.exits" with what the globals held when it began and what was left once it returned:
//   before url=<DownloadUrl>|name=<TargetProgramName>|target=<TargetPath>|skin=1|table=1 after skin=0|table=0|dcs=0|texts=0
#include <windows.h>

#include <string>

#include "fw/program.h"
#include "skin/memory_dc_table.h"
#include "skin/window_table.h"
#include "updater/updater_program.h"
#include "updater/updater_state.h"

namespace {

using updater::State;

const char* Flag(bool value) { return value ? "1" : "0"; }

// One non-empty string is enough for texts=1. The list is kept by hand: a string of State that is
// not in it can stay filled while the record still says texts=0.
bool TextsLeft() {
  for (const std::string* text :
       {&State.NewestVersion, &State.DownloadAddress, &State.ChangeLog, &State.FullPackageValue, &State.AutoUpdate,
        &State.FullPackageRequired, &State.ProgramFileName, &State.CurrentVersionText, &State.AuthorText,
        &State.InstalledVersion, &State.DownloadUrl, &State.TargetProgramName, &State.TargetPath})
    if (!text->empty()) return true;
  return false;
}

void AppendLine(const std::string& line) {
  char self[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, self, MAX_PATH);
  // OPEN_ALWAYS with append access keeps earlier lines, so a second run of the routine shows as a
  // second line instead of replacing the first.
  HANDLE file = CreateFileA((std::string(self) + ".exits").c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr,
                            OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, line.data(), DWORD(line.size()), &written, nullptr);
  CloseHandle(file);
}

void RecordedExit() {
  std::string line;
  {
    // The inner block gives the lock back before FreeUpdaterGlobals runs, since a std::mutex must
    // not be locked again by the thread holding it.
    std::lock_guard<std::mutex> hold(updater::StateLock());
    // Copied now because the call below empties these strings; with no download begun this reads
    // "before url=|name=|target=|skin=1|table=1".
    line = std::string("before url=") + State.DownloadUrl + "|name=" + State.TargetProgramName +
           "|target=" + State.TargetPath + "|skin=" + Flag(State.UpdaterSkin) + "|table=" + Flag(skin::gWindowTable);
  }
  updater::FreeUpdaterGlobals();
  line += std::string(" after skin=") + Flag(State.UpdaterSkin) + "|table=" + Flag(skin::gWindowTable) +
          "|dcs=" + Flag(skin::gMemoryDCTable) + "|texts=" + Flag(TextsLeft()) + "\n";
  AppendLine(line);
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  updater::StartUpdater();
  // Set before the window runs, so an end from inside it already finds this routine.
  fw::SetExitRoutine(RecordedExit);
  // The window's run finishes first; its result is then handed to EndProgram.
  fw::EndProgram(updater::RunUpdateWindow());
}
