/*
 * Writes the requests of the share check, the offline request and the storage probe, and cuts the
 * wanted fields out of the replies by fixed text markers instead of parsing JSON. The results form
 * a chain: the hash from ReadShareReply goes into OfflineRequestBody, and the path from
 * ReadOfflineReply goes into ProbeUrl. Nothing is stored here, so the callers keep the order.
 */
#include "cloud_play_requests.h"

#include "common/text_between.h"
#include "value_encoding.h"

namespace online {

const char kUnavailableFileHash[] = "0000000000000000000000000000000000000000";
const char kUnavailableCookie[] = "00000000";
const char kAccessCookieName[] = "FTN5K";

static bool IsDecimalNumber(const std::string& text) {
  // Eighteen digits always fit a signed 64-bit number; a longer text is sent as a quoted string.
  if (text.empty() || text.size() > 18) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

static std::string TrimBlanks(const std::string& text) {
  size_t begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) return std::string();
  size_t end = text.find_last_not_of(" \t\r\n");
  return text.substr(begin, end - begin + 1);
}

std::string ShareCheckUrl(const std::string& base) { return base + "/upload/index.php/upload_c/checkExist"; }

std::string ShareCheckBody(const std::string& uin, const std::string& infoHash, const std::string& index) {
  // Without the trim, an index such as " 3" would fail the decimal check and be sent in quotes.
  const std::string indexText = TrimBlanks(index);
  const std::string indexJson =
      IsDecimalNumber(indexText) ? indexText : "\"" + FormFieldText(JsonStringText(indexText)) + "\"";
  // JSON escaping comes first and form encoding second, because the receiver undoes them in the
  // opposite order.
  return "torrent_para={\"uin\":\"" + FormFieldText(JsonStringText(uin)) + "\",\"hash\":\"" +
         FormFieldText(JsonStringText(infoHash)) + "\",\"taskname\":\"M\",\"data\":[{\"index\":" + indexJson +
         ",\"filesize\":\"1\",\"filename\":\"M.mkv\"}]}";
}

SharedFile ReadShareReply(const std::string& reply) {
  SharedFile file;
  // The blanks around the colon are part of the marker, so a reply spaced differently does not
  // match.
  file.Hash = common::TextBetween(reply, "\"file_hash\" : \"", "\",");
  file.Size = common::TextBetween(reply, "\"file_size\" : \"", "\",\n");
  return file;
}

std::string OfflineRequestUrl(const std::string& base) { return base + "/handler/lixian/get_http_url.php"; }

std::string OfflineRequestBody(const std::string& fileHash) {
  return "hash=" + PercentEncodeExcept(fileHash) + "&filename=System";
}

OfflineGrant ReadOfflineReply(const std::string& reply) {
  OfflineGrant grant;
  // The closing marker is the file name OfflineRequestBody sends, and ProbeUrl puts "ftn_handler/"
  // back in front.
  grant.AddressPath = common::TextBetween(reply, "ftn_handler/", "/System");
  grant.Cookie = CookieValueText(common::TextBetween(reply, "com_cookie\":\"", "\","));
  return grant;
}

bool IsUnavailable(const std::string& fileHash, const std::string& cookie) {
  // Either value alone is enough; StartCloudPlay then stops before probing any server.
  return fileHash == kUnavailableFileHash || cookie == kUnavailableCookie;
}

std::string ProbeUrl(const std::string& serverBase, const std::string& addressPath) {
  return serverBase + "/ftn_handler/" + PercentEncodeExcept(addressPath, "/.") + "?compressed=0&dtype=1&fname=m.mkv";
}

}  // namespace online
