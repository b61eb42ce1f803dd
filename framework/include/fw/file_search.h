// File search in one folder.
#pragma once
#include <string>
#include <vector>

namespace fw {

// Names (not paths) of the files matching the pattern ("C:\dir\*.mkv"), in the order the file
// system gives them; folders are left out unless includeFolders ("." and ".." never).
std::vector<std::string> FindFiles(const std::string& pattern, bool includeFolders = false);
bool FileExists(const std::string& path);    // a file, not a folder
bool FolderExists(const std::string& path);

}  // namespace fw
