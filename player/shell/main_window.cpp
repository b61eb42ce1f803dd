// The frame of MainWindow's life: its creation loads every other window and prepares the engine,
// its first activation loads the picture settings, and its closing writes the local list.
#include "art/player_art.h"
#include "art_resources.h"
#include "fw/list_view.h"
#include "fw/threads.h"
#include "fw/whole_file.h"
#include "fw/window.h"
#include "global_objects.h"
#include "handlers.h"
#include "media_engine_control.h"
#include "program_end.h"
#include "windows/window_ids.h"

namespace player {

namespace {

// The windows MainWindow loads at its creation, in this order.
constexpr fw::WindowId kWindowsLoadedAtStart[] = {
    kControlBar,    kTitleBar,      kPlayListPanel, kOpenUrlWindow,
    kTorrentWindow, kOpenMenuPanel, kSearchWindow,  kMessageOwnerWindow,
};

// 调节上 first: its handler serves all eight.
constexpr fw::ControlId kBorderGrips[] = {
    kMainGripTop,      kMainGripBottom,     kMainGripLeft,     kMainGripRight,
    kMainGripTopLeft, kMainGripBottomLeft, kMainGripTopRight, kMainGripBottomRight,
};

constexpr char kLocalListFileName[] = "本地记录.txt";
constexpr char kLocalListSeparator[] = "----";
constexpr int kPathColumn = 1;

void PrepareEngine() {
  engine::IMediaEngine* engine = MediaEngine();
  if (!engine) return;
  engine->SetConfig(engine::kSettingCodecFolder, fw::ProgramFolder() + "\\codecs");
  fw::Bytes logo = ArtPicture(ART_ENGINE_LOGO);
  engine->SetCustomLogo(MakeLogoPicture(logo.data, logo.size));
}

void PrepareBorderGrips() {
  const int backColor = fw::GetProperty(kMainWindow, kMainWindowObject, fw::prop::WindowBackColor);
  for (fw::ControlId grip : kBorderGrips) fw::SetProperty(kMainWindow, grip, fw::prop::LabelBackColor, backColor);
  const fw::Handler resize = fw::GetHandler(kMainWindow, kMainGripTop, fw::ev::LeftDown);
  for (fw::ControlId grip : kBorderGrips)
    if (grip != kMainGripTop) fw::SetHandler(kMainWindow, grip, fw::ev::LeftDown, resize);
}

}  // namespace

void PrepareMainWindow() {
  ColorSourceWindowId = kMainWindow;
  ColorSourceLabelId = kMainGradientColorLabel;
  EngineWindowId = kMainWindow;
  EngineControlId = kMainEngine;
  for (fw::WindowId window : kWindowsLoadedAtStart) fw::LoadWindow(window, kMainWindow);
  PrepareEngine();
  fw::RegisterDropTarget(kMainWindow, kMainDropTarget, fw::WindowHandle(kMainWindow));
  PrepareBorderGrips();
}

void OnMainWindowCreated(const fw::Event&) {
  PrepareMainWindow();
  fw::StartDetachedThread(UpdateCheckThread);
}

void OnMainWindowFirstActivated(const fw::Event&) { fw::LoadWindow(kPictureSettingsWindow, kMainWindow); }

std::string LocalListText() {
  std::string text;
  const int rows = fw::RowCount(kPlayListPanel, kPlayListPanelLocalList);
  for (int row = 0; row < rows; ++row) {
    text += fw::GetCell(kPlayListPanel, kPlayListPanelLocalList, row, kPathColumn);
    text += kLocalListSeparator;
  }
  return text;
}

bool SaveLocalListFile(const std::string& folder) {
  if (fw::RowCount(kPlayListPanel, kPlayListPanelLocalList) <= 0) return false;
  // A failed write is not reported: the player ends all the same.
  fw::WriteWholeFile(folder + "\\" + kLocalListFileName, LocalListText());
  return true;
}

void OnMainWindowClosing(const fw::Event&) {
  // With an empty list the window simply closes and the program ends through its exit routine.
  if (!SaveLocalListFile(fw::ProgramFolder())) return;
  EndOwnProcess();
}

}  // namespace player
