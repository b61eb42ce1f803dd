// JPEG through libjpeg(-turbo), decoded as BGRA (alpha 255) straight into the target's rows.
// Errors come back through longjmp.
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include "picture/decoders.h"

namespace fw {
namespace detail {

namespace {
// The library's part must stay the first member: OnError turns a pointer to it back into a pointer
// to the whole struct.
struct ErrorManager {
  jpeg_error_mgr base;
  jmp_buf jump;
};

// libjpeg requires that this handler does not return, and its default one ends the process, so
// control jumps back into DecodeJpeg.
void OnError(j_common_ptr info) {
  ErrorManager* manager = reinterpret_cast<ErrorManager*>(info->err);
  longjmp(manager->jump, 1);
}

// The default would print warnings to stderr.
void OnMessage(j_common_ptr) {}
}  // namespace

bool DecodeJpeg(const unsigned char* data, size_t size, PixelTarget* target, DecodedShape* shape) {
  jpeg_decompress_struct info;
  ErrorManager errors;
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = OnError;
  errors.base.output_message = OnMessage;
  // Set before the decompressor is created, since that call can already report an error. The value
  // is 0 on the first pass and 1 after a jump.
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  // The source is read in place, so data must stay valid until decoding ends.
  jpeg_mem_src(&info, const_cast<unsigned char*>(data), (unsigned long)size);
  bool ok = false;
  if (jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK && info.image_width > 0 && info.image_height > 0 &&
      info.image_width <= (JDIMENSION)kMaxPictureSide && info.image_height <= (JDIMENSION)kMaxPictureSide) {
    // libjpeg-turbo writes 0xFF into the fourth byte of each BGRA pixel: the rows are final.
    info.out_color_space = JCS_EXT_BGRA;
    // The output sizes read next are filled in by this call.
    jpeg_start_decompress(&info);
    const int width = (int)info.output_width, height = (int)info.output_height;
    uint32_t* pixels = target->Allocate(width, height);
    if (pixels) {
      while (info.output_scanline < info.output_height) {
        JSAMPROW rows[4];
        // Up to four rows are offered at a time, so 10 rows are offered as 4, 4 and 2. Fewer may
        // be delivered, and the loop continues from output_scanline.
        const int count = info.output_height - info.output_scanline < 4 ? info.output_height - info.output_scanline : 4;
        for (int i = 0; i < count; ++i)
          rows[i] = reinterpret_cast<JSAMPROW>(pixels + (size_t)(info.output_scanline + i) * width);
        jpeg_read_scanlines(&info, rows, count);
      }
      jpeg_finish_decompress(&info);
      shape->width = width;
      shape->height = height;
      shape->hasAlpha = false;
      ok = true;
    }
  }
  jpeg_destroy_decompress(&info);
  return ok;
}

}  // namespace detail
}  // namespace fw
