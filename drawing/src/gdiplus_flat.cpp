/*
 * Loads gdiplus.dll on first use and finds exports by name, returning null on failure.
 */
#include "drawing/gdiplus_flat.h"

namespace drawing {
namespace flat {

void* ResolveFlat(const char* name) {
  static HMODULE module = LoadLibraryW(L"gdiplus.dll");
  if (module == nullptr) return nullptr;
  return reinterpret_cast<void*>(GetProcAddress(module, name));
}

}  // namespace flat
}  // namespace drawing
