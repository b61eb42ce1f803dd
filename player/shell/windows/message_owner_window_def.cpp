// MessageOwnerWindow: a hidden, skinned window whose handle owns every message box of the player.
#include "art/player_art.h"
#include "art_resources.h"
#include "handlers.h"
#include "windows/window_defs.h"
#include "windows/window_ids.h"

namespace player {

namespace {

const fw::ControlDef kControls[] = {
    {.id = kMessageOwnerLabel, .kind = fw::Kind::TransparentLabel, .name = "透明标签1", .x = 7,
     .y = 4, .w = 56, .h = 16, .text = "zuvo"},
};

const fw::EventBinding kEvents[] = {
    {kMessageOwnerWindowObject, fw::ev::Created, OnMessageOwnerWindowCreated},
};

}  // namespace

const fw::WindowDef kMessageOwnerWindowDef = {
    .id = kMessageOwnerWindow,
    .object = kMessageOwnerWindowObject,
    .name = "MessageOwnerWindow",
    .x = 50, .y = 50, .w = 2, .h = 0,
    .shown = false,
    .picture = ArtPicture(ART_MESSAGE_OWNER_BACKGROUND),
    .frameless = true,
    .controls = kControls,
    .events = kEvents,
};

}  // namespace player
