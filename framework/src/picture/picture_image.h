// A decoded picture kept as a premultiplied 32-bpp DIB section, ready to be alpha-blended. A
// picture given by a definition may be decoded on its first use instead (LoadOnFirstUse): a
// window hidden at start then pays for its pictures only when it is first painted.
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

  // Replaces the picture with the decoded bytes (and keeps a copy of them); empty or undecodable
  // bytes leave no picture. Returns whether a picture is held afterwards.
  bool Load(const void* data, size_t size);
  bool Load(const std::string& bytes) { return Load(bytes.data(), bytes.size()); }
  // Replaces the picture with bytes that stay where they are for the image's whole life (a
  // definition's picture), decoded when the picture is first asked for. Bytes that turn out not
  // to decode then leave no picture, as Load does.
  void LoadOnFirstUse(const void* data, size_t size);
  void Clear();

  // These decode a picture left for its first use.
  bool empty() const { return Decoded() == nullptr; }
  int width() const { return Decoded() ? width_ : 0; }
  int height() const { return Decoded() ? height_ : 0; }
  HBITMAP bitmap() const { return Decoded(); }
  // The bytes it was loaded from (those of a picture that decodes).
  std::string bytes() const;
  size_t byteCount() const;

  // Draws with the picture's alpha at x, y, natural size or stretched to w x h (w, h > 0).
  void Draw(HDC dc, int x, int y, int w = 0, int h = 0) const;
  // Draws a part of the picture (source rectangle) into the destination rectangle.
  void DrawPart(HDC dc, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh) const;

 private:
  HBITMAP Decoded() const;

  // Filled in by the first use for a picture given to LoadOnFirstUse.
  mutable HBITMAP bitmap_ = nullptr;
  mutable int width_ = 0;
  mutable int height_ = 0;
  std::string bytes_;                       // a copy of the bytes given to Load
  mutable const char* borrowed_ = nullptr;  // the bytes given to LoadOnFirstUse (not owned)
  mutable size_t borrowedSize_ = 0;
  mutable bool pending_ = false;            // the borrowed bytes are not decoded yet
};

}  // namespace detail
}  // namespace fw
