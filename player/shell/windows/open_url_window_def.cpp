// OpenUrlWindow: the skinned window in which the user types an address to play.
#include "art/player_art.h"
#include "art_resources.h"
#include "handlers.h"
#include "product_settings.h"
#include "windows/window_defs.h"
#include "windows/window_ids.h"

namespace player {

namespace {

using fw::Kind;

// Dark ink: the dialogs' skin picture is light.
constexpr COLORREF kHintColor = RGB(28, 36, 52);

// The three labels and the address box start 30 apart (21, 51, 81, 111). The example text is
// joined from two adjacent literals, which works only while the macro expands to a string literal;
// a constant of pointer type would not compile. The protocol line is plain text, and changing it
// changes nothing in what can be played.
const fw::ControlDef kControls[] = {
    {.id = kOpenUrlPlayButton, .kind = Kind::Button, .name = "确定按钮", .x = 316, .y = 143, .w = 80, .h = 32,
     .text = "确定"},
    {.id = kOpenUrlPromptLabel, .kind = Kind::TransparentLabel, .name = "透明标签1", .x = 20, .y = 21,
     .w = 380, .h = 18, .text = "输入网络上您要播放的媒体文件的URL或路径", .textColor = kHintColor},
    {.id = kOpenUrlProtocolsLabel, .kind = Kind::TransparentLabel, .name = "透明标签2", .x = 20, .y = 51,
     .w = 380, .h = 18, .text = "协议支持：http,rtsp,ftp,ed2k,mms,lihd", .textColor = kHintColor},
    {.id = kOpenUrlExampleLabel, .kind = Kind::TransparentLabel, .name = "透明标签3", .x = 20, .y = 81,
     .w = 380, .h = 18, .text = "例如：" VANTIRO_EXAMPLE_MEDIA_URL, .textColor = kHintColor},
    {.id = kOpenUrlAddressBox, .kind = Kind::EditBox, .name = "编辑框1", .x = 20, .y = 111, .w = 377, .h = 22,
     .style = fw::style::Border},
};

// The address box has no row, so typing in it runs no handler from this table; the button is the
// way to PlayEnteredUrl.
const fw::EventBinding kEvents[] = {
    {kOpenUrlWindowObject, fw::ev::Created, OnOpenUrlWindowCreated},
    {kOpenUrlPlayButton, fw::ev::Clicked, PlayEnteredUrl},
};

}  // namespace

// The controls are placed for this size: the labels run from 20 to 400 of 420, which leaves the
// same margin on both sides.
const fw::WindowDef kOpenUrlWindowDef = {
    .id = kOpenUrlWindow,
    .object = kOpenUrlWindowObject,
    .name = "OpenUrlWindow",
    .x = 50, .y = 50, .w = 420, .h = 197,
    .shown = false,
    .picture = ArtPicture(ART_URL_WINDOW_BACKGROUND),
    .icon = ArtPicture(ART_WINDOW_ICON),
    .frameless = true,
    .controls = kControls,
    .events = kEvents,
};

}  // namespace player
