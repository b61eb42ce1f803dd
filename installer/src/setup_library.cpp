/*
 * Calls the routines of setup.dll, which is loaded from SourceFolder when first needed rather than
 * at program start. Each wrapper fetches its routine's address by name on every call and casts it
 * to the matching __stdcall type, so SourceFolder must be set before the first call.
 */
#include "installer/setup_library.h"

#include <windows.h>

#include "installer/handlers.h"
#include "installer/installer_globals.h"

namespace installer {
namespace setup {

namespace {

constexpr char kLibrary[] = "setup.dll";

using ViewDirRoutine = int(__stdcall*)(int, const char*, char*);
using RegocxRoutine = int(__stdcall*)(const char*, const char*);
using RegRoutine = int(__stdcall*)(const char*, const char*, const char*, int, int, int);

// Stays null after a failed load, so the next call would try again.
HMODULE g_library = nullptr;

// The routine's address; the library is loaded at the first call of any of its routines.
FARPROC Routine(const char* name) {
  if (!g_library) {
    std::string path = SourceFolder + "\\" + kLibrary;
    // With a full path, this flag makes the system look for the library's own dependencies in its
    // folder instead of the installer's.
    g_library = LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  }
  FARPROC routine = g_library ? GetProcAddress(g_library, name) : nullptr;
  // Reached both when the library did not load and when it lacks the routine.
  if (!routine) MissingLibraryRoutine(kLibrary, name);
  return routine;
}

}  // namespace

int ViewDir(int ownerWindow, const char* prompt, char* buffer) {
  return reinterpret_cast<ViewDirRoutine>(Routine("ViewDir"))(ownerWindow, prompt, buffer);
}

int regocx(const char* filePath, const char* registrationText) {
  return reinterpret_cast<RegocxRoutine>(Routine("regocx"))(filePath, registrationText);
}

int reg(const char* productName, const char* installDirectory, const char* mainProgramPath, int groupFlag,
        int desktopFlag, int uninstallFlag) {
  return reinterpret_cast<RegRoutine>(Routine("reg"))(productName, installDirectory, mainProgramPath, groupFlag,
                                                       desktopFlag, uninstallFlag);
}

}  // namespace setup
}  // namespace installer
