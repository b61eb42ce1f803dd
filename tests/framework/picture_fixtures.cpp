#include "picture_fixtures.h"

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
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr)) return std::string();
  std::string out(size, '\0');
  if (!png_image_write_to_memory(&image, &out[0], &size, 0, rgba.data(), 0, nullptr)) return std::string();
  out.resize(size);
  return out;
}

std::string MakeJpeg(int width, int height, const PixelAt& pixel, int quality) {
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = width;
  info.image_height = height;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row((size_t)width * 3);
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
  std::string out(reinterpret_cast<char*>(buffer), size);
  jpeg_destroy_compress(&info);
  free(buffer);
  return out;
}

std::string MakeBmp(int width, int height, int bits, const PixelAt& pixel, bool topDown) {
  int bytes = bits / 8;
  size_t stride = ((size_t)width * bytes + 3) & ~(size_t)3;
  size_t dataSize = stride * height;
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
  put32(22, (uint32_t)(topDown ? -height : height));
  put16(26, 1);
  put16(28, (uint32_t)bits);
  put32(34, (uint32_t)dataSize);
  for (int y = 0; y < height; ++y) {
    size_t row = 54 + stride * (size_t)(topDown ? y : height - 1 - y);
    for (int x = 0; x < width; ++x) {
      uint32_t p = pixel(x, y);
      unsigned char* t = reinterpret_cast<unsigned char*>(&out[row + (size_t)x * bytes]);
      t[0] = p & 0xFF;
      t[1] = (p >> 8) & 0xFF;
      t[2] = (p >> 16) & 0xFF;
      if (bytes == 4) t[3] = p >> 24;
    }
  }
  return out;
}

}  // namespace fixtures
