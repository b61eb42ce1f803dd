// The player's event handlers and the routines they share, grouped by subject. Every routine a
// window definition binds takes the event record; a group's routines are all defined in the file
// named in its heading.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fw/event.h"

namespace player {

// Does nothing: the handler of the events that the definitions bind to no action (empty_handler.cpp).
void IgnoreEvent(const fw::Event& e);

// ---- Start-up and exit of the main window (main_window.cpp) ----
// MainWindow's creation: PrepareMainWindow, then the update check on a thread of its own.
void OnMainWindowCreated(const fw::Event& e);
// All of MainWindow's creation before the update check: the globals that name the engine and the
// colour label, the other windows, the engine's codec folder and logo, the drop target, the grips.
void PrepareMainWindow();
void OnMainWindowFirstActivated(const fw::Event& e);
void OnMainWindowClosing(const fw::Event& e);
// The local list as the list file holds it: every row's path (second column) followed by "----".
std::string LocalListText();
// Writes LocalListText() to "本地记录.txt" in `folder`, replacing an earlier file, unless the local
// list is empty (then nothing is touched). Returns whether the list had rows.
bool SaveLocalListFile(const std::string& folder);

// ---- The engine's idle logo (logo_picture.cpp) ----
// Makes a picture object from the picture bytes, keeps it in LogoPictures and returns its bitmap
// handle; 0 when no picture could be made. The same bytes again get the picture already made.
std::intptr_t MakeLogoPicture(const void* data, size_t size);

// ---- The open sequences (open_sequence.cpp) ----
void ShowTitleOsd();
void OpenMediaFile(const fw::Event& e = fw::Event());
void PlayDroppedFile(const fw::Event& e);   // e.text: the dropped file's path
void PlayEnteredUrl(const fw::Event& e);
void PlayLocalItem(const fw::Event& e);
void PlayDownloadedItem(const fw::Event& e);
void OpenAnyFile(const fw::Event& e);
void PlayChosenFile(const std::string& path);

// ---- Main window layout, full screen and mouse tracking (main_window_layout.cpp) ----
void ApplyFullScreen(const fw::Event& e = fw::Event());
void LayoutBars(const fw::Event& e = fw::Event());
void PlaceBorderGrips();
void ToggleFullScreen(const fw::Event& e = fw::Event());
void DragMainWindow(const fw::Event& e);
void ResizeByGrip(const fw::Event& e);      // serves all eight border grips
void OnMouseTrackTimer(const fw::Event& e);

// ---- Keys, hot keys, seeking and volume (keys_and_hot_keys.cpp) ----
void RegisterHotKeys(const fw::Event& e);
void UnregisterHotKeys(const fw::Event& e);
void OnHotKey(const fw::Event& e);          // e.values[0]: the hot key's identifier
void OnMainWindowKeyDown(const fw::Event& e);
void OnOsdTimer(const fw::Event& e);
// Shows the text on the video in the title's style and starts 时钟5, which removes it 3000 ms later.
void ShowTimedOsd(const std::string& text);
void SeekBackward();
void SeekForward();
void VolumeUp();
void VolumeDown();

// ---- The popup menu of the video overlay (context_menu.cpp) ----
void ShowContextMenu(const fw::Event& e);
void ShowDesktopPlayNotice(const fw::Event& e);
void SetAspectDefault(const fw::Event& e);
void SetAspect4x3(const fw::Event& e);
void SetAspect16x9(const fw::Event& e);
void SetAspect5x4(const fw::Event& e);
void SetAspect235x1(const fw::Event& e);
void SetAspectFillWindow(const fw::Event& e);
void SetOriginalSize(const fw::Event& e);
void FullScreenStretched(const fw::Event& e);
void FullScreenTrimmed(const fw::Event& e);
void RotateLeft90(const fw::Event& e);
void RotateRight90(const fw::Event& e);
void FlipVertical(const fw::Event& e);
void FlipMirror(const fw::Event& e);
void SetStereo(const fw::Event& e);
void SetLeftChannel(const fw::Event& e);
void SetRightChannel(const fw::Event& e);
void SetMixedChannels(const fw::Event& e);
void SelectAudioTrack1(const fw::Event& e);
void SelectAudioTrack2(const fw::Event& e);
void SelectAudioTrack3(const fw::Event& e);
void SelectAudioTrack4(const fw::Event& e);
void SelectAudioTrack5(const fw::Event& e);
void RefreshAudioTrackMenu();
void ShowAbout(const fw::Event& e);
void ContactAuthor(const fw::Event& e);
void ExitPlayer(const fw::Event& e);

// ---- The start-up update check (update_check.cpp) ----
void UpdateCheckThread();                   // thread entry
void CheckForUpdate();

// ---- ControlBar (control_bar.cpp) ----
void OnControlBarCreated(const fw::Event& e);
void OnControlBarResized(const fw::Event& e);
void OnControlBarSurfaceMouseMove(const fw::Event& e);
void OnControlBarSurfaceDown(const fw::Event& e);
void OnControlBarSurfaceUp(const fw::Event& e);
void MuteVolume(const fw::Event& e);
void UnmuteVolume(const fw::Event& e);
void OnVolumeSlider(const fw::Event& e);
void OpenDownloadFolder(const fw::Event& e);
void OnProgressTimer(const fw::Event& e);

// ---- TitleBar (title_bar.cpp) ----
void OnTitleBarCreated(const fw::Event& e);
void OnTitleBarMoved(const fw::Event& e);
void OnTitleBarResized(const fw::Event& e);
void OnTitleBarSurfaceMouseMove(const fw::Event& e);
void OnTitleBarPress(const fw::Event& e);
void OnTitleBarSurfaceUp(const fw::Event& e);
void OnTitleBarDragTimer(const fw::Event& e);

// ---- PlayListPanel (play_list_panel.cpp) ----
void OnPlayListPanelCreated(const fw::Event& e);
void OnPlayListPanelResized(const fw::Event& e);
void ShowLocalList(const fw::Event& e);
void ShowBtList(const fw::Event& e);
void ShowDownloadedList(const fw::Event& e);
// Appends to the local list the files of `folder` (ending with a separator) matching the patterns,
// pattern by pattern, each file once.
void AddFolderMedia(const std::string& folder, const std::vector<std::string>& patterns);

// ---- OpenMenuPanel (open_menu_panel.cpp) ----
void OnOpenMenuPanelCreated(const fw::Event& e);
void HideOpenMenuPanel(const fw::Event& e);
void ToggleOpenMenuPanel(const fw::Event& e);
void OnAddFolder(const fw::Event& e);

// ---- Bringing up OpenUrlWindow and TorrentWindow (open_url_window.cpp) ----
void ShowOpenUrlWindow(const fw::Event& e);
void ShowTorrentWindow(const fw::Event& e);

// ---- PictureSettingsWindow (picture_settings_window.cpp) ----
void OnPictureSettingsWindowCreated(const fw::Event& e);
void OnPictureSlider(const fw::Event& e);
void OnPictureButtonDown(const fw::Event& e);
void OnPictureButtonUp(const fw::Event& e);
void OnPictureHoverTimer(const fw::Event& e);
void ShowPictureSettings(const fw::Event& e);

// ---- The skinned dialog windows (skinned_dialogs.cpp) ----
void OnTorrentWindowCreated(const fw::Event& e);
void OnSearchWindowCreated(const fw::Event& e);
void OnOpenUrlWindowCreated(const fw::Event& e);
void OnMessageOwnerWindowCreated(const fw::Event& e);

// ---- Online services: search, torrent, cloud play, download (player/online/player/search_window.cpp,
//      torrent_window.cpp, cloud_play.cpp, video_download.cpp) ----
void OnSearchButton(const fw::Event& e);
void OnSearchResultChosen(const fw::Event& e);
void CopyMagnetLink(const fw::Event& e);
void OnOpenTorrentButton(const fw::Event& e);
void OnPlayMagnetButton(const fw::Event& e);
void PlaySelectedBtFile(const fw::Event& e = fw::Event());
void PlayPreviousBtItem(const fw::Event& e);
void PlayNextBtItem(const fw::Event& e);
void DownloadCurrentVideo(const fw::Event& e);

}  // namespace player
