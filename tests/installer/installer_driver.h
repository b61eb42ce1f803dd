// Driving installer.exe from a test: the folder an outer program prepares for it, test packages,
// the user's shell folders moved into the test's own folder, the running wizard (pages, buttons,
// texts, questions), and reading what an install left behind (files, INI sections, shortcuts,
// registry values).
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "gui_driver.h"
#include "installer/window_ids.h"
#include "package_writer.h"

namespace installertest {

// The product name of the test packages.
extern const char kProduct[];

// A 24-bit BMP of the size, filled with the colour.
std::string MakeBmp(int width, int height, COLORREF colour);

// A package of the format version with the product name, an install directory given as an
// absolute path, and no records.
installer::PackageContents BasicPackage(int version, const std::string& installDir);

// A temporary folder as the outer program prepares it: installer.exe, setup.dll and uninstall.exe.
class SetupFolder {
 public:
  explicit SetupFolder(const char* tag);
  ~SetupFolder();
  SetupFolder(const SetupFolder&) = delete;
  SetupFolder& operator=(const SetupFolder&) = delete;
  const std::string& path() const { return path_; }
  // Writes the package's bytes under the name; returns its full path.
  std::string WritePackage(const installer::PackageContents& contents, const char* name = "data.pkg") const;
  std::string WriteFile(const char* name, const std::string& bytes) const;

 private:
  std::string path_;
};

// Moves the user's Programs and desktop folders into a folder of the test while it lives.
class ShellFolders {
 public:
  explicit ShellFolders(const std::string& base);
  ~ShellFolders();
  ShellFolders(const ShellFolders&) = delete;
  ShellFolders& operator=(const ShellFolders&) = delete;
  const std::string& programs() const { return programs_; }  // with a trailing backslash
  const std::string& desktop() const { return desktop_; }    // without one

 private:
  std::string programs_, desktop_;
  std::string oldPrograms_, oldDesktop_;
};

// installer.exe started on a package.
class Installer {
 public:
  // Starts the installer (exe, default: the setup folder's copy) in the setup folder with the
  // argument text; waits for the wizard (title `title`) when `wizardTitle` is not empty.
  bool Start(const SetupFolder& folder, const std::string& arguments, const std::string& exe = std::string());
  bool WaitForWizard(const std::string& title = kProduct);
  guidriver::Program& program() { return program_; }
  HWND wizard() const { return wizard_; }

  HWND Control(fw::ControlId id) const;
  int Page() const;
  bool WaitForPage(int page, DWORD ms = 5000) const;
  bool Enabled(fw::ControlId id) const;
  bool Visible(fw::ControlId id) const;  // shown on the screen (its own flag and its page)
  std::string Text(fw::ControlId id) const;
  // A real click on a control, the wizard brought to the front first.
  void Click(fw::ControlId id) const;
  // Clicks Next and waits for the page.
  bool Next(int expectedPage) const;
  bool Back(int expectedPage) const;
  // Walks from the welcome page to the ready page, accepting the licence on the way.
  bool WalkToReadyPage() const;
  // The message box of the program with its text; nullptr when none came.
  HWND WaitForMessageBox(DWORD ms = 5000) const;
  bool Answer(HWND box, int button) const;
  bool WaitForExit(DWORD* code = nullptr, DWORD ms = 10000);
  // Saves a picture of the wizard into the build folder's screenshots (BMP).
  void Screenshot(const char* name) const;

 private:
  guidriver::Program program_;
  HWND wizard_ = nullptr;
};

bool Exists(const std::string& path);
// "key=value" lines of an INI section in file order.
std::vector<std::string> IniSection(const std::string& file, const char* section);
// Section names of an INI file in file order.
std::vector<std::string> IniSections(const std::string& file);
// The target path of a .lnk shortcut; empty when it cannot be read.
std::string ShortcutTarget(const std::string& link);
// A string value under HKEY_LOCAL_MACHINE; `missing` when the key or value does not exist.
std::string MachineValue(const std::string& key, const char* name, const std::string& missing = "<missing>");
void DeleteMachineKey(const std::string& key);
// What the system's reg.exe prints for "reg query HKLM\<key>" (code page 936).
std::string RegQuery(const std::string& key);

}  // namespace installertest
