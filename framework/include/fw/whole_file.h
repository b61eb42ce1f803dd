// Reading and writing whole files.
#pragma once
#include <string>

namespace fw {

// The file's bytes; "" when it cannot be read (ok, when given, tells an empty file apart).
std::string ReadWholeFile(const std::string& path, bool* ok = nullptr);
// Replaces the file with the bytes; returns whether every byte was written.
bool WriteWholeFile(const std::string& path, const std::string& bytes);

}  // namespace fw
