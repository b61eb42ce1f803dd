// The drawing class over one GDI+ bitmap. It is an Image (the queries, saving
// and frames are Image's) and adds creation from sizes, pixel memory, a surface,
// a DIB, a GDI bitmap, an icon or a resource; GDI bitmaps and icons made from
// it; area clones; locked and single-pixel access; resolution; effects; and
// drawing the bitmap turned by any angle into a new 32-bpp ARGB bitmap.
#pragma once

#include <windows.h>

#include <optional>

#include "drawing/drawing_object.h"
#include "drawing/image.h"
#include "drawing/memory_stream.h"

namespace drawing {

namespace flat {
struct GpBitmap;
}

class Graphics;

// GDI+'s 32-bpp ARGB pixel format, the default of Bitmap::Create.
inline constexpr int32_t kPixelFormat32bppARGB = 0x26200A;

// Locked pixels, laid out as GDI+'s BitmapData: GDI+ reads and writes the
// caller's record in place. Stride is negative for bottom-up data.
struct BitmapLockData {
  uint32_t Width = 0;
  uint32_t Height = 0;
  int32_t Stride = 0;
  int32_t PixelFormat = 0;
  void* Scan0 = nullptr;
  uintptr_t Reserved = 0;
};
static_assert(sizeof(void*) != 4 || sizeof(BitmapLockData) == 24, "GDI+ BitmapData layout");

// What Bitmap::ApplyEffect needs of an effect: its GDI+ effect handle, its
// auxiliary data (address and size, read and set) and whether to ask for them.
class BitmapEffect {
 public:
  virtual ~BitmapEffect() = default;
  virtual void* GetEffectHandle() const = 0;
  virtual int32_t GetAuxDataSize() const = 0;
  virtual void SetAuxDataSize(int32_t size) = 0;
  virtual void* GetAuxData() const = 0;
  virtual void SetAuxData(void* data) = 0;
  virtual bool GetUseAuxData() const = 0;
};

// Copies share the bitmap and the bytes it was loaded from.
class Bitmap : public Image {
 public:
  Bitmap() = default;
  Bitmap(const Bitmap&) = default;
  Bitmap& operator=(const Bitmap&) = default;
  ~Bitmap() override;

  // Frees the bitmap and closes the bitmap's own stream; false when there is none.
  bool Dispose() override;
  // Loading into an object that holds a bitmap disposes that bitmap first.
  bool LoadFromFile(const char* fileName, bool useIcm = false) override;
  bool LoadFromFileW(const wchar_t* fileName, bool useIcm = false) override;
  // Keeps a copy of the bytes in the bitmap's own stream while the bitmap lives.
  bool LoadFromBytes(const Bytes& bytes, bool useIcm = false) override;

  // scan0 null: GDI+ allocates the pixels.
  bool CreateFromScan0(int32_t width, int32_t height, int32_t stride, int32_t pixelFormat,
                       void* scan0 = nullptr);
  bool Create(int32_t width, int32_t height, int32_t pixelFormat = kPixelFormat32bppARGB);
  bool CreateFromGraphics(int32_t width, int32_t height, const Graphics& graphics);
  bool CreateFromGdiDib(const BITMAPINFO* info, void* bits);
  // The GDI bitmap stays the caller's.
  bool CreateFromHBITMAP(HBITMAP bitmap, HPALETTE palette = nullptr);
  // The icon stays the caller's.
  bool CreateFromHICON(HICON icon);
  // name: a UTF-16 resource name or MAKEINTRESOURCEW(id), passed unchanged.
  bool CreateFromResource(HINSTANCE instance, const wchar_t* name);
  // A new GDI bitmap owned by the caller; null on failure.
  HBITMAP CreateHBITMAP(ARGB background = 0) const;
  // A new icon owned by the caller; null on failure.
  HICON CreateHICON() const;
  bool CloneArea(const RectF& rect, int32_t pixelFormat, Bitmap& target) const;
  bool CloneAreaI(const Rect& rect, int32_t pixelFormat, Bitmap& target) const;
  // flags: GDI+'s lock mode bits (1 read, 2 write, 4 user buffer). Between the
  // two calls the pixels in `data` belong to the caller.
  bool LockBits(const Rect& rect, uint32_t flags, int32_t pixelFormat, BitmapLockData& data);
  bool UnlockBits(BitmapLockData& data);
  // 0 on failure.
  ARGB GetPixel(int32_t x, int32_t y) const;
  bool SetPixel(int32_t x, int32_t y, ARGB color);
  bool SetResolution(float xDpi, float yDpi);
  // rect: left, top, right, bottom; null = the whole bitmap.
  bool ApplyEffect(BitmapEffect& effect, const RECT* rect = nullptr);

  // Draws this bitmap turned by `angle` degrees about the centre into a new
  // 32-bpp ARGB bitmap and hands it to the target. Without a size the new
  // bitmap's size is RotatedSize of this one at the angle truncated to whole
  // degrees; a background fills it first; an interpolation mode is set on the
  // drawing surface when given. A failure before the draw leaves the target as
  // it was; after a failed draw the target still receives the new bitmap.
  bool Rotate(float angle, Image& target, std::optional<ARGB> background = std::nullopt,
              std::optional<int32_t> interpolationMode = std::nullopt,
              std::optional<SizeF> size = std::nullopt) const;
  // The extent of a width x height pixel grid turned by `angle` degrees,
  // measured between the centres of the outer pixels: angle 0 gives
  // (width - 1, height - 1). Calls no GDI+ function.
  virtual void RotatedSize(float width, float height, int32_t angle, float& outWidth,
                           float& outHeight) const;

  flat::GpBitmap* NativeBitmap() const { return static_cast<flat::GpBitmap*>(GetHandle()); }

 protected:
  void ReleaseNative() override { Dispose(); }

 private:
  MemoryStream own_stream_;
};

}  // namespace drawing
