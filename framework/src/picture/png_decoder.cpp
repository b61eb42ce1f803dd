// PNG through libpng's row reader: libpng's transforms turn every colour type and bit depth into
// RGBA, each row is read straight into its place in the target and finished there (BGRA, and
// premultiplied when asked) while it is still in the cache.
// Errors come back through longjmp.
#include <png.h>

#include <csetjmp>
#include <cstring>

#include "picture/decoders.h"

namespace fw {
namespace detail {

namespace {

// The bytes libpng reads from, and how far it has read.
struct MemoryReader {
  const unsigned char* data;
  size_t size;
  size_t at;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t count) {
  MemoryReader* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
  if (count > reader->size - reader->at) png_error(png, "the picture ends early");
  memcpy(out, reader->data + reader->at, count);
  reader->at += count;
}

void OnError(png_structp png, png_const_charp) { longjmp(png_jmpbuf(png), 1); }
void OnWarning(png_structp, png_const_charp) {}

// The transforms that bring any PNG to 8-bit RGBA (red and blue change places as each row is
// finished); false when the picture is too large.
bool SetUpBgra(png_structp png, png_infop info, DecodedShape* shape) {
  png_uint_32 width = 0, height = 0;
  int depth = 0, colour = 0, interlace = 0;
  png_get_IHDR(png, info, &width, &height, &depth, &colour, &interlace, nullptr, nullptr);
  if (width == 0 || height == 0 || width > (png_uint_32)kMaxPictureSide || height > (png_uint_32)kMaxPictureSide ||
      (long long)width * height > kMaxPicturePixels)
    return false;
  if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
  if (depth == 16) png_set_scale_16(png);
  if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  // A file gamma of its own is brought to the screen's sRGB; without one the file is sRGB already.
  double fileGamma = 0;
  if (png_get_gAMA(png, info, &fileGamma) && fileGamma > 0) png_set_gamma(png, PNG_DEFAULT_sRGB, fileGamma);
  png_set_filler(png, 0xFF, PNG_FILLER_AFTER);  // only where there is no alpha channel
  if (interlace != PNG_INTERLACE_NONE) png_set_interlace_handling(png);
  png_read_update_info(png, info);
  shape->width = (int)width;
  shape->height = (int)height;
  return png_get_rowbytes(png, info) == (png_size_t)width * 4;
}

}  // namespace

bool DecodePng(const unsigned char* data, size_t size, PixelTarget* target, DecodedShape* shape) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  MemoryReader reader = {data, size, 0};
  // Set after the jump point, so kept where the jump cannot lose it.
  png_bytep* volatile interlacedRows = nullptr;
  if (setjmp(png_jmpbuf(png))) {
    delete[] interlacedRows;
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_set_read_fn(png, &reader, ReadFromMemory);
#ifdef PNG_IGNORE_ADLER32
  // Every chunk's CRC is still checked; zlib's own checksum of the pixel stream adds nothing.
  png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
  png_read_info(png, info);
  bool ok = SetUpBgra(png, info, shape);
  uint32_t* pixels = ok ? target->Allocate(shape->width, shape->height) : nullptr;
  if (pixels) {
    const int width = shape->width, height = shape->height;
    bool alpha = false;
    if (png_get_interlace_type(png, info) == PNG_INTERLACE_NONE) {
      for (int y = 0; y < height; ++y) {
        uint32_t* row = pixels + (size_t)y * width;
        png_read_row(png, reinterpret_cast<png_bytep>(row), nullptr);
        alpha |= FinishRow(row, width, target->premultiply(), true);
      }
    } else {
      // Each pass fills in part of every row: the rows are finished once all passes are done.
      interlacedRows = new png_bytep[height];
      for (int y = 0; y < height; ++y) interlacedRows[y] = reinterpret_cast<png_bytep>(pixels + (size_t)y * width);
      png_read_image(png, interlacedRows);
      for (int y = 0; y < height; ++y) alpha |= FinishRow(pixels + (size_t)y * width, width, target->premultiply(), true);
    }
    shape->hasAlpha = alpha;
  }
  delete[] interlacedRows;
  png_destroy_read_struct(&png, &info, nullptr);
  return pixels != nullptr;
}

}  // namespace detail
}  // namespace fw
