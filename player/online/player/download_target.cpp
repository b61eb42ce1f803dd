/*
 * Reduces a video title to one file name and places it in the download folder under the program
 * folder. PlainFileName does this in stages, each working on the result of the one before. The
 * scans step over a double-byte character as a pair, because its second byte can have the same
 * value as "\" or "|".
 */
#include "download_target.h"

#include <cctype>
#include <cstring>

namespace online {

const char kDownloadFolderName[] = "下载目录";
const char kUnnamedDownload[] = "未命名视频";

static bool IsLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

// The part after the last separator, taking double-byte characters whole.
static std::string LastPathPart(const std::string& text) {
  size_t begin = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (IsLeadByte(c) && i + 1 < text.size()) {
      // Skips the trail byte, so a 0x5C there is not taken for a separator.
      ++i;
    } else if (c == '\\' || c == '/' || c == ':') {
      begin = i + 1;
    }
  }
  return text.substr(begin);
}

static std::string ReplaceForbidden(const std::string& name) {
  std::string out;
  for (size_t i = 0; i < name.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    if (IsLeadByte(c)) {
      if (i + 1 < name.size()) {
        out += name.substr(i, 2);
        ++i;
      }  // a lone lead byte at the end is dropped
    } else if (c < 0x20 || c == 0x7F || std::strchr("<>:\"|?*", c)) {
      // The set needs no "\" or "/", since LastPathPart has already cut the title after the last
      // of them.
      out += '_';
    } else {
      out += char(c);
    }
  }
  return out;
}

// Dots and spaces at the end, which the file system drops, go (neither can be a trail byte).
static std::string WithoutClosingDotsAndSpaces(std::string name) {
  while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.pop_back();
  return name;
}

static bool IsDeviceName(const std::string& name) {
  // The name counts up to its first dot, without closing spaces: "nul .tar.gz" gives "NUL".
  std::string stem = name.substr(0, name.find('.'));
  while (!stem.empty() && stem.back() == ' ') stem.pop_back();
  for (char& c : stem) c = char(std::toupper(static_cast<unsigned char>(c)));
  static const char* const kDevices[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
  for (const char* device : kDevices)
    if (stem == device) return true;
  // The length test lets "COM10" through as an ordinary name, while "COM1" is caught.
  return stem.size() == 4 && (stem.compare(0, 3, "COM") == 0 || stem.compare(0, 3, "LPT") == 0) &&
         stem[3] >= '1' && stem[3] <= '9';
}

std::string PlainFileName(const std::string& title) {
  // For "C:\a\clip?. " the steps give "clip?. ", then "clip_. ", then "clip_".
  std::string name = WithoutClosingDotsAndSpaces(ReplaceForbidden(LastPathPart(title)));
  size_t first = name.find_first_not_of(' ');
  name = first == std::string::npos ? std::string() : name.substr(first);
  if (name.empty() || name == "." || name == "..") return kUnnamedDownload;
  // Tested last because the trimming can uncover a device name: " con" has become "con" by now and
  // ends as "_con".
  if (IsDeviceName(name)) name = "_" + name;
  return name;
}

std::string DownloadTargetPath(const std::string& runFolder, const std::string& title) {
  return runFolder + "\\" + kDownloadFolderName + "\\" + PlainFileName(title);
}

}  // namespace online
