// The torrent-file reader.
#pragma once
#include <string>

namespace fw {

// The info hash of a .torrent file's bytes (SHA-1 of the bencoded "info" dictionary) as 40
// lower-case hexadecimal digits; "" when the bytes are not a torrent.
std::string TorrentInfoHash(const std::string& torrentBytes);

}  // namespace fw
