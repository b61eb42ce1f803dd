// Identifiers of the installer's two windows and their controls. The definition name of each
// control is given beside it.
#pragma once
#include "fw/ids.h"

namespace installer {

// BillboardWindow: the screen-sized background window (hidden by its definition).
constexpr fw::WindowId kBillboardWindow = 0x52010001;
constexpr fw::ObjectId kBillboardWindowObject = fw::kFirstWindowObject;  // 0x06010000
constexpr fw::ControlId kBillboardBackground = 0x16010002;      // 背景标签
constexpr fw::ControlId kBillboardPromotion = 0x160100DF;       // 宣传板图片框
constexpr fw::ControlId kBillboardPromotionMeter = 0x16010083;  // 宣传板画板: measures the promotion picture

// WizardWindow: the wizard the user walks.
constexpr fw::WindowId kWizardWindow = 0x5201009B;
constexpr fw::ObjectId kWizardWindowObject = 0x0601009A;
constexpr fw::ControlId kWizardBackButton = 0x160100A1;      // 上一步按钮
constexpr fw::ControlId kWizardNextButton = 0x160100A2;      // 下一步按钮
constexpr fw::ControlId kWizardCancelButton = 0x160100A3;    // 取消按钮
constexpr fw::ControlId kWizardHeader = 0x16010179;          // 画板1: header picture and page title
constexpr fw::ControlId kWizardPages = 0x1601009E;           // 选择夹1: the seven pages
constexpr fw::ControlId kWizardFooterLabel = 0x160100A7;     // 标签1: "软件安装"
constexpr fw::ControlId kWizardFooterLine = 0x160100A5;      // 外形框1: line above the buttons
// Page 0, welcome.
constexpr fw::ControlId kWelcomeSidePicture = 0x16010172;    // 图片框1
constexpr fw::ControlId kWelcomeFrame = 0x16010183;          // 外形框2
constexpr fw::ControlId kWelcomeTitle = 0x16010185;          // 欢迎标签
constexpr fw::ControlId kWelcomeText = 0x16010184;           // 提示标签
// Page 1, licence.
constexpr fw::ControlId kLicenseHeading = 0x160100E3;        // 标签2
constexpr fw::ControlId kLicenseBox = 0x160100E4;            // 协议编辑框
constexpr fw::ControlId kLicenseAccept = 0x160100E7;         // 接受单选框
constexpr fw::ControlId kLicenseDecline = 0x160100E8;        // 不接受单选框
// Page 2, read-me.
constexpr fw::ControlId kReadmeHeading = 0x160100EE;         // 标签4
constexpr fw::ControlId kReadmeBox = 0x160100EF;             // 自述文本编辑框
// Page 3, install directory.
constexpr fw::ControlId kDirectoryHeading = 0x160100F0;      // 标签5
constexpr fw::ControlId kDirectoryText = 0x160100F1;         // 安装目录标签
constexpr fw::ControlId kDirectoryPrompt = 0x160100F2;       // 标签6
constexpr fw::ControlId kDirectoryBox = 0x160100F3;          // 目录编辑框
constexpr fw::ControlId kDirectoryBrowse = 0x1601014D;       // 浏览目录按钮
// Page 4, ready.
constexpr fw::ControlId kReadyHeading = 0x160100FB;          // 标签8
constexpr fw::ControlId kReadyText = 0x160100FC;             // 开始安装标签
// Page 5, copying.
constexpr fw::ControlId kCopyHeading = 0x160100FA;           // 标签7
constexpr fw::ControlId kCopyPrompt = 0x16010106;            // 标签9
constexpr fw::ControlId kCopyFileName = 0x16010107;          // 文件名标签
constexpr fw::ControlId kCopyProgressPrompt = 0x16010108;    // 标签10
constexpr fw::ControlId kCopyProgress = 0x16010109;          // 复制进度条
constexpr fw::ControlId kCopyHint = 0x1601010A;              // 标签11
// Page 6, done.
constexpr fw::ControlId kDoneHeading = 0x1601012F;           // 标签12
constexpr fw::ControlId kDoneText = 0x16010130;              // 安装成功标签
constexpr fw::ControlId kDoneLaunch = 0x16010131;            // 退出启动选择框

// The wizard's pages (the tab control's current page).
enum WizardPage { kWelcomePage, kLicensePage, kReadmePage, kDirectoryPage, kReadyPage, kCopyPage, kDonePage };

}  // namespace installer
