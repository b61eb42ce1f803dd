/*
 * Fetches the update description as one text from the configured server and cuts named fields out
 * of it. FetchUpdateDescription supplies the text, both Cut functions take their fields through
 * DescriptionField, and UpdateInfoText joins the window's set into one readable block. Nothing is
 * kept here between calls, so a caller stores what it wants to use again.
 */
#include "updater/update_description.h"

#include "common/text_between.h"
#include "online/http_request.h"
#include "updater/updater_settings.h"

namespace updater {

namespace {

constexpr char kDescriptionPath[] = "/shengji.txt";
constexpr char kTrue[] = "真";
constexpr char kNoBreakSpace[] = "&nbsp;";
constexpr char kProgramSuffix[] = ".exe";

std::string WithoutNoBreakSpaces(std::string text) {
  const std::string entity = kNoBreakSpace;
  // The search starts from the front after each erase, so an entity formed by the joining halves
  // goes too: "&nb&nbsp;sp;" becomes "&nbsp;" and then "".
  for (size_t at; (at = text.find(entity)) != std::string::npos;) text.erase(at, entity.size());
  return text;
}

}  // namespace

std::string DescriptionAddress(const std::string& server) { return server + kDescriptionPath; }

std::string FetchUpdateDescription() {
  online::HttpRequestParams params;
  params.Url = DescriptionAddress(CurrentUpdaterSettings().UpdateServer);
  return online::HttpRequest(params);
}

// The brackets belong to the marker, which keeps names that end alike apart: "[完整]" does not match
// inside "[是否完整]".
std::string DescriptionField(const std::string& text, const std::string& name) {
  return common::TextBetween(text, "[" + name + "]", "[/" + name + "]");
}

bool IsTrueFlag(const std::string& value) { return value == kTrue; }

WindowFields CutWindowFields(const std::string& text) {
  WindowFields f;
  f.NewestVersion = DescriptionField(text, "版本");
  f.DownloadAddress = DescriptionField(text, "地址");
  f.ChangeLog = DescriptionField(text, "日介绍");
  f.FullPackageValue = DescriptionField(text, "完整");
  f.AutoUpdate = DescriptionField(text, "自动");
  f.FullPackageRequired = DescriptionField(text, "是否完整");
  // The suffix is added even to an empty field, so this name is never empty; "abc" gives
  // "abc.exe", while CutDownloadFields leaves it as "abc".
  f.ProgramFileName = DescriptionField(text, "文件名") + kProgramSuffix;
  f.CurrentVersionText = DescriptionField(text, "当前版本");
  f.AuthorText = WithoutNoBreakSpaces(DescriptionField(text, "mal"));
  return f;
}

DownloadFields CutDownloadFields(const std::string& text) {
  DownloadFields f;
  f.NewestVersion = DescriptionField(text, "版本");
  f.DownloadAddress = DescriptionField(text, "地址");
  f.FullPackageValue = DescriptionField(text, "完整");
  f.ProgramFileName = DescriptionField(text, "文件名");
  return f;
}

// Lines end in \r\n because a Windows multi-line edit control does not break at a bare \n.
std::string UpdateInfoText(const WindowFields& f) {
  return "------------------------文件版本信息-----------------------\r\n文件名称：" + f.ProgramFileName +
         " | 当前版本：" + f.CurrentVersionText + " | 最新版本：" + f.NewestVersion +
         "\r\n------------------------ 更新日志 ------------------------\r\n" + f.ChangeLog +
         "\r\n更新地址-----------------------\r\n" + f.DownloadAddress + "\r\n作者: " + f.AuthorText;
}

}  // namespace updater
