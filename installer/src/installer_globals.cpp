/*
 * Holds the state that the installer's steps share, such as the package header, the install folder
 * and the lists from which the uninstall entries are written. RunInstaller calls the create
 * function at the start and registers the free function as the exit routine.
 */
#include "installer/installer_globals.h"

namespace installer {

std::string PackagePath;
PackageHeader Header;
int PromotionWidth = 0, PromotionHeight = 0;
int64_t RecordsOffset = 0;
std::string InstallDirectory;
bool Copying = false;
bool CopyLoopRunning = false;
bool Installed = false;
std::string MainProgramPath;
bool UninstallMarkerSeen = false;
std::string SourceFolder;
std::string CheckedPackagePath;
std::vector<std::string> CreatedLevels;
std::vector<std::string> InstalledFiles;
std::vector<std::string> TreeDirectories;

void CreateInstallerGlobals() { Header.Shortcuts.clear(); }

void FreeInstallerGlobals() {
  PackagePath.clear();
  PackagePath.shrink_to_fit();
  Header = PackageHeader();
  InstallDirectory.clear();
  MainProgramPath.clear();
  CheckedPackagePath.clear();
  // Swapping with an empty temporary gives the memory back, which clear() alone does not promise.
  std::vector<std::string>().swap(CreatedLevels);
  std::vector<std::string>().swap(InstalledFiles);
  std::vector<std::string>().swap(TreeDirectories);
}

}  // namespace installer
