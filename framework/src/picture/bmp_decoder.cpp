// BMP: uncompressed (BI_RGB) and bit-field (BI_BITFIELDS) pictures of 1, 4, 8, 16, 24 and 32 bits
// per pixel, bottom-up or top-down, with the core, info and V4/V5 headers.
#include <cstring>

#include "picture/decoders.h"

namespace fw {
namespace detail {

namespace {

uint32_t Read16(const unsigned char* p) { return p[0] | (p[1] << 8); }
uint32_t Read32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | ((uint32_t)p[3] << 24); }

// Position of the lowest set bit and the number of bits of a channel mask.
void MaskShape(uint32_t mask, int* shift, int* bits) {
  *shift = 0;
  *bits = 0;
  if (!mask) return;
  while (!(mask & 1)) {
    mask >>= 1;
    ++*shift;
  }
  while (mask & 1) {
    mask >>= 1;
    ++*bits;
  }
}

uint32_t Channel(uint32_t value, uint32_t mask, int shift, int bits) {
  if (!mask || !bits) return 0;
  uint32_t v = (value & mask) >> shift;
  return bits >= 8 ? (v >> (bits - 8)) : (v * 255 + ((1u << bits) - 1) / 2) / ((1u << bits) - 1);
}

}  // namespace

bool DecodeBmp(const unsigned char* data, size_t size, DecodedPicture* out) {
  if (size < 26 || data[0] != 'B' || data[1] != 'M') return false;
  uint32_t pixelOffset = Read32(data + 10);
  uint32_t headerSize = Read32(data + 14);
  if (headerSize < 12 || 14 + (size_t)headerSize > size) return false;
  long long width, height;
  uint32_t planes, bpp, compression = 0, colours = 0;
  uint32_t masks[4] = {0, 0, 0, 0};
  const unsigned char* h = data + 14;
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
    if (headerSize >= 52) {
      masks[0] = Read32(h + 40);
      masks[1] = Read32(h + 44);
      masks[2] = Read32(h + 48);
    }
    if (headerSize >= 56) masks[3] = Read32(h + 52);
  }
  bool topDown = height < 0;
  if (topDown) height = -height;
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
    masks[0] = 0x7C00;
    masks[1] = 0x03E0;
    masks[2] = 0x001F;
    masks[3] = 0;
  }

  // Palette.
  uint32_t palette[256] = {};
  if (bpp <= 8) {
    size_t entry = headerSize == 12 ? 3 : 4;
    size_t count = colours ? colours : (1u << bpp);
    if (count > 256) count = 256;
    size_t at = 14 + headerSize;
    if (at + count * entry > size) return false;
    for (size_t i = 0; i < count; ++i) {
      const unsigned char* p = data + at + i * entry;
      palette[i] = 0xFF000000u | (p[2] << 16) | (p[1] << 8) | p[0];
    }
  }

  size_t stride = (((size_t)width * bpp + 31) / 32) * 4;
  if (pixelOffset >= size || stride * (size_t)height > size - pixelOffset) return false;

  int shifts[4], bits[4];
  for (int i = 0; i < 4; ++i) MaskShape(masks[i], &shifts[i], &bits[i]);

  std::vector<uint32_t> pixels((size_t)width * height);
  bool anyAlpha = false;
  for (long long y = 0; y < height; ++y) {
    const unsigned char* row = data + pixelOffset + stride * (size_t)(topDown ? y : height - 1 - y);
    uint32_t* target = pixels.data() + (size_t)y * width;
    for (long long x = 0; x < width; ++x) {
      uint32_t p = 0;
      switch (bpp) {
        case 1: p = palette[(row[x / 8] >> (7 - x % 8)) & 1]; break;
        case 4: p = palette[(row[x / 2] >> (x % 2 ? 0 : 4)) & 15]; break;
        case 8: p = palette[row[x]]; break;
        case 24: p = 0xFF000000u | (row[x * 3 + 2] << 16) | (row[x * 3 + 1] << 8) | row[x * 3]; break;
        case 16:
        case 32: {
          uint32_t v = bpp == 16 ? Read16(row + x * 2) : Read32(row + x * 4);
          if (bpp == 32 && compression == 0) {
            p = v;
            if (p >> 24) anyAlpha = true;
          } else {
            uint32_t r = Channel(v, masks[0], shifts[0], bits[0]);
            uint32_t g = Channel(v, masks[1], shifts[1], bits[1]);
            uint32_t b = Channel(v, masks[2], shifts[2], bits[2]);
            uint32_t a = masks[3] ? Channel(v, masks[3], shifts[3], bits[3]) : 255;
            if (masks[3] && a) anyAlpha = true;
            p = (a << 24) | (r << 16) | (g << 8) | b;
          }
          break;
        }
      }
      target[x] = p;
    }
  }
  // A 32-bit picture whose alpha bytes are all zero is an opaque picture.
  if (bpp == 32 || (bpp == 16 && masks[3])) {
    if (!anyAlpha)
      for (uint32_t& p : pixels) p |= 0xFF000000u;
  }
  out->width = (int)width;
  out->height = (int)height;
  out->hasAlpha = false;
  for (uint32_t p : pixels)
    if ((p >> 24) != 0xFF) {
      out->hasAlpha = true;
      break;
    }
  out->pixels.swap(pixels);
  return true;
}

}  // namespace detail
}  // namespace fw
