// The torrent-file reader: finds the bencoded "info" dictionary of the top-level dictionary and
// hashes its bytes with SHA-1.
#include "fw/torrent.h"

#include <windows.h>
#include <wincrypt.h>

namespace fw {

namespace {

// Skips one bencoded value starting at pos; returns the position after it, or npos when malformed.
size_t SkipValue(const std::string& b, size_t pos, int depth = 0) {
  if (pos >= b.size() || depth > 64) return std::string::npos;
  char c = b[pos];
  if (c == 'i') {
    size_t end = b.find('e', pos + 1);
    return end == std::string::npos ? end : end + 1;
  }
  if (c == 'l' || c == 'd') {
    ++pos;
    while (pos < b.size() && b[pos] != 'e') {
      pos = SkipValue(b, pos, depth + 1);
      if (pos == std::string::npos) return pos;
    }
    return pos < b.size() ? pos + 1 : std::string::npos;
  }
  if (c >= '0' && c <= '9') {
    size_t colon = b.find(':', pos);
    if (colon == std::string::npos || colon - pos > 12) return std::string::npos;
    unsigned long long length = strtoull(b.substr(pos, colon - pos).c_str(), nullptr, 10);
    if (length > b.size() - colon - 1) return std::string::npos;
    return colon + 1 + (size_t)length;
  }
  return std::string::npos;
}

std::string Sha1Hex(const char* data, size_t size) {
  std::string hex;
  HCRYPTPROV provider = 0;
  if (!CryptAcquireContextA(&provider, nullptr, nullptr, PROV_RSA_FULL, CRYPT_VERIFYCONTEXT)) return hex;
  HCRYPTHASH hash = 0;
  if (CryptCreateHash(provider, CALG_SHA1, 0, 0, &hash)) {
    BYTE digest[20];
    DWORD length = sizeof digest;
    if (CryptHashData(hash, reinterpret_cast<const BYTE*>(data), (DWORD)size, 0) &&
        CryptGetHashParam(hash, HP_HASHVAL, digest, &length, 0)) {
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

}  // namespace

std::string TorrentInfoHash(const std::string& b) {
  if (b.empty() || b[0] != 'd') return std::string();
  size_t pos = 1;
  while (pos < b.size() && b[pos] != 'e') {
    size_t keyEnd = SkipValue(b, pos);
    if (keyEnd == std::string::npos || b[pos] < '0' || b[pos] > '9') return std::string();
    size_t colon = b.find(':', pos);
    std::string key = b.substr(colon + 1, keyEnd - colon - 1);
    size_t valueEnd = SkipValue(b, keyEnd);
    if (valueEnd == std::string::npos) return std::string();
    if (key == "info" && b[keyEnd] == 'd') return Sha1Hex(b.data() + keyEnd, valueEnd - keyEnd);
    pos = valueEnd;
  }
  return std::string();
}

}  // namespace fw
