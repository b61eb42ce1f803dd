// The cloud-play information service: the files of a torrent, by info hash.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace online {

// The info hash of a magnet link: the link with "magnet:?xt=urn:btih:" removed (any letter case);
// a link without the prefix is the info hash as it stands.
std::string InfoHashOfMagnet(const std::string& magnetLink);

// base + "/req_subBT/info_hash/" + info hash + "/req_num/1000/req_offset/0"; the hash is
// percent-encoded for its place in the path (a plain hexadecimal hash stays as it is).
std::string FileListUrl(const std::string& base, const std::string& infoHash);

struct BtFileEntry {
  std::string Name;      // the file name in code page 936
  std::string SizeText;  // the size in gigabytes, as SizeInGigabytes writes it
  std::string Index;     // the file's index in the torrent, as received
};

// The service's reply matched with its three patterns (name, size, index, each in order of
// appearance); as many entries as the smallest of the three match counts.
std::vector<BtFileEntry> ReadFileList(const std::string& reply);

// Bytes ÷ 1073741824 rounded to two decimals, written with only the decimals needed, then "G":
// 1073741824 -> "1G", 1610612736 -> "1.5G", 10485760 -> "0.01G".
std::string SizeInGigabytes(uint64_t bytes);
// The same for a size text: its leading decimal digits (0 when it starts with none).
std::string SizeInGigabytes(const std::string& sizeText);

}  // namespace online
