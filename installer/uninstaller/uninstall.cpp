// uninstall.exe: removes what the installer recorded in uninstall.ini beside it. Section "uninstall"
// lists files, shortcuts and folders in the order they are removed (folders only when empty),
// "setup" what setup.dll's reg made, "Info" the title, the install folder and the desktop shortcut,
// "unreg" the Uninstall registry key. So that its own file and folder can go too, the uninstaller
// runs the removal from a copy of itself in the temporary folder once the question is answered.
#include <windows.h>

#include <string>
#include <vector>

namespace {

constexpr char kTitle[] = "卸载";
constexpr char kUninstallKeyBase[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";
constexpr char kRemoveSwitch[] = "/remove";

std::string IniText(const std::string& file, const char* section, const std::string& key) {
  char value[MAX_PATH * 4] = {};
  GetPrivateProfileStringA(section, key.c_str(), "", value, sizeof value, file.c_str());
  return value;
}

// The values of keys "1", "2", ... of a section, up to the first missing key.
std::vector<std::string> NumberedValues(const std::string& file, const char* section) {
  std::vector<std::string> values;
  for (int k = 1;; ++k) {
    std::string value = IniText(file, section, std::to_string(k));
    if (value.empty()) break;
    values.push_back(value);
  }
  return values;
}

std::string FolderOf(const std::string& path) {
  size_t at = path.find_last_of('\\');
  return at == std::string::npos ? std::string() : path.substr(0, at);
}

std::string ThisProgram() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, sizeof path);
  return path;
}

// Removes a file, or a folder when it is empty; true when nothing is left at the path.
bool RemovePath(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return true;
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return RemoveDirectoryA(path.c_str()) != 0;
  if (attributes & FILE_ATTRIBUTE_READONLY) SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  return DeleteFileA(path.c_str()) != 0;
}

// The product's name: the record's title, else the Uninstall entry's display name, else the
// install folder's name.
std::string ProductTitle(const std::string& ini) {
  std::string title = IniText(ini, "Info", "title");
  if (title.empty()) {
    char name[MAX_PATH] = {};
    DWORD size = sizeof name - 1;
    std::string key = IniText(ini, "unreg", "1");
    if (!key.empty() && RegGetValueA(HKEY_LOCAL_MACHINE, key.c_str(), "DisplayName", RRF_RT_REG_SZ, nullptr, name,
                                     &size) == ERROR_SUCCESS)
      title = name;
  }
  if (title.empty()) {
    std::string folder = FolderOf(ini);
    title = folder.substr(folder.find_last_of('\\') + 1);
  }
  return title;
}

// Everything the record lists; returns how many paths could not be removed.
int RemoveRecorded(const std::string& ini) {
  std::vector<std::string> paths = NumberedValues(ini, "uninstall");
  for (const std::string& path : NumberedValues(ini, "setup")) paths.push_back(path);
  std::string desktopLink = IniText(ini, "Info", "LinkFileName");
  if (!desktopLink.empty()) paths.push_back(desktopLink);
  std::string installDir = IniText(ini, "Info", "InstallDir");
  std::string registryKey = IniText(ini, "unreg", "1");
  int left = 0;
  for (const std::string& path : paths) RemovePath(path);
  // A folder listed before its last entry went away is tried once more.
  for (auto it = paths.rbegin(); it != paths.rend(); ++it)
    if (!RemovePath(*it)) ++left;
  if (!installDir.empty()) RemovePath(installDir);
  // Only a key below the Uninstall key is ever removed.
  if (registryKey.compare(0, strlen(kUninstallKeyBase), kUninstallKeyBase) == 0 &&
      registryKey.size() > strlen(kUninstallKeyBase))
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, registryKey.c_str());
  return left;
}

// The copy in the temporary folder: waits for the first uninstaller to end, removes, reports.
int RunRemoval(const std::string& ini, DWORD parent) {
  if (HANDLE first = OpenProcess(SYNCHRONIZE, FALSE, parent)) {
    WaitForSingleObject(first, 10000);
    CloseHandle(first);
  }
  const std::string title = ProductTitle(ini);
  int left = RemoveRecorded(ini);
  if (left == 0)
    MessageBoxA(nullptr, ("“" + title + "”已成功地从您的计算机中移除。").c_str(), kTitle, MB_OK | MB_ICONINFORMATION);
  else
    MessageBoxA(nullptr, ("“" + title + "”已移除，但有 " + std::to_string(left) + " 个文件或文件夹未能删除，请手动删除。").c_str(),
                kTitle, MB_OK | MB_ICONWARNING);
  MoveFileExA(ThisProgram().c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
  return 0;
}

int AskAndHandOver() {
  const std::string ini = FolderOf(ThisProgram()) + "\\uninstall.ini";
  if (GetFileAttributesA(ini.c_str()) == INVALID_FILE_ATTRIBUTES) {
    MessageBoxA(nullptr, "找不到卸载信息文件 uninstall.ini，无法卸载。", kTitle, MB_OK | MB_ICONSTOP);
    return 1;
  }
  const std::string title = ProductTitle(ini);
  if (MessageBoxA(nullptr, ("您确定要完全移除“" + title + "”及其所有组件吗？").c_str(), kTitle,
                  MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
    return 0;
  char temp[MAX_PATH] = {};
  GetTempPathA(sizeof temp, temp);
  const std::string copy = std::string(temp) + "uninstall_" + std::to_string(GetCurrentProcessId()) + ".exe";
  if (!CopyFileA(ThisProgram().c_str(), copy.c_str(), FALSE)) return RunRemoval(ini, 0);
  std::string line = "\"" + copy + "\" " + kRemoveSwitch + " " + std::to_string(GetCurrentProcessId()) + " \"" + ini + "\"";
  STARTUPINFOA startup = {sizeof startup};
  PROCESS_INFORMATION process = {};
  if (!CreateProcessA(copy.c_str(), &line[0], nullptr, nullptr, FALSE, 0, nullptr, temp, &startup, &process)) {
    DeleteFileA(copy.c_str());
    return RunRemoval(ini, 0);
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return 0;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  // The hand-over: uninstall_N.exe /remove PID "INI".
  int argc = 0;
  LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (argv && argc == 4 && lstrcmpW(argv[1], L"/remove") == 0) {
    DWORD parent = (DWORD)_wtoi(argv[2]);
    char ini[MAX_PATH * 2] = {};
    WideCharToMultiByte(CP_ACP, 0, argv[3], -1, ini, sizeof ini, nullptr, nullptr);
    LocalFree(argv);
    return RunRemoval(ini, parent);
  }
  if (argv) LocalFree(argv);
  return AskAndHandOver();
}
