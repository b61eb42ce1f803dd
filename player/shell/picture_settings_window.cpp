// PictureSettingsWindow: four sliders that write the engine's brightness, contrast, saturation and
// hue, four check boxes that change only their own look, and the gradient buttons "恢复默认"
// (sliders back to 50, boxes cleared) and "完成调整" (hide the window).
#include <windows.h>

#include <string>

#include "fw/subclass.h"
#include "fw/translucency.h"
#include "fw/window.h"
#include "global_objects.h"
#include "handlers.h"
#include "media_engine_control.h"
#include "real_to_int.h"
#include "windows/window_ids.h"

namespace player {

namespace {

struct SliderSetting {
  fw::ControlId slider;
  int setting;
};

// Each row ties a slider to the engine setting it writes. OnPictureSlider searches the rows by
// control and the restore button walks all of them, so a new row is served by both.
const SliderSetting kSliderSettings[] = {
    {kPictureSettingsBrightnessSlider, engine::kSettingBrightness},
    {kPictureSettingsContrastSlider, engine::kSettingContrast},
    {kPictureSettingsSaturationSlider, engine::kSettingSaturation},
    {kPictureSettingsHueSlider, engine::kSettingHue},
};

struct IconTip {
  fw::ControlId icon;
  const char* text;
};

const IconTip kIconTips[] = {
    {kPictureSettingsBrightnessIcon, "亮度"},
    {kPictureSettingsContrastIcon, "对比度"},
    {kPictureSettingsHueIcon, "色相"},
    {kPictureSettingsSaturationIcon, "饱和度"},
};

struct CheckBoxPlace {
  fw::ControlId canvas;
  const char* text;
};

// By number in PictureCheckBoxes.
const CheckBoxPlace kCheckBoxes[] = {
    {kPictureSettingsCheckBox1, "3D模式"},
    {kPictureSettingsCheckBox2, "画质增强"},
    {kPictureSettingsCheckBox3, "画质对比"},
    {kPictureSettingsCheckBox4, "硬件加速"},
};

struct ButtonPlace {
  const char* caption;
  int left, top, width, height;
};

// By number in PictureButtons.
const ButtonPlace kButtons[] = {
    {"恢复默认", 5, 112, 90, 24},
    {"完成调整", 256, 112, 90, 24},
};
// These numbers count from 1 in the order of kButtons, the order in which the buttons are added;
// reordering that table means changing them too.
constexpr int32_t kRestoreDefaultsButton = 1;
constexpr int32_t kDoneButton = 2;

constexpr int kSliderMiddle = 50;
constexpr int kTipArgument = -1;
constexpr UINT_PTR kCheckBoxSubclassId = 123;
constexpr DWORD_PTR kCheckBoxSubclassData = 456;
constexpr int kWindowAlpha = 150;

// Given to the check boxes: a click changes nothing but the box's own look.
void CheckBoxCallback(HWND, int32_t) {}

// Restoring works on the controls alone: sliders go to the middle and boxes are cleared, while the
// engine's values are written in OnPictureSlider. Both buttons hand the focus back to the main
// window.
void OnPictureSettingsButton(int32_t button) {
  if (button == kRestoreDefaultsButton) {
    for (const SliderSetting& s : kSliderSettings)
      fw::SetProperty(kPictureSettingsWindow, s.slider, fw::prop::SliderPosition, kSliderMiddle);
    for (ImageCheckBox* box : PictureCheckBoxes) box->SetChecked(0);
    fw::Focus(kMainWindow);
  } else if (button == kDoneButton) {
    fw::SetVisible(kPictureSettingsWindow, kPictureSettingsWindowObject, false);
    fw::Focus(kMainWindow);
  }
  // Any other number (a release over no button) does nothing.
}

void PictureButtonCallback(int32_t button) { OnPictureSettingsButton(button); }

// Finds the box by its canvas handle, as one window procedure serves all the boxes; nullptr means
// that no box owns the window.
ImageCheckBox* CheckBoxOfCanvas(HWND canvas) {
  for (ImageCheckBox* box : PictureCheckBoxes)
    if (box->GetHandle() == canvas) return box;
  return nullptr;
}

LRESULT CALLBACK CheckBoxWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  ImageCheckBox* box = CheckBoxOfCanvas(window);
  // A message the box reports as handled ends here with result 0; everything else goes on down the
  // subclass chain.
  if (box && box->HandleMessage(window, message, wParam, lParam)) return 0;
  return fw::DefaultSubclassProc(window, message, wParam, lParam);
}

// The canvas whose event this is (a button canvas copied from 画板父亲).
HWND EventCanvas(const fw::Event& e) { return e.hwnd ? e.hwnd : fw::ControlHandle(e.window, e.control); }

}  // namespace

void OnPictureSettingsWindowCreated(const fw::Event&) {
  for (const IconTip& tip : kIconTips)
    fw::AddBalloonTip(kPictureSettingsWindow, kPictureSettingsIconTips, kPictureSettingsWindow, tip.icon, tip.text,
                      kTipArgument);
  // Boxes and canvases are paired by index, and the loop stops at the shorter of the two lists.
  for (size_t i = 0; i < PictureCheckBoxes.size() && i < std::size(kCheckBoxes); ++i)
    PictureCheckBoxes[i]->Create(kPictureSettingsWindow, kCheckBoxes[i].canvas, kCheckBoxes[i].text, 0, 0,
                                 CheckBoxCallback);
  PictureButtons->Init(kPictureSettingsWindow, kPictureSettingsGradientButtonHost, PictureButtonCallback);
  for (const ButtonPlace& b : kButtons) {
    // The label's gradient colours 3, 2 and 1, read as each button is made.
    const auto colour = [](int property) {
      return COLORREF(fw::GetProperty(ColorSourceWindowId, ColorSourceLabelId, property));
    };
    PictureButtons->AddButton(b.caption, colour(fw::prop::LabelGradient3), colour(fw::prop::LabelGradient2),
                              colour(fw::prop::LabelGradient1), b.left, b.top, b.width, b.height);
  }
  // Comes after the Create loop because the subclass is installed on each box's own handle, the
  // same one CheckBoxOfCanvas compares with later.
  for (ImageCheckBox* box : PictureCheckBoxes)
    fw::InstallSubclass(box->GetHandle(), CheckBoxWindowProc, kCheckBoxSubclassId, kCheckBoxSubclassData);
  fw::SetWindowAlpha(kPictureSettingsWindow, kWindowAlpha);
}

// Finds the row of the slider that raised the event and sends its position as decimal text, so 50
// goes out as "50". A control without a row changes nothing.
void OnPictureSlider(const fw::Event& e) {
  for (const SliderSetting& s : kSliderSettings) {
    if (s.slider != e.control) continue;
    // Sent whether or not anything is open: the engine keeps or ignores the value.
    if (engine::IMediaEngine* engine = MediaEngine())
      engine->SetConfig(s.setting, std::to_string(fw::GetProperty(e.window, e.control, fw::prop::SliderPosition)));
    return;
  }
}

// The focus goes back to the main window after the press, so that clicking a button here does not
// keep the keyboard.
void OnPictureButtonDown(const fw::Event& e) {
  PictureButtons->Press(EventCanvas(e));
  fw::Focus(kMainWindow);
}

void OnPictureButtonUp(const fw::Event& e) {
  PictureButtons->Release(EventCanvas(e));
  fw::Focus(kMainWindow);
}

// Relies on WindowUnderCursor, which OnMouseTrackTimer refreshes. Boxes that are not under the
// pointer lose their hover look here, but none gains it; the buttons get the handle itself and so
// also learn when the pointer is elsewhere.
void OnPictureHoverTimer(const fw::Event&) {
  for (ImageCheckBox* box : PictureCheckBoxes)
    if (box->GetHandle() != WindowUnderCursor) box->SetHover(0);
  PictureButtons->Hover(WindowUnderCursor);
}

// Centres the window over the main window, wherever that stands, each time it is shown.
void ShowPictureSettings(const fw::Event&) {
  const auto main = [](int property) { return fw::GetProperty(kMainWindow, kMainWindowObject, property); };
  const auto own = [](int property) {
    return fw::GetProperty(kPictureSettingsWindow, kPictureSettingsWindowObject, property);
  };
  // Half the main width plus its left edge gives the centre, and half the own width is taken off:
  // main left 100 and width 800 with own width 350 give 400 + 100 - 175 = 325. Dividing by 2.0
  // keeps the halves of odd sizes until the final conversion.
  const int left = RealToInt(main(fw::prop::Width) / 2.0 + main(fw::prop::Left) - own(fw::prop::Width) / 2.0);
  const int top = RealToInt(main(fw::prop::Height) / 2.0 + main(fw::prop::Top) - own(fw::prop::Height) / 2.0);
  fw::SetProperty(kPictureSettingsWindow, kPictureSettingsWindowObject, fw::prop::Left, left);
  fw::SetProperty(kPictureSettingsWindow, kPictureSettingsWindowObject, fw::prop::Top, top);
  // Shown only after both coordinates are set, so it does not appear at its old place and then
  // jump.
  fw::SetVisible(kPictureSettingsWindow, kPictureSettingsWindowObject, true);
}

}  // namespace player
