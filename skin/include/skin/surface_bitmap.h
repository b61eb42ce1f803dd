// The bitmaps the skin paints into: 32-bpp top-down DIB sections, every pixel 0 (transparent
// black) when made, as GDI+ draws into them through a memory DC.
#pragma once
#include <windows.h>

namespace skin {

// A width x height 32-bpp DIB section; 0 for an empty size or when it cannot be made.
HBITMAP CreateSurfaceBitmap(int width, int height);

// A memory DC (compatible with the screen) with its own new surface bitmap selected.
struct SurfaceDC {
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;   // selected into dc (0 when the size was empty)
  HGDIOBJ previous = nullptr;  // what dc held before
};
SurfaceDC CreateSurfaceDC(int width, int height);

}  // namespace skin
