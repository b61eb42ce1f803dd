// What an Open argument names: a local file, an HTTP(S) address, or something
// the engine does not play (rtsp, ftp, mms, ed2k and any other scheme).
#pragma once

#include <string>

namespace engine {

enum class AddressKind { kLocalFile, kHttp, kUnsupported };

struct MediaAddress {
  AddressKind kind = AddressKind::kUnsupported;
  std::wstring text;  // the path or address, blanks around it removed
};

MediaAddress ClassifyAddress(const std::string& cp936Text);

// The open result for an address the engine does not play
// (HRESULT of ERROR_INTERNET_UNRECOGNIZED_SCHEME).
constexpr long kUnsupportedAddress = static_cast<long>(0x80072EE6);

}  // namespace engine
