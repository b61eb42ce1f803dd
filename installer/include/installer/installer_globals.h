// The installer's program-wide values, from start-up to the exit routine. Every value starts as 0,
// false or empty.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "installer/package_format.h"

namespace installer {

// The command-line argument: the data package.
extern std::string PackagePath;
// The package's header, kept for the whole run (the background fields and the promotion picture
// only while BillboardWindow is built).
extern PackageHeader Header;
// Size in pixels of the loaded promotion picture.
extern int PromotionWidth, PromotionHeight;
// File position right after the header's last field: the record sections start there.
extern int64_t RecordsOffset;
// The install directory (with a trailing backslash once the copy has begun).
extern std::string InstallDirectory;
// True while the record sections are read; Cancel clears it to ask the copy loop to stop.
extern bool Copying;
// True from the start of the copy loop to its end, also while its stop question is open.
extern bool CopyLoopRunning;
// True once the install has finished.
extern bool Installed;
// Install path of the main program (the last file record of kind 2).
extern std::string MainProgramPath;
// An own shortcut entry named the uninstaller's marker.
extern bool UninstallMarkerSeen;

// The folder the installer was started in (its current directory then): it holds setup.dll,
// uninstall.exe and the files that records without data name, and receives the skin kit's files.
extern std::string SourceFolder;
// The package's full path once its header and records passed their checks: the only file the
// installer deletes when it ends.
extern std::string CheckedPackagePath;

// Lists the copy keeps for the uninstall record.
extern std::vector<std::string> CreatedLevels;    // levels of the install directory made by this run, deepest first
extern std::vector<std::string> InstalledFiles;   // every installed file, in reading order
extern std::vector<std::string> TreeDirectories;  // every folder of the tree section, in reading order

// Makes the values above empty (the shortcut table included).
void CreateInstallerGlobals();
// The exit routine: frees every text, byte array and list.
void FreeInstallerGlobals();

}  // namespace installer
