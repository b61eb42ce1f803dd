// TorrentWindow: the skinned window that plays a torrent file or a typed magnet link.
#include "art/player_art.h"
#include "art_resources.h"
#include "handlers.h"
#include "windows/window_defs.h"
#include "windows/window_ids.h"

namespace player {

namespace {

using fw::Kind;

// Dark ink: the dialogs' skin picture is light.
constexpr COLORREF kHintColor = RGB(28, 36, 52);
// A macro and not a constant, because the example label joins it to the text before it, and only
// adjacent literals can be joined. It also fills the link box, so both show the same link. Macros
// ignore namespaces.
#define EXAMPLE_MAGNET_LINK "magnet:?xt=urn:btih:443b3075c0e2504b6ab998037e875ebf601efc50"

// The link box starts with the example in it, so it is not empty until the user clears it, and the
// magnet button can be pressed with the example still there. The status label starts without text
// and ends at 227, left of the buttons at 256, so a long message has 208 pixels.
const fw::ControlDef kControls[] = {
    {.id = kTorrentStatusLabel, .kind = Kind::TransparentLabel, .name = "标签1", .x = 19, .y = 142, .w = 208, .h = 32,
     .textColor = kHintColor, .style = fw::style::VCentre},
    {.id = kTorrentFileDialog, .kind = Kind::CommonDialog, .name = "通用对话框1", .shown = false},
    {.id = kTorrentPlayFileButton, .kind = Kind::Button, .name = "按钮2", .x = 256, .y = 141, .w = 82, .h = 29,
     .text = "播放BT文件"},
    {.id = kTorrentPlayMagnetButton, .kind = Kind::Button, .name = "按钮1", .x = 340, .y = 141, .w = 82, .h = 29,
     .text = "播放磁力"},
    {.id = kTorrentExampleLabel, .kind = Kind::TransparentLabel, .name = "透明标签3", .x = 20, .y = 81,
     .w = 416, .h = 18, .text = "例如：" EXAMPLE_MAGNET_LINK, .textColor = kHintColor},
    {.id = kTorrentProtocolLabel, .kind = Kind::TransparentLabel, .name = "透明标签2", .x = 20, .y = 51,
     .w = 400, .h = 18, .text = "协议支持：magnet协议", .textColor = kHintColor},
    {.id = kTorrentPromptLabel, .kind = Kind::TransparentLabel, .name = "透明标签1", .x = 20, .y = 21,
     .w = 400, .h = 18, .text = "输入您要播放的磁力链接", .textColor = kHintColor},
    {.id = kTorrentMagnetLinkBox, .kind = Kind::EditBox, .name = "编辑框1", .x = 20, .y = 107, .w = 396, .h = 22,
     .text = EXAMPLE_MAGNET_LINK, .style = fw::style::Border},
};

// Each button has its own handler, one for a torrent file and one for the link in the box. The two
// label rows do nothing.
const fw::EventBinding kEvents[] = {
    {kTorrentWindowObject, fw::ev::Created, OnTorrentWindowCreated},
    {kTorrentStatusLabel, fw::ev::LeftDown, IgnoreEvent},
    {kTorrentPlayFileButton, fw::ev::Clicked, OnOpenTorrentButton},
    {kTorrentPlayMagnetButton, fw::ev::Clicked, OnPlayMagnetButton},
    {kTorrentPromptLabel, fw::ev::LeftDown, IgnoreEvent},
};

}  // namespace

// The example label is the widest control and ends at 20 + 416 = 436, so the window cannot be made
// much narrower than 440 without cutting it off.
const fw::WindowDef kTorrentWindowDef = {
    .id = kTorrentWindow,
    .object = kTorrentWindowObject,
    .name = "TorrentWindow",
    .x = 50, .y = 50, .w = 440, .h = 181,
    .shown = false,
    .icon = ArtPicture(ART_WINDOW_ICON),
    .frameless = true,
    .controls = kControls,
    .events = kEvents,
};

}  // namespace player
