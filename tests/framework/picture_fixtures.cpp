/*
 * Encodes small pictures in memory from a function that gives the 0xAARRGGBB value of each pixel,
 * with y = 0 as the top row, so a test can compute what decoding must return. PNG files come
 * either from libpng's simplified interface or, when colour type, depth, interlacing or a colour
 * key matter, from its row interface with samples packed here. JPEG goes through libjpeg one row
 * at a time, and BMP is written byte by byte. The PNG makers return an empty string when encoding
 * fails, so callers should check for that before decoding.
 */
#include "picture_fixtures.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include <jpeglib.h>
#include <png.h>

namespace fixtures {

std::string MakePng(int width, int height, const PixelAt& pixel) {
  std::vector<unsigned char> rgba((size_t)width * height * 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint32_t p = pixel(x, y);
      // libpng wants the bytes in the order red, green, blue, alpha, so they are set one by one
      // instead of copying the 32-bit value.
      unsigned char* t = &rgba[((size_t)y * width + x) * 4];
      t[0] = (p >> 16) & 0xFF;
      t[1] = (p >> 8) & 0xFF;
      t[2] = p & 0xFF;
      t[3] = p >> 24;
    }
  png_image image = {};
  image.version = PNG_IMAGE_VERSION;
  image.width = width;
  image.height = height;
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // With no buffer this call only works out the size needed; the second call writes, and then size
  // is the length really used.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr)) return std::string();
  std::string out(size, '\0');
  if (!png_image_write_to_memory(&image, &out[0], &size, 0, rgba.data(), 0, nullptr)) return std::string();
  out.resize(size);
  return out;
}

namespace {
// libpng hands over the file in pieces; the string registered with png_set_write_fn collects them
// in order.
void AppendToString(png_structp png, png_bytep data, png_size_t size) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
}
// Has to exist although memory needs no flushing: given a null flush function, libpng may use its
// default, which treats the string pointer as a FILE.
void NoFlush(png_structp) {}
}  // namespace

// Packs all rows first and writes afterwards, because the palette is collected while pixels are
// visited and PLTE must precede the image data. A negative keyColour means no colour key.
std::string MakePngAs(int width, int height, int colourType, int bitDepth, bool interlaced, const PixelAt& pixel,
                      int keyColour) {
  const bool palette = colourType == PNG_COLOR_TYPE_PALETTE;
  const int channels = palette ? 1
                       : colourType == PNG_COLOR_TYPE_GRAY       ? 1
                       : colourType == PNG_COLOR_TYPE_GRAY_ALPHA ? 2
                       : colourType == PNG_COLOR_TYPE_RGB        ? 3
                                                                 : 4;
  std::vector<png_color> colours;
  std::vector<png_byte> alphas;
  // Samples of one pixel, each 0..(2^bitDepth - 1).
  auto samples = [&](uint32_t p, int* out) {
    const int a = p >> 24, r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    // Multiplying by 257 spreads 8 bits over 16, 0x80 to 0x8080 and 255 to 65535. Low depths keep
    // the top bits: at 2 bits, 255 >> 6 = 3.
    const int scale = bitDepth == 16 ? 257 : 1, shift = bitDepth < 8 ? 8 - bitDepth : 0;
    if (palette) {
      // Alpha is part of the match, so one colour with two alphas gets two entries. colours and
      // alphas must grow together, as the index serves both.
      size_t i = 0;
      while (i < colours.size() &&
             !(colours[i].red == r && colours[i].green == g && colours[i].blue == b && alphas[i] == a))
        ++i;
      if (i == colours.size()) {
        colours.push_back({(png_byte)r, (png_byte)g, (png_byte)b});
        alphas.push_back((png_byte)a);
      }
      out[0] = (int)i;
      return;
    }
    // Grey pictures take their value from green alone; red and blue are ignored.
    const int grey[] = {g, a}, rgba[] = {r, g, b, a};
    const int* from = channels <= 2 ? grey : rgba;
    for (int c = 0; c < channels; ++c) out[c] = (from[c] >> shift) * scale;
  };
  // Rounds up to whole bytes: 9 pixels of 2 bits are 18 bits, so 3 bytes. The rows must start as
  // zeros because small samples are merged in with |=.
  std::vector<std::vector<png_byte>> rows(height, std::vector<png_byte>(((size_t)width * channels * bitDepth + 7) / 8));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      int s[4] = {};
      samples(pixel(x, y), s);
      for (int c = 0; c < channels; ++c) {
        const size_t bit = ((size_t)x * channels + c) * bitDepth;
        if (bitDepth == 16) {
          // PNG stores 16-bit samples high byte first.
          rows[y][bit / 8] = (png_byte)(s[c] >> 8);
          rows[y][bit / 8 + 1] = (png_byte)s[c];
        } else {
          // The leftmost pixel takes the highest bits: at 2 bits, x = 1 starts at bit 2 and is
          // shifted left by 8 - 2 - 2 = 4. At 8 bits the shift is 0.
          rows[y][bit / 8] |= (png_byte)(s[c] << (8 - bitDepth - bit % 8));
        }
      }
    }
  // An index too large for the depth does not fit its bits, so rows packed with more than 4
  // colours at 2 bits are thrown away.
  if (palette && colours.size() > (1u << bitDepth)) return std::string();
  std::string out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports an error by jumping back here, so this must be set before the calls that write.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return std::string();
  }
  png_set_write_fn(png, &out, AppendToString, NoFlush);
  png_set_IHDR(png, info, width, height, bitDepth, colourType,
               interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (palette) {
    png_set_PLTE(png, info, colours.data(), (int)colours.size());
    png_set_tRNS(png, info, alphas.data(), (int)alphas.size(), nullptr);
  } else if (keyColour >= 0) {
    int s[4] = {};
    // The key goes through the same conversion as the pixels, so it matches their samples exactly
    // at any depth.
    samples(0xFF000000u | (uint32_t)keyColour, s);
    png_color_16 key = {};
    key.gray = (png_uint_16)s[0];
    key.red = (png_uint_16)s[0];
    key.green = (png_uint_16)s[1];
    key.blue = (png_uint_16)s[2];
    png_set_tRNS(png, info, nullptr, 0, &key);
  }
  std::vector<png_bytep> pointers;
  for (auto& row : rows) pointers.push_back(row.data());
  png_write_info(png, info);
  // Takes whole rows even for an interlaced file; libpng picks the pixels of each pass itself.
  png_write_image(png, pointers.data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}

std::string MakeJpeg(int width, int height, const PixelAt& pixel, int quality) {
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  // The error handler must be in place before jpeg_create_compress, which can already report
  // errors.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = width;
  info.image_height = height;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // Needs the input colour space set above, and must come before the quality, whose tables it
  // would otherwise overwrite.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row((size_t)width * 3);
  // jpeg_write_scanlines advances next_scanline, so the loop needs no counter of its own.
  while (info.next_scanline < info.image_height) {
    int y = (int)info.next_scanline;
    for (int x = 0; x < width; ++x) {
      uint32_t p = pixel(x, y);
      row[x * 3] = (p >> 16) & 0xFF;
      row[x * 3 + 1] = (p >> 8) & 0xFF;
      row[x * 3 + 2] = p & 0xFF;
    }
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&info, &r, 1);
  }
  jpeg_finish_compress(&info);
  // buffer and size are final only after jpeg_finish_compress. libjpeg allocated the memory but
  // leaves freeing it to the caller.
  std::string out(reinterpret_cast<char*>(buffer), size);
  jpeg_destroy_compress(&info);
  free(buffer);
  return out;
}

std::string MakeBmp(int width, int height, int bits, const PixelAt& pixel, bool topDown) {
  int bytes = bits / 8;
  // BMP rows are padded to a multiple of 4 bytes: 7 pixels of 3 bytes are 21, stored as 24.
  size_t stride = ((size_t)width * bytes + 3) & ~(size_t)3;
  size_t dataSize = stride * height;
  // 14 bytes of file header and 40 of info header come first. Fields not set below stay 0, among
  // them the compression, which means plain pixels.
  std::string out(54 + dataSize, '\0');
  auto put16 = [&](size_t at, uint32_t v) {
    out[at] = (char)(v & 0xFF);
    out[at + 1] = (char)((v >> 8) & 0xFF);
  };
  auto put32 = [&](size_t at, uint32_t v) {
    put16(at, v & 0xFFFF);
    put16(at + 2, v >> 16);
  };
  out[0] = 'B';
  out[1] = 'M';
  put32(2, (uint32_t)out.size());
  put32(10, 54);
  put32(14, 40);
  put32(18, (uint32_t)width);
  // A negative height marks rows stored top first.
  put32(22, (uint32_t)(topDown ? -height : height));
  put16(26, 1);
  put16(28, (uint32_t)bits);
  put32(34, (uint32_t)dataSize);
  for (int y = 0; y < height; ++y) {
    // In a bottom-up file 5 rows high, y = 0 goes to the last stored row, 4.
    size_t row = 54 + stride * (size_t)(topDown ? y : height - 1 - y);
    for (int x = 0; x < width; ++x) {
      uint32_t p = pixel(x, y);
      unsigned char* t = reinterpret_cast<unsigned char*>(&out[row + (size_t)x * bytes]);
      t[0] = p & 0xFF;
      t[1] = (p >> 8) & 0xFF;
      t[2] = (p >> 16) & 0xFF;
      // A 24-bit file has no room for alpha, so the function's alpha is dropped there.
      if (bytes == 4) t[3] = p >> 24;
    }
  }
  return out;
}

}  // namespace fixtures
