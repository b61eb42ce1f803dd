// Decoding a 1199 x 580 JPEG and a 1400 x 749 PNG with alpha (both generated here) through the
// framework's decoder (libjpeg / libpng into a premultiplied 32-bpp DIB section) and through
// GDI+'s own decoding of the same bytes (GdipCreateBitmapFromStream and a 32-bpp PARGB lock).
// Prints the median time per decode of each (the two taken in turns) and their ratio, from one
// run, with the goals.
#include <windows.h>
#include <objidl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "fw/picture.h"
#include "picture_fixtures.h"

namespace {

// The few GDI+ flat functions used, bound by name.
struct GdiplusStartupInput {
  UINT32 version = 1;
  void* debugCallback = nullptr;
  BOOL suppressBackgroundThread = FALSE;
  BOOL suppressExternalCodecs = FALSE;
};
struct GpRect {
  INT x, y, width, height;
};
struct GpBitmapData {
  UINT width, height;
  INT stride;
  INT pixelFormat;
  void* scan0;
  UINT_PTR reserved;
};
constexpr INT kPixelFormat32bppPARGB = 0x000E200B;
constexpr UINT kImageLockModeRead = 1;

using StartupFn = int(WINAPI*)(ULONG_PTR*, const GdiplusStartupInput*, void*);
using ShutdownFn = void(WINAPI*)(ULONG_PTR);
using FromStreamFn = int(WINAPI*)(IStream*, void**);
using LockFn = int(WINAPI*)(void*, const GpRect*, UINT, INT, GpBitmapData*);
using UnlockFn = int(WINAPI*)(void*, GpBitmapData*);
using DisposeFn = int(WINAPI*)(void*);

struct Gdiplus {
  StartupFn startup;
  ShutdownFn shutdown;
  FromStreamFn fromStream;
  LockFn lock;
  UnlockFn unlock;
  DisposeFn dispose;
  bool Load() {
    HMODULE dll = LoadLibraryA("gdiplus.dll");
    if (!dll) return false;
    startup = reinterpret_cast<StartupFn>(GetProcAddress(dll, "GdiplusStartup"));
    shutdown = reinterpret_cast<ShutdownFn>(GetProcAddress(dll, "GdiplusShutdown"));
    fromStream = reinterpret_cast<FromStreamFn>(GetProcAddress(dll, "GdipCreateBitmapFromStream"));
    lock = reinterpret_cast<LockFn>(GetProcAddress(dll, "GdipBitmapLockBits"));
    unlock = reinterpret_cast<UnlockFn>(GetProcAddress(dll, "GdipBitmapUnlockBits"));
    dispose = reinterpret_cast<DisposeFn>(GetProcAddress(dll, "GdipDisposeImage"));
    return startup && shutdown && fromStream && lock && unlock && dispose;
  }
};

double Now() {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return (double)t.QuadPart * 1000.0 / (double)frequency.QuadPart;
}

bool DecodeWithFramework(const std::string& bytes) {
  int w = 0, h = 0;
  HBITMAP bitmap = fw::DecodePictureToBitmap(bytes.data(), bytes.size(), fw::AlphaMode::Premultiplied, &w, &h);
  if (!bitmap) return false;
  DeleteObject(bitmap);
  return w > 0 && h > 0;
}

bool DecodeWithGdiplus(const Gdiplus& gdip, const std::string& bytes) {
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  if (!memory) return false;
  memcpy(GlobalLock(memory), bytes.data(), bytes.size());
  GlobalUnlock(memory);
  IStream* stream = nullptr;
  if (FAILED(CreateStreamOnHGlobal(memory, TRUE, &stream))) {
    GlobalFree(memory);
    return false;
  }
  void* bitmap = nullptr;
  bool ok = gdip.fromStream(stream, &bitmap) == 0 && bitmap;
  if (ok) {
    GpBitmapData data = {};
    ok = gdip.lock(bitmap, nullptr, kImageLockModeRead, kPixelFormat32bppPARGB, &data) == 0;
    if (ok) gdip.unlock(bitmap, &data);
    gdip.dispose(bitmap);
  }
  stream->Release();
  return ok;
}

// Milliseconds per call of each of two decoders, taken in turns for about two seconds so that both
// meet the same load elsewhere on the machine; the median of each, and the number of calls.
struct PairTimes {
  double first = -1, second = -1;
  int calls = 0;
};
template <class F, class G>
PairTimes TimeInTurns(F first, G second) {
  PairTimes result;
  if (!first() || !second()) return result;  // warm up
  std::vector<double> a, b;
  const double start = Now();
  while (Now() - start < 2000.0 || a.size() < 3) {
    double before = Now();
    if (!first()) return result;
    a.push_back(Now() - before);
    before = Now();
    if (!second()) return result;
    b.push_back(Now() - before);
  }
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  result.first = a[a.size() / 2];
  result.second = b[b.size() / 2];
  result.calls = (int)a.size();
  return result;
}

// A picture with smooth gradients and fine detail, so that both formats carry realistic data.
uint32_t Scene(int x, int y, int width, int height, bool alpha) {
  int r = 255 * x / width;
  int g = (int)(127.5 + 127.5 * std::sin(x * 0.05) * std::cos(y * 0.07));
  int b = 255 * y / height;
  int a = alpha ? (x + y) % 256 : 255;
  return fixtures::Argb(a, r, g, b);
}

}  // namespace

int main() {
  CoInitialize(nullptr);
  Gdiplus gdip = {};
  if (!gdip.Load()) {
    printf("gdiplus.dll or its flat functions are missing\n");
    return 1;
  }
  ULONG_PTR token = 0;
  GdiplusStartupInput input;
  if (gdip.startup(&token, &input, nullptr) != 0) {
    printf("GdiplusStartup failed\n");
    return 1;
  }
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"JPEG 1199x580", fixtures::MakeJpeg(1199, 580, [](int x, int y) { return Scene(x, y, 1199, 580, false); }, 90)},
      {"PNG 1400x749 (alpha)", fixtures::MakePng(1400, 749, [](int x, int y) { return Scene(x, y, 1400, 749, true); })},
  };
  printf("%-22s %10s %14s %14s %8s\n", "picture", "bytes", "framework ms", "GDI+ ms", "ratio");
  const double goals[] = {0.4, 0.6};  // JPEG, PNG: framework / GDI+ at most
  for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
    const Case& c = cases[i];
    const PairTimes t = TimeInTurns([&] { return DecodeWithFramework(c.bytes); },
                                    [&] { return DecodeWithGdiplus(gdip, c.bytes); });
    if (t.first < 0 || t.second < 0) {
      printf("%-22s decoding failed\n", c.name);
      continue;
    }
    printf("%-22s %10u %14.2f %14.2f %8.2f   (framework/GDI+, goal <= %.1f; medians of %d decodes each)\n",
           c.name, (unsigned)c.bytes.size(), t.first, t.second, t.first / t.second, goals[i], t.calls);
  }
  gdip.shutdown(token);
  CoUninitialize();
  return 0;
}
