// Image: loading, cloning, disposing and saving.
#include "drawing/image.h"

#include <cstring>

#include "drawing/gdiplus_flat.h"

namespace drawing {
namespace flat {
namespace {
GDIPLUS_FLAT(Status, GdipDisposeImage, (GpImage * image));
GDIPLUS_FLAT(Status, GdipLoadImageFromFile, (const WCHAR* file, GpImage** image));
GDIPLUS_FLAT(Status, GdipLoadImageFromFileICM, (const WCHAR* file, GpImage** image));
GDIPLUS_FLAT(Status, GdipLoadImageFromStream, (IStream * stream, GpImage** image));
GDIPLUS_FLAT(Status, GdipLoadImageFromStreamICM, (IStream * stream, GpImage** image));
GDIPLUS_FLAT(Status, GdipCloneImage, (GpImage * image, GpImage** clone));
GDIPLUS_FLAT(Status, GdipGetEncoderParameterListSize, (GpImage * image, const CLSID* encoder, UINT* size));
GDIPLUS_FLAT(Status, GdipGetEncoderParameterList,
             (GpImage * image, const CLSID* encoder, UINT size, void* buffer));
GDIPLUS_FLAT(Status, GdipSaveImageToFile,
             (GpImage * image, const WCHAR* file, const CLSID* encoder, const void* parameters));
GDIPLUS_FLAT(Status, GdipSaveImageToStream,
             (GpImage * image, IStream* stream, const CLSID* encoder, const void* parameters));
GDIPLUS_FLAT(Status, GdipSaveAdd, (GpImage * image, const void* parameters));
GDIPLUS_FLAT(Status, GdipSaveAddImage, (GpImage * image, GpImage* added, const void* parameters));
GDIPLUS_FLAT(Status, GdipGetImageRawFormat, (GpImage * image, GUID* format));
}  // namespace
}  // namespace flat

namespace {

// GDI+'s EncoderParameter entry, 28 bytes in the 32-bit flat interface.
struct EncoderParameterRecord {
  GUID Guid;
  ULONG NumberOfValues;
  ULONG Type;
  // Not owned by the record. When packing it points into the caller's entry, and when reading a
  // list back it points into the buffer GDI+ filled, so that buffer must outlive its use.
  const void* Value;
};

// Bytes taken by one value of an encoder parameter type: type 3 gives 2 and type 8 gives 16. Types
// outside 1 to 8 give 0. Packing uses it to check lengths and reading uses it to know how much to
// copy, so a change here affects both directions.
int EncoderValueSize(int32_t type) {
  static const int kSizes[] = {0, 1, 1, 2, 4, 8, 8, 1, 16};
  return type >= 1 && type <= 8 ? kSizes[type] : 0;
}

// Packs a parameter list as GDI+'s EncoderParameters block. The entries point
// into the list's Value arrays, which stay alive and untouched meanwhile. False
// when GDI+ would read past the list: Count above the entries given, or an entry
// with more values than its Value holds.
bool PackEncoderParameters(const EncoderParameterList& list, Bytes& block) {
  // Count may be lower than the number of entries, in which case the surplus entries are ignored.
  if (list.Count < 0 || static_cast<size_t>(list.Count) > list.Parameters.size()) return false;
  // A 4-byte count followed directly by the records: two parameters take 4 + 2 * 28 = 60 bytes in
  // a 32-bit build.
  block.assign(4 + sizeof(EncoderParameterRecord) * list.Count, 0);
  uint32_t count = static_cast<uint32_t>(list.Count);
  std::memcpy(block.data(), &count, 4);
  for (int32_t i = 0; i < list.Count; ++i) {
    const EncoderParameterEntry& entry = list.Parameters[i];
    // The product is formed in 64 bits so that a large value count cannot wrap round and pass. For
    // example, 3 values of type 4 need 12 bytes, so an entry holding 10 is refused.
    if (entry.NumberOfValues < 0 ||
        static_cast<uint64_t>(entry.NumberOfValues) * EncoderValueSize(entry.Type) > entry.Value.size()) {
      return false;
    }
    EncoderParameterRecord record;
    GuidBytes guid = TextToGuid(entry.Guid.c_str());
    std::memcpy(&record.Guid, guid.data(), sizeof record.Guid);
    record.NumberOfValues = static_cast<ULONG>(entry.NumberOfValues);
    record.Type = static_cast<ULONG>(entry.Type);
    record.Value = entry.Value.empty() ? nullptr : entry.Value.data();
    // Copied bytewise because the block is a plain byte array and its records start at offset 4,
    // with no promise of alignment.
    std::memcpy(block.data() + 4 + i * sizeof record, &record, sizeof record);
  }
  return true;
}

// The encoder CLSID for a format text, false when no installed encoder has it.
bool EncoderFor(const char* formatText, CLSID& clsid) {
  // The look-up restores LastStatus, so a false result here records no error of its own. The clsid
  // is written only on success, and a caller that goes on regardless must have initialised it.
  std::string clsid_text = FindEncoderClsid(formatText);
  if (clsid_text.empty()) return false;
  GuidBytes bytes = TextToGuid(clsid_text.c_str());
  std::memcpy(&clsid, bytes.data(), sizeof clsid);
  return true;
}

// The packed parameters or null; false (InvalidParameter kept) when they cannot
// be packed safely.
bool ParametersArg(const EncoderParameterList* parameters, Bytes& block, const void*& arg) {
  arg = nullptr;
  if (parameters == nullptr) return true;
  if (!PackEncoderParameters(*parameters, block)) {
    SetLastStatus(InvalidParameter);
    return false;
  }
  // The argument points into the block, and the block's records point into the caller's list, so
  // both must stay unchanged until the GDI+ call has returned.
  arg = block.data();
  return true;
}

}  // namespace

Image::~Image() { DestroyNative(); }

bool Image::Dispose() {
  // With nothing loaded the result is false and LastStatus is not touched.
  if (NativeImage() == nullptr) return false;
  Status status = flat::GdipDisposeImage(NativeImage());
  SetLastStatus(status);
  // The stream is closed after the image is disposed, since GDI+ may read from it for as long as
  // the image exists. The handle is forgotten even when disposal reported an error, so it is not
  // disposed twice.
  stream_.Close();
  ForgetNative();
  return status == Ok;
}

bool Image::LoadFromFile(const char* fileName, bool useIcm) {
  if (NativeImage() != nullptr) Dispose();
  std::vector<wchar_t> wide = AnsiToWide(fileName);
  return LoadFromFileW(WideArg(wide), useIcm);
}

bool Image::LoadFromFileW(const wchar_t* fileName, bool useIcm) {
  // Repeated here for callers that come in directly with a wide name. The old picture is gone even
  // if the new load then fails, and the load's status replaces the one left by Dispose.
  if (NativeImage() != nullptr) Dispose();
  // Starts as null so that a load that fails without writing it leaves this object with no image
  // instead of a stray pointer.
  flat::GpImage* image = nullptr;
  Status status = useIcm ? flat::GdipLoadImageFromFileICM(fileName, &image)
                         : flat::GdipLoadImageFromFile(fileName, &image);
  SetLastStatus(status);
  SetHandle(image);
  return status == Ok;
}

bool Image::LoadFromBytes(const Bytes& bytes, bool useIcm) {
  // The old picture may still read from the member stream: dispose it first.
  if (NativeImage() != nullptr) Dispose();
  // GDI+ decodes lazily and can return to the stream long after loading, which is why it is a
  // member and not a local.
  IStream* stream = stream_.Open(bytes);
  flat::GpImage* image = nullptr;
  Status status = useIcm ? flat::GdipLoadImageFromStreamICM(stream, &image)
                         : flat::GdipLoadImageFromStream(stream, &image);
  SetLastStatus(status);
  SetHandle(image);
  return status == Ok;
}

bool Image::Clone(Image& target) const {
  flat::GpImage* clone = nullptr;
  Status status = flat::GdipCloneImage(NativeImage(), &clone);
  SetLastStatus(status);
  // The target receives the handle even on failure, when it is still null unless GDI+ wrote it.
  target.SetHandle(clone);
  return status == Ok;
}

// Asks for the size, fetches the block, then copies each record and its values into the caller's
// list. The list stays as it was if either GDI+ call fails.
bool Image::GetEncoderParameterList(const char* formatText, EncoderParameterList& list) const {
  CLSID clsid{};
  EncoderFor(formatText, clsid);  // all zero when there is none; GDI+ rejects it
  UINT size = 0;
  Status status = flat::GdipGetEncoderParameterListSize(NativeImage(), &clsid, &size);
  SetLastStatus(status);
  if (status != Ok) return false;
  // At least 4 bytes, so that the count can be read even if GDI+ reports a smaller size.
  std::vector<uint8_t> buffer(size < 4 ? 4 : size, 0);
  status = flat::GdipGetEncoderParameterList(NativeImage(), &clsid, size, buffer.data());
  SetLastStatus(status);
  if (status != Ok) return false;
  uint32_t count = 0;
  std::memcpy(&count, buffer.data(), 4);
  // Keeps the loop within the buffer: 60 bytes have room for (60 - 4) / 28 = 2 records in a 32-bit
  // build, so a stated count of 5 would be cut to 2.
  if (4 + static_cast<uint64_t>(count) * sizeof(EncoderParameterRecord) > buffer.size()) {
    count = static_cast<uint32_t>((buffer.size() - 4) / sizeof(EncoderParameterRecord));
  }
  list.Count = static_cast<int32_t>(count);
  list.Parameters.assign(count, EncoderParameterEntry{});
  for (uint32_t i = 0; i < count; ++i) {
    EncoderParameterRecord record;
    std::memcpy(&record, buffer.data() + 4 + i * sizeof record, sizeof record);
    EncoderParameterEntry& entry = list.Parameters[i];
    entry.Guid = GuidToText(record.Guid);
    entry.NumberOfValues = static_cast<int32_t>(record.NumberOfValues);
    entry.Type = static_cast<int32_t>(record.Type);
    size_t length = static_cast<size_t>(record.NumberOfValues) * EncoderValueSize(entry.Type);
    // The values are copied because the record's pointer leads into memory that does not outlast
    // this call. A type of unknown size yields length 0 and leaves Value empty, though its type
    // and count are still reported.
    if (record.Value != nullptr && length > 0) {
      const uint8_t* value = static_cast<const uint8_t*>(record.Value);
      entry.Value.assign(value, value + length);
    }
  }
  return true;
}

bool Image::SaveToFile(const char* fileName, const char* formatText,
                       const EncoderParameterList* parameters) const {
  std::vector<wchar_t> wide = AnsiToWide(fileName);
  return SaveToFileW(WideArg(wide), formatText, parameters);
}

bool Image::SaveToFileW(const wchar_t* fileName, const char* formatText,
                        const EncoderParameterList* parameters) const {
  CLSID clsid;
  // A null format means BMP here, whereas SaveToBytes falls back on the image's own format.
  if (!EncoderFor(formatText ? formatText : kImageFormatBmp, clsid)) return false;
  Bytes block;
  const void* packed = nullptr;
  if (!ParametersArg(parameters, block, packed)) return false;
  return KeepStatus(flat::GdipSaveImageToFile(NativeImage(), fileName, &clsid, packed));
}

Bytes Image::SaveToBytes(const char* formatText, const EncoderParameterList* parameters) const {
  std::string format = formatText ? std::string(formatText) : GetRawFormat();
  CLSID clsid;
  // An image whose raw format has no installed encoder gives an empty result, so such images need
  // an explicit format.
  if (!EncoderFor(format.c_str(), clsid)) return {};
  Bytes block;
  const void* packed = nullptr;
  if (!ParametersArg(parameters, block, packed)) return {};
  MemoryStream target;
  IStream* stream = target.Open(Bytes{});
  // The status is not part of the return value; callers have to look at LastStatus to learn
  // whether the save succeeded.
  SetLastStatus(flat::GdipSaveImageToStream(NativeImage(), stream, &clsid, packed));
  Bytes bytes = target.ReadAll();
  // The block may have grown past what was written; keep the stream's own size.
  STATSTG stat{};
  if (stream != nullptr && SUCCEEDED(stream->Stat(&stat, STATFLAG_NONAME)) &&
      stat.cbSize.QuadPart < bytes.size()) {
    // If the block holds 4096 bytes and the stream reports 3000, the last 1096 are cut off. The
    // result is never lengthened.
    bytes.resize(static_cast<size_t>(stat.cbSize.QuadPart));
  }
  return bytes;
}

// Adds a further frame to a multi-frame save already begun on this same image by an earlier save
// with the matching encoder parameters.
bool Image::SaveAdd(const EncoderParameterList& parameters) {
  Bytes block;
  const void* packed = nullptr;
  if (!ParametersArg(&parameters, block, packed)) return false;
  return KeepStatus(flat::GdipSaveAdd(NativeImage(), packed));
}

bool Image::SaveAddImage(const Image& image, const EncoderParameterList& parameters) {
  Bytes block;
  const void* packed = nullptr;
  if (!ParametersArg(&parameters, block, packed)) return false;
  // The frame comes from the other image, but the save in progress belongs to this one, so the
  // order of the two handles matters.
  return KeepStatus(flat::GdipSaveAddImage(NativeImage(), image.NativeImage(), packed));
}

std::string Image::GetRawFormat() const {
  GUID format{};
  // A failure shows in LastStatus alone, as a text is returned either way.
  SetLastStatus(flat::GdipGetImageRawFormat(NativeImage(), &format));
  return GuidToText(format);
}

}  // namespace drawing
