// GUID texts and the image encoders of GDI+.
//
// GUIDs cross the drawing classes as 38-character texts in braces with upper-case
// hexadecimal digits, as StringFromGUID2 writes them; texts are compared byte for
// byte.
#pragma once

#include <windows.h>

#include <array>
#include <string>
#include <vector>

#include "drawing/drawing_object.h"

namespace drawing {

// GDI+'s image formats.
inline constexpr const char kImageFormatBmp[] = "{B96B3CAB-0728-11D3-9D7B-0000F81EF32E}";
inline constexpr const char kImageFormatJpeg[] = "{B96B3CAE-0728-11D3-9D7B-0000F81EF32E}";
inline constexpr const char kImageFormatPng[] = "{B96B3CAF-0728-11D3-9D7B-0000F81EF32E}";
inline constexpr const char kImageFormatGif[] = "{B96B3CB0-0728-11D3-9D7B-0000F81EF32E}";
inline constexpr const char kImageFormatTiff[] = "{B96B3CB1-0728-11D3-9D7B-0000F81EF32E}";
inline constexpr const char kImageFormatMemoryBmp[] = "{B96B3CAA-0728-11D3-9D7B-0000F81EF32E}";
// GDI+'s frame dimensions.
inline constexpr const char kFrameDimensionTime[] = "{6AEDBD6D-3FB5-418A-83A6-7F45229DC872}";
inline constexpr const char kFrameDimensionPage[] = "{7462DC86-6180-4C7E-8E3F-EE7333A7A483}";

using GuidBytes = std::array<uint8_t, 16>;

std::string GuidToText(const GuidBytes& guid);
std::string GuidToText(const GUID& guid);
// The GUID of a text, or 16 zero bytes when the text is not a GUID text.
GuidBytes TextToGuid(const char* text);

struct EncoderInfo {
  std::string Clsid;
  std::string FormatID;
  std::string CodecName;
  std::string DllName;
  std::string FormatDescription;
  std::string FilenameExtension;
  std::string MimeType;
  int32_t Flags = 0;
  int32_t Version = 0;
  int32_t SigCount = 0;
  int32_t SigSize = 0;
  Bytes SigPattern;
  Bytes SigMask;
};

// Replaces the list by one record per installed encoder, in GDI+'s order, and
// returns their number; 0 (list untouched) when GDI+ cannot say.
int GetImageEncoders(std::vector<EncoderInfo>& list);
// The Clsid text of the encoder for an image format text, "" when none. The
// encoder list is asked of GDI+ anew on every call; LastStatus is left as it was.
std::string FindEncoderClsid(const char* formatText);

// GDI+'s encoder value types: 1 byte, 2 ASCII, 3 short, 4 long, 5 rational,
// 6 long range, 7 undefined, 8 rational range.
struct EncoderParameterEntry {
  std::string Guid;
  int32_t NumberOfValues = 0;
  int32_t Type = 0;
  Bytes Value;
};

struct EncoderParameterList {
  int32_t Count = 0;
  std::vector<EncoderParameterEntry> Parameters;
};

}  // namespace drawing
