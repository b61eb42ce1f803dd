// Cloud play: one file of a torrent played from the storage server that holds it, found through
// the share-upload and offline-download services. Everything runs on the user-interface thread.
#include "bt_file_list.h"
#include "cloud_play_requests.h"
#include "fw/list_view.h"
#include "fw/waits.h"
#include "fw/window.h"
#include "global_objects.h"
#include "handlers.h"
#include "open_sequence.h"
#include "online/cookie_jar.h"
#include "online/http_request.h"
#include "online/text_utils.h"
#include "online/url_parts.h"
#include "online_handlers.h"
#include "online_settings.h"
#include "skin/skin_message_box.h"
#include "storage_probe.h"
#include "windows/window_ids.h"

namespace player {

namespace {

// The message of a file that cannot be played now: the services have no copy of it, or no
// storage server reports its size.
const char kCannotPlayNow[] = "暂时无法播放";

void ShowCloudMessage(const char* text, const char* caption) {
  skin::ShowSkinMessageBox(fw::WindowHandle(kMessageOwnerWindow), text, 64, caption);
}

int CurrentBtRow() { return fw::GetProperty(kPlayListPanel, kPlayListPanelBtList, fw::prop::CurrentRow); }

// The BT list's current row moved by `step`; a row outside the list leaves none chosen.
void StepBtRow(int step) {
  const int row = CurrentBtRow() + step;
  const bool inside = row >= 0 && row < fw::RowCount(kPlayListPanel, kPlayListPanelBtList);
  fw::SetProperty(kPlayListPanel, kPlayListPanelBtList, fw::prop::CurrentRow, inside ? row : -1);
}

std::string PostForm(const std::string& url, const std::string& body) {
  online::HttpRequestParams request;
  request.Url = url;
  request.Method = 1;
  request.PostText = body;
  return online::HttpRequest(request);
}

// The number of CR LF separated lines of a text (an empty text is one empty line).
size_t LineCount(const std::string& text) {
  size_t lines = 1;
  for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++lines;
  return lines;
}

// Probes the storage servers in order until one reports the expected size: true then, with its
// address in CloudPlayUrl; false after the last line.
bool ProbeStorageServers(const std::string& servers, const std::string& addressPath) {
  const size_t lines = LineCount(servers);
  for (size_t n = 1; n <= lines; ++n) {
    CloudPlayUrl = online::ProbeUrl(online::NthLine(servers, int(n)), addressPath);
    const int64_t length = online::RemoteContentLength(CloudPlayUrl);
    // A probe that failed (length 0) never matches, not even an announced size of "0".
    if (length > 0 && std::to_string(length) == CloudFileSize) return true;
  }
  return false;
}

// The cloud-play form of the open sequence: no dialog, a pause before the open, the file's title
// on the video and in the title box, and the download button shown.
void OpenCloudFile() {
  HideIdleScreen();
  GiveEngineItsLogo();
  HideOpenDropDown();
  ShowEngineControl();
  WriteCodecFolderSetting();
  WriteCookieSetting();
  fw::Wait(200);
  OpenInEngine(CloudPlayUrl);
  ShowTitleOsd();
  const int row = CurrentBtRow();
  const std::string title = row < 0 ? std::string() : fw::GetCell(kPlayListPanel, kPlayListPanelBtList, row, 0);
  SetOsdText(title);
  SetPlayingItemBoxes(title, CloudPlayUrl);
  ShowPlayingState();
  fw::SetVisible(kPlayListPanel, kPlayListPanelObject, false);
  SetDownloadButtonShown(true);
  FocusMainWindow();
}

}  // namespace

void PlaySelectedBtFile(const fw::Event&) {
  fw::Focus(kPlayListPanel, kPlayListPanelBtList);
  if (CurrentBtRow() < 0)
    ShowCloudMessage("请添加视频后再试", "提示信息");
  else
    CheckSharedFile();
  fw::Wait(200);
}

void PlayPreviousBtItem(const fw::Event& e) {
  StepBtRow(-1);
  PlaySelectedBtFile(e);
  fw::Focus(kMainWindow);
}

void PlayNextBtItem(const fw::Event& e) {
  StepBtRow(1);
  PlaySelectedBtFile(e);
  fw::Focus(kMainWindow);
}

void CheckSharedFile() {
  const online::OnlineSettings settings = online::CurrentOnlineSettings();
  const std::string infoHash = online::InfoHashOfMagnet(fw::GetText(kMainWindow, kMainMagnetLinkBox));
  const std::string index = fw::GetCell(kPlayListPanel, kPlayListPanelBtIndexList, CurrentBtRow(), 0);
  const online::SharedFile file = online::ReadShareReply(
      PostForm(online::ShareCheckUrl(settings.ShareUploadService), online::ShareCheckBody(settings.Uin, infoHash, index)));
  CloudFileHash = file.Hash;
  CloudFileSize = file.Size;
  fw::Wait(200);
  StartCloudPlay();
}

void StartCloudPlay() {
  fw::Wait(200);
  const online::OnlineSettings settings = online::CurrentOnlineSettings();
  const online::OfflineGrant grant = online::ReadOfflineReply(
      PostForm(online::OfflineRequestUrl(settings.OfflineService), online::OfflineRequestBody(CloudFileHash)));
  CloudPlayCookie = grant.Cookie;
  online::DeleteHostCookies(online::UrlHost(settings.OfflineService));
  online::SetCookie(settings.OfflineService, online::kAccessCookieName, CloudPlayCookie);
  if (online::IsUnavailable(CloudFileHash, CloudPlayCookie)) {
    ShowCloudMessage(kCannotPlayNow, "提示");
    return;
  }
  const std::string playing = CloudPlayUrl;
  if (ProbeStorageServers(settings.StorageServers, grant.AddressPath)) {
    OpenCloudFile();
    return;
  }
  // No server holds the file: whatever plays goes on, and the address names it still.
  CloudPlayUrl = playing;
  ShowCloudMessage(kCannotPlayNow, "提示");
}

}  // namespace player
