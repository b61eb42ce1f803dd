// The wizard's page rules: the default directory, stepping between pages (the licence and read-me
// pages are skipped when they have no text), the step buttons, the exit question and the header.
#include <windows.h>

#include "fw/canvas.h"
#include "fw/message_box.h"
#include "fw/window.h"
#include "installer/handlers.h"
#include "installer/installer_globals.h"
#include "installer/window_ids.h"

namespace installer {

namespace {

bool Contains(const std::string& text, char c) { return text.find(c) != std::string::npos; }

// A page that has no text of its own to show is skipped in both directions.
bool IsSkipped(int page) {
  return (page == kLicensePage && Header.LicenseText.empty()) || (page == kReadmePage && Header.ReadmeText.empty());
}

bool LicenseAccepted() { return fw::GetProperty(kWizardWindow, kLicenseAccept, fw::prop::Checked) != 0; }

void SetDisabled(fw::ControlId button, bool disabled) {
  if ((fw::GetProperty(kWizardWindow, button, fw::prop::Disabled) != 0) != disabled)
    fw::SetProperty(kWizardWindow, button, fw::prop::Disabled, disabled ? 1 : 0);
}

}  // namespace

std::string DefaultInstallDirectory(const std::string& packageDefault, bool underProgramFiles) {
  std::string d = packageDefault;
  if (underProgramFiles && !Contains(d, ':') && (d.empty() || d[0] != '\\')) {
    char windows[256] = {};
    GetWindowsDirectoryA(windows, sizeof windows);
    if (windows[0] != 0) d = std::string(1, windows[0]) + ":\\Program Files\\" + d;
  }
  if (!Contains(d, ':')) d = (!d.empty() && d[0] == '\\') ? "c:" + d : "c:\\" + d;
  return d;
}

int CurrentPage() { return fw::GetProperty(kWizardWindow, kWizardPages, fw::prop::CurrentPage); }

void SetCurrentPage(int page) { fw::SetProperty(kWizardWindow, kWizardPages, fw::prop::CurrentPage, page); }

std::string PageTitle(int page) {
  switch (page) {
    case kLicensePage: return "许可协议";
    case kReadmePage: return "自述文本";
    case kDirectoryPage: return "安装目录";
    case kReadyPage: return "开始安装";
    case kCopyPage: return "正在复制文件...";
    case kDonePage: return "安装成功!";
  }
  return std::string();
}

void StepPage(bool forward) {
  const int old = CurrentPage();
  int n = old;
  do {
    n += forward ? 1 : -1;
  } while (IsSkipped(n));
  if (n < kWelcomePage) n = kWelcomePage;
  if (n > kCopyPage) n = kCopyPage;
  if (n == old) return;
  if (old == kLicensePage && !LicenseAccepted()) {
    if (!ConfirmExit()) fw::UnloadWindow(kWizardWindow);
    return;
  }
  if (n == kLicensePage) {
    // Every arrival on the licence page starts at 我不接受.
    fw::SetProperty(kWizardWindow, kLicenseAccept, fw::prop::Checked, 0);
    fw::SetProperty(kWizardWindow, kLicenseDecline, fw::prop::Checked, 1);
  }
  SetCurrentPage(n);
}

bool ConfirmExit() {
  if (Installed) return false;
  int answer = fw::ShowMessageBox(
      "您确定要退出吗？\r\n\r\n安装还没有完成，如果您现在关闭安装程序，本软件将不会被安装到您的计算机中。\r\n\r\n"
      "您也可以稍后运行安装程序来完成安装。\r\n\r\n要继续安装，请单击“否”按钮。\r\n要退出安装，请单击“是”按钮。",
      "询问", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, nullptr);
  return answer == IDNO;
}

void PaintPageHeader(const std::string& title) {
  const fw::ControlId canvas = kWizardHeader;
  // Cleared first: without a header picture the titles would pile up on each other.
  fw::CanvasClear(kWizardWindow, canvas);
  int picture = fw::CanvasLoadPicture(kWizardWindow, canvas, Header.HeaderPicture);
  fw::CanvasDrawPicture(kWizardWindow, canvas, picture, 0, 0, fw::GetProperty(kWizardWindow, canvas, fw::prop::Width),
                        fw::GetProperty(kWizardWindow, canvas, fw::prop::Height));
  fw::CanvasWriteText(kWizardWindow, canvas, 20, 15, title);
  if (picture) fw::CanvasFreePicture(picture);
}

void UpdateWizardButtons() {
  const int page = CurrentPage();
  SetDisabled(kWizardBackButton, page == kWelcomePage || page > kReadyPage);
  SetDisabled(kWizardNextButton, page == kCopyPage || (page == kLicensePage && !LicenseAccepted()));
}

}  // namespace installer
