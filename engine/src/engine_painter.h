// Paints the engine's window: the current picture (or the logo while idle)
// on black, and the on-screen text over it, through an off-screen buffer.
#pragma once

#include <windows.h>

#include <string>

#include "engine_settings.h"
#include "picture.h"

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

 private:
  void EnsureBuffer(HDC target, int width, int height);
  HFONT FontFor(int height);
  void DrawOsd(int width, int height, const OsdStyle& style, const std::wstring& text);

  HDC buffer_ = nullptr;
  HBITMAP bufferBitmap_ = nullptr;
  HGDIOBJ bufferOld_ = nullptr;
  int bufferWidth_ = 0, bufferHeight_ = 0;
  HFONT font_ = nullptr;
  int fontHeight_ = 0;
};

}  // namespace engine
