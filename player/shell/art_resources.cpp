/*
 * Looks a picture up among the running program's own RCDATA resources and returns its bytes, or
 * empty bytes when finding, loading or locking fails.
 */
#include "art_resources.h"

#include <windows.h>

namespace player {

fw::Bytes ArtPicture(const char* name) {
  HMODULE module = GetModuleHandleA(nullptr);
  HRSRC info = FindResourceA(module, name, MAKEINTRESOURCEA(10));  // RT_RCDATA
  if (!info) return fw::Bytes();
  HGLOBAL loaded = LoadResource(module, info);
  const void* data = loaded ? LockResource(loaded) : nullptr;
  if (!data) return fw::Bytes();
  return fw::Bytes(data, SizeofResource(module, info));
}

}  // namespace player
