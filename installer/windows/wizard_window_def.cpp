// WizardWindow: seven pages on one tab control under a header canvas, and the three step buttons.
#include "installer/handlers.h"
#include "installer/window_ids.h"
#include "windows/window_defs.h"

namespace installer {

namespace {

using fw::Kind;
namespace style = fw::style;

constexpr fw::FontDef kHeadingFont = {.face = "宋体", .size = 16, .bold = true};
constexpr fw::FontDef kPlainFont = {.face = "宋体", .size = 12};
// The page body of the tab control is white in the system's current look; the controls on the
// pages take its colour.
constexpr COLORREF kPageColor = RGB(255, 255, 255);
constexpr unsigned kTextBoxStyle = style::Multiline | style::ReadOnly | style::VScroll | style::Border;

const fw::ControlDef kControls[] = {
    {.id = kWizardBackButton, .kind = Kind::Button, .name = "上一步按钮", .x = 181, .y = 279, .w = 80, .h = 23,
     .disabled = true, .text = "上一步<<(&P)"},
    {.id = kWizardNextButton, .kind = Kind::Button, .name = "下一步按钮", .x = 274, .y = 279, .w = 80, .h = 23,
     .text = "下一步>>(&N)"},
    {.id = kWizardCancelButton, .kind = Kind::Button, .name = "取消按钮", .x = 367, .y = 279, .w = 80, .h = 23,
     .text = "取消(&C)"},
    // The header lies over the tab control's own tabs; the footer label and line over its bottom edge.
    {.id = kWizardHeader, .kind = Kind::Canvas, .name = "画板1", .x = -2, .y = -2, .w = 477, .h = 59,
     .font = kHeadingFont, .textColor = RGB(0, 0, 0), .backColor = RGB(255, 255, 255)},
    {.id = kWizardFooterLabel, .kind = Kind::Label, .name = "标签1", .x = 6, .y = 260, .w = 59, .h = 24,
     .shown = false, .text = "软件安装", .font = kPlainFont, .style = style::VCentre},
    {.id = kWizardFooterLine, .kind = Kind::ShapeBox, .name = "外形框1", .x = 10, .y = 271, .w = 454, .h = 8,
     .shown = false},
    {.id = kWizardPages, .kind = Kind::TabControl, .name = "选择夹1", .x = 0, .y = 0, .w = 473, .h = 272,
     .text = "欢迎|协议|自述|目录|准备|进度|信息"},

    // Page 0: welcome.
    {.id = kWelcomeSidePicture, .kind = Kind::PictureBox, .name = "图片框1", .parent = kWizardPages, .x = 0, .y = 0,
     .w = 143, .h = 265, .style = style::Stretch, .page = kWelcomePage},
    {.id = kWelcomeFrame, .kind = Kind::ShapeBox, .name = "外形框2", .parent = kWizardPages, .x = 142, .y = 1,
     .w = 332, .h = 264, .backColor = RGB(255, 255, 255), .page = kWelcomePage},
    {.id = kWelcomeTitle, .kind = Kind::Label, .name = "欢迎标签", .parent = kWelcomeFrame, .x = 8, .y = 8, .w = 305,
     .h = 47, .font = {.face = "宋体", .size = 20, .bold = true}, .backColor = RGB(255, 255, 255)},
    {.id = kWelcomeText, .kind = Kind::Label, .name = "提示标签", .parent = kWelcomeFrame, .x = 10, .y = 62, .w = 310,
     .h = 185, .backColor = RGB(255, 255, 255)},

    // Page 1: licence.
    {.id = kLicenseHeading, .kind = Kind::Label, .name = "标签2", .parent = kWizardPages, .x = 16, .y = 10, .w = 87,
     .h = 24, .text = "许可协议：", .font = kHeadingFont, .backColor = kPageColor, .page = kLicensePage},
    {.id = kLicenseBox, .kind = Kind::EditBox, .name = "协议编辑框", .parent = kWizardPages, .x = 9, .y = 69,
     .w = 454, .h = 142, .backColor = kPageColor, .style = kTextBoxStyle, .page = kLicensePage},
    {.id = kLicenseAccept, .kind = Kind::RadioButton, .name = "接受单选框", .parent = kWizardPages, .x = 14, .y = 222,
     .w = 71, .h = 13, .text = "我接受", .backColor = kPageColor, .page = kLicensePage},
    {.id = kLicenseDecline, .kind = Kind::RadioButton, .name = "不接受单选框", .parent = kWizardPages, .x = 85,
     .y = 222, .w = 118, .h = 13, .text = "我不接受", .backColor = kPageColor, .page = kLicensePage},

    // Page 2: read-me.
    {.id = kReadmeHeading, .kind = Kind::Label, .name = "标签4", .parent = kWizardPages, .x = 16, .y = 10, .w = 440,
     .h = 24, .text = "自述文本：", .font = kHeadingFont, .backColor = kPageColor, .page = kReadmePage},
    {.id = kReadmeBox, .kind = Kind::EditBox, .name = "自述文本编辑框", .parent = kWizardPages, .x = 9, .y = 69,
     .w = 454, .h = 180, .backColor = kPageColor, .style = kTextBoxStyle, .page = kReadmePage},

    // Page 3: install directory.
    {.id = kDirectoryHeading, .kind = Kind::Label, .name = "标签5", .parent = kWizardPages, .x = 16, .y = 10,
     .w = 440, .h = 24, .text = "安装目录：", .font = kHeadingFont, .backColor = kPageColor, .page = kDirectoryPage},
    {.id = kDirectoryText, .kind = Kind::Label, .name = "安装目录标签", .parent = kWizardPages, .x = 16, .y = 80,
     .w = 440, .h = 88, .backColor = kPageColor, .page = kDirectoryPage},
    {.id = kDirectoryPrompt, .kind = Kind::Label, .name = "标签6", .parent = kWizardPages, .x = 23, .y = 208, .w = 72,
     .h = 16, .text = "目标目录：", .backColor = kPageColor, .page = kDirectoryPage},
    {.id = kDirectoryBox, .kind = Kind::EditBox, .name = "目录编辑框", .parent = kWizardPages, .x = 97, .y = 206,
     .w = 312, .h = 18, .backColor = kPageColor, .style = style::Border, .page = kDirectoryPage},
    {.id = kDirectoryBrowse, .kind = Kind::Button, .name = "浏览目录按钮", .parent = kWizardPages, .x = 415, .y = 206,
     .w = 32, .h = 18, .text = "...", .page = kDirectoryPage},

    // Page 4: ready.
    {.id = kReadyHeading, .kind = Kind::Label, .name = "标签8", .parent = kWizardPages, .x = 16, .y = 10, .w = 440,
     .h = 24, .text = "开始安装", .font = kHeadingFont, .backColor = kPageColor, .page = kReadyPage},
    {.id = kReadyText, .kind = Kind::Label, .name = "开始安装标签", .parent = kWizardPages, .x = 16, .y = 80, .w = 440,
     .h = 175, .backColor = kPageColor, .page = kReadyPage},

    // Page 5: copying.
    {.id = kCopyHeading, .kind = Kind::Label, .name = "标签7", .parent = kWizardPages, .x = 16, .y = 10, .w = 440,
     .h = 24, .text = "正在复制文件", .font = kHeadingFont, .backColor = kPageColor, .page = kCopyPage},
    {.id = kCopyPrompt, .kind = Kind::Label, .name = "标签9", .parent = kWizardPages, .x = 20, .y = 71, .w = 94,
     .h = 16, .text = "正在复制：", .backColor = kPageColor, .page = kCopyPage},
    {.id = kCopyFileName, .kind = Kind::Label, .name = "文件名标签", .parent = kWizardPages, .x = 47, .y = 97,
     .w = 407, .h = 16, .backColor = kPageColor, .page = kCopyPage},
    {.id = kCopyProgressPrompt, .kind = Kind::Label, .name = "标签10", .parent = kWizardPages, .x = 22, .y = 127,
     .w = 80, .h = 16, .text = "进度：", .backColor = kPageColor, .page = kCopyPage},
    {.id = kCopyProgress, .kind = Kind::ProgressBar, .name = "复制进度条", .parent = kWizardPages, .x = 22, .y = 161,
     .w = 428, .h = 21, .page = kCopyPage},
    {.id = kCopyHint, .kind = Kind::Label, .name = "标签11", .parent = kWizardPages, .x = 22, .y = 195, .w = 264,
     .h = 16, .text = "您可以随时单击“取消”按钮中止复制进程。", .backColor = kPageColor, .page = kCopyPage},

    // Page 6: done.
    {.id = kDoneHeading, .kind = Kind::Label, .name = "标签12", .parent = kWizardPages, .x = 16, .y = 10, .w = 440,
     .h = 24, .text = "安装成功!", .font = {.face = "宋体", .size = 21, .bold = true, .italic = true},
     .page = kDonePage},
    {.id = kDoneText, .kind = Kind::Label, .name = "安装成功标签", .parent = kWizardPages, .x = 16, .y = 80, .w = 440,
     .h = 116, .backColor = kPageColor, .page = kDonePage},
    {.id = kDoneLaunch, .kind = Kind::CheckBox, .name = "退出启动选择框", .parent = kWizardPages, .x = 272, .y = 212,
     .w = 168, .h = 24, .shown = false, .text = "退出后启动被安装软件", .backColor = kPageColor, .page = kDonePage},
};

const fw::EventBinding kEvents[] = {
    {kWizardWindowObject, fw::ev::Created, OnWizardWindowCreated},
    {kWizardWindowObject, fw::ev::CanClose, OnWizardClosing},
    {kWizardWindowObject, fw::ev::Idle, OnWizardIdle},
    {kWizardWindowObject, fw::ev::WillBeDestroyed, OnWizardDestroyed},
    {kWizardBackButton, fw::ev::Clicked, OnBackButton},
    {kWizardNextButton, fw::ev::Clicked, OnNextButton},
    {kWizardCancelButton, fw::ev::Clicked, OnCancelButton},
    {kDirectoryBrowse, fw::ev::Clicked, OnBrowseButton},
    {kDirectoryBox, fw::ev::KeyDown, OnDirectoryKey},
};

}  // namespace

const fw::WindowDef kWizardWindowDef = {
    .id = kWizardWindow,
    .object = kWizardWindowObject,
    .name = "WizardWindow",
    .title = "安装",
    .x = 50, .y = 50, .w = 480, .h = 337,
    .shown = true,
    .controls = kControls,
    .events = kEvents,
};

}  // namespace installer
