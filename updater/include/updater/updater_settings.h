// The updater's settings: the player's settings file (online_services.ini beside the program),
// whose [services] UpdateServer names the update server and whose [update] PublisherThumbprint
// names the one publisher whose programs the updater puts in place.
#pragma once
#include <string>

namespace updater {

struct UpdaterSettings {
  std::string UpdateServer;         // base address of the update server, no closing "/"
  std::string PublisherThumbprint;  // SHA-1 of the signing certificate, 40 lower-case hex digits;
                                    // "" = none set (or not 40 hex digits): no program is trusted
};

// The thumbprint as 40 lower-case hex digits; "" when the text (spaces around it aside) is not
// exactly 40 hex digits.
std::string NormalizeThumbprint(const std::string& text);

// The settings of the file (a missing file or key: the player's default server, no publisher).
UpdaterSettings ReadUpdaterSettings(const std::string& file);
// ReadUpdaterSettings of the settings file beside the program, read afresh at every call.
UpdaterSettings CurrentUpdaterSettings();

}  // namespace updater
