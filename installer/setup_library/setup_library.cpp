// setup.dll: the installer's helper library. ViewDir asks for a folder, regocx registers an ActiveX
// file through its DllRegisterServer, reg makes the product's standard shortcuts (program group,
// desktop, the uninstaller's shortcut in the group) and lists what it made in uninstall.ini's
// section "setup" for the uninstaller. Texts are code page 936; every routine is __stdcall and
// exported by its plain name.
#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include <string>
#include <vector>

namespace {

constexpr int kBufferSize = 256;  // ViewDir's buffer

std::wstring Wide(const std::string& text) {
  int n = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
  std::wstring wide(n > 0 ? n - 1 : 0, L'\0');
  if (n > 1) MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, &wide[0], n);
  return wide;
}

std::string WithBackslash(std::string path) {
  if (!path.empty() && path.back() != '\\') path += '\\';
  return path;
}

// The user's Programs folder: the shell's registered value, as the installer reads it.
std::string ProgramsFolder() {
  char value[MAX_PATH * 2] = {};
  DWORD size = sizeof value - 1;
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", 0,
                    KEY_READ, &key) == ERROR_SUCCESS) {
    LONG r = RegQueryValueExA(key, "Programs", nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size);
    RegCloseKey(key);
    if (r == ERROR_SUCCESS && value[0]) return WithBackslash(value);
  }
  if (SHGetSpecialFolderPathA(nullptr, value, CSIDL_PROGRAMS, TRUE)) return WithBackslash(value);
  return std::string();
}

std::string DesktopFolder() {
  char value[MAX_PATH] = {};
  return SHGetSpecialFolderPathA(nullptr, value, CSIDL_DESKTOPDIRECTORY, FALSE) ? WithBackslash(value) : std::string();
}

bool MakeShortcut(const std::string& link, const std::string& target, const std::string& folder) {
  IShellLinkA* shortcut = nullptr;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                              reinterpret_cast<void**>(&shortcut))))
    return false;
  shortcut->SetPath(target.c_str());
  shortcut->SetWorkingDirectory(folder.c_str());
  IPersistFile* file = nullptr;
  bool saved = false;
  if (SUCCEEDED(shortcut->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
    saved = SUCCEEDED(file->Save(Wide(link).c_str(), TRUE));
    file->Release();
  }
  shortcut->Release();
  return saved;
}

}  // namespace

extern "C" {

// Asks for a folder in the shell's folder dialog, owned by `owner`. The chosen folder goes into
// `buffer` (at most 255 bytes and a zero byte); a zero byte at its start when nothing was chosen.
__declspec(dllexport) int __stdcall ViewDir(int owner, const char* prompt, char* buffer) {
  if (!buffer) return 0;
  buffer[0] = '\0';
  HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  BROWSEINFOA info = {};
  info.hwndOwner = reinterpret_cast<HWND>((INT_PTR)owner);
  char display[MAX_PATH] = {};
  info.pszDisplayName = display;
  info.lpszTitle = prompt;
  info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_EDITBOX;
  int chosen = 0;
  if (LPITEMIDLIST item = SHBrowseForFolderA(&info)) {
    char path[MAX_PATH] = {};
    if (SHGetPathFromIDListA(item, path)) {
      // A folder without a closing backslash; a drive keeps it ("C:\\").
      size_t length = strlen(path);
      char* last = CharPrevA(path, path + length);
      if (length > 3 && last == path + length - 1 && *last == '\\') *last = '\0';
    }
    if (path[0] && strlen(path) < kBufferSize) {
      memcpy(buffer, path, strlen(path) + 1);
      chosen = 1;
    }
    CoTaskMemFree(item);
  }
  if (SUCCEEDED(com)) CoUninitialize();
  return chosen;
}

// Registers the ActiveX file at `path` by calling its DllRegisterServer. The registration text (the
// control's name before '#', a description after it) is the installer's record of it. Non-zero when
// registered.
__declspec(dllexport) int __stdcall regocx(const char* path, const char* registrationText) {
  (void)registrationText;
  if (!path || !*path) return 0;
  HMODULE control = LoadLibraryExA(path, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (!control) return 0;
  using Register = HRESULT(__stdcall*)();
  Register registerServer = reinterpret_cast<Register>(GetProcAddress(control, "DllRegisterServer"));
  HRESULT hr = registerServer ? registerServer() : E_FAIL;
  FreeLibrary(control);
  return SUCCEEDED(hr) ? 1 : 0;
}

// Makes the product's standard shortcuts: with `group`, a program group <Programs>\<name> holding
// <name>.lnk to the main program (and, with `uninstall`, 卸载<name>.lnk to the uninstaller); with
// `desktop`, <Desktop>\<name>.lnk. What it made goes into <dir>uninstall.ini, section "setup".
__declspec(dllexport) int __stdcall reg(const char* name, const char* dir, const char* mainProgram, int group,
                                        int desktop, int uninstall) {
  const std::string product = name ? name : "";
  const std::string folder = dir ? dir : "";
  const std::string program = mainProgram ? mainProgram : "";
  if (product.empty() || folder.empty()) return 0;
  HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  std::vector<std::string> made;
  if (group) {
    const std::string programs = ProgramsFolder();
    const std::string groupFolder = programs + product;
    if (!programs.empty()) {
      CreateDirectoryA(groupFolder.c_str(), nullptr);
      if (!program.empty() && MakeShortcut(groupFolder + "\\" + product + ".lnk", program, folder))
        made.push_back(groupFolder + "\\" + product + ".lnk");
      if (uninstall && MakeShortcut(groupFolder + "\\卸载" + product + ".lnk", folder + "uninstall.exe", folder))
        made.push_back(groupFolder + "\\卸载" + product + ".lnk");
      made.push_back(groupFolder);
    }
  }
  if (desktop && !program.empty()) {
    const std::string link = DesktopFolder() + product + ".lnk";
    if (MakeShortcut(link, program, folder)) made.push_back(link);
  }
  const std::string record = folder + "uninstall.ini";
  for (size_t i = 0; i < made.size(); ++i)
    WritePrivateProfileStringA("setup", std::to_string(i + 1).c_str(), made[i].c_str(), record.c_str());
  if (SUCCEEDED(com)) CoUninitialize();
  return 1;
}

}  // extern "C"
