/*
 * Lists the names matching a wildcard pattern and tells files from folders by their attributes. No
 * match and a failed search both give an empty list.
 */
#include "fw/file_search.h"

#include <windows.h>

namespace fw {

std::vector<std::string> FindFiles(const std::string& pattern, bool includeFolders) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA(pattern.c_str(), &data);
  if (find == INVALID_HANDLE_VALUE) return names;
  do {
    // cFileName carries no folder part, so callers must add the pattern's folder themselves.
    std::string name = data.cFileName;
    if (name == "." || name == "..") continue;
    bool folder = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    if (folder && !includeFolders) continue;
    names.push_back(name);
  } while (FindNextFileA(find, &data));
  FindClose(find);
  return names;
}

bool FileExists(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool FolderExists(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  // INVALID_FILE_ATTRIBUTES has all bits set; without the first test a nonexistent path would pass
  // as a folder.
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace fw
