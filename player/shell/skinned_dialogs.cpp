// The creation handlers of the four skinned dialog windows: each sets the skin picture and
// colours, the skin options, and dresses its window through its own SkinWindow object. The skin
// settings are process-wide, so the last window loaded sets the ones in force.
#include "art/player_art.h"
#include "art_resources.h"
#include "fw/window.h"
#include "global_objects.h"
#include "handlers.h"
#include "windows/window_ids.h"

namespace player {

namespace {

// What differs between the four windows.
struct DialogSkin {
  std::optional<COLORREF> captionColor;
  std::optional<int32_t> themeColor;
  std::optional<int> helpButton;
  std::optional<int> mainMenuButton;
};

constexpr COLORREF kBlackCaption = 0xFF000000;
constexpr int kStretchedPicture = 3;
constexpr int kCaptionHeight = 110;

drawing::Bytes SkinPicture() {
  const fw::Bytes art = ArtPicture(ART_DIALOG_SKIN);
  const auto* first = static_cast<const uint8_t*>(art.data);
  return drawing::Bytes(first, first + art.size);
}

void DressDialog(skin::SkinWindow* skin, fw::WindowId window, const DialogSkin& values) {
  if (!skin) return;
  skin->SetSkinPicture(std::nullopt, SkinPicture(), values.captionColor, values.themeColor, kStretchedPicture);
  skin->SetOptions(1, 0);
  skin::AttachOptions options;
  options.captionHeight = kCaptionHeight;
  options.captionActive = 1;
  options.resizable = 0;
  options.helpButton = values.helpButton.value_or(0);
  options.mainMenuButton = values.mainMenuButton.value_or(0);
  options.showCaptionText = 1;
  options.captionGloss = 1;
  skin->AttachWindow(fw::WindowHandle(window), options);
}

}  // namespace

void OnTorrentWindowCreated(const fw::Event&) {
  DressDialog(TorrentWindowSkin, kTorrentWindow, {kBlackCaption, std::nullopt, 0, 1});
}

void OnSearchWindowCreated(const fw::Event&) {
  DressDialog(SearchWindowSkin, kSearchWindow, {kBlackCaption, std::nullopt, std::nullopt, std::nullopt});
}

void OnOpenUrlWindowCreated(const fw::Event&) {
  DressDialog(OpenUrlWindowSkin, kOpenUrlWindow, {kBlackCaption, std::nullopt, 0, 1});
}

void OnMessageOwnerWindowCreated(const fw::Event&) {
  DressDialog(MessageOwnerSkin, kMessageOwnerWindow, {std::nullopt, 0x51AE51, std::nullopt, std::nullopt});
}

}  // namespace player
