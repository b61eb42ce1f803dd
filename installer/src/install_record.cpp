// The second half of the install: who makes the shortcuts (setup.dll's reg, or the installer from the
// package's shortcut table), the uninstaller, uninstall.ini, the Uninstall registry entry, and the
// last page. No messages are processed here.
#include <windows.h>

#include "fw/ini_file.h"
#include "fw/window.h"
#include "installer/handlers.h"
#include "installer/installer_globals.h"
#include "installer/package_names.h"
#include "installer/setup_library.h"
#include "installer/window_ids.h"

namespace installer {

namespace {

// Compared exactly, blanks at both ends included, with the last part of a table entry's LinkPath.
constexpr char kUninstallMarker[] = " 卸载文件 ";
// The product name is appended to this. ReadPackageHeader accepts only a single name without
// separators, so the result is one key directly below Uninstall.
constexpr char kUninstallKeyBase[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";

// The "uninstall" section's keys, numbered without gaps from 1.
class UninstallList {
 public:
  explicit UninstallList(const std::string& file) : file_(file) {}
  // The count lives in the object, so one list has to serve the whole install: a second one on the
  // same file would start again at key 1.
  void Add(const std::string& path) { fw::WriteIniText(file_, "uninstall", std::to_string(++count_), path); }

 private:
  std::string file_;
  int count_ = 0;
};

// A path made from package names below a base folder; one that would leave it is the package's fault.
std::string Below(const std::string& base, const std::string& relative) {
  // LiesUnder compares canonical paths, so "..\x" is caught while "a\b" passes. A path equal to
  // the base itself is refused too.
  std::string path = base + relative;
  if (!LiesUnder(base, path)) PackageError();
  return path;
}

void CallReg(int groupFlag, int desktopFlag, int uninstallFlag) {
  setup::reg(Header.ProductName.c_str(), InstallDirectory.c_str(), MainProgramPath.c_str(), groupFlag, desktopFlag,
             uninstallFlag);
}

void WriteRegistryValue(HKEY key, const char* name, const std::string& value) {
  // REG_SZ data includes the terminating zero in its size: "abc" is written as 4 bytes.
  RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()), (DWORD)value.size() + 1);
}

// The shortcuts of the package's own table, their uninstall entries and the Explorer window.
void MakeOwnShortcuts(UninstallList& uninstall, const std::string& iniFile) {
  // The table must not be empty, because its first entry is read below; FinishInstall comes here
  // only after testing that.
  const std::string& name = Header.ProductName;
  const std::string& dir = InstallDirectory;
  const std::vector<ShortcutEntry>& table = Header.Shortcuts;
  const std::string uninstaller = dir + "uninstall.exe";
  // Only the desktop flag is passed on; the group and uninstall flags are 0 because the code below
  // makes those shortcuts itself.
  CallReg(0, Header.DesktopShortcut, 0);
  const std::string P = ProgramsFolder();
  for (const ShortcutEntry& entry : table) {
    if (FileNamePart(entry.LinkPath) == kUninstallMarker && Header.SupportUninstall == 0) {
      UninstallMarkerSeen = true;
      const std::string f = Below(P, FolderPart(entry.LinkPath));
      CreateShortcut(f + "\\卸载", uninstaller);
      uninstall.Add(f + "\\卸载.lnk");
      uninstall.Add(f);
    } else if (entry.IsShortcut == 0) {
      // CreateDirectoryA makes just the last level of a path, so the table has to list a parent
      // folder before its subfolders. A folder that already exists does no harm, since the result
      // is not looked at.
      CreateDirectoryA(Below(P, entry.Target).c_str(), nullptr);
    } else {
      // The link lies below the programs folder and its target below the install folder, so each
      // is checked against its own base.
      CreateShortcut(Below(P, entry.LinkPath), Below(dir, entry.Target));
    }
  }
  const ShortcutEntry& first = table.front();
  const std::string group = Below(P, first.LinkPath);
  if (Header.MainShortcutInGroup == 1) {
    CreateShortcut(group + "\\" + name, MainProgramPath);
    uninstall.Add(group + "\\" + name + ".lnk");
  }
  if (UninstallMarkerSeen || Header.SupportUninstall == 1) {
    if (Header.SupportUninstall == 1)
      CreateShortcut(first.IsShortcut == 0 ? group + "\\卸载" : P + "卸载", uninstaller);
    fw::WriteIniText(iniFile, "Info", "title", name);
    fw::WriteIniText(iniFile, "Info", "InstallDir", dir.substr(0, dir.size() - 1));
    if (Header.DesktopShortcut == 1) {
      std::string desktop = DesktopFolder();
      if (!EndsWithBackslash(desktop)) desktop += "\\";
      fw::WriteIniText(iniFile, "Info", "LinkFileName", desktop + name + ".lnk");
    }
    // Backwards, so that a folder listed before its shortcuts in the table comes after them here:
    // "App", "App\Run" gives App\Run.lnk, then App. The test runs before the decrement, so the
    // unsigned index does not wrap at 0.
    for (size_t j = table.size(); j-- > 0;)
      uninstall.Add(table[j].IsShortcut == 0 ? P + table[j].Target : P + table[j].LinkPath + ".lnk");
    if (Header.SupportUninstall == 1) {
      if (first.IsShortcut == 0) {
        uninstall.Add(group + "\\卸载.lnk");
        uninstall.Add(group);
      } else {
        uninstall.Add(P + "卸载.lnk");
      }
    }
  }
  OpenExplorerWindow(first.IsShortcut == 0 ? group : P);
}

}  // namespace

// The shortcuts have to come first: MakeOwnShortcuts may set UninstallMarkerSeen, which decides
// below whether the uninstaller is copied. Packages before format 3 carry no shortcut table, so
// setup.dll makes their shortcuts.
void FinishInstall() {
  const std::string& dir = InstallDirectory;
  const std::string iniFile = dir + "uninstall.ini";
  UninstallList uninstall(iniFile);

  // 1. Shortcuts.
  if (Header.FormatVersion < 3)
    CallReg(Header.GroupShortcuts, Header.DesktopShortcut, Header.SupportUninstall);
  else if (Header.Shortcuts.empty())
    CallReg(Header.GroupShortcuts != 0 && Header.MainShortcutInGroup != 0 ? 1 : 0, Header.DesktopShortcut,
            Header.SupportUninstall);
  else if (Header.GroupShortcuts == 1)
    MakeOwnShortcuts(uninstall, iniFile);
  else
    CallReg(Header.GroupShortcuts, Header.DesktopShortcut, Header.SupportUninstall);

  // 3. The uninstaller.
  if (UninstallMarkerSeen || Header.SupportUninstall == 1) {
    const std::string source = SourceFolder + "\\uninstall.exe";
    // FALSE lets the copy replace an uninstall.exe left by an earlier install. The source is
    // deleted only after the copy has been made.
    if (!CopyFileA(source.c_str(), (dir + "uninstall.exe").c_str(), FALSE))
      FatalError("复制文件“" + dir + "uninstall.exe" + "”失败!");
    DeleteFileA(source.c_str());
  }

  // 4. What the uninstaller removes besides the shortcuts.
  for (const std::string& path : InstalledFiles) uninstall.Add(path);
  uninstall.Add(dir + "uninstall.exe");
  uninstall.Add(iniFile);
  // Last recorded, first listed: a tree record can only name an earlier record as its parent, so
  // going backwards puts subfolders ahead of the folders that hold them.
  for (size_t i = TreeDirectories.size(); i-- > 0;) uninstall.Add(TreeDirectories[i]);
  for (const std::string& level : CreatedLevels) uninstall.Add(level);

  // 5. The Uninstall registry entry.
  if (Header.SupportUninstall == 1) {
    const std::string key = kUninstallKeyBase + Header.ProductName;
    // Written before the key is created, so uninstall.ini names the key even if the registry call
    // fails; in that case the install goes on without the entry.
    fw::WriteIniText(iniFile, "unreg", "1", key);
    HKEY h = nullptr;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &h, nullptr) ==
        ERROR_SUCCESS) {
      WriteRegistryValue(h, "DisplayIcon", MainProgramPath + ",-0");
      WriteRegistryValue(h, "DisplayName", Header.ProductName);
      WriteRegistryValue(h, "UninstallString", dir + "uninstall.exe");
      RegCloseKey(h);
    }
  }

  // 6. The last page.
  if (Header.OfferRunAfterInstall != 0) fw::SetVisible(kWizardWindow, kDoneLaunch, true);
  Installed = true;
  fw::SetText(kWizardWindow, kWizardCancelButton, fw::prop::ButtonCaption, "完成(&F)");
  SetCurrentPage(kDonePage);
  PaintPageHeader("安装成功!");
}

}  // namespace installer
