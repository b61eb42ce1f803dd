// JPEG through libjpeg, into opaque BGRA rows. Errors come back through longjmp.
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include "picture/decoders.h"

namespace fw {
namespace detail {

namespace {
struct ErrorManager {
  jpeg_error_mgr base;
  jmp_buf jump;
};

void OnError(j_common_ptr info) {
  ErrorManager* manager = reinterpret_cast<ErrorManager*>(info->err);
  longjmp(manager->jump, 1);
}

void OnMessage(j_common_ptr) {}
}  // namespace

bool DecodeJpeg(const unsigned char* data, size_t size, DecodedPicture* out) {
  jpeg_decompress_struct info;
  ErrorManager errors;
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = OnError;
  errors.base.output_message = OnMessage;
  // Everything the jump may skip over lives outside this frame's locals that change after setjmp.
  std::vector<uint32_t>* pixels = new std::vector<uint32_t>();
  bool ok = false;
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    delete pixels;
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, const_cast<unsigned char*>(data), (unsigned long)size);
  if (jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK && info.image_width > 0 && info.image_height > 0 &&
      info.image_width <= (JDIMENSION)kMaxPictureSide && info.image_height <= (JDIMENSION)kMaxPictureSide) {
    info.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&info);
    int width = (int)info.output_width, height = (int)info.output_height;
    pixels->resize((size_t)width * height);
    while (info.output_scanline < info.output_height) {
      JSAMPROW target = reinterpret_cast<JSAMPROW>(pixels->data() + (size_t)info.output_scanline * width);
      jpeg_read_scanlines(&info, &target, 1);
    }
    jpeg_finish_decompress(&info);
    for (uint32_t& p : *pixels) p |= 0xFF000000u;
    out->width = width;
    out->height = height;
    out->hasAlpha = false;
    out->pixels.swap(*pixels);
    ok = true;
  }
  jpeg_destroy_decompress(&info);
  delete pixels;
  return ok;
}

}  // namespace detail
}  // namespace fw
