// ControlBar: the translucent bar along MainWindow's bottom edge with the picture buttons, the
// seek bar, the volume controls and the time label.
#include "art/player_art.h"
#include "art_resources.h"
#include "handlers.h"
#include "windows/window_defs.h"
#include "windows/window_ids.h"

namespace player {

namespace {

using fw::Cursor;
using fw::Kind;

// Shared by the window and its two drawing surfaces, so that an edge a surface leaves uncovered
// after a resize does not stand out in another shade. Change the colour here and not in one of the
// three places.
constexpr COLORREF kBarBlack = RGB(0, 0, 0);

// Positions count from the bar's own corner. The mute and unmute buttons lie on the same spot
// (423,18 and 424,19) and only mute starts shown, so code that shows one has to hide the other.
// The slider runs from 0 to 100 while the engine's volume runs from 0 to 1000, so a slider
// position of 50 stands for 500 and cannot be passed on as it is. Many names speak of volume on
// buttons that do something else; go by the id. C++ wants the designators in the order ControlDef
// declares them, and a field left out keeps its default.
const fw::ControlDef kControls[] = {
    {.id = kControlBarDownloadProgress, .kind = Kind::ProgressBar, .name = "进度条1", .x = 560, .y = 22, .w = 224,
     .h = 7, .shown = false},
    {.id = kControlBarDownloadButton, .kind = Kind::ImageButton, .name = "音量按钮4", .x = 792, .y = 12, .w = 56,
     .h = 26, .shown = false, .cursor = Cursor::Hand, .picture = ArtPicture(ART_DOWNLOAD_NORMAL),
     .picture2 = ArtPicture(ART_DOWNLOAD_HOVER)},
    {.id = kControlBarDownloadFolderButton, .kind = Kind::ImageButton, .name = "音量按钮3", .x = 856, .y = 12, .w = 56,
     .h = 26, .cursor = Cursor::Hand, .picture = ArtPicture(ART_DOWNLOAD_FOLDER_NORMAL),
     .picture2 = ArtPicture(ART_DOWNLOAD_FOLDER_HOVER)},
    {.id = kControlBarSpareEditBox4, .kind = Kind::EditBox, .name = "编辑框4", .w = 40, .h = 16, .shown = false},
    {.id = kControlBarSpareEditBox3, .kind = Kind::EditBox, .name = "编辑框3", .w = 40, .h = 16, .shown = false},
    {.id = kControlBarSpareEditBox2, .kind = Kind::EditBox, .name = "编辑框2", .w = 40, .h = 16, .shown = false},
    {.id = kControlBarStateBox, .kind = Kind::EditBox, .name = "编辑框1", .x = 712, .y = 16, .w = 40, .h = 16,
     .shown = false},
    {.id = kControlBarPreviousButton, .kind = Kind::ImageButton, .name = "音量按钮5", .x = 288, .y = 13, .w = 26,
     .h = 26, .cursor = Cursor::Hand, .picture = ArtPicture(ART_PREVIOUS_NORMAL),
     .picture2 = ArtPicture(ART_PREVIOUS_HOVER)},
    {.id = kControlBarNextButton, .kind = Kind::ImageButton, .name = "音量按钮2", .x = 384, .y = 12, .w = 26,
     .h = 26, .cursor = Cursor::Hand, .picture = ArtPicture(ART_NEXT_NORMAL),
     .picture2 = ArtPicture(ART_NEXT_HOVER)},
    {.id = kControlBarUnmuteButton, .kind = Kind::ImageButton, .name = "音量按钮1", .x = 424, .y = 19, .w = 12,
     .h = 12, .shown = false, .cursor = Cursor::Hand, .picture = ArtPicture(ART_UNMUTE_NORMAL),
     .picture2 = ArtPicture(ART_UNMUTE_HOVER)},
    {.id = kControlBarVolumeSlider, .kind = Kind::SliderBar, .name = "音量滑块条", .x = 448, .y = 11, .w = 100,
     .h = 30, .cursor = Cursor::Hand, .picture = ArtPicture(ART_VOLUME_TRACK),
     .picture2 = ArtPicture(ART_VOLUME_FILLED), .picture3 = ArtPicture(ART_VOLUME_KNOB), .minimum = 0,
     .maximum = 100, .value = 100},
    {.id = kControlBarMuteButton, .kind = Kind::ImageButton, .name = "音量按钮", .x = 423, .y = 18, .w = 22,
     .h = 15, .cursor = Cursor::Hand, .picture = ArtPicture(ART_MUTE_NORMAL),
     .picture2 = ArtPicture(ART_MUTE_HOVER)},
    {.id = kControlBarTimeLabel, .kind = Kind::TransparentLabel, .name = "透明标签1", .x = 904, .y = 0,
     .w = 104, .h = 14, .text = "00:00:00\\00:00:00", .textColor = RGB(150, 160, 176)},
    {.id = kControlBarProgressTimer, .kind = Kind::Timer, .name = "时钟1", .shown = false, .interval = 1000},
    {.id = kControlBarLine, .kind = Kind::Label, .name = "标签1", .x = 0, .y = 0, .w = 480, .h = 1,
     .shown = false, .backColor = RGB(36, 42, 54)},
    {.id = kControlBarSpriteTemplate, .kind = Kind::Sprite, .name = "动画物体1", .w = 28, .h = 32, .shown = false},
    {.id = kControlBarSeekSurface, .kind = Kind::DrawingSurface, .name = "动画框1", .x = 0, .y = 1, .w = 104,
     .h = 12, .backColor = kBarBlack},
    {.id = kControlBarButtonSurface, .kind = Kind::DrawingSurface, .name = "动画框2", .x = 0, .y = 0, .w = 1007,
     .h = 42, .backColor = kBarBlack},
};

// Rows for the window itself carry its object id, rows for a control its control id; the two
// ranges differ, so one table can hold both. Mouse input on the drawn parts arrives through
// kControlBarButtonSurface, whose rectangle also covers that of the seek surface; the seek surface
// has no row of its own. Move, press and release are separate rows, so a press and its release
// reach different handlers and anything they share must be kept between the calls.
const fw::EventBinding kEvents[] = {
    {kControlBarObject, fw::ev::Created, OnControlBarCreated},
    {kControlBarObject, fw::ev::SizeChanged, OnControlBarResized},
    {kControlBarButtonSurface, fw::ev::SurfaceMouseMove, OnControlBarSurfaceMouseMove},
    {kControlBarButtonSurface, fw::ev::LeftDown, OnControlBarSurfaceDown},
    {kControlBarButtonSurface, fw::ev::LeftUp, OnControlBarSurfaceUp},
    {kControlBarButtonSurface, 0, IgnoreEvent},
    {kControlBarMuteButton, fw::ev::Clicked, MuteVolume},
    {kControlBarUnmuteButton, fw::ev::Clicked, UnmuteVolume},
    {kControlBarVolumeSlider, fw::ev::SliderChanged, OnVolumeSlider},
    {kControlBarDownloadFolderButton, fw::ev::Clicked, OpenDownloadFolder},
    {kControlBarPreviousButton, fw::ev::Clicked, PlayPreviousBtItem},
    {kControlBarNextButton, fw::ev::Clicked, PlayNextBtItem},
    {kControlBarDownloadButton, fw::ev::Clicked, DownloadCurrentVideo},
    {kControlBarProgressTimer, fw::ev::TimerFired, OnProgressTimer},
};

}  // namespace

// A const at namespace level is private to its source file unless an extern declaration comes
// first. The one in window_defs.h does that, so without that include the catalogue would not link.
// The size 1007 by 42 is also that of kControlBarButtonSurface; change both together, or part of
// the bar is left without the surface that takes the mouse.
const fw::WindowDef kControlBarDef = {
    .id = kControlBar,
    .object = kControlBarObject,
    .name = "ControlBar",
    .x = 50, .y = 50, .w = 1007, .h = 42,
    .shown = true,
    .backColor = kBarBlack,
    .frameless = true,
    .controls = kControls,
    .events = kEvents,
};

}  // namespace player
