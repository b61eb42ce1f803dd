/*
 * Builds the address that lists a torrent's files and turns the reply into entries ready for
 * display. ReadFileList runs three patterns over the same reply with one matcher and joins their
 * results by position. Names go through UrlDecode, while sizes go through the text form of
 * SizeInGigabytes, which parses the digits and hands the number to the integer form.
 */
#include "bt_file_list.h"

#include "online/regex_matcher.h"
#include "online/text_encoding.h"
#include "online/text_utils.h"
#include "search_site.h"
#include "value_encoding.h"

namespace online {

std::string InfoHashOfMagnet(const std::string& magnetLink) {
  return ReplaceTexts(magnetLink, {{kMagnetPrefix, ""}});
}

std::string FileListUrl(const std::string& base, const std::string& infoHash) {
  return base + "/req_subBT/info_hash/" + UrlPathSegment(infoHash) + "/req_num/1000/req_offset/0";
}

// Sub-match 1 of every match of the pattern, in order.
static std::vector<std::string> FirstGroups(RegexMatcher& matcher, const char* pattern, const std::string& text) {
  std::vector<std::string> values;
  matcher.Execute(pattern, text);
  const int count = matcher.MatchCount();
  // Matches and sub-matches count from 1. The values are copied out here because ReadFileList
  // reuses the matcher for its next pattern.
  for (int i = 1; i <= count; ++i) values.push_back(matcher.SubMatch(i, 1));
  return values;
}

std::vector<BtFileEntry> ReadFileList(const std::string& reply) {
  RegexMatcher matcher;
  const std::vector<std::string> names = FirstGroups(matcher, "\"name\": \"(.*?)\"", reply);
  const std::vector<std::string> sizes = FirstGroups(matcher, "file_size\":(.*?),", reply);
  const std::vector<std::string> indexes = FirstGroups(matcher, "index\":(.*?),", reply);
  // Cutting to the shortest list keeps the subscripts below in range: 3 names, 3 sizes and 2
  // indexes give 2 entries.
  size_t n = names.size();
  if (sizes.size() < n) n = sizes.size();
  if (indexes.size() < n) n = indexes.size();
  std::vector<BtFileEntry> entries(n);
  for (size_t i = 0; i < n; ++i) {
    entries[i].Name = UrlDecode(names[i], true);
    entries[i].SizeText = SizeInGigabytes(sizes[i]);
    entries[i].Index = indexes[i];
  }
  return entries;
}

std::string SizeInGigabytes(uint64_t bytes) {
  const uint64_t kGigabyte = 1073741824;
  // Hundredths, rounded half up, without overflowing for any 64-bit size.
  const uint64_t hundredths = bytes / kGigabyte * 100 + (bytes % kGigabyte * 100 + kGigabyte / 2) / kGigabyte;
  // For 1610612736 bytes hundredths is 150, so the whole part is 1 and the fraction 50, written
  // "1.5G".
  std::string text = std::to_string(hundredths / 100);
  const unsigned fraction = unsigned(hundredths % 100);
  if (fraction % 10 != 0)
    text += "." + std::to_string(fraction / 10) + std::to_string(fraction % 10);
  else if (fraction != 0)
    text += "." + std::to_string(fraction / 10);
  return text + "G";
}

std::string SizeInGigabytes(const std::string& sizeText) {
  size_t i = 0;
  while (i < sizeText.size() && sizeText[i] == ' ') ++i;
  uint64_t bytes = 0;
  for (; i < sizeText.size() && sizeText[i] >= '0' && sizeText[i] <= '9'; ++i) {
    // Up to this limit bytes * 10 + 9 still fits in 64 bits; beyond it the remaining digits are
    // ignored.
    if (bytes > (UINT64_MAX - 9) / 10) break;
    bytes = bytes * 10 + uint64_t(sizeText[i] - '0');
  }
  return SizeInGigabytes(bytes);
}

}  // namespace online
