// The data package the installer reads: its header, the shortcut table inside the header, and the
// two record sections that follow it (files, then a tree of folders and files).
//
// All integers are 4 bytes little-endian. A counted text is an int n and n bytes (the text ends at
// the first zero byte among them); a byte array is an int n and n bytes; a zero-terminated text
// (only in the shortcut table) runs up to and including its zero byte. Texts are code page 936.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace installer {

constexpr int32_t kPackageMagic = 0x02BBF4F8;   // bytes F8 F4 BB 02
constexpr int32_t kNewestFormatVersion = 4;     // above it a package is refused

// One entry of the shortcut table (format version 3 and above).
struct ShortcutEntry {
  std::string LinkPath;  // relative to the Programs folder, without ".lnk"; entry 1 is also the group
  std::string Target;    // IsShortcut != 0: file relative to the install folder; 0: folder to create
  int32_t IsShortcut = 0;
};

// The header, in file order. Flags are kept as the 4-byte values stored: some are tested for
// non-zero, others for being exactly 1.
struct PackageHeader {
  int32_t Magic = 0;
  int32_t FormatVersion = 0;
  std::string ProductName;           // trimmed after reading
  std::string ReadmeText;
  std::string LicenseText;
  int32_t UseGradient = 0;
  int32_t GradientMode = 0;
  int32_t GradientColor1 = 0, GradientColor2 = 0, GradientColor3 = 0;  // COLORREF
  int32_t UseBackgroundPicture = 0;
  std::string BackgroundPicture;     // PNG, JPEG or BMP bytes
  int32_t UsePlainColor = 0;
  int32_t PlainColor = 0;
  int32_t ShowCaption = 0;
  std::string PromotionPicture;
  int32_t PromotionPosition = 0;     // 0..8 by rows of a 3x3 grid; -1 = no promotion picture
  int32_t Reserved1 = 0;
  std::string SidePicture;
  std::string HeaderPicture;
  int32_t Reserved2 = 0;
  int32_t Reserved3 = 0;
  int32_t MainShortcutInGroup = 0;   // version 4 and above
  std::vector<ShortcutEntry> Shortcuts;  // version 3 and above
  std::string DefaultInstallDir;     // trimmed after reading
  int32_t UnderProgramFiles = 0;
  int32_t SupportUninstall = 0;
  int32_t GroupShortcuts = 0;
  int32_t DesktopShortcut = 0;
  int32_t OfferRunAfterInstall = 0;
};

// Kinds of file records.
constexpr int32_t kMainProgramKind = 2;
constexpr int32_t kActiveXKind = 6;

// A record of section 1. DataLength below 0: no data follows and the file is copied from the
// installer's folder under the same relative name.
struct PackageFileRecord {
  int32_t Kind = 0;
  std::string Name;          // relative to the install folder (and, when copied, to the installer's folder)
  std::string RegisterText;  // kind 6: passed to regocx; its part before the first '#' goes to uninstall.ini
  int32_t DataLength = 0;
  std::string Data;
};

// A record of section 2: a folder (Kind 0) or a file, inside the folder of an earlier record.
struct PackageTreeRecord {
  int32_t Parent = 0;        // 1-based index of an earlier record of the section; 0 = the install folder
  int32_t Kind = 0;          // 0 = folder
  std::string Name;
  std::string Data;          // files only
};

}  // namespace installer
