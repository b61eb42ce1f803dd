// The file patterns of the media files the player knows, and matching a file name against one.
#pragma once
#include <string>
#include <vector>

namespace player {

// The 85 patterns ("*.3g2" ... "*.xvid"), in the order the folder import lists their files.
const std::vector<std::string>& MediaPatterns();

// Whether the long file name matches the pattern ("*" any run of characters, "?" one character;
// letter case ignored for ASCII letters). Unlike the system's file search, which also compares
// the 8.3 short names, "*.m2t" does not match "x.m2ts" here.
bool FileNameMatchesPattern(const std::string& name, const std::string& pattern);

// The names of the files of `folder` (ending with a separator) whose long names match the pattern,
// in the order the file search gives them.
std::vector<std::string> FindMatchingFiles(const std::string& folder, const std::string& pattern);

}  // namespace player
