// SearchWindow: the skinned window of the magnet search, with the keyword, the page count and the
// result list.
#include "art/player_art.h"
#include "art_resources.h"
#include "handlers.h"
#include "windows/window_defs.h"
#include "windows/window_ids.h"

namespace player {

namespace {

using fw::Kind;

// The widths add up to 62 + 368 + 250 + 95 + 95 = 870 in a list 878 wide. Widening a column by
// more than eight pixels pushes the last one past the edge.
const fw::ColumnDef kResultColumns[] = {
    {"序号", 62}, {"文件名称", 368}, {"磁力链", 250}, {"左键说明", 95}, {"右键说明", 95},
};

// The page count starts at 2 but is held as text the user can edit, so it has to be converted and
// may be empty or not a number. The summary starts at 448, exactly where the list ends (112 +
// 336); a taller list would run into it.
const fw::ControlDef kControls[] = {
    {.id = kSearchSpareLabel1, .kind = Kind::Label, .name = "标签1", .x = 440, .y = 584, .w = 176, .h = 16},
    {.id = kSearchPageCountBox, .kind = Kind::EditBox, .name = "编辑框2", .x = 752, .y = 57, .w = 64, .h = 39,
     .text = "2", .style = fw::style::Border},
    {.id = kSearchResultList, .kind = Kind::ListView, .name = "超级列表框1", .x = 66, .y = 112, .w = 878,
     .h = 336, .style = fw::style::GridLines, .columns = kResultColumns},
    {.id = kSearchSummaryLabel, .kind = Kind::TransparentLabel, .name = "标签7", .x = 72, .y = 448, .w = 720, .h = 32,
     .text = "搜索结果", .textColor = RGB(28, 36, 52), .style = fw::style::VCentre},
    {.id = kSearchKeywordBox, .kind = Kind::EditBox, .name = "编辑框1", .x = 66, .y = 57, .w = 678, .h = 40,
     .style = fw::style::Border},
    {.id = kSearchStartButton, .kind = Kind::Button, .name = "按钮1", .x = 825, .y = 57, .w = 128, .h = 40,
     .text = "搜索"},
};

// Choosing a row and right-clicking it are separate actions, and the list's last two columns have
// room to explain them. Neither edit box has a row, so a search starts from the button.
const fw::EventBinding kEvents[] = {
    {kSearchWindowObject, fw::ev::Created, OnSearchWindowCreated},
    {kSearchResultList, fw::ev::RowChosen, OnSearchResultChosen},
    {kSearchResultList, fw::ev::RowRightClicked, CopyMagnetLink},
    {kSearchStartButton, fw::ev::Clicked, OnSearchButton},
};

}  // namespace

// No picture or background colour is given, so both stay at the defaults of WindowDef.
const fw::WindowDef kSearchWindowDef = {
    .id = kSearchWindow,
    .object = kSearchWindowObject,
    .name = "SearchWindow",
    .title = "资源搜索",
    .x = 50, .y = 50, .w = 1016, .h = 489,
    .shown = false,
    .icon = ArtPicture(ART_WINDOW_ICON),
    .frameless = true,
    .controls = kControls,
    .events = kEvents,
};

}  // namespace player
