// TitleBar: the translucent bar along MainWindow's top edge with the emblem and the window buttons.
#include "art/player_art.h"
#include "art_resources.h"
#include "handlers.h"
#include "windows/window_defs.h"
#include "windows/window_ids.h"

namespace player {

namespace {

using fw::Kind;

// The dialog's text is a file filter: the part before the bar is what the user reads, the part
// after it the patterns that are matched. The window buttons are not controls of their own, so
// their look and their hit areas belong to the code behind the surface.
const fw::ControlDef kControls[] = {
    {.id = kTitleBarSparePictureDialog, .kind = Kind::CommonDialog, .name = "通用对话框1", .shown = false,
     .text = "图片文件(*.jpg;*.jpeg;*.png;*.bmp)|*.jpg;*.jpeg;*.png;*.bmp"},
    {.id = kTitleBarEmblem, .kind = Kind::Sprite, .name = "动画物体2", .w = 136, .h = 56, .shown = false,
     .picture = ArtPicture(ART_TITLE_EMBLEM)},
    {.id = kTitleBarSpriteTemplate, .kind = Kind::Sprite, .name = "动画物体1", .w = 80, .h = 40, .shown = false},
    {.id = kTitleBarDragTimer, .kind = Kind::Timer, .name = "时钟1", .shown = false, .interval = 100},
    {.id = kTitleBarLine, .kind = Kind::Label, .name = "标签1", .x = 0, .y = 25, .w = 480, .h = 1,
     .shown = false, .backColor = RGB(36, 42, 54)},
    {.id = kTitleBarSurface, .kind = Kind::DrawingSurface, .name = "动画框1", .x = 0, .y = 0, .w = 1032,
     .h = 32, .picture = ArtPicture(ART_TITLE_BAR), .backColor = RGB(0, 0, 0)},
};

// Move, press and release on the surface serve the window buttons as well as dragging, so the
// handlers must tell from the position which is meant. The drag timer has its own row and runs
// apart from the mouse events.
const fw::EventBinding kEvents[] = {
    {kTitleBarObject, fw::ev::Created, OnTitleBarCreated},
    {kTitleBarObject, fw::ev::Moved, OnTitleBarMoved},
    {kTitleBarObject, fw::ev::SizeChanged, OnTitleBarResized},
    {kTitleBarSurface, fw::ev::SurfaceMouseMove, OnTitleBarSurfaceMouseMove},
    {kTitleBarSurface, fw::ev::LeftDown, OnTitleBarPress},
    {kTitleBarSurface, fw::ev::LeftUp, OnTitleBarSurfaceUp},
    {kTitleBarDragTimer, fw::ev::TimerFired, OnTitleBarDragTimer},
};

}  // namespace

// The surface is 32 high and the window 143, so below the surface there is only the black
// background.
const fw::WindowDef kTitleBarDef = {
    .id = kTitleBar,
    .object = kTitleBarObject,
    .name = "TitleBar",
    .x = 50, .y = 50, .w = 1027, .h = 143,
    .shown = true,
    .backColor = RGB(0, 0, 0),
    .frameless = true,
    .controls = kControls,
    .events = kEvents,
};

}  // namespace player
