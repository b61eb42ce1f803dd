/*
 * Dresses the update window with the picture embedded in the program. The skin object from State
 * first gets the picture and its options and is then attached to the window. CreateUpdaterGlobals
 * must have made that object and the window must have a handle; if either is absent, the window is
 * left as it is.
 */
#include <optional>
#include <vector>

#include "fw/window.h"
#include "skin/skin_window.h"
#include "updater/update_window.h"
#include "updater/updater_art.h"
#include "updater/updater_state.h"
#include "windows/update_window_ids.h"

namespace updater {

namespace {

// A COLORREF holds blue, green and red from the high byte down, here 81, 174 and 81: a green.
constexpr COLORREF kThemeColor = 0x51AE51;
constexpr int kStretchedPicture = 3;
constexpr int kVeilAlpha = 80;
constexpr int kCaptionHeight = 110;

}  // namespace

void DressUpdateWindow() {
  skin::SkinWindow* skin = State.UpdaterSkin;
  HWND window = fw::WindowHandle(kUpdateWindow);
  if (!skin || !window) return;
  const drawing::Bytes picture = UpdaterSkinPicture();
  // No caption colour: the picture's average colour becomes it.
  skin->SetSkinPicture(std::nullopt, picture, std::nullopt, int32_t(kThemeColor), kStretchedPicture);
  skin->SetOptions(1, kVeilAlpha);
  skin::AttachOptions options;
  options.captionHeight = kCaptionHeight;
  options.captionActive = 1;
  options.resizable = 0;
  options.showCaptionText = 1;
  options.captionGloss = 1;
  options.statusPanelWidths = std::vector<int>();
  options.pictureBytes = picture;
  options.pictureStyle = kStretchedPicture;
  skin->AttachWindow(window, options);
}

}  // namespace updater
