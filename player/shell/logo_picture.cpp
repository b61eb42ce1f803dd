#include <windows.h>
#include <ole2.h>
#include <olectl.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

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

// What tells one logo from another: FNV-1a over the picture's 32-bit words in two interleaved
// lanes (even and odd words, so that the two multiplications overlap; the 4 MB logo takes about a
// millisecond), the last bytes one at a time, the lanes side by side.
uint64_t Fingerprint(const void* data, size_t size) {
  const uint32_t kPrime = 16777619u;
  uint32_t even = 2166136261u, odd = 2166136261u ^ 0x9E3779B9u;
  const auto* bytes = static_cast<const unsigned char*>(data);
  size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    uint32_t first, second;
    memcpy(&first, bytes + i, 4);
    memcpy(&second, bytes + i + 4, 4);
    even = (even ^ first) * kPrime;
    odd = (odd ^ second) * kPrime;
  }
  for (; i < size; ++i) even = (even ^ bytes[i]) * kPrime;
  return (uint64_t(odd) << 32) | even;
}

// The logos made so far, each with its element of LogoPictures: the same picture bytes come at
// start-up and at every open, and one picture serves them all (a new 1400x749 bitmap per open would
// only pile up until exit).
struct MadeLogo {
  size_t size;
  uint64_t fingerprint;
  size_t element;
};
std::vector<MadeLogo> g_madeLogos;

// The element of LogoPictures for these bytes, a new empty one the first time.
IPicture*& LogoElement(const void* data, size_t size) {
  // The array is emptied at exit (and made anew): what was made before is gone with it.
  g_madeLogos.erase(std::remove_if(g_madeLogos.begin(), g_madeLogos.end(),
                                   [](const MadeLogo& made) { return made.element >= LogoPictures.size(); }),
                    g_madeLogos.end());
  const uint64_t fingerprint = data ? Fingerprint(data, size) : 0;
  for (const MadeLogo& made : g_madeLogos)
    if (made.size == size && made.fingerprint == fingerprint) return LogoPictures[made.element];
  LogoPictures.push_back(nullptr);
  g_madeLogos.push_back({size, fingerprint, LogoPictures.size() - 1});
  return LogoPictures.back();
}

}  // namespace

std::intptr_t MakeLogoPicture(const void* data, size_t size) {
  IPicture*& picture = LogoElement(data, size);
  // A picture that failed is tried again in its own element.
  if (!picture) picture = LoadPictureObject(data, size);
  if (!picture) return 0;
  OLE_HANDLE handle = 0;
  if (FAILED(picture->get_Handle(&handle))) return 0;
  return (std::intptr_t)handle;
}

}  // namespace player
