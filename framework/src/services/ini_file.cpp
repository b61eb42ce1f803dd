/*
 * Reads and writes single values of an INI file, enlarging the read buffer until the value fits.
 */
#include "fw/ini_file.h"

#include <windows.h>

#include <vector>

namespace fw {

std::string ReadIniText(const std::string& file, const std::string& section, const std::string& key,
                        const std::string& fallback) {
  std::vector<char> buffer(4096);
  for (;;) {
    DWORD n = GetPrivateProfileStringA(section.c_str(), key.c_str(), "\x01", buffer.data(), (DWORD)buffer.size(),
                                       file.c_str());
    // A cut-off value returns the size less one: n = 4095 with 4096 bytes fails this test, and the
    // next try uses 16384.
    if (n + 1 < buffer.size()) {
      std::string value(buffer.data(), n);
      // The "\x01" default tells an absent key, which gives the fallback, from a key with an empty
      // value.
      return value == "\x01" ? fallback : value;
    }
    buffer.resize(buffer.size() * 4);
  }
}

bool WriteIniText(const std::string& file, const std::string& section, const std::string& key,
                  const std::string& value) {
  return WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), file.c_str()) != 0;
}

}  // namespace fw
