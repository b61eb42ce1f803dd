// PlayListPanel: the translucent panel at MainWindow's right edge with the BT list, the local list
// and the downloaded list on top of each other, and their tab buttons.
#include "art/player_art.h"
#include "art_resources.h"
#include "handlers.h"
#include "windows/window_defs.h"
#include "windows/window_ids.h"

namespace player {

namespace {

using fw::Cursor;
using fw::Kind;

// Used by the window, the three lists and both drawing surfaces, so that switching between lists
// leaves the background unchanged.
constexpr COLORREF kPanelColor = RGB(18, 21, 31);
// A light ink that depends on kPanelColor being dark; change the two together.
constexpr COLORREF kListTextColor = RGB(196, 204, 216);
// Shared by the three lists, so that their rows look alike when the tabs switch between them.
constexpr fw::FontDef kListFont = {.face = "SimSun", .size = 12};

// For the local and the downloaded list. The name takes 210 of the 228 pixels, so the 600-wide
// path begins in the last 18 and lies almost wholly past the right edge: the row carries it, but
// the user sees little of it.
const fw::ColumnDef kPathColumns[] = {{"名称", 210}, {"路径", 600}};
// 160 + 60 = 220, so both columns fit in the 228-wide list with eight pixels to spare.
const fw::ColumnDef kBtColumns[] = {{"文件名", 160}, {"大小", 60}};
// For the index list, which starts hidden at 11 by 11 pixels and so holds rows without presenting
// them.
const fw::ColumnDef kIndexColumns[] = {{"index", 40}};

// The three lists share the place (0,32) and the width 228, and only the BT list starts shown.
// Whoever shows one must hide the other two, or they overlap. The tabs stand side by side from x
// 1, 58 and 115, with the spare one at 171. Their picture2 is the look of the active tab, not a
// hover look as on the control bar's buttons. The spare tab has the same picture twice, so it
// looks the same in either state. The names of lists and tabs do not match their use; go by the
// ids.
const fw::ControlDef kControls[] = {
    {.id = kPlayListPanelSpareTab, .kind = Kind::ImageButton, .name = "历史记录按钮2", .x = 171, .y = 0,
     .w = 57, .h = 32, .picture = ArtPicture(ART_TAB_SPARE), .picture2 = ArtPicture(ART_TAB_SPARE)},
    {.id = kPlayListPanelLocalList, .kind = Kind::ListView, .name = "播放队列列表框2", .x = 0, .y = 32,
     .w = 228, .h = 495, .shown = false, .font = kListFont, .textColor = kListTextColor,
     .backColor = kPanelColor, .style = fw::style::NoHeader, .columns = kPathColumns},
    {.id = kPlayListPanelSpareEditBox2, .kind = Kind::EditBox, .name = "编辑框2", .x = 200, .y = 64, .w = 64, .h = 32,
     .shown = false},
    {.id = kPlayListPanelBtIndexList, .kind = Kind::ListView, .name = "超级列表框2", .x = 8, .y = 8, .w = 11,
     .h = 11, .shown = false, .columns = kIndexColumns},
    {.id = kPlayListPanelLocalTab, .kind = Kind::ImageButton, .name = "历史记录按钮1", .x = 58, .y = 1,
     .w = 57, .h = 32, .cursor = Cursor::Hand, .picture = ArtPicture(ART_TAB_LOCAL_LIST_NORMAL),
     .picture2 = ArtPicture(ART_TAB_LOCAL_LIST_ACTIVE)},
    {.id = kPlayListPanelDownloadedList, .kind = Kind::ListView, .name = "播放队列列表框1", .x = 0, .y = 32,
     .w = 228, .h = 457, .shown = false, .font = kListFont, .textColor = kListTextColor,
     .backColor = kPanelColor, .style = fw::style::NoHeader, .columns = kPathColumns},
    {.id = kPlayListPanelBtList, .kind = Kind::ListView, .name = "播放队列列表框", .x = 0, .y = 32, .w = 228,
     .h = 457, .font = kListFont, .textColor = kListTextColor, .backColor = kPanelColor,
     .style = fw::style::NoHeader, .columns = kBtColumns},
    {.id = kPlayListPanelDownloadedTab, .kind = Kind::ImageButton, .name = "历史记录按钮", .x = 115, .y = 2,
     .w = 57, .h = 30, .cursor = Cursor::Hand, .picture = ArtPicture(ART_TAB_DOWNLOADED_NORMAL),
     .picture2 = ArtPicture(ART_TAB_DOWNLOADED_ACTIVE)},
    {.id = kPlayListPanelBtTab, .kind = Kind::ImageButton, .name = "播放队列按钮", .x = 1, .y = 1, .w = 57,
     .h = 32, .cursor = Cursor::Hand, .picture = ArtPicture(ART_TAB_BT_LIST_NORMAL),
     .picture2 = ArtPicture(ART_TAB_BT_LIST_ACTIVE)},
    {.id = kPlayListPanelSparePictureCanvas, .kind = Kind::Canvas, .name = "图片操作画板", .shown = false},
    {.id = kPlayListPanelSpareCanvasParent, .kind = Kind::Canvas, .name = "画板父亲", .shown = false},
    {.id = kPlayListPanelSpareSprite2, .kind = Kind::Sprite, .name = "动画物体2", .shown = false},
    {.id = kPlayListPanelSpareSprite1, .kind = Kind::Sprite, .name = "动画物体1", .shown = false},
    {.id = kPlayListPanelLine, .kind = Kind::Label, .name = "标签1", .x = 114, .y = 21, .w = 113, .h = 1,
     .backColor = RGB(36, 42, 58)},
    {.id = kPlayListPanelSpareEditBox1, .kind = Kind::EditBox, .name = "编辑框1", .x = 1, .y = 473, .w = 163,
     .h = 21, .textColor = kListTextColor, .backColor = RGB(26, 30, 42)},
    {.id = kPlayListPanelListSlider, .kind = Kind::SliderBar, .name = "多功能条1", .x = 215, .y = 22, .w = 12,
     .h = 450, .picture = ArtPicture(ART_LIST_SLIDER_TRACK), .picture3 = ArtPicture(ART_LIST_SLIDER_KNOB),
     .style = fw::style::Vertical},
    {.id = kPlayListPanelSpareTimer1, .kind = Kind::Timer, .name = "时钟1", .shown = false, .interval = 50},
    {.id = kPlayListPanelSpareSurface2, .kind = Kind::DrawingSurface, .name = "动画框2", .x = 1, .y = 22, .w = 214,
     .h = 449, .shown = false, .font = {.face = "微软雅黑"}, .backColor = kPanelColor},
    {.id = kPlayListPanelSpareSurface1, .kind = Kind::DrawingSurface, .name = "动画框1", .x = 1, .y = 22, .w = 214,
     .h = 449, .font = {.face = "微软雅黑"}, .backColor = kPanelColor},
};

// Playing hangs on RowChosen, and each list has its own handler because their rows hold different
// things. RowChanged on the local list goes to IgnoreEvent, so moving the selection does not start
// a file. Each of the three working tabs has a handler that brings up its list; the spare tab has
// no row.
const fw::EventBinding kEvents[] = {
    {kPlayListPanelObject, fw::ev::Created, OnPlayListPanelCreated},
    {kPlayListPanelObject, fw::ev::SizeChanged, OnPlayListPanelResized},
    {kPlayListPanelLocalList, fw::ev::RowChosen, PlayLocalItem},
    {kPlayListPanelLocalList, fw::ev::RowChanged, IgnoreEvent},
    {kPlayListPanelLocalTab, fw::ev::Clicked, ShowLocalList},
    {kPlayListPanelDownloadedList, fw::ev::RowChosen, PlayDownloadedItem},
    {kPlayListPanelBtList, fw::ev::RowChosen, PlaySelectedBtFile},
    {kPlayListPanelDownloadedTab, fw::ev::Clicked, ShowDownloadedList},
    {kPlayListPanelBtTab, fw::ev::Clicked, ShowBtList},
};

}  // namespace

// Starts hidden, unlike the control bar and the title bar. The width of 228 is also that of the
// three lists and sets the room for their columns, so a change here means revisiting those widths.
const fw::WindowDef kPlayListPanelDef = {
    .id = kPlayListPanel,
    .object = kPlayListPanelObject,
    .name = "PlayListPanel",
    .x = 50, .y = 50, .w = 228, .h = 495,
    .shown = false,
    .backColor = kPanelColor,
    .frameless = true,
    .controls = kControls,
    .events = kEvents,
};

}  // namespace player
