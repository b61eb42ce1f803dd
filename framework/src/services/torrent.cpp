// The torrent-file reader: finds the bencoded "info" dictionary of the top-level dictionary,
// checking every length against the bytes left and the nesting depth, and hashes its bytes.
#include "fw/torrent.h"

#include <windows.h>
#include <wincrypt.h>

#include <cstdint>

namespace fw {

namespace {

// A bencode walker over one text. Each Skip* starts at `pos` and moves it past the value;
// false when the value is malformed or runs past the end.
class BencodeWalker {
 public:
  explicit BencodeWalker(const std::string& text) : text_(text) {}

  bool SkipValue(size_t& pos, int depth) {
    if (pos >= text_.size()) return false;
    const char c = text_[pos];
    if (c == 'i') return SkipInteger(pos);
    if (c == 'l') return SkipList(pos, depth);
    if (c == 'd') return SkipDictionary(pos, depth, nullptr, nullptr);
    if (c >= '0' && c <= '9') return ReadString(pos, nullptr);
    return false;
  }

  // A dictionary; with `key`, the byte span [*begin, *end) of the first value under that key
  // (begin stays npos when there is none).
  bool SkipDictionary(size_t& pos, int depth, const std::string* key, size_t* found) {
    if (depth > kMaxTorrentNesting || pos >= text_.size() || text_[pos] != 'd') return false;
    ++pos;
    while (pos < text_.size() && text_[pos] != 'e') {
      std::string name;
      if (!ReadString(pos, &name)) return false;
      const size_t valueStart = pos;
      if (!SkipValue(pos, depth + 1)) return false;
      if (key && found && found[0] == std::string::npos && name == *key) {
        found[0] = valueStart;
        found[1] = pos;
      }
    }
    if (pos >= text_.size()) return false;
    ++pos;
    return true;
  }

 private:
  bool SkipList(size_t& pos, int depth) {
    if (depth > kMaxTorrentNesting) return false;
    ++pos;
    while (pos < text_.size() && text_[pos] != 'e')
      if (!SkipValue(pos, depth + 1)) return false;
    if (pos >= text_.size()) return false;
    ++pos;
    return true;
  }

  // "i", an optional "-", decimal digits (no leading zeros, no "-0"), "e".
  bool SkipInteger(size_t& pos) {
    size_t p = pos + 1;
    const bool negative = p < text_.size() && text_[p] == '-';
    if (negative) ++p;
    const size_t digits = p;
    while (p < text_.size() && text_[p] >= '0' && text_[p] <= '9') ++p;
    if (p == digits || p >= text_.size() || text_[p] != 'e') return false;
    if (text_[digits] == '0' && (p - digits > 1 || negative)) return false;
    pos = p + 1;
    return true;
  }

  // "<length>:<bytes>", the length checked against the bytes left.
  bool ReadString(size_t& pos, std::string* value) {
    uint64_t length = 0;
    size_t p = pos;
    while (p < text_.size() && text_[p] >= '0' && text_[p] <= '9') {
      if (p - pos >= 19) return false;  // more digits than any real length
      length = length * 10 + uint64_t(text_[p] - '0');
      ++p;
    }
    if (p == pos || p >= text_.size() || text_[p] != ':') return false;
    if (text_[pos] == '0' && p - pos > 1) return false;
    ++p;
    if (length > uint64_t(text_.size() - p)) return false;
    if (value) value->assign(text_, p, size_t(length));
    pos = p + size_t(length);
    return true;
  }

  const std::string& text_;
};

}  // namespace

bool FindTorrentInfo(const std::string& torrent, std::string* info) {
  static const std::string kInfoKey = "info";
  BencodeWalker walker(torrent);
  size_t pos = 0;
  size_t span[2] = {std::string::npos, std::string::npos};
  if (!walker.SkipDictionary(pos, 1, &kInfoKey, span)) return false;
  if (span[0] == std::string::npos || torrent[span[0]] != 'd') return false;
  if (info) info->assign(torrent, span[0], span[1] - span[0]);
  return true;
}

std::string Sha1Hex(const std::string& bytes) {
  std::string hex;
  HCRYPTPROV provider = 0;
  if (!CryptAcquireContextA(&provider, nullptr, nullptr, PROV_RSA_FULL, CRYPT_VERIFYCONTEXT)) return hex;
  HCRYPTHASH hash = 0;
  if (CryptCreateHash(provider, CALG_SHA1, 0, 0, &hash)) {
    BYTE digest[20];
    DWORD length = sizeof digest;
    bool hashed = true;
    // CryptHashData takes at most 4 GiB - 1 at a time.
    for (size_t done = 0; hashed && done < bytes.size();) {
      const DWORD piece = DWORD(bytes.size() - done > 0x40000000u ? 0x40000000u : bytes.size() - done);
      hashed = CryptHashData(hash, reinterpret_cast<const BYTE*>(bytes.data() + done), piece, 0) != FALSE;
      done += piece;
    }
    if (hashed && CryptGetHashParam(hash, HP_HASHVAL, digest, &length, 0)) {
      static const char kDigits[] = "0123456789abcdef";
      for (DWORD i = 0; i < length; ++i) {
        hex.push_back(kDigits[digest[i] >> 4]);
        hex.push_back(kDigits[digest[i] & 15]);
      }
    }
    CryptDestroyHash(hash);
  }
  CryptReleaseContext(provider, 0);
  return hex;
}

std::string TorrentInfoHash(const std::string& torrent) {
  std::string info;
  if (!FindTorrentInfo(torrent, &info)) return std::string();
  return Sha1Hex(info);
}

}  // namespace fw
