// Where the online services live: base addresses and the user number, read from the settings
// file beside the program. Pointing the player at other services is a change of this file only.
#pragma once
#include <string>

namespace online {

// The settings file's name; it lies in the program's folder.
extern const char kOnlineSettingsFileName[];

struct OnlineSettings {
  std::string SearchSite;          // the magnet search site
  std::string InformationService;  // the cloud-play information service (a torrent's files)
  std::string ShareUploadService;  // the share-upload service (is a file known, its hash and size)
  std::string OfflineService;      // the offline-download service (address path and access cookie)
  std::string StorageServers;      // the storage servers' base addresses, one a line, CR LF between
  std::string Uin;                 // the fixed user number of the share-upload check
  std::string UpdateServer;        // the update server (its description is /shengji.txt)
  std::string WebSite;             // the product's web site, opened when the updater is missing
};

// The defaults, used for every setting the file does not hold.
OnlineSettings DefaultOnlineSettings();

// The settings of the file (a profile file, code page 936 path): section [services] with the keys
// SearchSite, InformationService, ShareUploadService, OfflineDownloadService, Uin, UpdateServer
// and WebSite; section
// [storage] with Server1, Server2, ... (the list ends at the first missing number). Base
// addresses lose a closing "/". Missing keys keep their defaults; a missing file gives the defaults.
OnlineSettings ReadOnlineSettings(const std::string& file);

// ReadOnlineSettings of the file beside the program, read afresh at every call.
OnlineSettings CurrentOnlineSettings();

}  // namespace online
