// Identifiers of the player's ten windows: window ids (0x5201xxxx), the windows' own object ids
// (0x06xxxxxx), control ids (0x16xxxxxx) and the menu ids of MainWindow's menu (0x26xxxxxx).
// Handlers address a control by (window id, control id) and a window by (window id, object id).
// Each control id is named after what the control does; the definition name beside it is the one
// the definitions, the skin and the lists look the control up by.
#pragma once
#include "fw/ids.h"

namespace player {

// Windows.
constexpr fw::WindowId kMainWindow = 0x52010001;
constexpr fw::WindowId kControlBar = 0x52010ECE;
constexpr fw::WindowId kTitleBar = 0x52011167;
constexpr fw::WindowId kPlayListPanel = 0x5201116D;
constexpr fw::WindowId kOpenUrlWindow = 0x52012503;
constexpr fw::WindowId kTorrentWindow = 0x5201250A;
constexpr fw::WindowId kOpenMenuPanel = 0x520124E3;
constexpr fw::WindowId kSearchWindow = 0x52012017;
constexpr fw::WindowId kMessageOwnerWindow = 0x52011FBC;
constexpr fw::WindowId kPictureSettingsWindow = 0x520119BF;

// The windows' own objects.
constexpr fw::ObjectId kMainWindowObject = fw::kFirstWindowObject;  // 0x06010000
constexpr fw::ObjectId kControlBarObject = 0x06010ECE;
constexpr fw::ObjectId kTitleBarObject = 0x06011167;
constexpr fw::ObjectId kPlayListPanelObject = 0x0601116D;
constexpr fw::ObjectId kOpenUrlWindowObject = 0x06012503;
constexpr fw::ObjectId kTorrentWindowObject = 0x0601250A;
constexpr fw::ObjectId kOpenMenuPanelObject = 0x060124E3;
constexpr fw::ObjectId kSearchWindowObject = 0x06012017;
constexpr fw::ObjectId kMessageOwnerWindowObject = 0x06011FBC;
constexpr fw::ObjectId kPictureSettingsWindowObject = 0x060119BF;

// MainWindow controls.
constexpr fw::ControlId kMainOpenDropDownButton = 0x16010001;    // 打开文件右边下拉按钮
constexpr fw::ControlId kMainSpareDialog3 = 0x16010002;          // 通用对话框3
constexpr fw::ControlId kMainMagnetLinkBox = 0x16010003;         // 编辑框1: the current magnet link
constexpr fw::ControlId kMainAllFilesDialog = 0x16010004;        // 通用对话框1: the all-files dialog
constexpr fw::ControlId kMainGradientColorLabel = 0x16010005;    // 按钮: colours of the gradient buttons
constexpr fw::ControlId kMainVideoOverlay = 0x16010006;          // 透明标签1: the video overlay
constexpr fw::ControlId kMainEngine = 0x16010007;                // 播放器1: the media engine
constexpr fw::ControlId kMainGripRight = 0x16010008;             // 调节右
constexpr fw::ControlId kMainGripLeft = 0x16010009;              // 调节左
constexpr fw::ControlId kMainGripBottom = 0x1601000A;            // 调节下
constexpr fw::ControlId kMainGripBottomRight = 0x1601000B;       // 调节右下
constexpr fw::ControlId kMainGripTopRight = 0x1601000C;          // 调节右上
constexpr fw::ControlId kMainGripBottomLeft = 0x1601000D;        // 调节左下
constexpr fw::ControlId kMainGripTopLeft = 0x1601000E;           // 调节左上
constexpr fw::ControlId kMainGripTop = 0x1601000F;               // 调节上
constexpr fw::ControlId kMainSpareZipCompressor = 0x16010010;    // ZIP压缩1
constexpr fw::ControlId kMainMouseTrackTimer = 0x16010011;       // 时钟1: mouse tracking
constexpr fw::ControlId kMainDiscussionGroupLabel = 0x16010012;  // 透明标签2: the discussion group
constexpr fw::ControlId kMainIdleScreen = 0x16010013;            // LOGO图片: the idle screen
constexpr fw::ControlId kMainDroppedPathBox = 0x16010014;        // 编辑框7: the dropped path
constexpr fw::ControlId kMainDropTarget = 0x16010015;            // 拖放对象1
constexpr fw::ControlId kMainSpareEditBox6 = 0x16010016;         // 编辑框6
constexpr fw::ControlId kMainAddressBox = 0x16010017;            // 编辑框5: the address box
constexpr fw::ControlId kMainTitleBox = 0x16010018;              // 编辑框4: the title box
constexpr fw::ControlId kMainHotKeyReceiver = 0x16010019;        // 标签1: receives the hot keys
constexpr fw::ControlId kMainOsdTimer = 0x1601001A;              // 时钟5: the on-screen-text timer
constexpr fw::ControlId kMainSpareTimer3 = 0x1601001B;           // 时钟3
constexpr fw::ControlId kMainSpareEditBox3 = 0x1601001C;         // 编辑框3
constexpr fw::ControlId kMainSpareVersionBox = 0x1601001D;       // 编辑框2
constexpr fw::ControlId kMainContactBrowser = 0x1601001E;        // 超文本浏览框1
constexpr fw::ControlId kMainOpenFileButton = 0x1601001F;        // 打开文件按钮
constexpr fw::ControlId kMainCloudPlayTimer = 0x16010020;        // 时钟2: cloud play
constexpr fw::ControlId kMainMediaFileDialog = 0x16010021;       // 通用对话框2: the media-file dialog

// MainWindow's menu (command numbers are the low 16 bits, unique within the menu).
constexpr fw::MenuId kMenuPlayerActions = 0x26010001;        // 播放器操作 (the popup menu's root)
constexpr fw::MenuId kMenuFullScreen = 0x26010002;           // 全屏
constexpr fw::MenuId kMenuOpenFileOrUrl = 0x26010003;        // 打开文件或URL
constexpr fw::MenuId kMenuPictureSettings = 0x26010004;      // 画面设置
constexpr fw::MenuId kMenuDesktopPlay = 0x26010005;          // 桌面播放
constexpr fw::MenuId kMenuSeparator1 = 0x26010006;           // -
constexpr fw::MenuId kMenuOnTop = 0x26010007;                // 在最前
constexpr fw::MenuId kMenuAlwaysOnTop = 0x26010008;          // 总在最前
constexpr fw::MenuId kMenuOnTopWhilePlaying = 0x26010009;    // 播放时在最前
constexpr fw::MenuId kMenuCancelOnTop = 0x2601000A;          // 取消最前
constexpr fw::MenuId kMenuAspectRatio = 0x2601000B;          // 画面比例
constexpr fw::MenuId kMenuAspectDefault = 0x2601000C;        // 默认值
constexpr fw::MenuId kMenuAspect4x3 = 0x2601000D;            // 4:3
constexpr fw::MenuId kMenuAspect16x9 = 0x2601000E;           // 16:9
constexpr fw::MenuId kMenuAspect5x4 = 0x2601000F;            // 5:4
constexpr fw::MenuId kMenuAspect235x1 = 0x26010010;          // 2:35:1
constexpr fw::MenuId kMenuAspectFillWindow = 0x26010011;     // 铺满窗口
constexpr fw::MenuId kMenuPictureSize = 0x26010012;          // 画面尺寸
constexpr fw::MenuId kMenuSizeHalf = 0x26010013;             // 0.5倍
constexpr fw::MenuId kMenuSizeOneAndHalf = 0x26010014;       // 1.5倍
constexpr fw::MenuId kMenuSizeDouble = 0x26010015;           // 2.0倍
constexpr fw::MenuId kMenuSizeOriginal = 0x26010016;         // 原始尺寸
constexpr fw::MenuId kMenuFullScreenMode = 0x26010017;       // 全屏模式
constexpr fw::MenuId kMenuFullScreenNormal = 0x26010018;     // 全屏（普通）
constexpr fw::MenuId kMenuFullScreenStretched = 0x26010019;  // 全屏（拉伸）
constexpr fw::MenuId kMenuFullScreenTrimmed = 0x2601001A;    // 全屏（去黑边）
constexpr fw::MenuId kMenuRotation = 0x2601001B;             // 画面旋转
constexpr fw::MenuId kMenuRotateLeft = 0x2601001C;           // 画面左转90°
constexpr fw::MenuId kMenuRotateRight = 0x2601001D;          // 画面右转90°
constexpr fw::MenuId kMenuFlipVertical = 0x2601001E;         // 垂直翻转
constexpr fw::MenuId kMenuFlipMirror = 0x2601001F;           // 镜面翻转
constexpr fw::MenuId kMenuSoundChannel = 0x26010020;         // 声道选择
constexpr fw::MenuId kMenuStereo = 0x26010021;               // 立体声
constexpr fw::MenuId kMenuLeftChannel = 0x26010022;          // 左声道
constexpr fw::MenuId kMenuRightChannel = 0x26010023;         // 右声道
constexpr fw::MenuId kMenuMixedChannels = 0x26010024;        // 左右混合
constexpr fw::MenuId kMenuAudioTrack = 0x26010025;           // 音轨
constexpr fw::MenuId kMenuAudioTrack1 = 0x26010026;          // 音轨1
constexpr fw::MenuId kMenuAudioTrack2 = 0x26010027;          // 音轨2
constexpr fw::MenuId kMenuAudioTrack3 = 0x26010028;          // 音轨3
constexpr fw::MenuId kMenuAudioTrack4 = 0x26010029;          // 音轨4
constexpr fw::MenuId kMenuAudioTrack5 = 0x2601002A;          // 音轨5
constexpr fw::MenuId kMenuSeparator2 = 0x2601002B;           // -
constexpr fw::MenuId kMenuAbout = 0x2601002C;                // 关于
constexpr fw::MenuId kMenuContactAuthor = 0x2601002D;        // 联系作者
constexpr fw::MenuId kMenuSeparator3 = 0x2601002E;           // -
constexpr fw::MenuId kMenuExit = 0x2601002F;                 // 退出

// ControlBar controls.
constexpr fw::ControlId kControlBarDownloadProgress = 0x16020001;      // 进度条1: download progress
constexpr fw::ControlId kControlBarDownloadButton = 0x16020002;        // 音量按钮4: download
constexpr fw::ControlId kControlBarDownloadFolderButton = 0x16020003;  // 音量按钮3: open the download folder
constexpr fw::ControlId kControlBarSpareEditBox4 = 0x16020004;         // 编辑框4
constexpr fw::ControlId kControlBarSpareEditBox3 = 0x16020005;         // 编辑框3
constexpr fw::ControlId kControlBarSpareEditBox2 = 0x16020006;         // 编辑框2
constexpr fw::ControlId kControlBarStateBox = 0x16020007;              // 编辑框1: the state box
constexpr fw::ControlId kControlBarPreviousButton = 0x16020008;        // 音量按钮5: previous BT item
constexpr fw::ControlId kControlBarNextButton = 0x16020009;            // 音量按钮2: next BT item
constexpr fw::ControlId kControlBarUnmuteButton = 0x1602000A;          // 音量按钮1: un-mute
constexpr fw::ControlId kControlBarVolumeSlider = 0x1602000B;          // 音量滑块条
constexpr fw::ControlId kControlBarMuteButton = 0x1602000C;            // 音量按钮: mute
constexpr fw::ControlId kControlBarTimeLabel = 0x1602000D;             // 透明标签1: the time label
constexpr fw::ControlId kControlBarProgressTimer = 0x1602000E;         // 时钟1: the progress timer
constexpr fw::ControlId kControlBarLine = 0x1602000F;                  // 标签1: a line
constexpr fw::ControlId kControlBarSpriteTemplate = 0x16020010;        // 动画物体1: the sprite template
constexpr fw::ControlId kControlBarSeekSurface = 0x16020011;           // 动画框1: the seek bar's surface
constexpr fw::ControlId kControlBarButtonSurface = 0x16020012;         // 动画框2: the bar's surface

// TitleBar controls.
constexpr fw::ControlId kTitleBarSparePictureDialog = 0x16030001;  // 通用对话框1
constexpr fw::ControlId kTitleBarEmblem = 0x16030002;              // 动画物体2: the emblem
constexpr fw::ControlId kTitleBarSpriteTemplate = 0x16030003;      // 动画物体1: the sprite template
constexpr fw::ControlId kTitleBarDragTimer = 0x16030004;           // 时钟1: the drag timer
constexpr fw::ControlId kTitleBarLine = 0x16030005;                // 标签1: a line
constexpr fw::ControlId kTitleBarSurface = 0x16030006;             // 动画框1: the bar's surface

// PlayListPanel controls.
constexpr fw::ControlId kPlayListPanelSpareTab = 0x16040001;            // 历史记录按钮2: the spare tab
constexpr fw::ControlId kPlayListPanelLocalList = 0x16040002;           // 播放队列列表框2: the local list
constexpr fw::ControlId kPlayListPanelSpareEditBox2 = 0x16040003;       // 编辑框2
constexpr fw::ControlId kPlayListPanelBtIndexList = 0x16040004;         // 超级列表框2: the BT index list
constexpr fw::ControlId kPlayListPanelLocalTab = 0x16040005;            // 历史记录按钮1: local list tab
constexpr fw::ControlId kPlayListPanelDownloadedList = 0x16040006;      // 播放队列列表框1: the downloaded list
constexpr fw::ControlId kPlayListPanelBtList = 0x16040007;              // 播放队列列表框: the BT list
constexpr fw::ControlId kPlayListPanelDownloadedTab = 0x16040008;       // 历史记录按钮: downloaded list tab
constexpr fw::ControlId kPlayListPanelBtTab = 0x16040009;               // 播放队列按钮: BT list tab
constexpr fw::ControlId kPlayListPanelSparePictureCanvas = 0x1604000A;  // 图片操作画板
constexpr fw::ControlId kPlayListPanelSpareCanvasParent = 0x1604000B;   // 画板父亲
constexpr fw::ControlId kPlayListPanelSpareSprite2 = 0x1604000C;        // 动画物体2
constexpr fw::ControlId kPlayListPanelSpareSprite1 = 0x1604000D;        // 动画物体1
constexpr fw::ControlId kPlayListPanelLine = 0x1604000E;                // 标签1: a line
constexpr fw::ControlId kPlayListPanelSpareEditBox1 = 0x1604000F;       // 编辑框1
constexpr fw::ControlId kPlayListPanelListSlider = 0x16040010;          // 多功能条1: the list slider
constexpr fw::ControlId kPlayListPanelSpareTimer1 = 0x16040011;         // 时钟1
constexpr fw::ControlId kPlayListPanelSpareSurface2 = 0x16040012;       // 动画框2
constexpr fw::ControlId kPlayListPanelSpareSurface1 = 0x16040013;       // 动画框1

// PictureSettingsWindow controls.
constexpr fw::ControlId kPictureSettingsSpareTimer2 = 0x16050001;         // 时钟2
constexpr fw::ControlId kPictureSettingsGradientButtonHost = 0x16050002;  // 画板父亲: host of the buttons
constexpr fw::ControlId kPictureSettingsHoverTimer = 0x16050003;          // 时钟1: the hover timer
constexpr fw::ControlId kPictureSettingsCheckBox1 = 0x16050004;           // 画板1
constexpr fw::ControlId kPictureSettingsCheckBox2 = 0x16050005;           // 画板2
constexpr fw::ControlId kPictureSettingsCheckBox3 = 0x16050006;           // 画板3
constexpr fw::ControlId kPictureSettingsCheckBox4 = 0x16050007;           // 画板4
constexpr fw::ControlId kPictureSettingsBrightnessSlider = 0x16050008;    // 亮度条3
constexpr fw::ControlId kPictureSettingsContrastSlider = 0x16050009;      // 对比度条2
constexpr fw::ControlId kPictureSettingsHueSlider = 0x1605000A;           // 色相条4
constexpr fw::ControlId kPictureSettingsSaturationSlider = 0x1605000B;    // 饱和度条
constexpr fw::ControlId kPictureSettingsBrightnessIcon = 0x1605000C;      // 图形按钮1: brightness icon
constexpr fw::ControlId kPictureSettingsContrastIcon = 0x1605000D;        // 图形按钮2: contrast icon
constexpr fw::ControlId kPictureSettingsHueIcon = 0x1605000E;             // 图形按钮3: hue icon
constexpr fw::ControlId kPictureSettingsSaturationIcon = 0x1605000F;      // 图形按钮4: saturation icon
constexpr fw::ControlId kPictureSettingsIconTips = 0x16050010;            // 气球提示框1

// MessageOwnerWindow controls.
constexpr fw::ControlId kMessageOwnerLabel = 0x16060001;  // 透明标签1

// SearchWindow controls.
constexpr fw::ControlId kSearchSpareLabel1 = 0x16070001;   // 标签1
constexpr fw::ControlId kSearchPageCountBox = 0x16070002;  // 编辑框2: result pages
constexpr fw::ControlId kSearchResultList = 0x16070003;    // 超级列表框1: the results
constexpr fw::ControlId kSearchSummaryLabel = 0x16070004;  // 标签7: the summary
constexpr fw::ControlId kSearchKeywordBox = 0x16070005;    // 编辑框1: the keyword
constexpr fw::ControlId kSearchStartButton = 0x16070006;   // 按钮1: 搜索

// OpenMenuPanel controls.
constexpr fw::ControlId kOpenMenuSpareDialog1 = 0x16080001;     // 通用对话框1
constexpr fw::ControlId kOpenMenuSpareDialog2 = 0x16080002;     // 通用对话框2
constexpr fw::ControlId kOpenMenuOpenFileButton = 0x16080003;   // 打开文件夹按钮1: open a media file
constexpr fw::ControlId kOpenMenuAddFolderButton = 0x16080004;  // 打开文件夹按钮: add a folder
constexpr fw::ControlId kOpenMenuTorrentButton = 0x16080005;    // 打开BT文件按钮
constexpr fw::ControlId kOpenMenuOpenUrlButton = 0x16080006;    // 打开连接按钮: open an address
constexpr fw::ControlId kOpenMenuTorrentButton2 = 0x16080007;   // 打开连接按钮1: torrent or magnet link

// OpenUrlWindow controls.
constexpr fw::ControlId kOpenUrlPlayButton = 0x16090001;      // 确定按钮
constexpr fw::ControlId kOpenUrlPromptLabel = 0x16090002;     // 透明标签1
constexpr fw::ControlId kOpenUrlProtocolsLabel = 0x16090003;  // 透明标签2
constexpr fw::ControlId kOpenUrlExampleLabel = 0x16090004;    // 透明标签3
constexpr fw::ControlId kOpenUrlAddressBox = 0x16090005;      // 编辑框1: the address to play

// TorrentWindow controls.
constexpr fw::ControlId kTorrentStatusLabel = 0x160A0001;       // 标签1: the status line
constexpr fw::ControlId kTorrentFileDialog = 0x160A0002;        // 通用对话框1: the torrent-file dialog
constexpr fw::ControlId kTorrentPlayFileButton = 0x160A0003;    // 按钮2: 播放BT文件
constexpr fw::ControlId kTorrentPlayMagnetButton = 0x160A0004;  // 按钮1: 播放磁力
constexpr fw::ControlId kTorrentExampleLabel = 0x160A0005;      // 透明标签3
constexpr fw::ControlId kTorrentProtocolLabel = 0x160A0006;     // 透明标签2
constexpr fw::ControlId kTorrentPromptLabel = 0x160A0007;       // 透明标签1
constexpr fw::ControlId kTorrentMagnetLinkBox = 0x160A0008;     // 编辑框1: the magnet link

}  // namespace player
