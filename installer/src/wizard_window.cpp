// WizardWindow: its texts from the product name, the step, cancel and browse buttons, the close
// box, and the end of the program.
#include <windows.h>

#include "fw/window.h"
#include "installer/handlers.h"
#include "installer/installer_globals.h"
#include "installer/package_names.h"
#include "installer/setup_library.h"
#include "installer/window_ids.h"

namespace installer {

namespace {

void SetLabel(fw::ControlId control, const std::string& text) { fw::SetText(kWizardWindow, control, text); }

void ShowHeaderControls(bool shown) {
  fw::SetVisible(kWizardWindow, kWizardHeader, shown);
  fw::SetVisible(kWizardWindow, kWizardFooterLabel, shown);
  fw::SetVisible(kWizardWindow, kWizardFooterLine, shown);
}

}  // namespace

void OnWizardWindowCreated(const fw::Event&) {
  AttachSkin();
  const bool billboardShown = fw::GetProperty(kBillboardWindow, kBillboardWindowObject, fw::prop::Visible) != 0;
  fw::SetProperty(kWizardWindow, kWizardWindowObject, fw::prop::WindowMinimizeBox, billboardShown ? 0 : 1);
  fw::SetPicture(kWizardWindow, kWelcomeSidePicture, fw::prop::Picture, Header.SidePicture);
  fw::SetVisible(kWizardWindow, kWizardHeader, false);
  fw::SetProperty(kWizardWindow, kWizardFooterLabel, fw::prop::LabelBackColor, (int)fw::DefaultBackColor());
  const std::string& name = Header.ProductName;
  fw::SetText(kWizardWindow, kWizardWindowObject, fw::prop::WindowCaption, name);

  SetLabel(kWelcomeTitle, "欢迎使用“" + name + "”！");
  SetLabel(kWelcomeText,
           "本程序将安装“" + name +
               "”到您的计算机，强烈建议您在运行本安装程序之前退出所有其它运行中的程序。\r\n\r\n"
               "单击“取消”可以关闭本程序。\r\n单击“下一步”继续进行安装。\r\n\r\n"
               "警告：本计算机程序受版权法和国际条约保护。\r\n\r\n"
               "未经授权复制或散播本计算机程序或其中的一部分，将受到最严厉的民事或刑事处罚，"
               "并将在法律许可范围内受到最大可能的起诉。");
  SetLabel(kLicenseBox, Header.LicenseText);
  SetLabel(kReadmeBox, Header.ReadmeText);
  SetLabel(kDirectoryText, "安装程序将安装“" + name +
                               "”到下面的目录中。\r\n\r\n若想安装到不同的目录，请直接在编辑框中输入新的目录路径。"
                               "\r\n\r\n您可以选择“取消”退出安装程序从而不安装“" +
                               name + "”");
  InstallDirectory = DefaultInstallDirectory(Header.DefaultInstallDir, Header.UnderProgramFiles != 0);
  SetLabel(kDirectoryBox, InstallDirectory);
  SetLabel(kReadyText, "现在准备安装“" + name +
                           "”。\r\n\r\n单击“下一步”按钮开始安装或单击“上一步”按钮重新输入安装信息。");
  SetLabel(kDoneText, "“" + name + "”已经被成功安装。\r\n\r\n单击“完成”按钮退出安装程序。");
}

void OnWizardClosing(const fw::Event& e) {
  if (CopyLoopRunning) {
    // The copy loop asks its question between two records and ends the program itself.
    Copying = false;
    e.result = 1;
    return;
  }
  if (ConfirmExit()) e.result = 1;
}

void OnWizardIdle(const fw::Event&) { UpdateWizardButtons(); }

void OnWizardDestroyed(const fw::Event&) { fw::UnloadWindow(kBillboardWindow); }

void OnNextButton(const fw::Event&) {
  const int page = CurrentPage();
  if (page < kReadyPage)
    StepPage(true);
  else if (page == kReadyPage)
    InstallPackage();
  if (!fw::IsWindowLoaded(kWizardWindow)) return;
  fw::SetVisible(kWizardWindow, kWizardHeader, true);
  PaintPageHeader(PageTitle(CurrentPage()));
  fw::SetVisible(kWizardWindow, kWizardFooterLabel, true);
  fw::SetVisible(kWizardWindow, kWizardFooterLine, true);
}

void OnBackButton(const fw::Event&) {
  if (CurrentPage() <= kReadyPage) StepPage(false);
  if (!fw::IsWindowLoaded(kBillboardWindow)) return;
  const int page = CurrentPage();
  if (page == kWelcomePage)
    ShowHeaderControls(false);
  else
    PaintPageHeader(PageTitle(page));
}

void OnCancelButton(const fw::Event&) {
  if (Copying || CopyLoopRunning) {
    // The copy loop asks at its next record.
    Copying = false;
    return;
  }
  if (ConfirmExit()) return;
  if (Installed && fw::GetProperty(kWizardWindow, kDoneLaunch, fw::prop::Checked) != 0 && !MainProgramPath.empty())
    StartInstalledProgram(MainProgramPath, InstallDirectory);
  fw::UnloadWindow(kWizardWindow);
}

void OnBrowseButton(const fw::Event&) {
  char buffer[257];
  memset(buffer, ' ', 256);
  buffer[256] = '\0';
  setup::ViewDir((int)(INT_PTR)fw::WindowHandle(kWizardWindow), "请输入欲安装到的目录:", buffer);
  buffer[256] = '\0';
  std::string chosen(buffer);
  if (!chosen.empty()) SetLabel(kDirectoryBox, chosen);
  fw::Focus(kWizardWindow, kDirectoryBox);
}

void OnDirectoryKey(const fw::Event& e) {
  if (e.keyCode == VK_RETURN) OnNextButton();
}

}  // namespace installer
