// The picture decoders behind DecodePicture, one per format.
#pragma once
#include "fw/picture.h"

namespace fw {
namespace detail {

bool DecodePng(const unsigned char* data, size_t size, DecodedPicture* out);
bool DecodeJpeg(const unsigned char* data, size_t size, DecodedPicture* out);
bool DecodeBmp(const unsigned char* data, size_t size, DecodedPicture* out);

// Largest picture the decoders accept (either side, and pixels in all).
constexpr int kMaxPictureSide = 16384;
constexpr long long kMaxPicturePixels = 64ll * 1024 * 1024;

}  // namespace detail
}  // namespace fw
