// The three routines of setup.dll, the installer's helper library. The library is loaded at the first
// call of any of them, by its full path in the source folder (never by a bare name, so that no other
// copy on the search path can take its place); when it or a routine is missing, the run-time error
// ends the program. Arguments are 32-bit integers and zero-terminated code page 936 texts.
#pragma once
#include <string>

namespace installer {
namespace setup {

// Shows a folder dialog owned by the window; writes the chosen folder into the buffer (256 bytes)
// as a zero-terminated text, or a zero byte at its start when nothing was chosen. Result ignored.
int ViewDir(int ownerWindow, const char* prompt, char* buffer);
// Registers the ActiveX file; non-zero when registered.
int regocx(const char* filePath, const char* registrationText);
// Makes the product's program-group shortcut, desktop shortcut and uninstall support as the flags ask.
int reg(const char* productName, const char* installDirectory, const char* mainProgramPath, int groupFlag,
        int desktopFlag, int uninstallFlag);

}  // namespace setup
}  // namespace installer
