// PictureSettingsWindow: the small translucent window with the brightness, contrast, hue and
// saturation sliders, four check boxes and two text buttons.
#include "art/player_art.h"
#include "art_resources.h"
#include "handlers.h"
#include "windows/window_defs.h"
#include "windows/window_ids.h"

namespace player {

namespace {

using fw::Cursor;
using fw::Kind;

// The sliders and the check box canvases fill their own background, so they take the window's
// colour from here; with another value they would show as rectangles.
constexpr COLORREF kWindowColor = RGB(24, 28, 32);

// A picture slider: 0..100, 50 leaves the picture as it is.
fw::ControlDef PictureSlider(fw::ControlId id, const char* name, int y, fw::Bytes track, fw::Bytes knob) {
  // The slider ends at 38 + 187 = 225, short of the check boxes at 248. There is no picture2, so
  // unlike the volume slider it has no separate picture for the filled part.
  return {.id = id, .kind = Kind::SliderBar, .name = name, .x = 38, .y = y, .w = 187, .h = 10,
          .cursor = Cursor::Hand, .picture = track, .picture3 = knob, .backColor = kWindowColor, .minimum = 0,
          .maximum = 100, .value = 50};
}

// The caller passes a y four less than that of the slider beside it (8 for 12, 32 for 36), which
// puts the 16-high icon level with the 10-high slider to within a pixel.
fw::ControlDef SliderIcon(fw::ControlId id, const char* name, int y, fw::Bytes normal, fw::Bytes hover) {
  return {.id = id, .kind = Kind::ImageButton, .name = name, .x = 5, .y = y, .w = 16, .h = 16, .picture = normal,
          .picture2 = hover};
}

// The kind is Canvas, not a check box control, so this definition holds just the place and the
// colours. The caption, the tick and its state have to come from the code that draws on it.
fw::ControlDef CheckBoxCanvas(fw::ControlId id, const char* name, int y) {
  return {.id = id, .kind = Kind::Canvas, .name = name, .x = 248, .y = y, .w = 100, .h = 18,
          .textColor = RGB(200, 206, 214), .backColor = kWindowColor};
}

// The slider rows start 24 apart (12, 36, 60, 84); move a slider and its icon together. The
// helpers are not constexpr, so this array may be filled only while the program starts. A static
// initialiser in another source file must not read it through the window definition, since the
// order between source files is not fixed.
const fw::ControlDef kControls[] = {
    {.id = kPictureSettingsSpareTimer2, .kind = Kind::Timer, .name = "时钟2", .shown = false, .interval = 30},
    {.id = kPictureSettingsGradientButtonHost, .kind = Kind::Canvas, .name = "画板父亲", .x = 152, .y = 104, .w = 40,
     .h = 16, .shown = false, .cursor = Cursor::Hand, .textColor = RGB(240, 244, 250), .backColor = kWindowColor},
    {.id = kPictureSettingsHoverTimer, .kind = Kind::Timer, .name = "时钟1", .shown = false, .interval = 1},
    CheckBoxCanvas(kPictureSettingsCheckBox1, "画板1", 9),
    CheckBoxCanvas(kPictureSettingsCheckBox2, "画板2", 32),
    CheckBoxCanvas(kPictureSettingsCheckBox3, "画板3", 56),
    CheckBoxCanvas(kPictureSettingsCheckBox4, "画板4", 80),
    PictureSlider(kPictureSettingsBrightnessSlider, "亮度条3", 12, ArtPicture(ART_PICTURE_SLIDER_TRACK),
                  ArtPicture(ART_PICTURE_SLIDER_KNOB)),
    PictureSlider(kPictureSettingsContrastSlider, "对比度条2", 36, ArtPicture(ART_PICTURE_SLIDER_TRACK),
                  ArtPicture(ART_PICTURE_SLIDER_KNOB)),
    PictureSlider(kPictureSettingsHueSlider, "色相条4", 60, ArtPicture(ART_PICTURE_SLIDER_TRACK),
                  ArtPicture(ART_PICTURE_SLIDER_KNOB)),
    PictureSlider(kPictureSettingsSaturationSlider, "饱和度条", 84, ArtPicture(ART_PICTURE_SLIDER_TRACK),
                  ArtPicture(ART_PICTURE_SLIDER_KNOB)),
    SliderIcon(kPictureSettingsBrightnessIcon, "图形按钮1", 8, ArtPicture(ART_BRIGHTNESS_ICON_NORMAL),
               ArtPicture(ART_BRIGHTNESS_ICON_HOVER)),
    SliderIcon(kPictureSettingsContrastIcon, "图形按钮2", 32, ArtPicture(ART_CONTRAST_ICON_NORMAL),
               ArtPicture(ART_CONTRAST_ICON_HOVER)),
    SliderIcon(kPictureSettingsHueIcon, "图形按钮3", 56, ArtPicture(ART_HUE_ICON_NORMAL),
               ArtPicture(ART_HUE_ICON_HOVER)),
    SliderIcon(kPictureSettingsSaturationIcon, "图形按钮4", 80, ArtPicture(ART_SATURATION_ICON_NORMAL),
               ArtPicture(ART_SATURATION_ICON_HOVER)),
    {.id = kPictureSettingsIconTips, .kind = Kind::BalloonTip, .name = "气球提示框1", .shown = false},
};

// The four sliders share one handler, so the row alone does not tell it which value changed. Of
// the icons only brightness has a row, and that one does nothing. The check box canvases have no
// mouse rows here, so a click on them does not reach a handler through this table.
const fw::EventBinding kEvents[] = {
    {kPictureSettingsWindowObject, fw::ev::Created, OnPictureSettingsWindowCreated},
    {kPictureSettingsGradientButtonHost, fw::ev::LeftDown, OnPictureButtonDown},
    {kPictureSettingsGradientButtonHost, fw::ev::LeftUp, OnPictureButtonUp},
    {kPictureSettingsHoverTimer, fw::ev::TimerFired, OnPictureHoverTimer},
    {kPictureSettingsCheckBox2, 0, IgnoreEvent},
    {kPictureSettingsBrightnessSlider, fw::ev::SliderChanged, OnPictureSlider},
    {kPictureSettingsContrastSlider, fw::ev::SliderChanged, OnPictureSlider},
    {kPictureSettingsHueSlider, fw::ev::SliderChanged, OnPictureSlider},
    {kPictureSettingsSaturationSlider, fw::ev::SliderChanged, OnPictureSlider},
    {kPictureSettingsBrightnessIcon, fw::ev::Clicked, IgnoreEvent},
};

}  // namespace

// The width leaves four pixels to the right of the check boxes (248 + 100 = 348). The rows of
// controls end at 98, and the strip below them has room for the button host at 104 to 120, which
// starts hidden.
const fw::WindowDef kPictureSettingsWindowDef = {
    .id = kPictureSettingsWindow,
    .object = kPictureSettingsWindowObject,
    .name = "PictureSettingsWindow",
    .x = 50, .y = 50, .w = 352, .h = 142,
    .shown = false,
    .backColor = kWindowColor,
    .frameless = true,
    .controls = kControls,
    .events = kEvents,
};

}  // namespace player
