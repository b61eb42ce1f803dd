// UpdateWindow: the updater's one window, with the download's progress, its figures and address,
// the information text, and the hidden boxes and buttons that lie outside its area.
#include "updater/update_window.h"
#include "updater/updater_art.h"
#include "windows/update_window_ids.h"

namespace updater {

namespace {

using fw::Kind;

// Light texts over the dark skin picture.
constexpr COLORREF kCaptionTextColor = RGB(214, 226, 236);
// For the labels whose text is written at run time; the fixed captions beside them use the
// slightly darker colour above.
constexpr COLORREF kFigureTextColor = RGB(255, 255, 255);

// The window is 492 by 293, and a control is hidden by its place alone. The visible ones end at x
// = 456, such as the bar at 38 + 418; the others start below y = 293 or right of x = 492, except
// the timer, whose right edge is -32 + 26 = -6. Making the window taller than 328 would bring
// kCheckLabel into view. The initialisers must follow the order of ControlDef's members, or they
// do not compile.
const fw::ControlDef kControls[] = {
    {.id = kProgressBar, .kind = Kind::ProgressBar, .name = "进度条1", .x = 38, .y = 50, .w = 418, .h = 32},
    {.id = kSizeCaptionLabel, .kind = Kind::TransparentLabel, .name = "标签1", .x = 43, .y = 89, .w = 64, .h = 15,
     .text = "正在下载:", .textColor = kCaptionTextColor},
    {.id = kSizeLabel, .kind = Kind::TransparentLabel, .name = "标签4", .x = 121, .y = 90, .w = 335, .h = 12,
     .textColor = kFigureTextColor},
    {.id = kDoneCaptionLabel, .kind = Kind::TransparentLabel, .name = "标签2", .x = 43, .y = 106, .w = 64, .h = 15,
     .text = "已下载:", .textColor = kCaptionTextColor},
    {.id = kDoneLabel, .kind = Kind::TransparentLabel, .name = "标签5", .x = 121, .y = 106, .w = 335, .h = 12,
     .textColor = kFigureTextColor},
    {.id = kSpeedCaptionLabel, .kind = Kind::TransparentLabel, .name = "标签3", .x = 43, .y = 123, .w = 64, .h = 15,
     .text = "下载速度:", .textColor = kCaptionTextColor},
    {.id = kSpeedLabel, .kind = Kind::TransparentLabel, .name = "标签6", .x = 121, .y = 122, .w = 335, .h = 12,
     .textColor = kFigureTextColor},
    {.id = kAddressCaptionLabel, .kind = Kind::TransparentLabel, .name = "标签7", .x = 43, .y = 139, .w = 64,
     .h = 15, .text = "下载地址:", .textColor = kCaptionTextColor},
    {.id = kAddressLabel, .kind = Kind::TransparentLabel, .name = "标签8", .x = 120, .y = 138, .w = 336, .h = 12,
     .textColor = kFigureTextColor},
    {.id = kInfoBox, .kind = Kind::EditBox, .name = "编辑框1", .x = 37, .y = 158, .w = 419, .h = 114,
     .style = fw::style::Multiline | fw::style::ReadOnly | fw::style::VScroll},
    {.id = kFileNameBox, .kind = Kind::EditBox, .name = "编辑框2", .x = 824, .y = 344, .w = 72, .h = 32},
    {.id = kInstalledVersionBox, .kind = Kind::EditBox, .name = "编辑框3", .x = 48, .y = 384, .w = 96, .h = 24},
    {.id = kNewestVersionBox, .kind = Kind::EditBox, .name = "编辑框4", .x = 48, .y = 416, .w = 96, .h = 24},
    {.id = kFullPackageBox, .kind = Kind::EditBox, .name = "编辑框5", .x = 160, .y = 384, .w = 128, .h = 24},
    {.id = kNewestVersionBox2, .kind = Kind::EditBox, .name = "编辑框6", .x = 680, .y = 520, .w = 208, .h = 48},
    {.id = kCheckLabel, .kind = Kind::Label, .name = "标签检查", .x = 120, .y = 328, .w = 144, .h = 32},
    {.id = kStartButton, .kind = Kind::Button, .name = "按钮1", .x = -32, .y = 464, .w = 88, .h = 24,
     .text = "开始更新"},
    {.id = kPauseButton, .kind = Kind::Button, .name = "按钮2", .x = 712, .y = 630, .w = 89, .h = 32,
     .text = "暂停更新"},
    {.id = kFullPackageButton, .kind = Kind::Button, .name = "按钮3", .x = -32, .y = 400, .w = 104, .h = 24,
     .text = "下载完整安装包"},
    {.id = kClockTimer, .kind = Kind::Timer, .name = "时钟1", .x = -32, .y = 192, .w = 26, .h = 26},
};

// Creation is the one event bound, so the update check starts without a click, and the buttons and
// the timer have no handler here.
const fw::EventBinding kEvents[] = {
    {kUpdateWindowObject, fw::ev::Created, OnUpdateWindowCreated},
};

}  // namespace

// StartUpdater registers this definition and RunUpdateWindow then loads the window by its id, so
// the id must be the same in both. The picture and icon calls run while the program's globals are
// being initialised, before StartUpdater; they need no other global to be ready, as the resource
// names are compile-time constants. The title stands until the first progress report writes its
// own caption over it.
const fw::WindowDef kUpdateWindowDef = {
    .id = kUpdateWindow,
    .object = kUpdateWindowObject,
    .name = "UpdateWindow",
    .title = "软件更新",
    .x = 50, .y = 50, .w = 492, .h = 293,
    .shown = true,
    .picture = UpdaterSkinPictureResource(),
    .icon = UpdaterIcon(),
    .frameless = true,
    .controls = kControls,
    .events = kEvents,
};

}  // namespace updater
