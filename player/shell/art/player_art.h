// Resource names of the player's pictures (RCDATA resources of player_art.rc; the
// window icon is also an ICON resource under the same name). Written by make_art.py.
#pragma once

// 1199x580 JPEG: MainWindow LOGO图片: the idle-screen picture.
#define ART_IDLE_SCREEN "ART_IDLE_SCREEN"
// 200x38 JPEG: MainWindow 打开文件右边下拉按钮 and 打开文件按钮: the open button with its drop-down arrow, normal look.
#define ART_OPEN_BUTTON_NORMAL "ART_OPEN_BUTTON_NORMAL"
// 200x38 JPEG: MainWindow 打开文件右边下拉按钮 and 打开文件按钮: the open button with its drop-down arrow, hover look.
#define ART_OPEN_BUTTON_HOVER "ART_OPEN_BUTTON_HOVER"
// 1400x749 BMP, 32 bpp bottom-up: the logo the media engine shows while nothing plays.
#define ART_ENGINE_LOGO "ART_ENGINE_LOGO"
// ICO 16x16, 32x32, 48x48 (32 bpp): the windows' icon (SearchWindow, OpenMenuPanel, OpenUrlWindow, TorrentWindow) and the program icon.
#define ART_WINDOW_ICON "ART_WINDOW_ICON"
// 26x26 PNG: ControlBar play button, normal look.
#define ART_PLAY_NORMAL "ART_PLAY_NORMAL"
// 26x26 PNG: ControlBar play button, hover look.
#define ART_PLAY_HOVER "ART_PLAY_HOVER"
// 26x26 PNG: ControlBar play button, pressed look.
#define ART_PLAY_PRESSED "ART_PLAY_PRESSED"
// 26x26 PNG: ControlBar pause button, normal look.
#define ART_PAUSE_NORMAL "ART_PAUSE_NORMAL"
// 26x26 PNG: ControlBar pause button, hover look.
#define ART_PAUSE_HOVER "ART_PAUSE_HOVER"
// 26x26 PNG: ControlBar pause button, pressed look.
#define ART_PAUSE_PRESSED "ART_PAUSE_PRESSED"
// 26x26 PNG: ControlBar stop button, normal look.
#define ART_STOP_NORMAL "ART_STOP_NORMAL"
// 26x26 PNG: ControlBar stop button, hover look.
#define ART_STOP_HOVER "ART_STOP_HOVER"
// 26x26 PNG: ControlBar stop button, pressed look.
#define ART_STOP_PRESSED "ART_STOP_PRESSED"
// 26x26 PNG: ControlBar play-list button, normal and pressed look.
#define ART_PLAY_LIST_NORMAL "ART_PLAY_LIST_NORMAL"
// 26x26 PNG: ControlBar play-list button, hover look.
#define ART_PLAY_LIST_HOVER "ART_PLAY_LIST_HOVER"
// 58x26 PNG: ControlBar search button, normal look.
#define ART_SEARCH_NORMAL "ART_SEARCH_NORMAL"
// 58x26 PNG: ControlBar search button, hover and pressed look.
#define ART_SEARCH_HOVER "ART_SEARCH_HOVER"
// 56x26 PNG: ControlBar 音量按钮4: download the playing file, normal look.
#define ART_DOWNLOAD_NORMAL "ART_DOWNLOAD_NORMAL"
// 56x26 PNG: ControlBar 音量按钮4: download the playing file, hover and pressed look.
#define ART_DOWNLOAD_HOVER "ART_DOWNLOAD_HOVER"
// 56x26 PNG: ControlBar 音量按钮3: open the download folder, normal look.
#define ART_DOWNLOAD_FOLDER_NORMAL "ART_DOWNLOAD_FOLDER_NORMAL"
// 56x26 PNG: ControlBar 音量按钮3: open the download folder, hover and pressed look.
#define ART_DOWNLOAD_FOLDER_HOVER "ART_DOWNLOAD_FOLDER_HOVER"
// 26x26 PNG: ControlBar 音量按钮5: previous item of the BT list, normal look.
#define ART_PREVIOUS_NORMAL "ART_PREVIOUS_NORMAL"
// 26x26 PNG: ControlBar 音量按钮5: previous item of the BT list, hover and pressed look.
#define ART_PREVIOUS_HOVER "ART_PREVIOUS_HOVER"
// 26x26 PNG: ControlBar 音量按钮2: next item of the BT list, normal look.
#define ART_NEXT_NORMAL "ART_NEXT_NORMAL"
// 26x26 PNG: ControlBar 音量按钮2: next item of the BT list, hover and pressed look.
#define ART_NEXT_HOVER "ART_NEXT_HOVER"
// 22x15 PNG: ControlBar 音量按钮: mute (shows the sound on), normal look.
#define ART_MUTE_NORMAL "ART_MUTE_NORMAL"
// 22x15 PNG: ControlBar 音量按钮: mute (shows the sound on), hover and pressed look.
#define ART_MUTE_HOVER "ART_MUTE_HOVER"
// 12x12 PNG: ControlBar 音量按钮1: un-mute (shows the sound off; opaque, covers the mute glyph), normal look.
#define ART_UNMUTE_NORMAL "ART_UNMUTE_NORMAL"
// 12x12 PNG: ControlBar 音量按钮1: un-mute (shows the sound off; opaque, covers the mute glyph), hover and pressed look.
#define ART_UNMUTE_HOVER "ART_UNMUTE_HOVER"
// 12x12 PNG: ControlBar seek bar knob.
#define ART_SEEK_KNOB "ART_SEEK_KNOB"
// 100x30 PNG: ControlBar 音量滑块条: volume slider track.
#define ART_VOLUME_TRACK "ART_VOLUME_TRACK"
// 100x30 PNG: ControlBar 音量滑块条: volume slider filled part.
#define ART_VOLUME_FILLED "ART_VOLUME_FILLED"
// 12x12 PNG: ControlBar 音量滑块条: volume slider knob.
#define ART_VOLUME_KNOB "ART_VOLUME_KNOB"
// 30x26 PNG: TitleBar close button, normal look.
#define ART_CLOSE_NORMAL "ART_CLOSE_NORMAL"
// 30x26 PNG: TitleBar close button, hover look.
#define ART_CLOSE_HOVER "ART_CLOSE_HOVER"
// 30x26 PNG: TitleBar close button, pressed look.
#define ART_CLOSE_PRESSED "ART_CLOSE_PRESSED"
// 30x26 PNG: TitleBar maximise button, normal look.
#define ART_MAXIMISE_NORMAL "ART_MAXIMISE_NORMAL"
// 30x26 PNG: TitleBar maximise button, hover look.
#define ART_MAXIMISE_HOVER "ART_MAXIMISE_HOVER"
// 30x26 PNG: TitleBar maximise button, pressed look.
#define ART_MAXIMISE_PRESSED "ART_MAXIMISE_PRESSED"
// 30x26 PNG: TitleBar restore button, normal look.
#define ART_RESTORE_NORMAL "ART_RESTORE_NORMAL"
// 30x26 PNG: TitleBar restore button, hover look.
#define ART_RESTORE_HOVER "ART_RESTORE_HOVER"
// 30x26 PNG: TitleBar restore button, pressed look.
#define ART_RESTORE_PRESSED "ART_RESTORE_PRESSED"
// 30x26 PNG: TitleBar minimise button, normal look.
#define ART_MINIMISE_NORMAL "ART_MINIMISE_NORMAL"
// 30x26 PNG: TitleBar minimise button, hover look.
#define ART_MINIMISE_HOVER "ART_MINIMISE_HOVER"
// 30x26 PNG: TitleBar minimise button, pressed look.
#define ART_MINIMISE_PRESSED "ART_MINIMISE_PRESSED"
// 1032x32 PNG: TitleBar 动画框1: the bar's surface.
#define ART_TITLE_BAR "ART_TITLE_BAR"
// 136x56 PNG: TitleBar 动画物体2: the emblem at the bar's left (placed at 2,-2).
#define ART_TITLE_EMBLEM "ART_TITLE_EMBLEM"
// 57x32 JPEG: PlayListPanel 播放队列按钮: BT list tab, normal look.
#define ART_TAB_BT_LIST_NORMAL "ART_TAB_BT_LIST_NORMAL"
// 57x32 JPEG: PlayListPanel 播放队列按钮: BT list tab, active look (hover and pressed).
#define ART_TAB_BT_LIST_ACTIVE "ART_TAB_BT_LIST_ACTIVE"
// 57x32 JPEG: PlayListPanel 历史记录按钮1: local list tab, normal look.
#define ART_TAB_LOCAL_LIST_NORMAL "ART_TAB_LOCAL_LIST_NORMAL"
// 57x32 JPEG: PlayListPanel 历史记录按钮1: local list tab, active look (hover and pressed).
#define ART_TAB_LOCAL_LIST_ACTIVE "ART_TAB_LOCAL_LIST_ACTIVE"
// 57x30 JPEG: PlayListPanel 历史记录按钮: downloaded list tab, normal look.
#define ART_TAB_DOWNLOADED_NORMAL "ART_TAB_DOWNLOADED_NORMAL"
// 57x30 JPEG: PlayListPanel 历史记录按钮: downloaded list tab, active look (hover and pressed).
#define ART_TAB_DOWNLOADED_ACTIVE "ART_TAB_DOWNLOADED_ACTIVE"
// 57x32 JPEG: PlayListPanel 历史记录按钮2: the empty tab slot at the right (both pictures).
#define ART_TAB_SPARE "ART_TAB_SPARE"
// 12x450 PNG: PlayListPanel 多功能条1: vertical slider track.
#define ART_LIST_SLIDER_TRACK "ART_LIST_SLIDER_TRACK"
// 12x40 PNG: PlayListPanel 多功能条1: vertical slider knob.
#define ART_LIST_SLIDER_KNOB "ART_LIST_SLIDER_KNOB"
// 201x37 JPEG: OpenMenuPanel 打开文件夹按钮1: open a media file, normal look.
#define ART_MENU_OPEN_FILE_NORMAL "ART_MENU_OPEN_FILE_NORMAL"
// 201x37 JPEG: OpenMenuPanel 打开文件夹按钮1: open a media file, hover and pressed look.
#define ART_MENU_OPEN_FILE_HOVER "ART_MENU_OPEN_FILE_HOVER"
// 201x37 JPEG: OpenMenuPanel 打开文件夹按钮: add a folder, normal look.
#define ART_MENU_ADD_FOLDER_NORMAL "ART_MENU_ADD_FOLDER_NORMAL"
// 201x37 JPEG: OpenMenuPanel 打开文件夹按钮: add a folder, hover and pressed look.
#define ART_MENU_ADD_FOLDER_HOVER "ART_MENU_ADD_FOLDER_HOVER"
// 201x37 JPEG: OpenMenuPanel 打开BT文件按钮: open a torrent, normal look.
#define ART_MENU_TORRENT_NORMAL "ART_MENU_TORRENT_NORMAL"
// 201x37 JPEG: OpenMenuPanel 打开BT文件按钮: open a torrent, hover and pressed look.
#define ART_MENU_TORRENT_HOVER "ART_MENU_TORRENT_HOVER"
// 201x37 JPEG: OpenMenuPanel 打开连接按钮: open an address, normal look.
#define ART_MENU_OPEN_URL_NORMAL "ART_MENU_OPEN_URL_NORMAL"
// 201x37 JPEG: OpenMenuPanel 打开连接按钮: open an address, hover and pressed look.
#define ART_MENU_OPEN_URL_HOVER "ART_MENU_OPEN_URL_HOVER"
// 201x37 JPEG: OpenMenuPanel 打开连接按钮1: open a magnet link, normal look.
#define ART_MENU_MAGNET_NORMAL "ART_MENU_MAGNET_NORMAL"
// 201x37 JPEG: OpenMenuPanel 打开连接按钮1: open a magnet link, hover and pressed look.
#define ART_MENU_MAGNET_HOVER "ART_MENU_MAGNET_HOVER"
// 16x16 PNG: PictureSettingsWindow 图形按钮1: brightness icon, normal look.
#define ART_BRIGHTNESS_ICON_NORMAL "ART_BRIGHTNESS_ICON_NORMAL"
// 16x16 PNG: PictureSettingsWindow 图形按钮1: brightness icon, hover and pressed look.
#define ART_BRIGHTNESS_ICON_HOVER "ART_BRIGHTNESS_ICON_HOVER"
// 16x16 PNG: PictureSettingsWindow 图形按钮2: contrast icon, normal look.
#define ART_CONTRAST_ICON_NORMAL "ART_CONTRAST_ICON_NORMAL"
// 16x16 PNG: PictureSettingsWindow 图形按钮2: contrast icon, hover and pressed look.
#define ART_CONTRAST_ICON_HOVER "ART_CONTRAST_ICON_HOVER"
// 16x16 PNG: PictureSettingsWindow 图形按钮3: hue icon, normal look.
#define ART_HUE_ICON_NORMAL "ART_HUE_ICON_NORMAL"
// 16x16 PNG: PictureSettingsWindow 图形按钮3: hue icon, hover and pressed look.
#define ART_HUE_ICON_HOVER "ART_HUE_ICON_HOVER"
// 16x16 PNG: PictureSettingsWindow 图形按钮4: saturation icon, normal look.
#define ART_SATURATION_ICON_NORMAL "ART_SATURATION_ICON_NORMAL"
// 16x16 PNG: PictureSettingsWindow 图形按钮4: saturation icon, hover and pressed look.
#define ART_SATURATION_ICON_HOVER "ART_SATURATION_ICON_HOVER"
// 187x10 PNG: PictureSettingsWindow 亮度条3, 对比度条2, 色相条4, 饱和度条: slider track.
#define ART_PICTURE_SLIDER_TRACK "ART_PICTURE_SLIDER_TRACK"
// 10x10 PNG: PictureSettingsWindow sliders: slider knob.
#define ART_PICTURE_SLIDER_KNOB "ART_PICTURE_SLIDER_KNOB"
// 14x14 PNG: PictureSettingsWindow check boxes: unchecked.
#define ART_CHECK_BOX_UNCHECKED "ART_CHECK_BOX_UNCHECKED"
// 14x14 PNG: PictureSettingsWindow check boxes: unchecked, hovered.
#define ART_CHECK_BOX_UNCHECKED_HOVER "ART_CHECK_BOX_UNCHECKED_HOVER"
// 14x14 PNG: PictureSettingsWindow check boxes: checked.
#define ART_CHECK_BOX_CHECKED "ART_CHECK_BOX_CHECKED"
// 14x14 PNG: PictureSettingsWindow check boxes: checked, hovered.
#define ART_CHECK_BOX_CHECKED_HOVER "ART_CHECK_BOX_CHECKED_HOVER"
// 1000x500 JPEG: skin picture of TorrentWindow, SearchWindow, OpenUrlWindow, MessageOwnerWindow and the message boxes (stretched over the client area); also MessageOwnerWindow's background.
#define ART_DIALOG_SKIN "ART_DIALOG_SKIN"
// 1400x749 BMP, 32 bpp bottom-up: OpenUrlWindow background picture.
#define ART_URL_WINDOW_BACKGROUND "ART_URL_WINDOW_BACKGROUND"
// MessageOwnerWindow background picture: the dialog skin picture.
#define ART_MESSAGE_OWNER_BACKGROUND "ART_DIALOG_SKIN"
