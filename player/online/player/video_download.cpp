// The download button of ControlBar: saves the playing file into "下载目录" of the program
// folder through a ".tmp" file, resuming a partial one, with the progress bar following.
#include <windows.h>

#include "download_target.h"
#include "fw/window.h"
#include "handlers.h"
#include "online/download_file.h"
#include "online_handlers.h"
#include "skin/skin_message_box.h"
#include "windows/window_ids.h"

namespace player {

namespace {

void ShowDownloadMessage(const char* text) {
  skin::ShowSkinMessageBox(fw::WindowHandle(kMessageOwnerWindow), text, 48, "提示信息");
}

// The size of an existing file, -1 when there is none.
int64_t FileSize(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return -1;
  if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return -1;
  return (int64_t(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

}  // namespace

void DownloadProgressCallback(int64_t total, int64_t done, int64_t elapsed, int64_t transferred) {
  ShowDownloadProgress(total, done, elapsed, transferred);
}

void ShowDownloadProgress(int64_t total, int64_t done, int64_t, int64_t) {
  // Without a Content-Length the share is unknown: the bar stays at 0.
  const int64_t percent = total > 0 ? int64_t(double(done) / double(total) * 100.0) : 0;
  fw::SetProperty(kControlBar, kControlBarDownloadProgress, fw::prop::ProgressPosition,
                  int(percent > INT32_MAX ? INT32_MAX : percent));
}

void DownloadCurrentVideo(const fw::Event&) {
  ShowDownloadMessage("下载目录在本程序安装目录！请自行查找\r\n BY:Orvelle");
  const std::string title = fw::GetText(kMainWindow, kMainTitleBox);
  const std::string address = fw::GetText(kMainWindow, kMainAddressBox);
  fw::SetVisible(kControlBar, kControlBarDownloadProgress, true);
  fw::Focus(kMainWindow);

  // The title comes from outside (a torrent's file name): only a plain name inside the folder.
  const std::string target = online::DownloadTargetPath(fw::ProgramFolder(), title);
  const std::string partial = target + ".tmp";
  const int64_t partialSize = FileSize(partial);
  const int result = partialSize >= 0
                         ? online::DownloadFile(address, partial, DownloadProgressCallback, partialSize, true)
                         : online::DownloadFile(address, partial, DownloadProgressCallback, 0, false);
  if (result == -1 || !MoveFileA(partial.c_str(), target.c_str())) {
    ShowDownloadMessage("下载出错，请重新下载！\r\n BY:Orvelle");
    return;
  }
  ShowDownloadMessage("下载已完成！查看已下载请在视频列表单击已下载即可\r\n BY:Orvelle");
  fw::SetProperty(kControlBar, kControlBarDownloadProgress, fw::prop::ProgressPosition, 0);
  fw::SetVisible(kControlBar, kControlBarDownloadButton, false);
  fw::SetVisible(kControlBar, kControlBarDownloadProgress, false);
  fw::Focus(kMainWindow);
}

}  // namespace player
