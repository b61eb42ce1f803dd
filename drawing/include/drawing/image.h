// The drawing class over one GDI+ image: loading, cloning, disposing and saving,
// and the queries (size, resolution, flags, pixel format, palette, thumbnail,
// frames, rotation, property items). Bitmap derives from it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "drawing/drawing_object.h"
#include "drawing/image_formats.h"
#include "drawing/memory_stream.h"

namespace drawing {

namespace flat {
struct GpImage;
}

struct PaletteData {
  int32_t Flags = 0;
  int32_t Count = 0;
  std::vector<ARGB> Entries;
};

struct PropertyData {
  int32_t Id = 0;
  int32_t Length = 0;
  int32_t Type = 0;
  Bytes Value;
};

class Image : public DrawingObject {
 public:
  Image() = default;
  Image(const Image&) = default;
  Image& operator=(const Image&) = default;
  ~Image() override;

  // Frees the picture and closes the member stream; false when there is none.
  virtual bool Dispose();
  // Loading into an object that holds a picture disposes that picture first.
  virtual bool LoadFromFile(const char* fileName, bool useIcm = false);
  virtual bool LoadFromFileW(const wchar_t* fileName, bool useIcm = false);
  // Keeps a copy of the bytes in the member stream while the picture lives.
  virtual bool LoadFromBytes(const Bytes& bytes, bool useIcm = false);

  bool Clone(Image& target) const;
  bool GetEncoderParameterList(const char* formatText, EncoderParameterList& list) const;
  // formatText null: BMP. No installed encoder for the format: false, nothing
  // written, LastStatus untouched.
  bool SaveToFile(const char* fileName, const char* formatText = nullptr,
                  const EncoderParameterList* parameters = nullptr) const;
  bool SaveToFileW(const wchar_t* fileName, const char* formatText = nullptr,
                   const EncoderParameterList* parameters = nullptr) const;
  // formatText null: the image's own raw format. Empty when there is no encoder.
  Bytes SaveToBytes(const char* formatText = nullptr,
                    const EncoderParameterList* parameters = nullptr) const;
  bool SaveAdd(const EncoderParameterList& parameters);
  bool SaveAddImage(const Image& image, const EncoderParameterList& parameters);

  int32_t GetType() const;
  SizeF GetDimension() const;
  // Returns the GDI+ status itself (0 on success).
  Status GetBounds(RectF& rect, int32_t& unit) const;
  uint32_t GetWidth() const;
  uint32_t GetHeight() const;
  float GetHorizontalResolution() const;
  float GetVerticalResolution() const;
  uint32_t GetFlags() const;
  std::string GetRawFormat() const;
  int32_t GetPixelFormat() const;
  bool GetPalette(PaletteData& palette) const;
  // Passes the first Count entries; fails with InvalidParameter when Entries is
  // shorter than Count.
  bool SetPalette(const PaletteData& palette);
  bool GetThumbnail(uint32_t width, uint32_t height, Image& target) const;
  uint32_t GetFrameCount(const char* dimension) const;
  int GetFrameDimensionsList(std::vector<std::string>& list) const;
  bool SelectActiveFrame(const char* dimension, uint32_t index);
  bool RotateFlip(int32_t rotateFlipType);
  // The frame delays of an animated image (GDI+'s frame-delay property).
  bool GetFrameDelays(std::vector<int32_t>& delays) const;
  virtual bool GetPropertyItem(int32_t id, PropertyData& item) const;
  // Fails with InvalidParameter when Length is larger than Value.
  bool SetPropertyItem(const PropertyData& item);
  bool RemovePropertyItem(int32_t id);
  int GetPropertyIdList(std::vector<int32_t>& list) const;

  flat::GpImage* NativeImage() const { return static_cast<flat::GpImage*>(GetHandle()); }

 protected:
  void ReleaseNative() override { Dispose(); }

 private:
  MemoryStream stream_;
};

}  // namespace drawing
