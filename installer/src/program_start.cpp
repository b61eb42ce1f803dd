// Starting the installed program and a file-manager window on the program group.
#include <windows.h>

#include "installer/handlers.h"

namespace installer {

namespace {

bool Start(const std::string& application, const std::string& commandLine, const std::string& folder,
           bool waitForInput) {
  STARTUPINFOA startup = {sizeof startup};
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION process = {};
  std::string line = commandLine;
  if (!CreateProcessA(application.c_str(), &line[0], nullptr, nullptr, FALSE, 0, nullptr,
                      folder.empty() ? nullptr : folder.c_str(), &startup, &process))
    return false;
  if (waitForInput) WaitForInputIdle(process.hProcess, 1000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

}  // namespace

void StartInstalledProgram(const std::string& path, const std::string& folder) {
  SetCurrentDirectoryA(folder.c_str());
  // The program by its full path, quoted: no other program can be run by a name with blanks.
  Start(path, "\"" + path + "\"", folder, true);
}

void OpenExplorerWindow(const std::string& folder) {
  char windows[MAX_PATH] = {};
  GetWindowsDirectoryA(windows, sizeof windows);
  // The system's own file manager, not an explorer.exe that lies beside the installer.
  const std::string explorer = std::string(windows) + "\\explorer.exe";
  Start(explorer, "explorer.exe \"" + folder + "\"", std::string(), false);
}

}  // namespace installer
