// Shared by the drawing tests: GDI+ started once per test program, 32-bpp
// canvases whose pixels can be read back, a holder for native matrices, and the
// table of flat functions that behave differently under wine.
#pragma once

#include <windows.h>

#include <string>

#include "drawing/drawing_object.h"
#include "drawing/graphics.h"
#include "drawing/image.h"

namespace drawingtest {

// How wine's gdiplus.dll departs from Windows for one flat function.
struct WineGap {
  const char* function;
  bool aborts;             // the call ends the process: never make it under wine
  drawing::Status status;  // otherwise the status wine answers with
};

// The gap of a flat function when running under wine, null otherwise.
const WineGap* FindWineGap(const char* function);
// True under wine for the functions whose call aborts the process.
bool CallAbortsUnderWine(const char* function);
// The status a call is expected to leave: `expected`, or under wine the status
// of the function's gap when it has one.
drawing::Status ExpectedStatus(const char* function, drawing::Status expected);

// A 32-bpp ARGB bitmap held by an Image, with a Graphics drawing into it.
class Canvas {
 public:
  Canvas(int width, int height, drawing::ARGB background = 0xFFFFFFFF);
  drawing::Image& image() { return image_; }
  drawing::Graphics& graphics() { return graphics_; }
  // The pixel as GDI+ reads it back (after a flush of the surface).
  drawing::ARGB Pixel(int x, int y);
  int width() const { return width_; }
  int height() const { return height_; }
  // Counts pixels of exactly this colour.
  int Count(drawing::ARGB color);

 private:
  int width_;
  int height_;
  drawing::Image image_;
  drawing::Graphics graphics_;
};

// A 32-bpp ARGB bitmap of the given size in an Image, every pixel set to `fill`.
bool MakeBitmap(drawing::Image& image, int width, int height, drawing::ARGB fill);
drawing::ARGB PixelOf(const drawing::Image& image, int x, int y);
bool SetPixelOf(drawing::Image& image, int x, int y, drawing::ARGB color);

// A native GDI+ matrix, for the methods that take any drawing object holding one.
class NativeMatrix : public drawing::DrawingObject {
 public:
  NativeMatrix(float m11 = 1, float m12 = 0, float m21 = 0, float m22 = 1, float dx = 0, float dy = 0);
  ~NativeMatrix() override;
  bool Elements(float out[6]) const;
};

// A drawing object that holds whatever handle it is given and frees nothing.
class BorrowedHandle : public drawing::DrawingObject {
 public:
  explicit BorrowedHandle(void* handle = nullptr) { SetHandle(handle); }
};

// Path of a fresh file in the temporary folder.
std::string TempFilePath(const char* name);

}  // namespace drawingtest
