// Image: size, resolution, flags, pixel format, palette, thumbnail, frames,
// rotation and property items.
#include <algorithm>
#include <cstring>

#include "drawing/gdiplus_flat.h"
#include "drawing/image.h"

namespace drawing {
namespace flat {
namespace {
// Enumerations cross as int32_t and palettes and property items as untyped pointers, so the
// compiler can't check the layout of those blocks; the methods below build and read them by hand.
GDIPLUS_FLAT(Status, GdipGetImageType, (GpImage * image, int32_t* type));
GDIPLUS_FLAT(Status, GdipGetImageDimension, (GpImage * image, REAL* width, REAL* height));
GDIPLUS_FLAT(Status, GdipGetImageBounds, (GpImage * image, RectF* bounds, GpUnit* unit));
GDIPLUS_FLAT(Status, GdipGetImageWidth, (GpImage * image, UINT* width));
GDIPLUS_FLAT(Status, GdipGetImageHeight, (GpImage * image, UINT* height));
GDIPLUS_FLAT(Status, GdipGetImageHorizontalResolution, (GpImage * image, REAL* resolution));
GDIPLUS_FLAT(Status, GdipGetImageVerticalResolution, (GpImage * image, REAL* resolution));
GDIPLUS_FLAT(Status, GdipGetImageFlags, (GpImage * image, UINT* flags));
GDIPLUS_FLAT(Status, GdipGetImagePixelFormat, (GpImage * image, int32_t* format));
GDIPLUS_FLAT(Status, GdipGetImagePaletteSize, (GpImage * image, INT* size));
GDIPLUS_FLAT(Status, GdipGetImagePalette, (GpImage * image, void* palette, INT size));
GDIPLUS_FLAT(Status, GdipSetImagePalette, (GpImage * image, const void* palette));
GDIPLUS_FLAT(Status, GdipGetImageThumbnail,
             (GpImage * image, UINT width, UINT height, GpImage** thumbnail, void* abort, void* data));
GDIPLUS_FLAT(Status, GdipImageGetFrameCount, (GpImage * image, const GUID* dimension, UINT* count));
GDIPLUS_FLAT(Status, GdipImageGetFrameDimensionsCount, (GpImage * image, UINT* count));
GDIPLUS_FLAT(Status, GdipImageGetFrameDimensionsList, (GpImage * image, GUID* dimensions, UINT count));
GDIPLUS_FLAT(Status, GdipImageSelectActiveFrame, (GpImage * image, const GUID* dimension, UINT index));
GDIPLUS_FLAT(Status, GdipImageRotateFlip, (GpImage * image, int32_t type));
GDIPLUS_FLAT(Status, GdipGetPropertyItemSize, (GpImage * image, PROPID id, UINT* size));
GDIPLUS_FLAT(Status, GdipGetPropertyItem, (GpImage * image, PROPID id, UINT size, void* item));
GDIPLUS_FLAT(Status, GdipSetPropertyItem, (GpImage * image, const void* item));
GDIPLUS_FLAT(Status, GdipRemovePropertyItem, (GpImage * image, PROPID id));
GDIPLUS_FLAT(Status, GdipGetPropertyCount, (GpImage * image, UINT* count));
GDIPLUS_FLAT(Status, GdipGetPropertyIdList, (GpImage * image, UINT count, PROPID* list));
}  // namespace
}  // namespace flat

namespace {

// GDI+'s PropertyItem header; the value follows it in GDI+'s buffers.
struct PropertyRecord {
  uint32_t Id;
  uint32_t Length;
  uint32_t Type;  // GDI+'s 16-bit type in the low half
  // SetPropertyItem points this at the caller's bytes, while GetPropertyItem ignores it and reads
  // the value from behind the header.
  const void* Value;
};
// With 4-byte pointers the size must be 4 + 4 + 4 + 4 = 16; with 8-byte pointers the second
// operand is true and nothing is checked.
static_assert(sizeof(PropertyRecord) == 16 || sizeof(void*) != 4, "PropertyItem layout");

constexpr int32_t kFrameDelayProperty = 0x5100;

// Copies the parsed bytes as they lie, so TextToGuid has to deliver them in GUID's memory order.
GUID GuidOf(const char* text) {
  GuidBytes bytes = TextToGuid(text);
  GUID guid;
  std::memcpy(&guid, bytes.data(), sizeof guid);
  return guid;
}

}  // namespace

// A failed call leaves the initial 0, so the last status is what tells a failure from a real 0.
// The other plain getters here work the same way.
int32_t Image::GetType() const {
  int32_t type = 0;
  SetLastStatus(flat::GdipGetImageType(NativeImage(), &type));
  return type;
}

SizeF Image::GetDimension() const {
  SizeF size{};
  SetLastStatus(flat::GdipGetImageDimension(NativeImage(), &size.Width, &size.Height));
  return size;
}

// GDI+ writes straight into the caller's variables, and the result is the status itself rather
// than a bool.
Status Image::GetBounds(RectF& rect, int32_t& unit) const {
  Status status = flat::GdipGetImageBounds(NativeImage(), &rect, &unit);
  SetLastStatus(status);
  return status;
}

uint32_t Image::GetWidth() const {
  UINT width = 0;
  SetLastStatus(flat::GdipGetImageWidth(NativeImage(), &width));
  return width;
}

uint32_t Image::GetHeight() const {
  UINT height = 0;
  SetLastStatus(flat::GdipGetImageHeight(NativeImage(), &height));
  return height;
}

float Image::GetHorizontalResolution() const {
  float resolution = 0;
  SetLastStatus(flat::GdipGetImageHorizontalResolution(NativeImage(), &resolution));
  return resolution;
}

float Image::GetVerticalResolution() const {
  float resolution = 0;
  SetLastStatus(flat::GdipGetImageVerticalResolution(NativeImage(), &resolution));
  return resolution;
}

uint32_t Image::GetFlags() const {
  UINT flags = 0;
  SetLastStatus(flat::GdipGetImageFlags(NativeImage(), &flags));
  return flags;
}

int32_t Image::GetPixelFormat() const {
  int32_t format = 0;
  SetLastStatus(flat::GdipGetImagePixelFormat(NativeImage(), &format));
  return format;
}

// Asks for the size in bytes, then reads the block and unpacks it. The caller's palette stays as
// it was unless both calls succeed.
bool Image::GetPalette(PaletteData& palette) const {
  INT size = 0;
  Status status = flat::GdipGetImagePaletteSize(NativeImage(), &size);
  SetLastStatus(status);
  if (status != Ok) return false;
  // At least 8 bytes, even for a smaller or negative size, because Flags and Count are read from
  // the first 8 below.
  std::vector<uint8_t> buffer(static_cast<size_t>(std::max(size, 8)), 0);
  status = flat::GdipGetImagePalette(NativeImage(), buffer.data(), size);
  SetLastStatus(status);
  if (status != Ok) return false;
  std::memcpy(&palette.Flags, buffer.data(), 4);
  std::memcpy(&palette.Count, buffer.data() + 4, 4);
  // A negative count is taken as 0 before it can turn into a huge size_t.
  size_t count = palette.Count > 0 ? static_cast<size_t>(palette.Count) : 0;
  palette.Entries.assign(count, 0);
  // Copies no more entries than the block holds. With 24 bytes there is room for (24 - 8) / 4 = 4,
  // so a Count of 6 gives six entries of which the last two stay 0.
  size_t held = std::min(count, (buffer.size() - 8) / sizeof(ARGB));
  if (held > 0) std::memcpy(palette.Entries.data(), buffer.data() + 8, held * sizeof(ARGB));
  return true;
}

bool Image::SetPalette(const PaletteData& palette) {
  // Checked before anything is copied, since Count sets how much is read from Entries. A Count
  // below the number of entries is accepted and sends just the first ones.
  if (palette.Count < 0 || static_cast<size_t>(palette.Count) > palette.Entries.size()) {
    SetLastStatus(InvalidParameter);
    return false;
  }
  // Flags, Count and the colors lie end to end, so two colors need 8 + 2 * 4 = 16 bytes.
  std::vector<uint8_t> block(8 + palette.Count * sizeof(ARGB), 0);
  std::memcpy(block.data(), &palette.Flags, 4);
  std::memcpy(block.data() + 4, &palette.Count, 4);
  if (palette.Count > 0) std::memcpy(block.data() + 8, palette.Entries.data(), palette.Count * sizeof(ARGB));
  return KeepStatus(flat::GdipSetImagePalette(NativeImage(), block.data()));
}

bool Image::GetThumbnail(uint32_t width, uint32_t height, Image& target) const {
  flat::GpImage* thumbnail = nullptr;
  Status status = flat::GdipGetImageThumbnail(NativeImage(), width, height, &thumbnail, nullptr, nullptr);
  SetLastStatus(status);
  // The handle is set before the status is looked at, so after a failure target gets null unless
  // GDI+ wrote a pointer.
  target.SetHandle(thumbnail);
  return status == Ok;
}

uint32_t Image::GetFrameCount(const char* dimension) const {
  GUID guid = GuidOf(dimension);
  UINT count = 0;
  SetLastStatus(flat::GdipImageGetFrameCount(NativeImage(), &guid, &count));
  return count;
}

// The list is left alone if the count query fails. Once that succeeds, count is the result
// whatever the second call reports, so check the last status before using the texts.
int Image::GetFrameDimensionsList(std::vector<std::string>& list) const {
  UINT count = 0;
  Status status = flat::GdipImageGetFrameDimensionsCount(NativeImage(), &count);
  SetLastStatus(status);
  if (status != Ok) return 0;
  std::vector<GUID> guids(count, GUID{});
  list.assign(count, std::string());
  SetLastStatus(flat::GdipImageGetFrameDimensionsList(NativeImage(), guids.empty() ? nullptr : guids.data(), count));
  for (UINT i = 0; i < count; ++i) list[i] = GuidToText(guids[i]);
  return static_cast<int>(count);
}

bool Image::SelectActiveFrame(const char* dimension, uint32_t index) {
  GUID guid = GuidOf(dimension);
  return KeepStatus(flat::GdipImageSelectActiveFrame(NativeImage(), &guid, index));
}

bool Image::RotateFlip(int32_t rotateFlipType) {
  return KeepStatus(flat::GdipImageRotateFlip(NativeImage(), rotateFlipType));
}

// Unpacks the frame delay property as 32-bit numbers, which GDI+ gives in hundredths of a second.
// If the property can't be read, delays is unchanged.
bool Image::GetFrameDelays(std::vector<int32_t>& delays) const {
  PropertyData item;
  if (!GetPropertyItem(kFrameDelayProperty, item)) return false;
  // Whole numbers are counted and odd bytes dropped: a Length of 14 gives 3 delays.
  size_t count = item.Length > 0 ? static_cast<size_t>(item.Length) / 4 : 0;
  delays.assign(count, 0);
  // Length is the stated size and Value may hold fewer bytes, so the copy is capped by both;
  // delays without bytes stay 0.
  size_t bytes = std::min(count * 4, item.Value.size());
  if (bytes > 0) std::memcpy(delays.data(), item.Value.data(), bytes);
  return true;
}

// A failed size query leaves item alone, but a failed read still overwrites it from the buffer, so
// the result has to be tested before item is used.
bool Image::GetPropertyItem(int32_t id, PropertyData& item) const {
  UINT size = 0;
  Status status = flat::GdipGetPropertyItemSize(NativeImage(), static_cast<PROPID>(id), &size);
  SetLastStatus(status);
  if (status != Ok) return false;
  // Never smaller than the header, so that copying the record out stays inside the buffer for any
  // reported size.
  std::vector<uint8_t> buffer(std::max<size_t>(size, sizeof(PropertyRecord)), 0);
  status = flat::GdipGetPropertyItem(NativeImage(), static_cast<PROPID>(id), size, buffer.data());
  SetLastStatus(status);
  PropertyRecord record;
  std::memcpy(&record, buffer.data(), sizeof record);
  item.Id = static_cast<int32_t>(record.Id);
  item.Length = static_cast<int32_t>(record.Length);
  item.Type = static_cast<int32_t>(record.Type);
  // Cuts a stated length down to the bytes behind the header. With a 16-byte header and 28 bytes,
  // 12 are left, so a Length of 20 yields 12 bytes while item.Length still says 20.
  size_t held = std::min<size_t>(record.Length, buffer.size() - sizeof record);
  item.Value.assign(buffer.begin() + sizeof record, buffer.begin() + sizeof record + held);
  return status == Ok;
}

bool Image::SetPropertyItem(const PropertyData& item) {
  // GDI+ reads Length bytes through the pointer, so Length may not exceed what Value holds.
  if (item.Length < 0 || static_cast<size_t>(item.Length) > item.Value.size()) {
    SetLastStatus(InvalidParameter);
    return false;
  }
  // The record borrows item's bytes without copying them, which is enough because it is used just
  // for the call below.
  PropertyRecord record{static_cast<uint32_t>(item.Id), static_cast<uint32_t>(item.Length),
                        static_cast<uint32_t>(item.Type), item.Value.empty() ? nullptr : item.Value.data()};
  return KeepStatus(flat::GdipSetPropertyItem(NativeImage(), &record));
}

bool Image::RemovePropertyItem(int32_t id) {
  return KeepStatus(flat::GdipRemovePropertyItem(NativeImage(), static_cast<PROPID>(id)));
}

int Image::GetPropertyIdList(std::vector<int32_t>& list) const {
  UINT count = 0;
  Status status = flat::GdipGetPropertyCount(NativeImage(), &count);
  SetLastStatus(status);
  if (status != Ok) return 0;
  list.assign(count, 0);
  // PROPID is an unsigned 32-bit type, so GDI+ can fill the int32_t elements in place. An empty
  // list passes null.
  SetLastStatus(flat::GdipGetPropertyIdList(NativeImage(), count,
                                            list.empty() ? nullptr : reinterpret_cast<PROPID*>(list.data())));
  return static_cast<int>(count);
}

}  // namespace drawing
