// The routines behind the player's online handlers (the handlers themselves are declared with the
// other handlers of the player). All of them but SearchMagnets run on the user-interface thread.
#pragma once
#include <cstdint>
#include <string>

namespace player {

// ---- Magnet search (search_window.cpp) ----
void SearchThread();   // the worker's entry
void SearchMagnets();  // the search, on the worker thread

// ---- Torrent window and BT file list (torrent_window.cpp) ----
// Fills the BT list and its index list from the current magnet link (MainWindow's 编辑框1), with
// the status texts of TorrentWindow, and hides TorrentWindow.
void LoadBtFileList();
// The same for the magnet search: no status texts, TorrentWindow left as it is.
void LoadBtFileListForSearch();
// The message shown for a torrent file that cannot be read.
extern const char kBadTorrentMessage[];

// ---- Cloud play (cloud_play.cpp) ----
// The values of the last cloud play (empty at start).
extern std::string CloudFileHash;  // the file hash the share-upload service returned
extern std::string CloudFileSize;  // the file size it returned, decimal bytes
extern std::string CloudPlayUrl;   // the storage address being probed, and finally played
void CheckSharedFile();
void StartCloudPlay();

// ---- Download of the playing video (video_download.cpp) ----
void DownloadProgressCallback(int64_t total, int64_t done, int64_t elapsed, int64_t transferred);
// Sets 进度条1 to done ÷ total × 100 (0 while the total is unknown).
void ShowDownloadProgress(int64_t total, int64_t done, int64_t elapsed, int64_t transferred);

}  // namespace player
