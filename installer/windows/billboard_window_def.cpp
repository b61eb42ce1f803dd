// BillboardWindow: the background window, stretched over the screen at start-up and kept hidden.
#include "installer/handlers.h"
#include "installer/window_ids.h"
#include "windows/window_defs.h"

namespace installer {

namespace {

using fw::Kind;

const fw::ControlDef kControls[] = {
    {.id = kBillboardBackground, .kind = Kind::Label, .name = "背景标签", .x = 0, .y = 0, .w = 152, .h = 96},
    {.id = kBillboardPromotion, .kind = Kind::PictureBox, .name = "宣传板图片框", .x = 80, .y = 120, .w = 120,
     .h = 100, .shown = false},
    {.id = kBillboardPromotionMeter, .kind = Kind::Canvas, .name = "宣传板画板", .x = 240, .y = 136, .w = 48,
     .h = 40, .shown = false},
};

const fw::EventBinding kEvents[] = {
    {kBillboardWindowObject, fw::ev::Created, OnBillboardWindowCreated},
    {kBillboardWindowObject, fw::ev::SizeChanged, OnBillboardResized},
    {kBillboardWindowObject, fw::ev::WillBeDestroyed, OnBillboardDestroyed},
    {kBillboardWindowObject, fw::ev::FirstActivated, OnBillboardFirstActivated},
};

}  // namespace

const fw::WindowDef kBillboardWindowDef = {
    .id = kBillboardWindow,
    .object = kBillboardWindowObject,
    .name = "BillboardWindow",
    .title = "安装",
    .x = 50, .y = 50, .w = 380, .h = 250,
    .shown = false,
    .controls = kControls,
    .events = kEvents,
};

}  // namespace installer
