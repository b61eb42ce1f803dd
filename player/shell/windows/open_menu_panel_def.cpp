// OpenMenuPanel: the drop-down panel of open actions under the idle screen's open button.
#include "art/player_art.h"
#include "art_resources.h"
#include "handlers.h"
#include "windows/window_defs.h"
#include "windows/window_ids.h"

namespace player {

namespace {

using fw::Cursor;
using fw::Kind;

// The five buttons are 37 high and start 38 apart (0, 38, 76, 114, 152), which leaves a one-pixel
// gap where the panel's background shows as a dividing line. The last ends at 189 in a panel 192
// high, so a sixth button would start at 190 and need a height of at least 227. For the buttons,
// picture is the normal look and picture2 the one under the mouse.
const fw::ControlDef kControls[] = {
    {.id = kOpenMenuSpareDialog1, .kind = Kind::CommonDialog, .name = "通用对话框1", .shown = false},
    {.id = kOpenMenuSpareDialog2, .kind = Kind::CommonDialog, .name = "通用对话框2", .shown = false},
    {.id = kOpenMenuOpenFileButton, .kind = Kind::ImageButton, .name = "打开文件夹按钮1", .x = 0, .y = 0,
     .w = 201, .h = 37, .cursor = Cursor::Hand, .picture = ArtPicture(ART_MENU_OPEN_FILE_NORMAL),
     .picture2 = ArtPicture(ART_MENU_OPEN_FILE_HOVER)},
    {.id = kOpenMenuAddFolderButton, .kind = Kind::ImageButton, .name = "打开文件夹按钮", .x = 0, .y = 38,
     .w = 201, .h = 37, .cursor = Cursor::Hand, .picture = ArtPicture(ART_MENU_ADD_FOLDER_NORMAL),
     .picture2 = ArtPicture(ART_MENU_ADD_FOLDER_HOVER)},
    {.id = kOpenMenuTorrentButton, .kind = Kind::ImageButton, .name = "打开BT文件按钮", .x = -1, .y = 76,
     .w = 201, .h = 37, .cursor = Cursor::Hand, .picture = ArtPicture(ART_MENU_TORRENT_NORMAL),
     .picture2 = ArtPicture(ART_MENU_TORRENT_HOVER)},
    {.id = kOpenMenuOpenUrlButton, .kind = Kind::ImageButton, .name = "打开连接按钮", .x = 0, .y = 114,
     .w = 201, .h = 37, .cursor = Cursor::Hand, .picture = ArtPicture(ART_MENU_OPEN_URL_NORMAL),
     .picture2 = ArtPicture(ART_MENU_OPEN_URL_HOVER)},
    {.id = kOpenMenuTorrentButton2, .kind = Kind::ImageButton, .name = "打开连接按钮1", .x = 0, .y = 152,
     .w = 201, .h = 37, .cursor = Cursor::Hand, .picture = ArtPicture(ART_MENU_MAGNET_NORMAL),
     .picture2 = ArtPicture(ART_MENU_MAGNET_HOVER)},
};

// Deactivated hides the panel, so a click elsewhere closes it as it would a menu; the button rows
// name no hiding of their own. Both torrent buttons open the same window, because that one takes a
// torrent file as well as a magnet link.
const fw::EventBinding kEvents[] = {
    {kOpenMenuPanelObject, fw::ev::Deactivated, HideOpenMenuPanel},
    {kOpenMenuPanelObject, fw::ev::Created, OnOpenMenuPanelCreated},
    {kOpenMenuOpenFileButton, fw::ev::Clicked, OpenMediaFile},
    {kOpenMenuAddFolderButton, fw::ev::Clicked, OnAddFolder},
    {kOpenMenuTorrentButton, fw::ev::Clicked, ShowTorrentWindow},
    {kOpenMenuOpenUrlButton, fw::ev::Clicked, ShowOpenUrlWindow},
    {kOpenMenuTorrentButton2, fw::ev::Clicked, ShowTorrentWindow},
};

}  // namespace

// Starts hidden and has to be shown by a handler. The width equals that of the buttons, so the
// background is seen in the gaps between them and in the three pixels below the last one.
const fw::WindowDef kOpenMenuPanelDef = {
    .id = kOpenMenuPanel,
    .object = kOpenMenuPanelObject,
    .name = "OpenMenuPanel",
    .title = "打开文件夹等窗口",
    .x = 50, .y = 50, .w = 201, .h = 192,
    .shown = false,
    .backColor = RGB(18, 21, 31),
    .icon = ArtPicture(ART_WINDOW_ICON),
    .frameless = true,
    .controls = kControls,
    .events = kEvents,
};

}  // namespace player
