/*
 * Assembles the service settings by laying the values of a profile file over built-in defaults.
 * ReadOnlineSettings starts from the complete defaults and replaces a field only when ReadValue
 * reports its key as present. CurrentOnlineSettings keeps no copy, so an edit of the file takes
 * effect at the next call.
 */
#include "online_settings.h"

#include <windows.h>

#include <vector>

#include "fw/window.h"

namespace online {

const char kOnlineSettingsFileName[] = "online_services.ini";

static const int kDefaultStorageServerCount = 22;

OnlineSettings DefaultOnlineSettings() {
  OnlineSettings s;
  s.SearchSite = "http://search.vantiro.test";
  s.InformationService = "http://info.vantiro.test";
  s.ShareUploadService = "http://share.vantiro.test";
  s.OfflineService = "http://offline.vantiro.test";
  for (int n = 1; n <= kDefaultStorageServerCount; ++n) {
    // The break goes between addresses and not after the last, because cloud play counts lines and
    // would probe an empty one.
    if (n > 1) s.StorageServers += "\r\n";
    s.StorageServers += "http://storage" + std::to_string(n) + ".vantiro.test";
  }
  s.Uin = "716358";
  s.UpdateServer = "http://update.vantiro.test";
  s.WebSite = "http://www.vantiro.com";
  return s;
}

static std::string ReadValue(const std::string& file, const char* section, const char* key, bool* found) {
  // GetPrivateProfileStringA returns this text when the key is absent, which tells a missing key
  // from one that is present but empty.
  static const char kMissing[] = "\x01missing\x01";
  // A value longer than 4095 bytes is cut to fit, leaving room for the closing zero.
  std::vector<char> buffer(4096);
  GetPrivateProfileStringA(section, key, kMissing, buffer.data(), DWORD(buffer.size()), file.c_str());
  std::string value(buffer.data());
  *found = value != kMissing;
  return *found ? value : std::string();
}

// The address builders append paths that begin with "/", so a slash kept here would be doubled.
static std::string WithoutClosingSlash(std::string address) {
  while (!address.empty() && address.back() == '/') address.pop_back();
  return address;
}

static void ReadAddress(const std::string& file, const char* key, std::string* address) {
  bool found = false;
  std::string value = ReadValue(file, "services", key, &found);
  if (found) *address = WithoutClosingSlash(value);
}

OnlineSettings ReadOnlineSettings(const std::string& file) {
  OnlineSettings s = DefaultOnlineSettings();
  ReadAddress(file, "SearchSite", &s.SearchSite);
  ReadAddress(file, "InformationService", &s.InformationService);
  ReadAddress(file, "ShareUploadService", &s.ShareUploadService);
  ReadAddress(file, "OfflineDownloadService", &s.OfflineService);
  bool found = false;
  std::string uin = ReadValue(file, "services", "Uin", &found);
  if (found) s.Uin = uin;
  ReadAddress(file, "UpdateServer", &s.UpdateServer);
  std::string site = ReadValue(file, "services", "WebSite", &found);
  // Unlike the service addresses, this value is kept as written, closing slash included.
  if (found) s.WebSite = site;

  std::string servers;
  for (int n = 1;; ++n) {
    std::string value = ReadValue(file, "storage", ("Server" + std::to_string(n)).c_str(), &found);
    // With Server1, Server2 and Server4 in the file, only the first two are used.
    if (!found) break;
    if (n > 1) servers += "\r\n";
    servers += WithoutClosingSlash(value);
  }
  // The file's list replaces the default servers as a whole; the two are not merged.
  if (!servers.empty()) s.StorageServers = servers;
  return s;
}

OnlineSettings CurrentOnlineSettings() {
  return ReadOnlineSettings(fw::ProgramFolder() + "\\" + kOnlineSettingsFileName);
}

}  // namespace online
