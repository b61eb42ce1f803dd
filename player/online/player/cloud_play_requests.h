// The share-upload and offline-download services and the storage servers of cloud play: their
// requests and the fields of their replies. The length probe of a storage address is in
// storage_probe.h.
#pragma once
#include <cstdint>
#include <string>

namespace online {

// The file hash and the access cookie that mean the file cannot be played now.
extern const char kUnavailableFileHash[];  // forty "0"
extern const char kUnavailableCookie[];    // "00000000"
// The cookie name under which the storage servers expect the access cookie.
extern const char kAccessCookieName[];     // "FTN5K"

// base + "/upload/index.php/upload_c/checkExist".
std::string ShareCheckUrl(const std::string& base);
// "torrent_para=" + {"uin":"...","hash":"...","taskname":"M","data":[{"index":N,"filesize":"1",
// "filename":"M.mkv"}]}: the values are written as JSON strings (the index as a JSON number when
// it is a decimal number), and the form field's special characters in them percent-encoded.
std::string ShareCheckBody(const std::string& uin, const std::string& infoHash, const std::string& index);

struct SharedFile {
  std::string Hash;
  std::string Size;  // decimal bytes, as text
};
SharedFile ReadShareReply(const std::string& reply);

// base + "/handler/lixian/get_http_url.php".
std::string OfflineRequestUrl(const std::string& base);
// "hash=" + the form-encoded file hash + "&filename=System".
std::string OfflineRequestBody(const std::string& fileHash);

struct OfflineGrant {
  std::string AddressPath;  // the storage path between "ftn_handler/" and "/System"
  std::string Cookie;       // the access cookie, reduced to characters a cookie value may hold
};
OfflineGrant ReadOfflineReply(const std::string& reply);

bool IsUnavailable(const std::string& fileHash, const std::string& cookie);

// serverBase + "/ftn_handler/" + address path + "?compressed=0&dtype=1&fname=m.mkv"; the path is
// percent-encoded for a URL path ("/" kept).
std::string ProbeUrl(const std::string& serverBase, const std::string& addressPath);

}  // namespace online
