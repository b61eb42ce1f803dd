// A decoded picture kept as a premultiplied 32-bpp DIB section, ready to be alpha-blended.
#pragma once
#include <windows.h>

#include <string>

namespace fw {
namespace detail {

class PictureImage {
 public:
  PictureImage() = default;
  ~PictureImage();
  PictureImage(const PictureImage&) = delete;
  PictureImage& operator=(const PictureImage&) = delete;

  // Replaces the picture with the decoded bytes; empty or undecodable bytes leave no picture.
  // Returns whether a picture is held afterwards.
  bool Load(const void* data, size_t size);
  bool Load(const std::string& bytes) { return Load(bytes.data(), bytes.size()); }
  void Clear();

  bool empty() const { return bitmap_ == nullptr; }
  int width() const { return width_; }
  int height() const { return height_; }
  HBITMAP bitmap() const { return bitmap_; }
  const std::string& bytes() const { return bytes_; }

  // Draws with the picture's alpha at x, y, natural size or stretched to w x h (w, h > 0).
  void Draw(HDC dc, int x, int y, int w = 0, int h = 0) const;
  // Draws a part of the picture (source rectangle) into the destination rectangle.
  void DrawPart(HDC dc, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh) const;

 private:
  HBITMAP bitmap_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  std::string bytes_;   // the bytes it was loaded from
};

}  // namespace detail
}  // namespace fw
