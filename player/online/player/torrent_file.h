// Reading .torrent files: the bencoded "info" dictionary and the info hash made from it.
#pragma once
#include <string>

namespace online {

// How deep lists and dictionaries may nest inside a torrent before it counts as malformed.
constexpr int kMaxTorrentNesting = 64;

// The exact bytes of the top-level dictionary's "info" value (itself a dictionary), checking the
// whole top-level value on the way: every length against the bytes left, integers well formed,
// dictionary keys strings, nesting at most kMaxTorrentNesting deep. False for anything else (not
// bencoded, cut short, no "info" dictionary); `info` is then left as it was.
bool FindTorrentInfo(const std::string& torrent, std::string* info);

// The SHA-1 digest of the bytes as 40 lower-case hexadecimal digits; "" when no digest could be made.
std::string Sha1Hex(const std::string& bytes);

// The info hash of a torrent's bytes (the SHA-1 of its "info" dictionary), "" when they are not
// a well-formed torrent.
std::string TorrentInfoHash(const std::string& torrent);

}  // namespace online
