// The open sequences: every way of starting playback, each an order of the same few steps, and the
// on-screen title they show. The player reads no result of the engine's open: a path that cannot be
// played still gets its texts and the state "播放"; the engine goes back to idle on its own.
#include "open_sequence.h"

#include "art/player_art.h"
#include "art_resources.h"
#include "fw/list_view.h"
#include "fw/waits.h"
#include "fw/window.h"
#include "global_objects.h"
#include "handlers.h"
#include "media_engine_control.h"
#include "media_patterns.h"
#include "windows/window_ids.h"

namespace player {

namespace {

constexpr char kCookieName[] = "FTN5K=";
constexpr char kPlayingState[] = "播放";
// The pause that ends the open-URL and play-list sequences.
constexpr DWORD kSettleAfterOpenMs = 2000;
// The play lists' columns: the shown name and the path.
constexpr int kNameColumn = 0;
constexpr int kPathColumn = 1;

// The on-screen-text style of the title, in the order it is written.
const struct {
  int setting;
  const char* value;
} kTitleOsdStyle[] = {
    {engine::kSettingOsdEnabled, "1"},
    {engine::kSettingOsdFontSize, "40"},
    {engine::kSettingOsdMargin, "20"},
    {engine::kSettingOsdOutline, "1"},
};

void SetEngineConfig(int setting, const std::string& value) {
  if (engine::IMediaEngine* engine = MediaEngine()) engine->SetConfig(setting, value);
}

std::string TitleBoxText() { return fw::GetText(kMainWindow, kMainTitleBox); }

// The play-list sequence: the current row's path to the engine and the boxes, its name on the video.
void PlayListRow(fw::ControlId list) {
  const int row = fw::GetProperty(kPlayListPanel, list, fw::prop::CurrentRow);
  const std::string name = fw::GetCell(kPlayListPanel, list, row, kNameColumn);
  const std::string path = fw::GetCell(kPlayListPanel, list, row, kPathColumn);
  HideIdleScreen();
  HideOpenDropDown();
  GiveEngineItsLogo();
  ShowEngineControl();
  WriteCodecFolderSetting();
  WriteCookieSetting();
  OpenInEngine(path);
  SetPlayingItemBoxes(path, path);
  ShowTitleOsd();
  SetOsdText(name);
  fw::SetVisible(kPlayListPanel, kPlayListPanelObject, false);
  FocusMainWindow();
  ShowPlayingState();
  SetDownloadButtonShown(true);
  fw::Wait(kSettleAfterOpenMs);
}

// The open sequence from its second step: `path` chosen in the media-file dialog or dropped.
void PlayFile(const std::string& path) {
  HideIdleScreen();
  ShowEngineControl();
  GiveEngineItsLogo();
  WriteCodecFolderSetting();
  WriteCookieSetting();
  OpenInEngine(path);
  ShowTitleOsd();
  SetOsdText(path);
  HideOpenDropDown();
  SetPlayingItemBoxes(path, path);
  ShowPlayingState();
  SetDownloadButtonShown(false);
  FocusMainWindow();
}

}  // namespace

// ---- The steps ----

std::string MediaFilter() {
  std::string patterns;
  for (const std::string& pattern : MediaPatterns()) {
    if (!patterns.empty()) patterns += ';';
    patterns += pattern;
  }
  return "所有媒体文件()|" + patterns + "|所有文件|*.*";
}

void HideIdleScreen() { fw::SetVisible(kMainWindow, kMainIdleScreen, false); }

void ShowEngineControl() { fw::SetVisible(kMainWindow, kMainEngine, true); }

void GiveEngineItsLogo() {
  const fw::Bytes logo = ArtPicture(ART_ENGINE_LOGO);
  const std::intptr_t bitmap = MakeLogoPicture(logo.data, logo.size);
  if (engine::IMediaEngine* engine = MediaEngine()) engine->SetCustomLogo(bitmap);
}

void WriteCodecFolderSetting() { SetEngineConfig(engine::kSettingCodecFolder, fw::ProgramFolder() + "\\codecs\\"); }

void WriteCookieSetting() { SetEngineConfig(engine::kSettingHttpCookie, kCookieName + CloudPlayCookie); }

void OpenInEngine(const std::string& pathOrUrl) {
  if (engine::IMediaEngine* engine = MediaEngine()) engine->Open(pathOrUrl);
}

void SetOsdText(const std::string& text) { SetEngineConfig(engine::kSettingOsdText, text); }

void HideOpenDropDown() { fw::SetVisible(kMainWindow, kMainOpenDropDownButton, false); }

void SetPlayingItemBoxes(const std::string& title, const std::string& address) {
  fw::SetText(kMainWindow, kMainTitleBox, title);
  fw::SetText(kMainWindow, kMainAddressBox, address);
}

void ShowPlayingState() { fw::SetText(kControlBar, kControlBarStateBox, kPlayingState); }

void SetDownloadButtonShown(bool shown) { fw::SetVisible(kControlBar, kControlBarDownloadButton, shown); }

void FocusMainWindow() { fw::Focus(kMainWindow); }

void ShowTitleOsd() {
  for (const auto& style : kTitleOsdStyle) SetEngineConfig(style.setting, style.value);
  SetOsdText(TitleBoxText());
}

// ---- The sequences ----

void OpenMediaFile(const fw::Event&) {
  fw::SetText(kMainWindow, kMainMediaFileDialog, fw::prop::DialogFilter, MediaFilter());
  if (fw::ShowFileDialog(kMainWindow, kMainMediaFileDialog) != 1) return;
  PlayFile(fw::GetText(kMainWindow, kMainMediaFileDialog, fw::prop::DialogFileName));
}

void PlayDroppedFile(const fw::Event& e) {
  fw::SetText(kMainWindow, kMainDroppedPathBox, e.text);
  PlayFile(fw::GetText(kMainWindow, kMainDroppedPathBox));
}

void PlayEnteredUrl(const fw::Event&) {
  const std::string address = fw::GetText(kOpenUrlWindow, kOpenUrlAddressBox);
  WriteCodecFolderSetting();
  GiveEngineItsLogo();
  WriteCookieSetting();
  HideOpenDropDown();
  OpenInEngine(address);
  ShowEngineControl();
  HideIdleScreen();
  fw::SetVisible(kOpenUrlWindow, kOpenUrlWindowObject, false);
  FocusMainWindow();
  ShowPlayingState();
  fw::Wait(kSettleAfterOpenMs);
}

void PlayLocalItem(const fw::Event&) { PlayListRow(kPlayListPanelLocalList); }

void PlayDownloadedItem(const fw::Event&) { PlayListRow(kPlayListPanelDownloadedList); }

void OpenAnyFile(const fw::Event&) {
  fw::ShowFileDialog(kMainWindow, kMainAllFilesDialog);
  const std::string path = fw::GetText(kMainWindow, kMainAllFilesDialog, fw::prop::DialogFileName);
  if (!path.empty()) PlayChosenFile(path);
  fw::SetText(kMainWindow, kMainAllFilesDialog, fw::prop::DialogFileName, "");
}

void PlayChosenFile(const std::string& path) {
  ShowEngineControl();
  OpenInEngine(path);
  fw::SetVisible(kMainWindow, kMainVideoOverlay, true);
}

}  // namespace player
