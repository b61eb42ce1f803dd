// The updater's program-wide state: the fields cut from the update description, the installed
// version, the one skin object and what the download thread works on. Everything lives from the
// start of the program to its exit routine.
#pragma once
#include <windows.h>

#include <mutex>
#include <string>

#include "skin/skin_window.h"

namespace updater {

struct UpdaterState {
  std::string NewestVersion;        // [版本]: the newest version
  std::string DownloadAddress;      // [地址]: address of the new player program
  std::string ChangeLog;            // [日介绍]: change log
  std::string FullPackageValue;     // [完整]: shown in a hidden box only
  std::string AutoUpdate;           // [自动]: "真" = update automatically
  std::string FullPackageRequired;  // [是否完整]: "真" = only a full package can update
  std::string ProgramFileName;      // [文件名] with ".exe" (the window), bare (the download thread)
  std::string CurrentVersionText;   // [当前版本]: the version shown as the current one
  std::string AuthorText;           // [mal] without its "&nbsp;"
  std::string InstalledVersion;     // 当前版本号 of config.ini
  skin::SkinWindow* UpdaterSkin = nullptr;  // dresses UpdateWindow
  std::string DownloadUrl;          // the address downloaded (标签8 when the download starts)
  std::string TargetProgramName;    // "Vantiro.exe"
  std::string TargetPath;           // program folder + "\" + TargetProgramName
};

// The state. The download thread and the exit routine may meet: once the download thread runs,
// every read or write of its texts holds StateLock(), and nobody calls into the window framework
// or shows a box while holding it (the framework carries calls over to the interface thread).
extern UpdaterState State;
std::mutex& StateLock();

// The thread that runs the updater's window and message loop (set by the start routine).
extern DWORD InterfaceThreadId;

// Set once by the exit routine before it frees anything: the download thread stops where it is.
bool UpdaterEnding();
void MarkUpdaterEnding();

}  // namespace updater
