// The torrent-file reader.
#pragma once
#include <string>

namespace fw {

// How deep lists and dictionaries may nest inside a torrent before it counts as malformed.
constexpr int kMaxTorrentNesting = 64;

// The exact bytes of the top-level dictionary's "info" value (itself a dictionary), checking the
// whole top-level value on the way: every length against the bytes left, integers well formed,
// dictionary keys strings, nesting at most kMaxTorrentNesting deep. False for anything else (not
// bencoded, cut short, no "info" dictionary); `info` is then left as it was. info may be null.
bool FindTorrentInfo(const std::string& torrent, std::string* info);

// The SHA-1 digest of the bytes as 40 lower-case hexadecimal digits; "" when no digest could be made.
std::string Sha1Hex(const std::string& bytes);

// The info hash of a .torrent file's bytes (SHA-1 of the bencoded "info" dictionary) as 40
// lower-case hexadecimal digits; "" when the bytes are not a well-formed torrent.
std::string TorrentInfoHash(const std::string& torrentBytes);

}  // namespace fw
