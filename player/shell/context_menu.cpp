// The popup menu of the video overlay 透明标签1 and its items: picture geometry, full-screen modes,
// sound channel, audio tracks, the about box, the contact page and the program's end.
#include <cstdlib>
#include <string>
#include <vector>

#include "audio_track_menu.h"
#include "fw/menu.h"
#include "fw/message_box.h"
#include "fw/program.h"
#include "fw/window.h"
#include "handlers.h"
#include "media_engine_control.h"
#include "product_settings.h"
#include "skin/skin_message_box.h"
#include "windows/window_ids.h"

namespace player {

namespace {

// The contact page that 联系作者 opens, and the about box's text.
constexpr char kContactPageAddress[] = "http://www.vantiro.com/contact.html";
constexpr char kAboutCaption[] = "提示信息";
constexpr char kAboutText[] =
    "Vantiro 视频播放器\r\n"
    "By:Orvelle\r\n"
    "支持本地文件、网络地址与磁力链接播放\r\n"
    "讨论QQ群:" VANTIRO_DISCUSSION_GROUP "\r\n"
    "官方网站：http://www.vantiro.com";

// Item k takes caption k in RefreshAudioTrackMenu, so these ids must stay in track order, and
// there must be at least as many of them as AudioTrackCaptions returns captions.
constexpr fw::MenuId kAudioTrackItems[5] = {kMenuAudioTrack1, kMenuAudioTrack2, kMenuAudioTrack3, kMenuAudioTrack4,
                                            kMenuAudioTrack5};

// Without an engine the value is dropped and not kept for later, so a handler that runs then has
// no effect on the picture or sound.
void SetSetting(int setting, const std::string& value) {
  if (engine::IMediaEngine* engine = MediaEngine()) engine->SetConfig(setting, value);
}

// An absent engine reads as empty text, which each caller then interprets: RotateBy takes it as 0,
// and RefreshAudioTrackMenu as "no tracks to list".
std::string Setting(int setting) {
  engine::IMediaEngine* engine = MediaEngine();
  return engine ? engine->GetConfig(setting) : std::string();
}

// MainWindow's width and height as the aspect-ratio setting takes them ("1199;600").
std::string MainWindowShape() {
  return std::to_string(fw::GetProperty(kMainWindow, kMainWindowObject, fw::prop::Width)) + ";" +
         std::to_string(fw::GetProperty(kMainWindow, kMainWindowObject, fw::prop::Height));
}

void RotateBy(int degrees) {
  // Empty or non-numeric text gives 0 here. The sum is passed on without being wrapped to one
  // turn: 270 plus 90 is sent as "360", and 0 minus 90 as "-90".
  const long current = std::strtol(Setting(engine::kSettingRotation).c_str(), nullptr, 10);
  SetSetting(engine::kSettingRotation, std::to_string(current + degrees));
}

// Just the exact text "0" turns the flip on; every other reading, empty text included, writes "0".
void ToggleFlip(int setting) { SetSetting(setting, Setting(setting) == "0" ? "1" : "0"); }

void SelectAudioTrack(int number) {
  // Menu numbers start at 1 and the engine's track setting at 0, so the third item stores "2".
  SetSetting(engine::kSettingAudioTrack, std::to_string(number - 1));
  // Comes after the setting is written, because the captions are built from the current track read
  // back from the engine.
  RefreshAudioTrackMenu();
}

}  // namespace

void ShowContextMenu(const fw::Event&) { fw::PopupMenu(kMainWindow, kMenuPlayerActions); }

void ShowDesktopPlayNotice(const fw::Event&) { fw::ShowMessageBox("待完善后，敬请期待", std::string(), MB_OK); }

// ---- Aspect ratio ----
void SetAspectDefault(const fw::Event&) { SetSetting(engine::kSettingAspectRatio, "0;0"); }
void SetAspect4x3(const fw::Event&) { SetSetting(engine::kSettingAspectRatio, "4;3"); }
void SetAspect16x9(const fw::Event&) { SetSetting(engine::kSettingAspectRatio, "16;9"); }
void SetAspect5x4(const fw::Event&) { SetSetting(engine::kSettingAspectRatio, "5;4"); }
void SetAspect235x1(const fw::Event&) { SetSetting(engine::kSettingAspectRatio, "2.35;1"); }
// The window's shape at this moment; a later resize does not change it.
void SetAspectFillWindow(const fw::Event&) { SetSetting(engine::kSettingAspectRatio, MainWindowShape()); }
// Sends the same "0;0" as SetAspectDefault, so both menu items put the engine in the same state.
void SetOriginalSize(const fw::Event&) { SetSetting(engine::kSettingAspectRatio, "0;0"); }

// ---- Full-screen modes (全屏（普通） is ToggleFullScreen itself) ----
void FullScreenStretched(const fw::Event&) {
  // The toggle has to come first: MainWindowShape reads the window's size when it is called, and
  // the other order would send the shape from before the switch.
  ToggleFullScreen();
  SetSetting(engine::kSettingAspectRatio, MainWindowShape());
}

void FullScreenTrimmed(const fw::Event&) {
  ToggleFullScreen();
  // Written on each call, whichever way the toggle went.
  SetSetting(engine::kSettingTrimBlackBorders, "1");
}

// ---- Rotation and flips ----
void RotateLeft90(const fw::Event&) { RotateBy(-90); }
void RotateRight90(const fw::Event&) { RotateBy(90); }
void FlipVertical(const fw::Event&) { ToggleFlip(engine::kSettingVerticalFlip); }
void FlipMirror(const fw::Event&) { ToggleFlip(engine::kSettingMirrorFlip); }

// ---- Sound channel ----
void SetStereo(const fw::Event&) { SetSetting(engine::kSettingSoundChannel, "0"); }
void SetLeftChannel(const fw::Event&) { SetSetting(engine::kSettingSoundChannel, "1"); }
void SetRightChannel(const fw::Event&) { SetSetting(engine::kSettingSoundChannel, "2"); }
void SetMixedChannels(const fw::Event&) { SetSetting(engine::kSettingSoundChannel, "3"); }

// ---- Audio tracks ----
void SelectAudioTrack1(const fw::Event&) { SelectAudioTrack(1); }
void SelectAudioTrack2(const fw::Event&) { SelectAudioTrack(2); }
void SelectAudioTrack3(const fw::Event&) { SelectAudioTrack(3); }
void SelectAudioTrack4(const fw::Event&) { SelectAudioTrack(4); }
void SelectAudioTrack5(const fw::Event&) { SelectAudioTrack(5); }

void RefreshAudioTrackMenu() {
  // Anything but "1" leaves the audio menu exactly as it was, still disabled if it had not been
  // enabled before.
  if (Setting(engine::kSettingAudioTracksListable) != "1") return;
  fw::SetProperty(kMainWindow, kMenuAudioTrack, fw::prop::MenuDisabled, 0);
  const std::vector<std::string> captions =
      AudioTrackCaptions(Setting(engine::kSettingAudioTrack), Setting(engine::kSettingAudioTrackNames));
  // Three captions show and rename items 0 to 2 and leave the remaining two untouched.
  for (size_t k = 0; k < captions.size(); ++k) {
    fw::SetProperty(kMainWindow, kAudioTrackItems[k], fw::prop::MenuVisible, 1);
    fw::SetText(kMainWindow, kAudioTrackItems[k], fw::prop::MenuCaption, captions[k]);
  }
}

// ---- About, contact, exit ----
void ShowAbout(const fw::Event&) {
  // The arguments run text, flags, caption, whereas Win32's MessageBox takes the caption before
  // the flags.
  skin::ShowSkinMessageBox(fw::WindowHandle(kMessageOwnerWindow), kAboutText, MB_ICONINFORMATION | MB_OK,
                           kAboutCaption);
}

void ContactAuthor(const fw::Event&) {
  // Assigning the address is what opens the page, in a browser control that belongs to MainWindow;
  // no separate browser is started here.
  fw::SetText(kMainWindow, kMainContactBrowser, fw::prop::BrowserAddress, kContactPageAddress);
}

void ExitPlayer(const fw::Event&) { fw::EndProgram(0); }

}  // namespace player
