// The skin kit: the program carries the kit's library and its skin file as resources, writes both
// into the source folder at every attach (as they are carried, replacing what is there; a file that
// cannot be written is ignored) and calls the kit's attach routine with the skin file's full path.
// The library is loaded by that full path, never by its bare name.
#include <windows.h>

#include "fw/whole_file.h"
#include "installer/handlers.h"
#include "installer/installer_globals.h"

namespace installer {

namespace {

constexpr char kKitLibrary[] = "Pomvrel.dll";
constexpr char kSkinFile[] = "1.she";

using AttachRoutine = int(__stdcall*)(const char* skinFile, const char* password);

std::string CarriedResource(const char* name) {
  HMODULE module = GetModuleHandleA(nullptr);
  HRSRC info = FindResourceA(module, name, MAKEINTRESOURCEA(10));  // RT_RCDATA
  HGLOBAL loaded = info ? LoadResource(module, info) : nullptr;
  const char* data = loaded ? static_cast<const char*>(LockResource(loaded)) : nullptr;
  return data ? std::string(data, SizeofResource(module, info)) : std::string();
}

}  // namespace

void AttachSkin() {
  const std::string library = SourceFolder + "\\" + kKitLibrary;
  const std::string skin = SourceFolder + "\\" + kSkinFile;
  // A library the process has loaded cannot be replaced (the system refuses; wine would cut the
  // mapped image short): the second attach keeps the file the first one wrote.
  if (!GetModuleHandleA(library.c_str())) fw::WriteWholeFile(library, CarriedResource("SKIN_KIT_LIBRARY"));
  fw::WriteWholeFile(skin, CarriedResource("SKIN_KIT_SKIN"));
  HMODULE kit = LoadLibraryExA(library.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  FARPROC attach = kit ? GetProcAddress(kit, "SkinH_AttachEx") : nullptr;
  if (!attach) MissingLibraryRoutine(kKitLibrary, "SkinH_AttachEx");
  reinterpret_cast<AttachRoutine>(attach)(skin.c_str(), "");
}

}  // namespace installer
