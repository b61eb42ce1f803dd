// The steps that every way of starting playback is made of, for the sequences that put them in an
// order of their own (cloud play). The sequences themselves and ShowTitleOsd are declared with the
// other handlers (handlers.h).
#pragma once
#include <string>

namespace player {

// The filter of the media-file dialog: the 85 media patterns under "所有媒体文件()", then every
// file under "所有文件", in the dialog's "name|pattern|name|pattern" form.
std::string MediaFilter();

// MainWindow's idle picture LOGO图片 hidden, and 播放器1 shown.
void HideIdleScreen();
void ShowEngineControl();
// The engine's custom logo: the embedded logo picture, made once and handed over again.
void GiveEngineItsLogo();
// Setting 2: the program folder + "\codecs\".
void WriteCodecFolderSetting();
// Setting 1105: "FTN5K=" + CloudPlayCookie.
void WriteCookieSetting();
// MediaEngine.Open; its result is not read.
void OpenInEngine(const std::string& pathOrUrl);
// Setting 612, the on-screen text.
void SetOsdText(const std::string& text);
// Hides the idle screen's drop-down button 打开文件右边下拉按钮.
void HideOpenDropDown();
// The title box 编辑框4 and the address box 编辑框5 of MainWindow.
void SetPlayingItemBoxes(const std::string& title, const std::string& address);
// ControlBar's state box := "播放".
void ShowPlayingState();
// ControlBar's download button 音量按钮4.
void SetDownloadButtonShown(bool shown);
// The keyboard focus to MainWindow.
void FocusMainWindow();

}  // namespace player
