// Profile (INI) files.
#pragma once
#include <string>

namespace fw {

// The value, or `fallback` when the file, section or key is missing.
std::string ReadIniText(const std::string& file, const std::string& section, const std::string& key,
                        const std::string& fallback = std::string());
bool WriteIniText(const std::string& file, const std::string& section, const std::string& key,
                  const std::string& value);

}  // namespace fw
