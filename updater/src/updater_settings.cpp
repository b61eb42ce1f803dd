/*
 * Reads the updater's settings from the online settings file in the program folder: the update
 * server and the publisher's thumbprint. CurrentUpdaterSettings reads the file anew on each call,
 * so an edit takes effect at the next one.
 */
#include "updater/updater_settings.h"

#include "fw/ini_file.h"
#include "fw/window.h"
#include "online_settings.h"

namespace updater {

namespace {

constexpr char kUpdateSection[] = "update";
constexpr char kThumbprintKey[] = "PublisherThumbprint";
constexpr size_t kThumbprintDigits = 40;

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

char LowerHex(char c) { return (c >= 'A' && c <= 'F') ? char(c - 'A' + 'a') : c; }

std::string TrimSpaces(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  // For a text of nothing but blanks, substr would get npos as its start and throw.
  if (first == std::string::npos) return std::string();
  const size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

}  // namespace

// Gives 40 lower-case hex digits or an empty string, so a missing value and a malformed one look
// the same to the caller. Blanks around the digits are dropped, but pairs parted by spaces (40 +
// 19 = 59 characters) are refused.
std::string NormalizeThumbprint(const std::string& text) {
  const std::string digits = TrimSpaces(text);
  if (digits.size() != kThumbprintDigits) return std::string();
  std::string lower;
  for (char c : digits) {
    if (!IsHexDigit(c)) return std::string();
    lower += LowerHex(c);
  }
  return lower;
}

UpdaterSettings ReadUpdaterSettings(const std::string& file) {
  UpdaterSettings settings;
  settings.UpdateServer = online::ReadOnlineSettings(file).UpdateServer;
  settings.PublisherThumbprint = NormalizeThumbprint(fw::ReadIniText(file, kUpdateSection, kThumbprintKey));
  return settings;
}

UpdaterSettings CurrentUpdaterSettings() {
  return ReadUpdaterSettings(fw::ProgramFolder() + "\\" + online::kOnlineSettingsFileName);
}

}  // namespace updater
