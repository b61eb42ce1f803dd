// BMP: uncompressed (BI_RGB) and bit-field (BI_BITFIELDS) pictures of 1, 4, 8, 16, 24 and 32 bits
// per pixel, bottom-up or top-down, with the core, info and V4/V5 headers, written row by row
// straight into the target.
#include <cstring>

#include "picture/decoders.h"

namespace fw {
namespace detail {

namespace {

uint32_t Read16(const unsigned char* p) { return p[0] | (p[1] << 8); }
// The top byte is widened to unsigned first, since shifting it as an int could reach the sign bit.
uint32_t Read32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | ((uint32_t)p[3] << 24); }

// Position of the lowest set bit and the number of bits of a channel mask.
void MaskShape(uint32_t mask, int* shift, int* bits) {
  *shift = 0;
  *bits = 0;
  // A zero mask would keep the loop below running forever; it leaves shift and bits at 0, which
  // Channel reads as an absent channel.
  if (!mask) return;
  while (!(mask & 1)) {
    mask >>= 1;
    ++*shift;
  }
  // Only the first unbroken run of set bits is counted: 0x7C00 gives shift 10 and 5 bits.
  while (mask & 1) {
    mask >>= 1;
    ++*bits;
  }
}

// Scales a channel to 0..255. Wider channels drop their low bits, narrower ones are rounded to the
// nearest value: 16 in 5 bits becomes (16 * 255 + 15) / 31 = 132.
uint32_t Channel(uint32_t value, uint32_t mask, int shift, int bits) {
  if (!mask || !bits) return 0;
  uint32_t v = (value & mask) >> shift;
  return bits >= 8 ? (v >> (bits - 8)) : (v * 255 + ((1u << bits) - 1) / 2) / ((1u << bits) - 1);
}

}  // namespace

bool DecodeBmp(const unsigned char* data, size_t size, PixelTarget* target, DecodedShape* shape) {
  // 26 bytes are the 14-byte file header plus the smallest picture header of 12, so the fixed
  // reads that follow stay inside the data.
  if (size < 26 || data[0] != 'B' || data[1] != 'M') return false;
  uint32_t pixelOffset = Read32(data + 10);
  uint32_t headerSize = Read32(data + 14);
  if (headerSize < 12 || 14 + (size_t)headerSize > size) return false;
  long long width, height;
  uint32_t planes, bpp, compression = 0, colours = 0;
  uint32_t masks[4] = {0, 0, 0, 0};
  const unsigned char* h = data + 14;
  // The core header has 16-bit sides and no compression or colour count, so both keep their zero
  // defaults.
  if (headerSize == 12) {
    width = Read16(h + 4);
    height = (int16_t)Read16(h + 6);
    planes = Read16(h + 8);
    bpp = Read16(h + 10);
  } else {
    if (headerSize < 40) return false;
    width = (int32_t)Read32(h + 4);
    height = (int32_t)Read32(h + 8);
    planes = Read16(h + 12);
    bpp = Read16(h + 14);
    compression = Read32(h + 16);
    colours = Read32(h + 32);
    // Longer headers carry the colour masks inside themselves, and from 56 bytes on the alpha mask
    // too.
    if (headerSize >= 52) {
      masks[0] = Read32(h + 40);
      masks[1] = Read32(h + 44);
      masks[2] = Read32(h + 48);
    }
    if (headerSize >= 56) masks[3] = Read32(h + 52);
  }
  // A negative height marks rows stored from the top. The 64-bit type lets even the lowest 32-bit
  // value be negated.
  bool topDown = height < 0;
  if (topDown) height = -height;
  // These limits also keep the size arithmetic below within range.
  if (planes != 1 || width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide ||
      width * height > kMaxPicturePixels)
    return false;
  if (compression != 0 /*BI_RGB*/ && compression != 3 /*BI_BITFIELDS*/) return false;
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return false;
  if (compression == 3) {
    if (bpp != 16 && bpp != 32) return false;
    if (headerSize == 40) {  // the masks follow the header
      if (14 + 40 + 12 > size) return false;
      masks[0] = Read32(data + 54);
      masks[1] = Read32(data + 58);
      masks[2] = Read32(data + 62);
    }
  } else if (bpp == 16) {
    // Without bit fields a 16-bit pixel is 5-5-5. This replaces masks read from a longer header,
    // and the zero alpha mask makes the picture opaque.
    masks[0] = 0x7C00;
    masks[1] = 0x03E0;
    masks[2] = 0x001F;
    masks[3] = 0;
  }

  // Palette.
  uint32_t palette[256] = {};
  if (bpp <= 8) {
    size_t entry = headerSize == 12 ? 3 : 4;
    // A colour count of 0 means the full palette, 16 entries at 4 bits for example; the cap below
    // protects the 256-entry array.
    size_t count = colours ? colours : (1u << bpp);
    if (count > 256) count = 256;
    size_t at = 14 + headerSize;
    if (at + count * entry > size) return false;
    for (size_t i = 0; i < count; ++i) {
      const unsigned char* p = data + at + i * entry;
      palette[i] = 0xFF000000u | (p[2] << 16) | (p[1] << 8) | p[0];
    }
  }

  // Rows are padded to whole 4-byte units: 5 pixels of 24 bits are 120 bits, which makes 4 units
  // or 16 bytes.
  size_t stride = (((size_t)width * bpp + 31) / 32) * 4;
  // The first test must come first, because it keeps the subtraction in the second from wrapping
  // around.
  if (pixelOffset >= size || stride * (size_t)height > size - pixelOffset) return false;

  int shifts[4], bits[4];
  for (int i = 0; i < 4; ++i) MaskShape(masks[i], &shifts[i], &bits[i]);

  // A 32-bit picture whose alpha bytes are all zero is an opaque picture: known before any row is
  // written, so that each row is written once.
  const bool alphaChannel = (bpp == 32 && compression == 0) || ((bpp == 16 || bpp == 32) && masks[3]);
  bool anyAlpha = false;
  // Rows are taken in stored order, as direction does not matter here, and the search ends at the
  // first alpha that is not zero.
  for (long long y = 0; alphaChannel && !anyAlpha && y < height; ++y) {
    const unsigned char* row = data + pixelOffset + stride * (size_t)y;
    for (long long x = 0; x < width && !anyAlpha; ++x) {
      const uint32_t v = bpp == 16 ? Read16(row + x * 2) : Read32(row + x * 4);
      anyAlpha = compression == 0 ? (v >> 24) != 0 : Channel(v, masks[3], shifts[3], bits[3]) != 0;
    }
  }
  const uint32_t opaque = anyAlpha ? 0 : 0xFF000000u;

  // Room is asked for only after all checks of the file, so a rejected picture allocates nothing.
  uint32_t* pixels = target->Allocate((int)width, (int)height);
  if (!pixels) return false;
  bool hasAlpha = false;
  for (long long y = 0; y < height; ++y) {
    // For a bottom-up picture the first output row is the last stored one.
    const unsigned char* row = data + pixelOffset + stride * (size_t)(topDown ? y : height - 1 - y);
    uint32_t* out = pixels + (size_t)y * width;
    switch (bpp) {
      case 1:
        // The leftmost pixel sits in the highest bit of the byte.
        for (long long x = 0; x < width; ++x) out[x] = palette[(row[x / 8] >> (7 - x % 8)) & 1];
        break;
      case 4:
        // Even columns are in the high half of the byte, odd ones in the low half.
        for (long long x = 0; x < width; ++x) out[x] = palette[(row[x / 2] >> (x % 2 ? 0 : 4)) & 15];
        break;
      case 8:
        for (long long x = 0; x < width; ++x) out[x] = palette[row[x]];
        break;
      case 24:
        for (long long x = 0; x < width; ++x)
          out[x] = 0xFF000000u | (row[x * 3 + 2] << 16) | (row[x * 3 + 1] << 8) | row[x * 3];
        break;
      default:
        // These pixels already have the target's byte order, so the row is copied whole and only
        // its alpha may need filling in.
        if (bpp == 32 && compression == 0) {
          memcpy(out, row, (size_t)width * 4);
          if (opaque)
            for (long long x = 0; x < width; ++x) out[x] |= opaque;
          break;
        }
        for (long long x = 0; x < width; ++x) {
          const uint32_t v = bpp == 16 ? Read16(row + x * 2) : Read32(row + x * 4);
          const uint32_t r = Channel(v, masks[0], shifts[0], bits[0]);
          const uint32_t g = Channel(v, masks[1], shifts[1], bits[1]);
          const uint32_t b = Channel(v, masks[2], shifts[2], bits[2]);
          const uint32_t a = masks[3] && anyAlpha ? Channel(v, masks[3], shifts[3], bits[3]) : 255;
          out[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
        break;
    }
    // The call has to run for each row even once alpha has been found, since it also
    // premultiplies; a short-circuiting || could skip it.
    hasAlpha |= FinishRow(out, (int)width, target->premultiply());
  }
  shape->width = (int)width;
  shape->height = (int)height;
  shape->hasAlpha = hasAlpha;
  return true;
}

}  // namespace detail
}  // namespace fw
