// Identifiers of the updater's one window and its controls.
#pragma once
#include "fw/ids.h"

namespace updater {

constexpr fw::WindowId kUpdateWindow = 0x52010001;
constexpr fw::ObjectId kUpdateWindowObject = 0x06010000;

constexpr fw::ControlId kProgressBar = 0x16011112;      // 进度条1: percent downloaded
constexpr fw::ControlId kSizeCaptionLabel = 0x16013E2C; // 标签1 "正在下载:"
constexpr fw::ControlId kSizeLabel = 0x16013E29;        // 标签4: file name and size
constexpr fw::ControlId kDoneCaptionLabel = 0x16013E2B; // 标签2 "已下载:"
constexpr fw::ControlId kDoneLabel = 0x16013E28;        // 标签5: downloaded and time used
constexpr fw::ControlId kSpeedCaptionLabel = 0x16013E2A;// 标签3 "下载速度:"
constexpr fw::ControlId kSpeedLabel = 0x16013E27;       // 标签6: speed and time left
constexpr fw::ControlId kAddressCaptionLabel = 0x16013E26;  // 标签7 "下载地址:"
constexpr fw::ControlId kAddressLabel = 0x16013E25;     // 标签8: the download address
constexpr fw::ControlId kInfoBox = 0x16011118;          // 编辑框1: the information text
constexpr fw::ControlId kFileNameBox = 0x16014F7B;      // 编辑框2 (outside the window's area)
constexpr fw::ControlId kInstalledVersionBox = 0x16014F89;  // 编辑框3 (outside)
constexpr fw::ControlId kNewestVersionBox = 0x16014F8A; // 编辑框4 (outside)
constexpr fw::ControlId kFullPackageBox = 0x1601A5D5;   // 编辑框5 (outside)
constexpr fw::ControlId kNewestVersionBox2 = 0x160226A5;// 编辑框6 (outside)
constexpr fw::ControlId kCheckLabel = 0x1601A5CE;       // 标签检查 (outside, never written)
constexpr fw::ControlId kStartButton = 0x16022C1B;      // 按钮1 "开始更新" (outside, no event)
constexpr fw::ControlId kPauseButton = 0x16014F7C;      // 按钮2 "暂停更新" (outside, no event)
constexpr fw::ControlId kFullPackageButton = 0x16022C1C;// 按钮3 "下载完整安装包" (outside, no event)
constexpr fw::ControlId kClockTimer = 0x1601116F;       // 时钟1 (no event)

}  // namespace updater
