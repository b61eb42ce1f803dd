/*
 * Hands out the skin picture and the icon stored as raw data resources in the running program. The
 * picture comes in two forms, one for the skin and one for the window definition.
 */
#include "updater/updater_art.h"

#include <windows.h>

namespace updater {

namespace {

constexpr char kSkinPictureName[] = "UPDATER_SKIN";
constexpr char kIconName[] = "UPDATER_ICON";

// A resource that is not found or cannot be loaded gives empty bytes, not an error. Resource
// memory lasts as long as its module stays loaded, so nothing is released here.
fw::Bytes Resource(const char* name) {
  HMODULE module = GetModuleHandleA(nullptr);
  HRSRC found = FindResourceA(module, name, RT_RCDATA);
  if (!found) return fw::Bytes();
  HGLOBAL loaded = LoadResource(module, found);
  const void* data = loaded ? LockResource(loaded) : nullptr;
  return data ? fw::Bytes(data, SizeofResource(module, found)) : fw::Bytes();
}

}  // namespace

drawing::Bytes UpdaterSkinPicture() {
  const fw::Bytes picture = Resource(kSkinPictureName);
  if (picture.empty()) return drawing::Bytes();
  const auto* first = static_cast<const uint8_t*>(picture.data);
  return drawing::Bytes(first, first + picture.size);
}

fw::Bytes UpdaterIcon() { return Resource(kIconName); }

fw::Bytes UpdaterSkinPictureResource() { return Resource(kSkinPictureName); }

}  // namespace updater
