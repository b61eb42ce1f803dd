// Reports what a drawing-class call costs over the same GDI+ flat call made
// directly: Graphics::FillRectangle against GdipFillRectangle in a tight loop,
// on a small 32-bpp bitmap. Prints nanoseconds per call for both and their ratio.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "drawing/brush.h"
#include "drawing/gdiplus_flat.h"
#include "drawing/graphics.h"
#include "drawing/image.h"

namespace drawing {
namespace flat {
namespace {
// Startup, shutdown and bitmap creation are declared here because main calls them directly:
// startup must precede the first drawing object and shutdown must follow the last.
GDIPLUS_FLAT(Status, GdiplusStartup,
             (ULONG_PTR * token, const GdiplusStartupInput* input, GdiplusStartupOutput* output));
GDIPLUS_FLAT(void, GdiplusShutdown, (ULONG_PTR token));
GDIPLUS_FLAT(Status, GdipCreateBitmapFromScan0,
             (INT width, INT height, INT stride, INT format, BYTE* scan0, GpBitmap** bitmap));
}  // namespace
}  // namespace flat
}  // namespace drawing

namespace {

using namespace drawing;

using FillRectangleFn = Status(__stdcall*)(flat::GpGraphics*, flat::GpBrush*, float, float, float, float);

// Converts to double before dividing, so intervals under a second keep their fraction: 5,000 ticks
// at 10,000,000 ticks per second give 0.0005.
double Seconds(LARGE_INTEGER from, LARGE_INTEGER to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(to.QuadPart - from.QuadPart) / frequency.QuadPart;
}

}  // namespace

int main(int argc, char** argv) {
  const int calls = argc > 1 ? std::atoi(argv[1]) : 20000;
  const int rounds = 5;

  ULONG_PTR token = 0;
  // Version 1 with the background thread left on; that setting is what lets GdiplusStartup take a
  // null output pointer.
  flat::GdiplusStartupInput input{1, nullptr, FALSE, FALSE};
  if (flat::GdiplusStartup(&token, &input, nullptr) != Ok) {
    std::fprintf(stderr, "GDI+ did not start\n");
    return 1;
  }
  {
    // The inner block makes the bitmap, graphics and brush go out of scope before GdiplusShutdown,
    // since GDI+ objects must not outlive the library's session.
    flat::GpBitmap* native = nullptr;
    // With stride 0 and no scan0 buffer, GDI+ allocates and owns the pixels.
    flat::GdipCreateBitmapFromScan0(16, 16, 0, 0x26200A, nullptr, &native);
    Image bitmap;
    bitmap.SetHandle(static_cast<flat::GpImage*>(native));
    Graphics graphics;
    SolidBrush brush;
    if (!graphics.CreateFromImage(bitmap) || !brush.Create(0xFF3366CC)) {
      std::fprintf(stderr, "no surface to draw on\n");
      return 1;
    }
    // The direct path: the export looked up here, called with the raw handles.
    auto direct = reinterpret_cast<FillRectangleFn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"gdiplus.dll"), "GdipFillRectangle")));
    // Both handles are fetched before the clock starts, so the direct loop pays only for the call
    // and its status test.
    flat::GpGraphics* raw_graphics = graphics.NativeGraphics();
    flat::GpBrush* raw_brush = brush.NativeBrush();

    double best_class = 1e30;
    double best_direct = 1e30;
    // The two loops run back to back and share the middle stamp. Keeping each one's fastest round
    // discards rounds slowed by other work on the machine.
    for (int round = 0; round < rounds; ++round) {
      LARGE_INTEGER start, middle, end;
      QueryPerformanceCounter(&start);
      for (int i = 0; i < calls; ++i) graphics.FillRectangle(brush, 1, 1, 4, 4);
      QueryPerformanceCounter(&middle);
      for (int i = 0; i < calls; ++i) {
        Status status = direct(raw_graphics, raw_brush, 1, 1, 4, 4);
        if (status != Ok) SetLastStatus(status);
      }
      QueryPerformanceCounter(&end);
      best_class = std::min(best_class, Seconds(start, middle));
      best_direct = std::min(best_direct, Seconds(middle, end));
    }
    // Seconds per loop become nanoseconds per call: 0.002 s over 20000 calls is 100 ns.
    double class_ns = best_class / calls * 1e9;
    double direct_ns = best_direct / calls * 1e9;
    std::printf("FillRectangle, 4x4 on a 16x16 32-bpp bitmap, %d calls, best of %d rounds\n", calls, rounds);
    std::printf("  Graphics::FillRectangle  %8.1f ns/call\n", class_ns);
    std::printf("  GdipFillRectangle        %8.1f ns/call\n", direct_ns);
    std::printf("  ratio                    %8.3f\n", class_ns / direct_ns);
  }
  flat::GdiplusShutdown(token);
  return 0;
}
