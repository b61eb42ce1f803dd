// TorrentWindow and the BT file list: a .torrent file or a typed magnet link becomes the current
// magnet link, whose files the cloud-play information service lists in PlayListPanel.
#include "bt_file_list.h"
#include "fw/list_view.h"
#include "fw/waits.h"
#include "fw/whole_file.h"
#include "fw/window.h"
#include "handlers.h"
#include "online/http_request.h"
#include "online_handlers.h"
#include "online_settings.h"
#include "search_site.h"
#include "skin/skin_message_box.h"
#include "fw/torrent.h"
#include "windows/window_ids.h"

namespace player {

const char kBadTorrentMessage[] = "无法读取该种子文件，文件已损坏或不完整！";

namespace {

void ShowStatus(const char* text) { fw::SetText(kTorrentWindow, kTorrentStatusLabel, text); }

// Steps shared by both forms; `withStatus` adds TorrentWindow's status texts and hides it.
void FillBtLists(bool withStatus) {
  // The link is read from the main window's box, not from TorrentWindow's own, so a caller has to
  // put it there first, as OnPlayMagnetButton does.
  const std::string infoHash = online::InfoHashOfMagnet(fw::GetText(kMainWindow, kMainMagnetLinkBox));
  online::HttpRequestParams request;
  request.Url = online::FileListUrl(online::CurrentOnlineSettings().InformationService, infoHash);
  const std::vector<online::BtFileEntry> files = online::ReadFileList(online::HttpRequest(request));

  // Rows are cleared only after the request has returned, so the former list stays in place while
  // the service is being asked.
  fw::DeleteAllRows(kPlayListPanel, kPlayListPanelBtList);
  if (withStatus) ShowStatus("正在处理文件信息");
  fw::Wait(200);
  fw::DeleteAllRows(kPlayListPanel, kPlayListPanelBtIndexList);
  // Each file adds one row to both lists, so row n of the index list holds the Index of the file
  // in row n of the other. Adding, sorting or removing rows in one list alone would break that
  // pairing. With no files both lists simply stay empty.
  for (const online::BtFileEntry& file : files) {
    fw::AddRow(kPlayListPanel, kPlayListPanelBtList, {file.Name, file.SizeText});
    fw::AddRow(kPlayListPanel, kPlayListPanelBtIndexList, {file.Index});
  }
  if (withStatus) ShowStatus("文件信息处理完成!");
  fw::Wait(200);
  if (withStatus) fw::SetVisible(kTorrentWindow, kTorrentWindowObject, false);
  // This runs for an empty file list too: the engine takes the place of the idle screen whatever
  // the service answered.
  fw::SetVisible(kMainWindow, kMainEngine, true);
  fw::SetVisible(kMainWindow, kMainIdleScreen, false);
}

}  // namespace

void LoadBtFileList() { FillBtLists(true); }

void LoadBtFileListForSearch() { FillBtLists(false); }

void OnOpenTorrentButton(const fw::Event& e) {
  fw::SetProperty(kTorrentWindow, kTorrentFileDialog, fw::prop::DialogType, 0);
  fw::SetText(kTorrentWindow, kTorrentFileDialog, fw::prop::DialogFilter, "种子文件(*.torrent)|*.torrent");
  const bool chosen = fw::ShowFileDialog(kTorrentWindow, kTorrentFileDialog) == 1;
  const std::string path =
      chosen ? fw::GetText(kTorrentWindow, kTorrentFileDialog, fw::prop::DialogFileName) : std::string();
  // An empty path means a cancelled dialog or no file name. Both clear the link box, whereas an
  // unreadable torrent leaves it as it was.
  if (path.empty()) {
    fw::SetText(kTorrentWindow, kTorrentMagnetLinkBox, "");
    return;
  }
  // A file that is not a whole torrent changes nothing.
  const std::string infoHash = fw::TorrentInfoHash(fw::ReadWholeFile(path));
  if (infoHash.empty()) {
    skin::ShowSkinMessageBox(fw::WindowHandle(kMessageOwnerWindow), kBadTorrentMessage, 48, "提示信息");
    return;
  }
  // The link has to be in the box before the call, because OnPlayMagnetButton takes it from there
  // and ignores its event argument.
  fw::SetText(kTorrentWindow, kTorrentMagnetLinkBox, online::kMagnetPrefix + infoHash);
  OnPlayMagnetButton(e);
}

void OnPlayMagnetButton(const fw::Event&) {
  fw::SetVisible(kPlayListPanel, kPlayListPanelDownloadedList, false);
  // This copy must come before LoadBtFileList, which looks only at the main window's box.
  fw::SetText(kMainWindow, kMainMagnetLinkBox, fw::GetText(kTorrentWindow, kTorrentMagnetLinkBox));
  ShowStatus("正在获取文件信息");
  LoadBtFileList();
  fw::Wait(200);
}

}  // namespace player
