// Where the player saves a download: a plain file name inside "下载目录" of the program folder.
#pragma once
#include <string>

namespace online {

extern const char kDownloadFolderName[];   // "下载目录"
extern const char kUnnamedDownload[];      // the name used when nothing of the title is left

// The title reduced to a plain file name (code page 936): only what follows its last path
// separator ("\", "/" or a drive's ":"), characters a file name cannot hold ("<>:\"|?*" and
// control characters) replaced by "_", dots and spaces at the end removed, and a device name
// (CON, PRN, AUX, NUL, COM1-9, LPT1-9, with or without an extension) prefixed with "_".
// Double-byte characters are kept whole. Nothing of it can name another folder.
std::string PlainFileName(const std::string& title);

// runFolder + "\下载目录\" + PlainFileName(title).
std::string DownloadTargetPath(const std::string& runFolder, const std::string& title);

}  // namespace online
