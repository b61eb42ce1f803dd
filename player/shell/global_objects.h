// The player's program-wide objects and values, shared by its windows' handlers. The objects live
// from CreateGlobalObjects to FreeGlobalObjects; a freed object's variable is null again.
#pragma once
#include <windows.h>
#include <ole2.h>
#include <olectl.h>

#include <string>
#include <vector>

#include "fw/ids.h"
#include "gradient_button_group.h"
#include "image_button_bar.h"
#include "image_check_box.h"
#include "seek_bar.h"
#include "skin/skin_window.h"

namespace player {

// 1 while MainWindow has its full-screen layout.
extern int IsFullScreen;
// The media engine: MainWindow's 播放器1.
extern fw::WindowId EngineWindowId;
extern fw::ControlId EngineControlId;
// MainWindow's hidden label 按钮, whose colours 21-23 colour the gradient buttons.
extern fw::WindowId ColorSourceWindowId;
extern fw::ControlId ColorSourceLabelId;
// The hot keys Enter, Space, Left, Right, Up, Down, Esc, in this order.
extern int HotKeyIds[7];
// The seek bar of ControlBar.
extern SeekBar* MainSeekBar;
// One picture object per logo made for the engine; the engine keeps the last one's bitmap, so
// none is released before the program ends. An element is null when its picture failed.
extern std::vector<IPicture*> LogoPictures;
// The image buttons of ControlBar and TitleBar.
extern ImageButtonBar* ControlBarButtons;
extern ImageButtonBar* TitleBarButtons;
// The four check boxes of PictureSettingsWindow.
extern std::vector<ImageCheckBox*> PictureCheckBoxes;
// The two text buttons of PictureSettingsWindow.
extern GradientButtonGroup* PictureButtons;
// The skins of the four skinned dialog windows.
extern skin::SkinWindow* TorrentWindowSkin;
extern skin::SkinWindow* SearchWindowSkin;
extern skin::SkinWindow* OpenUrlWindowSkin;
extern skin::SkinWindow* MessageOwnerSkin;
// The last offline-download cookie; empty until cloud play has run once.
extern std::string CloudPlayCookie;
// The other values of the last cloud play (empty at start): the file hash and size the
// share-upload service returned, and the storage address being probed, and finally played.
extern std::string CloudFileHash;
extern std::string CloudFileSize;
extern std::string CloudPlayUrl;
// The window under the mouse pointer at the last tick of the mouse-tracking timer.
extern HWND WindowUnderCursor;

// Makes the objects above (and the skin engine's window and memory-DC tables), every field zero.
void CreateGlobalObjects();
// The exit routine: releases them. The windows that still read them are destroyed first; when
// they cannot be (their thread does not answer), the objects are left to the end of the process.
void FreeGlobalObjects();
// Returns once a FreeGlobalObjects running on another thread has finished (at most a few seconds).
void WaitWhileGlobalObjectsAreFreed();

}  // namespace player
