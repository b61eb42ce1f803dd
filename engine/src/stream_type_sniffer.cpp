/*
 * Classifies a block of stream bytes by walking the registry: each subkey named by a GUID is a
 * candidate subtype, and its string values are tried as patterns. MatchesCheckBytes splits a
 * pattern into fields and compares the bytes, with HexBytes decoding masks and values. The first
 * match that depends on the data ends both loops, while a match that would accept anything is kept
 * as a fallback and the walk goes on. With several specific matches, registry enumeration order
 * decides.
 */
#include "stream_type_sniffer.h"

#include <vector>

namespace engine {

namespace {

const wchar_t kStreamTypesKey[] = L"Media Type\\{e436eb83-524f-11ce-9f53-0020af0ba770}";

std::wstring Trim(const std::wstring& s) {
  size_t b = s.find_first_not_of(L" \t");
  if (b == std::wstring::npos) return std::wstring();
  size_t e = s.find_last_not_of(L" \t");
  return s.substr(b, e - b + 1);
}

int HexDigit(wchar_t c) {
  if (c >= L'0' && c <= L'9') return c - L'0';
  if (c >= L'a' && c <= L'f') return c - L'a' + 10;
  if (c >= L'A' && c <= L'F') return c - L'A' + 10;
  return -1;
}

// Hex text to `count` bytes; shorter text is padded with zero bytes.
bool HexBytes(const std::wstring& text, size_t count, std::vector<BYTE>* out) {
  // Even digits fill the high half of a byte, so "1A4" with a count of 2 gives 1A 40.
  out->assign(count, 0);
  if (text.size() > count * 2) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    int d = HexDigit(text[i]);
    if (d < 0) return false;
    (*out)[i / 2] = static_cast<BYTE>((*out)[i / 2] | (i % 2 ? d : d << 4));
  }
  return true;
}

}  // namespace

bool MatchesCheckBytes(const std::wstring& pattern, const BYTE* data, size_t size) {
  std::vector<std::wstring> fields;
  size_t start = 0;
  while (true) {
    size_t comma = pattern.find(L',', start);
    fields.push_back(Trim(pattern.substr(start, comma == std::wstring::npos ? std::wstring::npos : comma - start)));
    if (comma == std::wstring::npos) break;
    start = comma + 1;
  }
  // An empty pattern still yields one empty field, so it fails here rather than matching with no
  // tests.
  if (fields.empty() || fields.size() % 4 != 0) return false;
  for (size_t q = 0; q < fields.size(); q += 4) {
    wchar_t* end = nullptr;
    long offset = wcstol(fields[q].c_str(), &end, 10);
    if (end == fields[q].c_str() || offset < 0) return false;
    long count = wcstol(fields[q + 1].c_str(), &end, 10);
    if (end == fields[q + 1].c_str() || count <= 0 || count > 4096) return false;
    // Both numbers are non-negative by now and count is at most 4096, so the sum cannot wrap, and
    // the comparison below stays inside data.
    if (static_cast<size_t>(offset) + static_cast<size_t>(count) > size) return false;
    std::vector<BYTE> mask, value;
    if (fields[q + 2].empty())
      mask.assign(count, 0xFF);
    else if (!HexBytes(fields[q + 2], count, &mask))
      return false;
    if (!HexBytes(fields[q + 3], count, &value)) return false;
    for (long i = 0; i < count; ++i)
      if ((data[offset + i] & mask[i]) != (value[i] & mask[i])) return false;
  }
  return true;
}

namespace {

// A pattern whose masks are all zero (the catch-all entry some systems
// register) matches every stream; such a match only counts when nothing else does.
bool MatchesAnything(const std::wstring& pattern, size_t size) {
  // A set mask bit cannot equal the wanted bit in both buffers: mask F0 with value 30 already
  // fails on the zeros. Passing both therefore means no bit is tested.
  std::vector<BYTE> zeros(size, 0), ones(size, 0xFF);
  return MatchesCheckBytes(pattern, zeros.data(), size) && MatchesCheckBytes(pattern, ones.data(), size);
}

}  // namespace

GUID SniffStreamSubtype(const BYTE* data, size_t size) {
  GUID found = GUID_NULL;
  HKEY types = nullptr;
  if (RegOpenKeyExW(HKEY_CLASSES_ROOT, kStreamTypesKey, 0, KEY_READ, &types) != ERROR_SUCCESS) return found;
  bool matched = false, haveCatchAll = false;
  GUID catchAll = GUID_NULL;
  for (DWORD i = 0; !matched; ++i) {
    wchar_t name[80];
    DWORD nameLen = 80;
    if (RegEnumKeyExW(types, i, name, &nameLen, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    GUID subtype;
    if (FAILED(CLSIDFromString(name, &subtype))) continue;
    HKEY sub = nullptr;
    if (RegOpenKeyExW(types, name, 0, KEY_READ, &sub) != ERROR_SUCCESS) continue;
    for (DWORD v = 0; !matched; ++v) {
      wchar_t valueName[64];
      DWORD valueNameLen = 64, type = 0;
      wchar_t value[1024];
      // Holds back one wchar_t for the terminator written below, since registry strings may be
      // stored without one. Longer data makes the call fail and the value is skipped.
      DWORD valueBytes = sizeof(value) - sizeof(wchar_t);
      LONG rc = RegEnumValueW(sub, v, valueName, &valueNameLen, nullptr, &type,
                              reinterpret_cast<BYTE*>(value), &valueBytes);
      if (rc == ERROR_NO_MORE_ITEMS) break;
      if (rc != ERROR_SUCCESS || type != REG_SZ) continue;
      value[valueBytes / sizeof(wchar_t)] = 0;
      if (_wcsicmp(valueName, L"Source Filter") == 0) continue;
      if (!MatchesCheckBytes(value, data, size)) continue;
      if (MatchesAnything(value, size)) {
        // Keeps the first catch-all; later ones do not replace it.
        if (!haveCatchAll) catchAll = subtype;
        haveCatchAll = true;
      } else {
        found = subtype;
        matched = true;
      }
    }
    RegCloseKey(sub);
  }
  RegCloseKey(types);
  return matched ? found : catchAll;
}

}  // namespace engine
