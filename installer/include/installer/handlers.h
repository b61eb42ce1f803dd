// The installer's event handlers and the routines they share, grouped by the file that defines them.
#pragma once
#include <string>

#include "fw/event.h"

namespace installer {

// ---- Start-up (run_installer.cpp) ----
// The program's start routine; returns the exit code 0.
int RunInstaller();
// Registers the two windows' definitions (windows/window_catalogue.cpp).
void RegisterInstallerWindows();

// ---- Ending on an error (fatal_error.cpp) ----
// Shows the text in a stop-icon message box titled "错误" and ends the program with exit code 0.
[[noreturn]] void FatalError(const std::string& message);
// The package error of every unreadable, refused or hostile package.
[[noreturn]] void PackageError();
// A library or one of its routines cannot be found: the run-time error that ends the program.
[[noreturn]] void MissingLibraryRoutine(const std::string& library, const std::string& routine);

// ---- The skin kit (skin_kit.cpp) ----
// Writes Pomvrel.dll and 1.she into the source folder and attaches the skin.
void AttachSkin();

// ---- BillboardWindow (billboard_window.cpp) ----
void OnBillboardWindowCreated(const fw::Event& e);
void OnBillboardResized(const fw::Event& e);
void OnBillboardDestroyed(const fw::Event& e);
void OnBillboardFirstActivated(const fw::Event& e);

// ---- WizardWindow (wizard_window.cpp) ----
void OnWizardWindowCreated(const fw::Event& e);
void OnWizardClosing(const fw::Event& e);
void OnWizardIdle(const fw::Event& e);
void OnWizardDestroyed(const fw::Event& e);
void OnBackButton(const fw::Event& e);
void OnNextButton(const fw::Event& e = fw::Event());
void OnCancelButton(const fw::Event& e);
void OnBrowseButton(const fw::Event& e);
void OnDirectoryKey(const fw::Event& e);

// ---- The wizard's pages (wizard_pages.cpp) ----
// The default install directory made from the package's default and its Program Files flag.
std::string DefaultInstallDirectory(const std::string& packageDefault, bool underProgramFiles);
// Moves one page forward or back, skipping the licence and read-me pages without text.
void StepPage(bool forward);
// True when the user chose to stay; false when the program may end.
bool ConfirmExit();
// Paints the header picture and the page's title on the header canvas.
void PaintPageHeader(const std::string& title);
// The header title of a page (empty for the welcome page).
std::string PageTitle(int page);
int CurrentPage();
void SetCurrentPage(int page);
// Sets the step buttons' disabled state for the current page.
void UpdateWizardButtons();

// ---- The copy (copy_engine.cpp) ----
// Copies the package's records into the install directory, then finishes the install
// (install_record.cpp). Returns after the install, an empty directory, or a confirmed stop.
void InstallPackage();
// Writes a file; ends the program through FatalError when it cannot.
void WriteFileBytes(const std::string& path, const std::string& content);

// ---- Shortcuts, uninstall record and registry entry (install_record.cpp) ----
void FinishInstall();

// ---- Shortcuts and shell places (shortcuts.cpp) ----
// Makes a shell shortcut through WScript.Shell; ".lnk" is appended when missing. Unchecked.
void CreateShortcut(const std::string& linkPath, const std::string& targetPath);
// The user's Programs folder with a trailing backslash; empty when unknown.
std::string ProgramsFolder();
// The desktop folder (without a trailing backslash added).
std::string DesktopFolder();

// ---- Starting programs (program_start.cpp) ----
// Starts the installed program by its quoted full path from `folder`, in a normal window; waits at
// most 1 s for it to be ready for input.
void StartInstalledProgram(const std::string& path, const std::string& folder);
// Opens a file-manager window on the folder without waiting.
void OpenExplorerWindow(const std::string& folder);

}  // namespace installer
