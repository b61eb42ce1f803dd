// The first half of the install: the install directory, then both record sections of the package
// (files with their data or copied from the source folder, then the folder tree), with the
// progress shown and a stop possible before every record.
#include <windows.h>

#include "fw/ini_file.h"
#include "fw/message_box.h"
#include "fw/waits.h"
#include "fw/window.h"
#include "installer/handlers.h"
#include "installer/installer_globals.h"
#include "installer/package_names.h"
#include "installer/package_reader.h"
#include "installer/setup_library.h"
#include "installer/window_ids.h"

namespace installer {

namespace {

// A directory search finds the path, or it is a folder.
bool PathExists(const std::string& path) {
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(path.c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    FindClose(search);
    return true;
  }
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The parts of the directory at its backslashes (a trail byte is never taken for one).
std::vector<std::string> DirectoryParts(const std::string& dir) {
  std::vector<std::string> parts;
  std::string rest = dir;
  for (;;) {
    std::string folder = FolderPart(rest);
    if (folder == rest) break;
    parts.insert(parts.begin(), FileNamePart(rest));
    rest = folder;
  }
  parts.insert(parts.begin(), rest);
  return parts;
}

void CreateInstallDirectory(const std::string& dir) {
  std::string prefix;
  for (const std::string& part : DirectoryParts(dir)) {
    prefix += part;
    // The drive part ("D:") is never made.
    if (prefix.size() > 2 && !PathExists(prefix) && CreateDirectoryA(prefix.c_str(), nullptr))
      CreatedLevels.insert(CreatedLevels.begin(), prefix);
    prefix += "\\";
  }
}

void ShowProgress(const std::string& path, int value) {
  fw::SetText(kWizardWindow, kCopyFileName, path);
  fw::SetProperty(kWizardWindow, kCopyProgress, fw::prop::ProgressPosition, value);
  UpdateWindow(fw::ControlHandle(kWizardWindow, kCopyFileName));
  UpdateWindow(fw::ControlHandle(kWizardWindow, kCopyProgress));
}

// The install path of a package name; a name that would leave the install directory is the package's fault.
std::string InstallPathOf(const std::string& relative) {
  std::string path = InstallDirectory + relative;
  if (!LiesUnder(InstallDirectory, path)) PackageError();
  return path;
}

HANDLE CreateTargetFile(const std::string& path) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) FatalError("创建文件“" + path + "”失败!");
  return file;
}

// Writes `count` data bytes from the package into the file at `path`, in chunks.
void WritePackageData(PackageReader& package, const std::string& path, int64_t count) {
  HANDLE file = CreateTargetFile(path);
  bool written = package.CopyTo(file, count);
  CloseHandle(file);
  if (!written) FatalError("写出文件“" + path + "”失败!");
  if (package.failed()) PackageError();
}

// Before each record: the pending messages, and when Cancel or the close box asked for a stop,
// the question. Returns false when the user chose to leave.
bool KeepCopying() {
  fw::ProcessPendingMessages();
  if (Copying) return true;
  if (!ConfirmExit()) return false;
  Copying = true;
  return true;
}

// Section 1; false after a confirmed stop.
bool CopyFileRecords(PackageReader& package) {
  int32_t count = 0;
  if (!ReadRecordCount(package, kSmallestFileRecord, &count)) PackageError();
  const std::string uninstallFile = InstallDirectory + "uninstall.ini";
  for (int32_t i = 1; i <= count; ++i) {
    if (!KeepCopying()) return false;
    PackageFileRecord record;
    if (!ReadFileRecordHead(package, &record)) PackageError();
    const std::string path = InstallPathOf(record.Name);
    InstalledFiles.push_back(path);
    ShowProgress(path, (int)(i * 50.0 / count));
    if (record.Kind == kMainProgramKind) MainProgramPath = path;
    if (record.DataLength >= 0) {
      WritePackageData(package, path, record.DataLength);
    } else {
      const std::string source = SourceFolder + "\\" + record.Name;
      if (!LiesUnder(SourceFolder, source)) PackageError();
      if (!CopyFileA(source.c_str(), path.c_str(), FALSE)) FatalError("复制文件“" + path + "”失败!");
    }
    if (record.Kind == kActiveXKind && !record.RegisterText.empty() &&
        setup::regocx(path.c_str(), record.RegisterText.c_str()) != 0)
      fw::WriteIniText(uninstallFile, "ocx", std::to_string(i), record.RegisterText.substr(0, record.RegisterText.find('#')));
  }
  return true;
}

// Section 2; false after a confirmed stop.
bool CopyTreeRecords(PackageReader& package) {
  int32_t count = 0;
  if (!ReadRecordCount(package, kSmallestTreeRecord, &count)) PackageError();
  std::vector<std::string> names(1);
  std::vector<int32_t> parents(1);
  for (int32_t i = 1; i <= count; ++i) {
    if (!KeepCopying()) return false;
    PackageTreeRecord record;
    int32_t dataLength = 0;
    if (!ReadTreeRecordHead(package, i, &record, &dataLength)) PackageError();
    names.push_back(record.Name);
    parents.push_back(record.Parent);
    // Parents are earlier records, so the walk ends.
    std::string relative;
    for (int32_t p = record.Parent; p > 0; p = parents[p]) relative = names[p] + "\\" + relative;
    const std::string path = InstallPathOf(relative + record.Name);
    ShowProgress(path, (int)(i * 50.0 / count) + 50);
    if (record.Kind == 0) {
      CreateDirectoryA(path.c_str(), nullptr);
      TreeDirectories.push_back(path);
    } else {
      InstalledFiles.push_back(path);
      WritePackageData(package, path, dataLength);
    }
  }
  return true;
}

}  // namespace

void WriteFileBytes(const std::string& path, const std::string& content) {
  HANDLE file = CreateTargetFile(path);
  DWORD written = 0;
  bool ok = content.empty() || (WriteFile(file, content.data(), (DWORD)content.size(), &written, nullptr) &&
                                written == content.size());
  CloseHandle(file);
  if (!ok) FatalError("写出文件“" + path + "”失败!");
}

void InstallPackage() {
  std::string dir = TrimText(fw::GetText(kWizardWindow, kDirectoryBox));
  if (EndsWithBackslash(dir)) dir.pop_back();
  InstallDirectory = dir;
  if (dir.empty()) {
    fw::ShowMessageBox("所输入安装目录不能为空。", "错误", MB_ICONSTOP | MB_OK, nullptr);
    return;
  }
  fw::SetVisible(kWizardWindow, kWizardBackButton, false);
  fw::SetVisible(kWizardWindow, kWizardNextButton, false);
  SetCurrentPage(kCopyPage);
  PaintPageHeader(PageTitle(kCopyPage));
  CreateInstallDirectory(dir);
  if (!EndsWithBackslash(InstallDirectory)) InstallDirectory += "\\";
  const std::string uninstallFile = InstallDirectory + "uninstall.ini";
  if (GetFileAttributesA(uninstallFile.c_str()) != INVALID_FILE_ATTRIBUTES) DeleteFileA(uninstallFile.c_str());

  // The same file that passed the checks at start-up.
  HANDLE file = OpenPackage(CheckedPackagePath);
  if (file == INVALID_HANDLE_VALUE) FatalError("打开数据文件失败!");
  bool finished;
  {
    PackageReader package(file);
    package.Skip(RecordsOffset - package.position());
    if (package.failed()) PackageError();
    Copying = true;
    CopyLoopRunning = true;
    finished = CopyFileRecords(package) && CopyTreeRecords(package);
    CopyLoopRunning = false;
  }
  CloseHandle(file);
  Copying = false;
  if (!finished) {
    fw::UnloadWindow(kWizardWindow);
    return;
  }
  FinishInstall();
}

}  // namespace installer
