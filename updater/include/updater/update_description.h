// The update description on the update server ("/shengji.txt"): fetching it and cutting its
// fields, and the information text the update window shows.
#pragma once
#include <string>

namespace updater {

// The description's address on the server (base address without a closing "/").
std::string DescriptionAddress(const std::string& server);

// The description text: the body of a plain GET of the configured server's description, whatever
// its status; "" when no answer came.
std::string FetchUpdateDescription();

// The text between "[name]" and the first "[/name]" after it, letters compared without regard to
// case; "" when either tag is missing.
std::string DescriptionField(const std::string& text, const std::string& name);

// A flag field is true exactly when its text is "真".
bool IsTrueFlag(const std::string& value);

// The fields the update window shows, as its creation cuts them.
struct WindowFields {
  std::string NewestVersion;        // [版本]
  std::string DownloadAddress;      // [地址]
  std::string ChangeLog;            // [日介绍]
  std::string FullPackageValue;     // [完整]
  std::string AutoUpdate;           // [自动]
  std::string FullPackageRequired;  // [是否完整]
  std::string ProgramFileName;      // [文件名] followed by ".exe"
  std::string CurrentVersionText;   // [当前版本]
  std::string AuthorText;           // [mal] with every "&nbsp;" (this case only) removed
};
WindowFields CutWindowFields(const std::string& text);

// The fields the download thread cuts again before it downloads.
struct DownloadFields {
  std::string NewestVersion;     // [版本]
  std::string DownloadAddress;   // [地址]
  std::string FullPackageValue;  // [完整]
  std::string ProgramFileName;   // [文件名], bare
};
DownloadFields CutDownloadFields(const std::string& text);

// The information text of the window's big box: file name, current and newest version, change
// log, address and author.
std::string UpdateInfoText(const WindowFields& fields);

}  // namespace updater
