/*
 * Reads and writes a whole file as raw bytes in pieces. Both directions close the handle on
 * success and failure alike, and report an error that occurs midway.
 */
#include "fw/whole_file.h"

#include <windows.h>

#include <algorithm>

namespace fw {

std::string ReadWholeFile(const std::string& path, bool* ok) {
  // Set first, so each failing return reports false; empty text with true means an empty file.
  if (ok) *ok = false;
  HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return std::string();
  std::string bytes;
  char buffer[65536];
  DWORD got = 0;
  bool good = true;
  for (;;) {
    if (!ReadFile(h, buffer, sizeof buffer, &got, nullptr)) {
      good = false;
      break;
    }
    if (!got) break;
    bytes.append(buffer, got);
  }
  CloseHandle(h);
  if (!good) return std::string();
  if (ok) *ok = true;
  return bytes;
}

bool WriteWholeFile(const std::string& path, const std::string& bytes) {
  // CREATE_ALWAYS empties an existing file, so a write that fails midway leaves neither the old
  // content nor all of the new.
  HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  size_t done = 0;
  bool good = true;
  while (done < bytes.size()) {
    // Pieces of at most 1 MiB keep the count within a DWORD.
    DWORD chunk = (DWORD)std::min<size_t>(bytes.size() - done, 1 << 20), written = 0;
    // Zero bytes written counts as failure; otherwise the loop could run forever.
    if (!WriteFile(h, bytes.data() + done, chunk, &written, nullptr) || !written) {
      good = false;
      break;
    }
    done += written;
  }
  CloseHandle(h);
  return good;
}

}  // namespace fw
