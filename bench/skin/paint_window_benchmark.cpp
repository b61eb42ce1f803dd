// Reports what a full repaint of a skinned window costs: SkinWindow::PaintWindow of a 1000 x 500
// window (skin picture stretched over it, caption gloss, border, icon-less title and three
// caption buttons), rendered only and rendered and shown, against a plain BitBlt of the same size
// onto the window, all measured in this run. Prints milliseconds per call and the ratios.
#include <windows.h>

#include <cstdio>

#include "drawing/bitmap.h"
#include "drawing/brush.h"
#include "drawing/graphics.h"
#include "drawing/image_formats.h"
#include "skin/memory_dc_table.h"
#include "skin/skin_module.h"
#include "skin/skin_window.h"
#include "skin/surface_bitmap.h"
#include "skin/window_table.h"

namespace {

constexpr int kWidth = 1000, kHeight = 500;

double Now() {
  LARGE_INTEGER counter, frequency;
  QueryPerformanceCounter(&counter);
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(counter.QuadPart) / frequency.QuadPart;
}

// A 1000 x 500 JPEG with a diagonal gradient, as the dialogs' skin picture is.
drawing::Bytes SkinPicture() {
  drawing::Bitmap bitmap;
  bitmap.Create(kWidth, kHeight);
  drawing::Graphics graphics;
  graphics.CreateFromImage(bitmap);
  drawing::LinearGradientBrush brush;
  brush.Create({0, 0}, {kWidth, kHeight}, 0xFF102040, 0xFF4070B0);
  graphics.FillRectangle(brush, 0, 0, kWidth, kHeight);
  brush.Delete();
  graphics.Delete();
  return bitmap.SaveToBytes(drawing::kImageFormatJpeg);
}

LRESULT CALLBACK PlainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window, message, wParam, lParam);
}

// Calls `work` until about half a second has passed (at least 5 times); milliseconds per call.
template <class Work>
double MillisecondsPerCall(Work work) {
  work();  // warm up
  int calls = 0;
  const double start = Now();
  double elapsed = 0;
  while (calls < 5 || elapsed < 0.5) {
    work();
    ++calls;
    elapsed = Now() - start;
  }
  return elapsed * 1000 / calls;
}

}  // namespace

int main() {
  skin::gWindowTable = new skin::WindowTable();
  skin::gMemoryDCTable = new skin::MemoryDCTable();
  skin::InitSkinModule();
  WNDCLASSA wc{};
  wc.lpfnWndProc = PlainProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "PaintWindowBenchmark";
  RegisterClassA(&wc);
  HWND window = CreateWindowExA(0, wc.lpszClassName, "性能测试", WS_POPUP | WS_VISIBLE | WS_MINIMIZEBOX |
                                WS_MAXIMIZEBOX, 10, 10, kWidth, kHeight, nullptr, nullptr, wc.hInstance, nullptr);
  skin::SkinWindow skin;
  skin.Initialize();
  skin.SetSkinPicture(std::nullopt, SkinPicture(), 0xFF000000, std::nullopt, 3);
  skin::AttachOptions options;
  options.captionHeight = 110;
  options.captionGloss = 1;
  skin.AttachWindow(window, options);
  const int position = skin::FindWindowRecord(window);

  const double render = MillisecondsPerCall([&] { skin.PaintWindow(position, nullptr, false); });
  const double renderAndShow = MillisecondsPerCall([&] { skin.PaintWindow(position, nullptr, true); });
  skin::SurfaceDC source = skin::CreateSurfaceDC(kWidth, kHeight);
  HDC screen = GetDC(window);
  const double blit = MillisecondsPerCall([&] {
    BitBlt(screen, 0, 0, kWidth, kHeight, source.dc, 0, 0, SRCCOPY);
    GdiFlush();
  });
  ReleaseDC(window, screen);

  std::printf("PaintWindow %dx%d, rendered only:   %8.3f ms per call\n", kWidth, kHeight, render);
  std::printf("PaintWindow %dx%d, rendered, shown: %8.3f ms per call\n", kWidth, kHeight, renderAndShow);
  std::printf("plain BitBlt %dx%d onto the window: %8.3f ms per call\n", kWidth, kHeight, blit);
  std::printf("ratio PaintWindow (shown) / BitBlt: %8.1f\n", renderAndShow / blit);
  std::printf("ratio PaintWindow (render) / BitBlt: %7.1f\n", render / blit);
  DestroyWindow(window);
  skin::FreeWindowTable();
  skin::FreeMemoryDCTable();
  return 0;
}
