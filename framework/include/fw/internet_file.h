// The internet file reader: one plain HTTP(S) GET through WinINet.
#pragma once
#include <string>

namespace fw {

// Returns the body bytes of the address, or "" when the request fails (no connection, an error
// status of 400 and above counts as a failure too).
std::string ReadInternetFile(const std::string& url);

}  // namespace fw
