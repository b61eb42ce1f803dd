/*
 * Lists the image encoders installed in GDI+ and converts GUIDs between their binary and text
 * forms. The encoder list is fetched in two calls, one for the sizes and one for a block of fixed
 * entries, whose texts and signatures are then copied out into self-contained records. Finding an
 * encoder for a format runs that whole listing again and compares GUID texts, so it depends on
 * both sides being written the same way. Listing records its outcome in LastStatus, while the
 * search puts the earlier status back.
 */
#include "drawing/image_formats.h"

#include <objbase.h>

#include <cstring>

#include "drawing/gdiplus_flat.h"

namespace drawing {
namespace flat {
namespace {
GDIPLUS_FLAT(Status, GdipGetImageEncodersSize, (UINT * count, UINT* size));
GDIPLUS_FLAT(Status, GdipGetImageEncoders, (UINT count, UINT size, void* encoders));
}  // namespace
}  // namespace flat

namespace {

// GDI+'s ImageCodecInfo, as the 32-bit flat interface lays it out.
struct CodecInfoEntry {
  GUID Clsid;
  GUID FormatID;
  const wchar_t* CodecName;
  const wchar_t* DllName;
  const wchar_t* FormatDescription;
  const wchar_t* FilenameExtension;
  const wchar_t* MimeType;
  DWORD Flags;
  DWORD Version;
  DWORD SigCount;
  DWORD SigSize;
  const BYTE* SigPattern;
  const BYTE* SigMask;
};
// With 4-byte pointers the sum is 32 for the two GUIDs, 20 for five text pointers, 16 for four
// DWORDs and 8 for two signature pointers, 76 in all. Other pointer sizes are not checked.
static_assert(sizeof(CodecInfoEntry) == 76 || sizeof(void*) != 4, "ImageCodecInfo layout");

Bytes CopyBytes(const BYTE* from, size_t count) {
  if (from == nullptr || count == 0) return {};
  return Bytes(from, from + count);
}

}  // namespace

std::string GuidToText(const GUID& guid) {
  // A GUID in braces takes 38 characters, plus one for the terminator.
  wchar_t text[39] = {};
  StringFromGUID2(guid, text, 39);
  return WideToAnsi(text);
}

std::string GuidToText(const GuidBytes& guid) {
  GUID value;
  std::memcpy(&value, guid.data(), sizeof value);
  return GuidToText(value);
}

GuidBytes TextToGuid(const char* text) {
  GuidBytes bytes{};
  std::vector<wchar_t> wide = AnsiToWide(text);
  GUID value{};
  // Text that cannot be parsed leaves the result all zero, with no other sign of failure.
  if (!wide.empty() && SUCCEEDED(CLSIDFromString(wide.data(), &value))) {
    std::memcpy(bytes.data(), &value, sizeof value);
  }
  return bytes;
}

int GetImageEncoders(std::vector<EncoderInfo>& list) {
  UINT count = 0;
  UINT size = 0;
  Status status = flat::GdipGetImageEncodersSize(&count, &size);
  SetLastStatus(status);
  // The caller's list is left untouched on this path, unlike later on, where it has already been
  // resized.
  if (status != Ok) return 0;
  list.assign(count, EncoderInfo{});
  // The entries come first, then the texts and signatures they point into.
  if (size < count * sizeof(CodecInfoEntry)) size = count * sizeof(CodecInfoEntry);
  std::vector<uint8_t> buffer(size, 0);
  SetLastStatus(flat::GdipGetImageEncoders(count, size, buffer.data()));
  for (UINT i = 0; i < count; ++i) {
    CodecInfoEntry entry;
    std::memcpy(&entry, buffer.data() + i * sizeof(CodecInfoEntry), sizeof entry);
    EncoderInfo& info = list[i];
    info.Clsid = GuidToText(entry.Clsid);
    info.FormatID = GuidToText(entry.FormatID);
    // The entry's pointers lead into the local buffer, so the texts have to be converted before it
    // is freed.
    info.CodecName = WideToAnsi(entry.CodecName);
    info.DllName = WideToAnsi(entry.DllName);
    info.FormatDescription = WideToAnsi(entry.FormatDescription);
    info.FilenameExtension = WideToAnsi(entry.FilenameExtension);
    info.MimeType = WideToAnsi(entry.MimeType);
    info.Flags = static_cast<int32_t>(entry.Flags);
    info.Version = static_cast<int32_t>(entry.Version);
    info.SigCount = static_cast<int32_t>(entry.SigCount);
    info.SigSize = static_cast<int32_t>(entry.SigSize);
    // Pattern and mask have the same length: 2 signatures of 4 bytes make 8 bytes each.
    size_t signature = static_cast<size_t>(entry.SigCount) * entry.SigSize;
    info.SigPattern = CopyBytes(entry.SigPattern, signature);
    info.SigMask = CopyBytes(entry.SigMask, signature);
  }
  return static_cast<int>(count);
}

std::string FindEncoderClsid(const char* formatText) {
  // A look-up, not a wrapped call: the caller's LastStatus stays as it was.
  Status before = LastStatus();
  std::vector<EncoderInfo> encoders;
  GetImageEncoders(encoders);
  SetLastStatus(before);
  if (formatText == nullptr) return {};
  for (const EncoderInfo& info : encoders) {
    // An exact comparison with GuidToText's form, so the caller's text needs the braces and
    // upper-case hex digits. The first matching encoder wins.
    if (info.FormatID == formatText) return info.Clsid;
  }
  return {};
}

}  // namespace drawing
