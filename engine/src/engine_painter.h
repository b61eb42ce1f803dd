// Paints the engine's window: the current picture (or the logo while idle)
// on black, and the on-screen text over it through an off-screen buffer.
// A picture larger than its place is scaled down by PictureScaler into a DIB
// section kept for that size, and then copied as it is (the system's smooth
// stretch is far too slow for video under wine); a smaller one is enlarged by
// the system's plain stretch.
#pragma once

#include <windows.h>

#include <string>

#include "engine_settings.h"
#include "picture.h"
#include "picture_scaler.h"

namespace engine {

// The pixels of a bitmap handle (any depth), 0 or unreadable handles give an empty picture.
Picture PictureFromBitmap(HBITMAP bitmap);

struct PaintScene {
  const Picture* video = nullptr;  // the frame as shown, or null
  AspectRatio aspect;              // for the video
  const Picture* logo = nullptr;   // drawn when there is no video; shrunk to fit, never enlarged
  OsdStyle osd;
  std::wstring osdText;
};

class EnginePainter {
 public:
  EnginePainter() = default;
  ~EnginePainter();
  EnginePainter(const EnginePainter&) = delete;
  EnginePainter& operator=(const EnginePainter&) = delete;

  void Paint(HDC target, int width, int height, const PaintScene& scene);

  // Paints the video picture alone where the last Paint put it: a new frame
  // in a window whose layout and bands have not changed. False (nothing
  // painted) when anything else would change too; Paint is needed then.
  bool PaintPictureOnly(HDC target, int width, int height, const PaintScene& scene);
  // Where the last Paint put a plain video picture (no text over it); false when it did not.
  bool PicturePlace(RECT* place) const;

 private:
  void EnsureBuffer(HDC target, int width, int height);
  void DrawPicture(HDC dc, const Picture& p, int x, int y, int w, int h);
  bool EnsureScaled(HDC target, int width, int height);
  HFONT FontFor(int height);
  void DrawOsd(int width, int height, const OsdStyle& style, const std::wstring& text);

  HDC buffer_ = nullptr;
  HBITMAP bufferBitmap_ = nullptr;
  HGDIOBJ bufferOld_ = nullptr;
  int bufferWidth_ = 0, bufferHeight_ = 0;
  HFONT font_ = nullptr;
  int fontHeight_ = 0;

  PictureScaler scaler_;
  HDC scaledDc_ = nullptr;  // a DIB section of the last scaled size
  HBITMAP scaledBitmap_ = nullptr;
  HGDIOBJ scaledOld_ = nullptr;
  std::uint32_t* scaledBits_ = nullptr;
  int scaledWidth_ = 0, scaledHeight_ = 0;

  // What the last Paint drew: a video picture at `placed` in a window of this size, no text.
  bool lastWasPlainVideo_ = false;
  int lastWidth_ = 0, lastHeight_ = 0;
  int lastPictureWidth_ = 0, lastPictureHeight_ = 0;
  PlaceRect placed_;
};

}  // namespace engine
