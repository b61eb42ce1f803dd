#include <windows.h>
#include <ole2.h>
#include <olectl.h>

#include "global_objects.h"
#include "handlers.h"

namespace player {

namespace {

// A picture object made by the system's picture-from-stream facility, or nullptr.
IPicture* LoadPictureObject(const void* data, size_t size) {
  if (!data || !size) return nullptr;
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
  if (!memory) return nullptr;
  void* target = GlobalLock(memory);
  if (!target) {
    GlobalFree(memory);
    return nullptr;
  }
  memcpy(target, data, size);
  GlobalUnlock(memory);
  IStream* stream = nullptr;
  if (FAILED(CreateStreamOnHGlobal(memory, TRUE, &stream))) {
    GlobalFree(memory);
    return nullptr;
  }
  IPicture* picture = nullptr;
  HRESULT hr = OleLoadPicture(stream, (LONG)size, FALSE, IID_IPicture, reinterpret_cast<void**>(&picture));
  stream->Release();
  return SUCCEEDED(hr) ? picture : nullptr;
}

}  // namespace

std::intptr_t MakeLogoPicture(const void* data, size_t size) {
  LogoPictures.push_back(nullptr);
  IPicture* picture = LoadPictureObject(data, size);
  if (!picture) return 0;
  LogoPictures.back() = picture;
  OLE_HANDLE handle = 0;
  if (FAILED(picture->get_Handle(&handle))) return 0;
  return (std::intptr_t)handle;
}

}  // namespace player
