/*
 * Runs the built installer as a separate process and lets a test steer its window and inspect the
 * results. A test prepares a SetupFolder, writes a package into it and passes it to
 * Installer::Start; WaitForWizard must then succeed, because the page, button and text calls look
 * up their controls below the window handle it stores. Message boxes are found through the process
 * id instead. ShellFolders redirects two per-user registry values for as long as it lives. The
 * free functions at the end read INI files, shortcuts and the registry without using the wizard.
 */
#include "installer_driver.h"

#include <gtest/gtest.h>
#include <commctrl.h>
#include <objbase.h>
#include <shlobj.h>

#include "test_support.h"

namespace installertest {

// The extern declaration in the header gives this constant external linkage; a const at namespace
// scope would otherwise be private to this source file.
const char kProduct[] = "测试软件";

namespace {

constexpr char kShellFolders[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
constexpr char kUserShellFolders[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";

std::string ReadUserValue(const char* key, const char* name, DWORD* type) {
  char value[MAX_PATH * 2] = {};
  // One byte less than the zeroed array, so the text stays terminated whatever the registry value
  // holds.
  DWORD size = sizeof value - 1;
  *type = REG_NONE;
  // RRF_NOEXPAND keeps variables such as %USERPROFILE% as written, so a value saved here can be
  // put back in its unexpanded form. An absent or too long value gives an empty string.
  if (RegGetValueA(HKEY_CURRENT_USER, key, name, RRF_RT_ANY | RRF_NOEXPAND, type, value, &size) != ERROR_SUCCESS)
    return std::string();
  return value;
}

void WriteUserValue(const char* key, const char* name, const std::string& value, DWORD type) {
  HKEY h = nullptr;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, key, 0, nullptr, 0, KEY_WRITE, nullptr, &h, nullptr) != ERROR_SUCCESS) return;
  // The size counts the terminating null, which registry strings are expected to include.
  RegSetValueExA(h, name, 0, type, reinterpret_cast<const BYTE*>(value.c_str()), (DWORD)value.size() + 1);
  RegCloseKey(h);
}

bool CopyBuilt(const char* relative, const std::string& to) {
  return CopyFileA(testsupport::BuildPath(relative).c_str(), to.c_str(), FALSE) != 0;
}

}  // namespace

std::string MakeBmp(int width, int height, COLORREF colour) {
  // BMP rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes, and (15 + 3) & ~3
  // gives 16.
  const int stride = (width * 3 + 3) & ~3;
  const int pixels = stride * height;
  // 54 is the 14-byte file header plus the 40-byte info header. Starting from zeros leaves the row
  // padding and the unset header fields at 0.
  std::string bmp(54 + pixels, '\0');
  // Writes the value lowest byte first, as BMP headers need, whatever the alignment of the offset.
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) bmp[at + i] = (char)((v >> (8 * i)) & 0xFF);
  };
  bmp[0] = 'B';
  bmp[1] = 'M';
  put32(2, (uint32_t)bmp.size());
  put32(10, 54);
  put32(14, 40);
  put32(18, (uint32_t)width);
  put32(22, (uint32_t)height);
  bmp[26] = 1;
  bmp[28] = 24;
  put32(34, (uint32_t)pixels);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      size_t at = 54 + (size_t)y * stride + x * 3;
      // BMP pixels are stored blue, green, red, the reverse of the byte order in a COLORREF.
      bmp[at] = (char)GetBValue(colour);
      bmp[at + 1] = (char)GetGValue(colour);
      bmp[at + 2] = (char)GetRValue(colour);
    }
  return bmp;
}

installer::PackageContents BasicPackage(int version, const std::string& installDir) {
  installer::PackageContents contents;
  installer::PackageHeader& h = contents.header;
  h.Magic = installer::kPackageMagic;
  h.FormatVersion = version;
  h.ProductName = kProduct;
  h.DefaultInstallDir = installDir;
  return contents;
}

SetupFolder::SetupFolder(const char* tag) : path_(testsupport::MakeTempFolder(tag)) {
  CopyBuilt("installer/installer.exe", path_ + "\\installer.exe");
  CopyBuilt("installer/setup_library/setup.dll", path_ + "\\setup.dll");
  CopyBuilt("installer/uninstaller/uninstall.exe", path_ + "\\uninstall.exe");
}

SetupFolder::~SetupFolder() { testsupport::RemoveFolderTree(path_); }

// The qualified call is needed because this member hides the free function of the same name.
std::string SetupFolder::WritePackage(const installer::PackageContents& contents, const char* name) const {
  return WriteFile(name, installer::WritePackage(contents));
}

std::string SetupFolder::WriteFile(const char* name, const std::string& bytes) const {
  const std::string path = path_ + "\\" + name;
  testsupport::WriteWholeFile(path, bytes);
  return path;
}

// Creates only the last folder level, so base must exist already. The old values have to be read
// before the new ones are written, or the destructor would restore the test's own paths. Both
// values belong to the user account, so other programs see the moved folders too; nested instances
// must end in reverse order.
ShellFolders::ShellFolders(const std::string& base) {
  programs_ = base + "\\Programs\\";
  desktop_ = base + "\\Desktop";
  CreateDirectoryA(programs_.c_str(), nullptr);
  CreateDirectoryA(desktop_.c_str(), nullptr);
  DWORD type;
  oldPrograms_ = ReadUserValue(kShellFolders, "Programs", &type);
  oldDesktop_ = ReadUserValue(kUserShellFolders, "Desktop", &type);
  WriteUserValue(kShellFolders, "Programs", programs_, REG_SZ);
  WriteUserValue(kUserShellFolders, "Desktop", desktop_, REG_EXPAND_SZ);
}

ShellFolders::~ShellFolders() {
  WriteUserValue(kShellFolders, "Programs", oldPrograms_, REG_SZ);
  WriteUserValue(kUserShellFolders, "Desktop", oldDesktop_, REG_EXPAND_SZ);
}

bool Installer::Start(const SetupFolder& folder, const std::string& arguments, const std::string& exe) {
  const std::string program = exe.empty() ? folder.path() + "\\installer.exe" : exe;
  return program_.Start(program, arguments, folder.path());
}

// Clears the old handle first, so a repeated call cannot succeed on an earlier window. A window
// counts when it contains the pages control, is visible and has exactly this title, which keeps
// message boxes with the same title out.
bool Installer::WaitForWizard(const std::string& title) {
  wizard_ = nullptr;
  guidriver::WaitFor(
      [&] {
        for (HWND top : program_.TopWindows())
          if (guidriver::FindChildById(top, installer::kWizardPages) && IsWindowVisible(top) &&
              guidriver::ReadText(top) == title)
            wizard_ = top;
        return wizard_ != nullptr;
      },
      15000);
  return wizard_ != nullptr;
}

HWND Installer::Control(fw::ControlId id) const { return guidriver::FindChildById(wizard_, id); }

// The message carries no pointers, so it works across the process boundary; it yields -1 when no
// tab is selected.
int Installer::Page() const { return (int)SendMessageW(Control(installer::kWizardPages), TCM_GETCURSEL, 0, 0); }

bool Installer::WaitForPage(int page, DWORD ms) const {
  return guidriver::WaitFor([&] { return Page() == page; }, ms);
}

bool Installer::Enabled(fw::ControlId id) const { return IsWindowEnabled(Control(id)) != 0; }

bool Installer::Visible(fw::ControlId id) const { return IsWindowVisible(Control(id)) != 0; }

std::string Installer::Text(fw::ControlId id) const { return guidriver::ReadText(Control(id)); }

// A missed click is recorded as a test failure but does not stop the caller, which goes on to its
// own wait.
void Installer::Click(fw::ControlId id) const {
  if (!guidriver::Click(Control(id))) ADD_FAILURE() << "the click did not reach control " << id;
}

// The result comes from the page wait alone; the wait for an enabled button only gives the wizard
// time to get ready.
bool Installer::Next(int expectedPage) const {
  guidriver::WaitFor([&] { return Enabled(installer::kWizardNextButton); }, 3000);
  Click(installer::kWizardNextButton);
  return WaitForPage(expectedPage);
}

bool Installer::Back(int expectedPage) const {
  guidriver::WaitFor([&] { return Enabled(installer::kWizardBackButton); }, 3000);
  Click(installer::kWizardBackButton);
  return WaitForPage(expectedPage);
}

// Takes at most 6 steps, so a wizard stuck on one page ends the loop with false. On the licence
// page Next is awaited again after the acceptance click.
bool Installer::WalkToReadyPage() const {
  for (int step = 0; step < 6 && Page() != installer::kReadyPage; ++step) {
    if (Page() == installer::kLicensePage) {
      Click(installer::kLicenseAccept);
      guidriver::WaitFor([&] { return Enabled(installer::kWizardNextButton); }, 3000);
    }
    // Remembered before the click, since the wait below recognises progress by any change of page,
    // whichever page follows.
    int before = Page();
    Click(installer::kWizardNextButton);
    guidriver::WaitFor([&] { return Page() != before; }, 3000);
  }
  return Page() == installer::kReadyPage;
}

HWND Installer::WaitForMessageBox(DWORD ms) const { return guidriver::WaitForMessageBox(program_.pid(), ms); }

bool Installer::Answer(HWND box, int button) const {
  if (!guidriver::AnswerMessageBox(box, button)) return false;
  // The box counts as gone once it is destroyed or hidden, so the next wait for a message box does
  // not pick up this one.
  return guidriver::WaitFor([&] { return !IsWindow(box) || !IsWindowVisible(box); }, 5000);
}

bool Installer::WaitForExit(DWORD* code, DWORD ms) { return program_.WaitForExit(ms, code); }

void Installer::Screenshot(const char* name) const {
  const std::string folder = testsupport::BuildPath("tests\\installer\\screenshots");
  CreateDirectoryA(folder.c_str(), nullptr);
  guidriver::WaitForStillWindowOrder(3000);
  guidriver::Screenshot(folder + "\\" + name + ".bmp", wizard_);
}

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The API returns strings that each end in a null, with one more null after the last. For "a=1"
// and "b=2" it reports 8 characters: the walk reads at 0 and 4, then stops at 8. A missing file or
// section gives an empty list.
std::vector<std::string> IniSection(const std::string& file, const char* section) {
  std::vector<char> buffer(65536);
  DWORD n = GetPrivateProfileSectionA(section, buffer.data(), (DWORD)buffer.size(), file.c_str());
  std::vector<std::string> lines;
  for (DWORD at = 0; at < n && buffer[at];) {
    std::string line(&buffer[at]);
    lines.push_back(line);
    at += (DWORD)line.size() + 1;
  }
  return lines;
}

// Walks the same null-separated layout as IniSection, here with one entry for each section name.
std::vector<std::string> IniSections(const std::string& file) {
  std::vector<char> buffer(65536);
  DWORD n = GetPrivateProfileSectionNamesA(buffer.data(), (DWORD)buffer.size(), file.c_str());
  std::vector<std::string> names;
  for (DWORD at = 0; at < n && buffer[at];) {
    std::string name(&buffer[at]);
    names.push_back(name);
    at += (DWORD)name.size() + 1;
  }
  return names;
}

std::string ShortcutTarget(const std::string& link) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  IShellLinkA* shortcut = nullptr;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                              reinterpret_cast<void**>(&shortcut))))
    return std::string();
  std::string target;
  IPersistFile* file = nullptr;
  if (SUCCEEDED(shortcut->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
    wchar_t wide[MAX_PATH * 2] = {};
    // IPersistFile takes a wide path, so the link name is converted from the system's ANSI code
    // page.
    MultiByteToWideChar(CP_ACP, 0, link.c_str(), -1, wide, MAX_PATH * 2);
    if (SUCCEEDED(file->Load(wide, STGM_READ))) {
      char path[MAX_PATH * 2] = {};
      // SLGP_RAWPATH returns the path as stored, with environment variables unexpanded. The link
      // is only loaded, not resolved, so a moved target is not searched for.
      if (SUCCEEDED(shortcut->GetPath(path, sizeof path, nullptr, SLGP_RAWPATH))) target = path;
    }
    file->Release();
  }
  shortcut->Release();
  return target;
}

// A value of a non-string type, such as a DWORD, also gives `missing`, while an existing empty
// string comes back empty.
std::string MachineValue(const std::string& key, const char* name, const std::string& missing) {
  char value[MAX_PATH * 2] = {};
  DWORD size = sizeof value - 1;
  if (RegGetValueA(HKEY_LOCAL_MACHINE, key.c_str(), name, RRF_RT_REG_SZ, nullptr, value, &size) != ERROR_SUCCESS)
    return missing;
  return value;
}

// RegDeleteKeyA refuses a key that still has subkeys, so those must be deleted first. The result
// is ignored, which lets a test clean up a key that may not exist.
void DeleteMachineKey(const std::string& key) { RegDeleteKeyA(HKEY_LOCAL_MACHINE, key.c_str()); }

}  // namespace installertest

namespace installertest {

std::string RegQuery(const std::string& key) {
  SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
  HANDLE read = nullptr, write = nullptr;
  if (!CreatePipe(&read, &write, &inherit, 0)) return std::string();
  // Only the write end may be inherited; the child has no use for the read end.
  SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOA startup = {sizeof startup};
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = write;
  // Errors share the pipe, so the message for a key that is not found is part of the returned
  // text.
  startup.hStdError = write;
  std::string line = "reg.exe query \"HKLM\\" + key + "\"";
  PROCESS_INFORMATION process = {};
  BOOL started = CreateProcessA(nullptr, &line[0], nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr, nullptr,
                                &startup, &process);
  // The parent's copy of the write end must be closed before reading, or ReadFile would never see
  // the end of the pipe after the child exits.
  CloseHandle(write);
  std::string output;
  if (started) {
    char chunk[4096];
    DWORD got = 0;
    while (ReadFile(read, chunk, sizeof chunk, &got, nullptr) && got) output.append(chunk, got);
    // Waiting comes after the pipe is drained; the other way round, a child with more output than
    // the pipe holds would block and never exit.
    WaitForSingleObject(process.hProcess, 10000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  CloseHandle(read);
  return output;
}

}  // namespace installertest
