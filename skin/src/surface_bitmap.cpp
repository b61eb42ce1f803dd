/*
 * Makes 32-bit top-down bitmaps for off-screen drawing, alone or selected into a new memory DC;
 * the caller owns the handles it receives.
 */
#include "skin/surface_bitmap.h"

namespace skin {

HBITMAP CreateSurfaceBitmap(int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
}

SurfaceDC CreateSurfaceDC(int width, int height) {
  SurfaceDC surface;
  surface.dc = CreateCompatibleDC(nullptr);
  surface.bitmap = CreateSurfaceBitmap(width, height);
  // For an empty size the DC comes back without a bitmap of its own. The replaced bitmap is kept
  // so it can be selected back before clean-up.
  if (surface.bitmap) surface.previous = SelectObject(surface.dc, surface.bitmap);
  return surface;
}

}  // namespace skin
