// What the stand-in programs of the tests share: the command line they were started with and the
// marker files they write for the test to read.
#pragma once

#include <windows.h>

#include <string>

namespace standin {

// The command line without the program's own (possibly quoted) name.
inline std::string CommandLineArguments() {
  const char* line = GetCommandLineA();
  if (*line == '"') {
    ++line;
    while (*line && *line != '"') ++line;
    if (*line) ++line;
  } else {
    while (*line && *line != ' ' && *line != '\t') ++line;
  }
  while (*line == ' ' || *line == '\t') ++line;
  return line;
}

// Writes the file whole or not at all: a test that sees it reads all of it.
inline bool WriteMarker(const std::string& path, const std::string& text) {
  const std::string partial = path + ".part";
  HANDLE file = CreateFileA(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const BOOL wrote = WriteFile(file, text.data(), DWORD(text.size()), &written, nullptr);
  CloseHandle(file);
  if (!wrote || written != text.size()) return false;
  return MoveFileExA(partial.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING) != FALSE;
}

}  // namespace standin
