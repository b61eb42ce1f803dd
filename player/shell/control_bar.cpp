// ControlBar's handlers: the picture buttons (play, pause, stop, play list, search), the seek bar
// with its one-second update and time label, the volume buttons and slider, the download folder,
// and the bar's layout when its width changes.
#include <string>

#include "art/player_art.h"
#include "art_resources.h"
#include "bar_layout.h"
#include "fw/shell_open.h"
#include "fw/subclass.h"
#include "fw/translucency.h"
#include "fw/waits.h"
#include "fw/window.h"
#include "global_objects.h"
#include "handlers.h"
#include "media_engine_control.h"
#include "play_time.h"
#include "skin/skin_message_box.h"
#include "windows/window_ids.h"

namespace player {

namespace {

constexpr int kBarAlpha = 200;
constexpr COLORREF kSeekBarColor = 0xFF8800;
// SeekBarWindowProc leaves both of its last two parameters unnamed, so neither this id nor the
// data value changes how it handles a message.
constexpr UINT_PTR kSeekBarSubclassId = 123;
constexpr DWORD_PTR kSeekBarSubclassData = 456;
constexpr DWORD kStopSettleMs = 200;
constexpr int kSliderTop = 100;  // the slider's top position; the Up key goes on from there

// The bar's picture buttons, by number.
enum ControlBarButton { kPlayButton = 1, kPauseButton, kStopButton, kPlayListButton, kSearchButton };

// The product's web site, named at the end of the search notice.
constexpr char kProductWebSite[] = "http://www.vantiro.com";
constexpr char kSearchNoticeCaption[] = "声明";
constexpr char kSearchNotice[] =
    "请不要搜索敏感资源！因此引发的一切后果与作者无关！！\r\n软件上一切资源来自网络搜索引擎！软件或服务器不储存任何相关资源\r\n"
    "谢谢合作！！BY:Orvelle";

// The length is passed explicitly because picture data can contain zero bytes, which would cut off
// a string built from the pointer alone. A picture without data becomes an empty string.
std::string Art(const char* name) {
  fw::Bytes bytes = ArtPicture(name);
  return bytes.empty() ? std::string() : std::string(static_cast<const char*>(bytes.data), bytes.size);
}

// The calls must follow the order of ControlBarButton: SetVisible, SetLeft and the click callback
// all address a button by that number, so a button inserted in the middle shifts the later ones.
void AddButtons(int barWidth) {
  ImageButtonBar& bar = *ControlBarButtons;
  bar.AddButton(Art(ART_PLAY_NORMAL), Art(ART_PLAY_HOVER), Art(ART_PLAY_PRESSED), 320, 13);
  // Pause lies at the same 320, 13 as play; SwapPlayAndPause decides which of the two is seen.
  bar.AddButton(Art(ART_PAUSE_NORMAL), Art(ART_PAUSE_HOVER), Art(ART_PAUSE_PRESSED), 320, 13, 1);
  bar.AddButton(Art(ART_STOP_NORMAL), Art(ART_STOP_HOVER), Art(ART_STOP_PRESSED), 352, 12);
  const ControlBarLayout layout = LayoutControlBar(barWidth);
  // The play list and search buttons take their left edge from the bar's width, unlike the three
  // before them. Neither has a pressed picture of its own: this one reuses its normal picture,
  // search its hover picture.
  bar.AddButton(Art(ART_PLAY_LIST_NORMAL), Art(ART_PLAY_LIST_HOVER), Art(ART_PLAY_LIST_NORMAL),
                layout.playListButtonLeft, 13, 0, 1);
  bar.AddButton(Art(ART_SEARCH_NORMAL), Art(ART_SEARCH_HOVER), Art(ART_SEARCH_HOVER), layout.searchButtonLeft, 13,
                0, 1);
}

// Leaves exactly one of the two overlapping buttons visible: pause while playing, play otherwise.
void SwapPlayAndPause(bool playing) {
  ControlBarButtons->SetVisible(kPlayButton, playing ? 0 : 1);
  ControlBarButtons->SetVisible(kPauseButton, playing ? 1 : 0);
}

void StopPlayback() {
  if (engine::IMediaEngine* engine = MediaEngine()) engine->Close();
  // Gives the engine time to finish closing before the window and the on-screen text are changed.
  fw::Wait(kStopSettleMs);
  fw::SetVisible(kMainWindow, kMainOpenDropDownButton, true);
  fw::Focus(kMainWindow);
  ShowTitleOsd();
  // The engine is asked for again instead of being kept from above, since other events can run
  // during the wait. Coming after ShowTitleOsd, this is the last text set here.
  if (engine::IMediaEngine* engine = MediaEngine()) engine->SetConfig(engine::kSettingOsdText, "播放已停止 ");
}

void ShowSearchWindowAfterNotice() {
  const std::string notice = std::string(kSearchNotice) + "   " + kProductWebSite + " ";
  skin::ShowSkinMessageBox(fw::WindowHandle(kMessageOwnerWindow), notice, MB_ICONEXCLAMATION | MB_OK,
                           kSearchNoticeCaption);
  fw::LoadWindow(kSearchWindow, kMainWindow);
  fw::SetVisible(kSearchWindow, kSearchWindowObject, true);
}

// Runs with the number the button bar passes to ControlBarButtonCallback; a number outside the
// enumeration does nothing.
void OnControlBarButton(int number) {
  engine::IMediaEngine* engine = MediaEngine();
  switch (number) {
    case kPlayButton:
      // The button swap and the state text do not depend on the engine; without one just the Play
      // call is skipped.
      SwapPlayAndPause(true);
      if (engine) engine->Play();
      fw::SetText(kControlBar, kControlBarStateBox, "播放");
      fw::Focus(kMainWindow);
      break;
    case kPauseButton:
      SwapPlayAndPause(false);
      if (engine) engine->Pause();
      fw::SetText(kControlBar, kControlBarStateBox, "暂停");
      fw::Focus(kMainWindow);
      break;
    case kStopButton:
      StopPlayback();
      break;
    case kPlayListButton:
      // Works as a toggle on the panel's real visibility, so it stays right when something else
      // has shown or hidden the panel.
      fw::SetVisible(kPlayListPanel, kPlayListPanelObject, !fw::IsVisible(kPlayListPanel, kPlayListPanelObject));
      break;
    case kSearchButton:
      ShowSearchWindowAfterNotice();
      break;
    default:
      break;
  }
}

void ControlBarButtonCallback(int number) { OnControlBarButton(number); }

// OnProgressTimer sets the bar's maximum to the engine's duration, so a bar position is already in
// the engine's unit and needs no scaling.
void OnSeekBarMoved(int position) {
  if (engine::IMediaEngine* engine = MediaEngine()) engine->SetPosition(position);
}

void SeekBarCallback(int position) { OnSeekBarMoved(position); }

// The seek bar takes the raw mouse messages of its surface; what it consumes goes no further.
LRESULT CALLBACK SeekBarWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  // MainSeekBar is null before the global objects are created and after they are freed; messages
  // then take the default path.
  if (MainSeekBar && MainSeekBar->HandleMessage(hwnd, message, wParam, lParam)) return 0;
  return fw::DefaultSubclassProc(hwnd, message, wParam, lParam);
}

int SliderPosition() { return fw::GetProperty(kControlBar, kControlBarVolumeSlider, fw::prop::SliderPosition); }

}  // namespace

// CreateGlobalObjects must have run, because the bar objects are used here without a null check.
// Init comes before AddButtons so that the buttons have their surface and callback, and the seek
// bar is created before the subclass starts to feed it messages.
void OnControlBarCreated(const fw::Event&) {
  fw::SetWindowAlpha(kControlBar, kBarAlpha);
  ControlBarButtons->Init(kControlBar, kControlBarButtonSurface, kControlBar, kControlBarSpriteTemplate, ControlBarButtonCallback);
  AddButtons(fw::GetProperty(kControlBar, kControlBarObject, fw::prop::Width));
  MainSeekBar->Create(kControlBar, kControlBarSeekSurface, kControlBar, kControlBarSpriteTemplate, kSeekBarColor, SeekBarCallback);
  fw::InstallSubclass(fw::ControlHandle(kControlBar, kControlBarSeekSurface), SeekBarWindowProc, kSeekBarSubclassId,
                     kSeekBarSubclassData);
}

void OnControlBarResized(const fw::Event&) {
  // AddButtons uses the same layout function, so a button has the same place after creation as
  // after a resize to that width. Play, pause and stop keep their fixed positions and are not
  // moved.
  const ControlBarLayout layout = LayoutControlBar(fw::GetProperty(kControlBar, kControlBarObject, fw::prop::Width));
  fw::SetProperty(kControlBar, kControlBarButtonSurface, fw::prop::Width, layout.buttonSurfaceWidth);
  fw::SetProperty(kControlBar, kControlBarLine, fw::prop::Width, layout.lineWidth);
  fw::SetProperty(kControlBar, kControlBarTimeLabel, fw::prop::Left, layout.timeLabelLeft);
  fw::SetProperty(kControlBar, kControlBarSeekSurface, fw::prop::Width, layout.seekSurfaceWidth);
  ControlBarButtons->SetLeft(kPlayListButton, layout.playListButtonLeft);
  ControlBarButtons->SetLeft(kSearchButton, layout.searchButtonLeft);
  fw::Focus(kMainWindow);
}

// Does not take the focus, unlike press and release, so merely passing over the bar leaves the
// keyboard where it is.
void OnControlBarSurfaceMouseMove(const fw::Event& e) { ControlBarButtons->MouseMove(e.x, e.y); }

void OnControlBarSurfaceDown(const fw::Event& e) {
  ControlBarButtons->MouseDown(e.x, e.y);
  fw::Focus(kMainWindow);
}

void OnControlBarSurfaceUp(const fw::Event& e) {
  ControlBarButtons->MouseUp(e.x, e.y);
  fw::Focus(kMainWindow);
}

// The slider is left alone on purpose: its position is the record of the volume that UnmuteVolume
// goes back to.
void MuteVolume(const fw::Event&) {
  if (engine::IMediaEngine* engine = MediaEngine()) engine->SetVolume(0);
  fw::SetVisible(kControlBar, kControlBarUnmuteButton, true);
  fw::Focus(kMainWindow);
}

void UnmuteVolume(const fw::Event&) {
  // With the slider at 40, muting sent 0 and this sends 40 again; a slider moved while muted gives
  // its new position.
  if (engine::IMediaEngine* engine = MediaEngine()) engine->SetVolume(SliderPosition());
  fw::SetVisible(kControlBar, kControlBarUnmuteButton, false);
  fw::Focus(kMainWindow);
}

void OnVolumeSlider(const fw::Event&) {
  const int position = SliderPosition();
  if (engine::IMediaEngine* engine = MediaEngine()) engine->SetVolume(position);
  // Position 100 shows the hint about the Up key, while 35 shows "音量 35".
  ShowTimedOsd(position == kSliderTop ? "已到最大音量 100，可按↑继续增大音量 " : "音量 " + std::to_string(position));
  fw::Focus(kMainWindow);
}

// The path starts from the program's own folder, so the current directory has no influence on it.
void OpenDownloadFolder(const fw::Event&) { fw::OpenFolderWindow(fw::ProgramFolder() + "\\下载目录\\"); }

void OnProgressTimer(const fw::Event&) {
  engine::IMediaEngine* engine = MediaEngine();
  if (!engine || !MainSeekBar) return;
  // The maximum is set before the position so that, after a change of media, the new position is
  // not measured against the previous range.
  MainSeekBar->SetMaximum(static_cast<int>(engine->GetDuration()));
  MainSeekBar->SetPosition(static_cast<int>(engine->GetPosition()), 0);
  // The label gets the values as the engine returns them, while the bar above takes them converted
  // to int.
  fw::SetText(kControlBar, kControlBarTimeLabel, FormatPlayTimes(engine->GetPosition(), engine->GetDuration()));
}

}  // namespace player
