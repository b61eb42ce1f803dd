// installer.exe's wizard walked with real clicks: the page paths with and without licence and
// read-me texts, the licence choice, the exit question from Back, Cancel and the close box, the
// texts built from the product name, and the hidden billboard it prepares.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "installer_driver.h"
#include "test_support.h"

namespace {

using namespace installer;
using namespace installertest;

constexpr char kExitQuestionStart[] = "您确定要退出吗？";

class Wizard : public ::testing::Test {
 protected:
  void SetUp() override { folder_ = new SetupFolder("installer_wizard"); }
  void TearDown() override { delete folder_; }

  // Starts the installer on the package and waits for the wizard's welcome page.
  void Start(const PackageContents& contents, Installer* run) {
    package_ = folder_->WritePackage(contents);
    ASSERT_TRUE(run->Start(*folder_, "\"" + package_ + "\""));
    ASSERT_TRUE(run->WaitForWizard());
    ASSERT_EQ(run->Page(), kWelcomePage);
  }

  // Leaves through Cancel and the question's Yes; the program ends and deletes its package.
  void LeaveThroughCancel(Installer* run) {
    run->Click(kWizardCancelButton);
    HWND box = run->WaitForMessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(guidriver::MessageBoxText(box).rfind(kExitQuestionStart, 0), 0u);
    ASSERT_TRUE(run->Answer(box, IDYES));
    DWORD code = 1;
    ASSERT_TRUE(run->WaitForExit(&code));
    EXPECT_EQ(code, 0u);
    EXPECT_FALSE(Exists(package_));
  }

  bool HeaderShown(const Installer& run) {
    return run.Visible(kWizardHeader) && run.Visible(kWizardFooterLabel) && run.Visible(kWizardFooterLine);
  }
  bool HeaderHidden(const Installer& run) {
    return !run.Visible(kWizardHeader) && !run.Visible(kWizardFooterLabel) && !run.Visible(kWizardFooterLine);
  }

  SetupFolder* folder_ = nullptr;
  std::string package_;
};

TEST_F(Wizard, PagesWithoutTextAreSkippedBothWays) {
  struct Case {
    const char* what;
    bool licence, readme;
    std::vector<int> forward, back;  // pages after each Next from the welcome page, after each Back
  };
  const Case cases[] = {
      {"licence and read-me", true, true, {1, 2, 3, 4}, {3, 2, 1, 0}},
      {"licence only", true, false, {1, 3, 4}, {3, 1, 0}},
      {"read-me only", false, true, {2, 3, 4}, {3, 2, 0}},
      {"neither", false, false, {3, 4}, {3, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PackageContents contents = BasicPackage(4, folder_->path() + "\\目标");
    if (c.licence) contents.header.LicenseText = "许可条款";
    if (c.readme) contents.header.ReadmeText = "自述内容";
    Installer run;
    ASSERT_NO_FATAL_FAILURE(Start(contents, &run));
    EXPECT_FALSE(run.Enabled(kWizardBackButton));
    EXPECT_TRUE(HeaderHidden(run));
    for (int page : c.forward) {
      if (run.Page() == kLicensePage) run.Click(kLicenseAccept);
      ASSERT_TRUE(run.Next(page)) << "expected page " << page << ", on " << run.Page();
      EXPECT_TRUE(HeaderShown(run));
    }
    for (int page : c.back) {
      if (run.Page() == kLicensePage) run.Click(kLicenseAccept);
      ASSERT_TRUE(run.Back(page)) << "expected page " << page << ", on " << run.Page();
    }
    EXPECT_TRUE(guidriver::WaitFor([&] { return HeaderHidden(run) && !run.Enabled(kWizardBackButton); }, 3000));
    ASSERT_NO_FATAL_FAILURE(LeaveThroughCancel(&run));
  }
}

TEST_F(Wizard, TheLicenceMustBeAcceptedAndLeavingItUnacceptedAsks) {
  PackageContents contents = BasicPackage(4, folder_->path() + "\\目标");
  contents.header.LicenseText = "许可条款";
  contents.header.ReadmeText = "自述内容";
  Installer run;
  ASSERT_NO_FATAL_FAILURE(Start(contents, &run));
  ASSERT_TRUE(run.Next(kLicensePage));
  EXPECT_EQ(run.Text(kLicenseBox), "许可条款");
  // Every arrival starts at 我不接受, with Next disabled until 我接受 is chosen.
  EXPECT_EQ(SendMessageW(run.Control(kLicenseDecline), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_TRUE(guidriver::WaitFor([&] { return !run.Enabled(kWizardNextButton); }, 3000));
  run.Click(kLicenseAccept);
  EXPECT_TRUE(guidriver::WaitFor([&] { return run.Enabled(kWizardNextButton); }, 3000));
  ASSERT_TRUE(run.Next(kReadmePage));
  ASSERT_TRUE(run.Back(kLicensePage));
  EXPECT_EQ(SendMessageW(run.Control(kLicenseAccept), BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_TRUE(guidriver::WaitFor([&] { return !run.Enabled(kWizardNextButton); }, 3000));

  // Back without 我接受 asks; No stays on the licence page.
  run.Click(kWizardBackButton);
  HWND box = run.WaitForMessageBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(guidriver::MessageBoxText(box).rfind(kExitQuestionStart, 0), 0u);
  ASSERT_TRUE(run.Answer(box, IDNO));
  guidriver::Settle(200);
  EXPECT_EQ(run.Page(), kLicensePage);
  EXPECT_TRUE(run.program().Running());
  // Yes ends the program.
  run.Click(kWizardBackButton);
  box = run.WaitForMessageBox();
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(run.Answer(box, IDYES));
  DWORD code = 1;
  ASSERT_TRUE(run.WaitForExit(&code));
  EXPECT_EQ(code, 0u);
}

TEST_F(Wizard, TextsPicturesAndTheBillboardComeFromThePackage) {
  PackageContents contents = BasicPackage(4, folder_->path() + "\\目标");
  PackageHeader& h = contents.header;
  h.ProductName = std::string(" ") + kProduct + "\xA1\xA1";  // trimmed when read
  h.LicenseText = "许可条款\r\n第二条";
  h.ReadmeText = "自述内容";
  h.SidePicture = MakeBmp(143, 265, RGB(20, 80, 200));
  h.HeaderPicture = MakeBmp(477, 59, RGB(240, 244, 250));
  h.ShowCaption = 1;
  h.UseGradient = 1;
  h.GradientMode = 0;
  h.GradientColor1 = (int32_t)RGB(0, 0, 128);
  h.GradientColor2 = (int32_t)RGB(0, 0, 255);
  h.PromotionPicture = MakeBmp(200, 100, RGB(255, 128, 0));
  h.PromotionPosition = 4;
  Installer run;
  ASSERT_NO_FATAL_FAILURE(Start(contents, &run));

  // The billboard: hidden, over the whole screen, captioned, the promotion picture centred.
  HWND billboard = run.program().WaitForWindow(std::string(kProduct) + " 安装", 3000);
  ASSERT_NE(billboard, nullptr);
  EXPECT_FALSE(IsWindowVisible(billboard));
  RECT outer, client;
  GetWindowRect(billboard, &outer);
  GetClientRect(billboard, &client);
  EXPECT_EQ(outer.right - outer.left, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(outer.bottom - outer.top, GetSystemMetrics(SM_CYSCREEN));
  HWND background = guidriver::FindChildById(billboard, kBillboardBackground);
  HWND promotion = guidriver::FindChildById(billboard, kBillboardPromotion);
  ASSERT_TRUE(background && promotion);
  RECT r;
  GetClientRect(background, &r);
  EXPECT_EQ(r.right, client.right);
  EXPECT_EQ(r.bottom, client.bottom);
  GetWindowRect(promotion, &r);
  MapWindowPoints(nullptr, billboard, reinterpret_cast<POINT*>(&r), 2);
  EXPECT_EQ(r.left, (int)((client.right - 200) / 2.0));
  EXPECT_EQ(r.top, (int)((client.bottom - 100) / 2.0));
  EXPECT_EQ(r.right - r.left, 200);
  EXPECT_TRUE(GetWindowLongA(promotion, GWL_STYLE) & WS_VISIBLE);

  // The wizard: captioned with the product, a minimise button because the billboard is hidden.
  EXPECT_TRUE(GetWindowLongA(run.wizard(), GWL_STYLE) & WS_MINIMIZEBOX);
  EXPECT_EQ(run.Text(kWelcomeTitle), std::string("欢迎使用“") + kProduct + "”！");
  EXPECT_EQ(run.Text(kWelcomeText).rfind(std::string("本程序将安装“") + kProduct + "”到您的计算机", 0), 0u);
  EXPECT_TRUE(run.Visible(kWelcomeSidePicture));
  run.Screenshot("page0_welcome");
  run.Click(kLicenseAccept);  // not on this page: nothing happens
  ASSERT_TRUE(run.Next(kLicensePage));
  run.Screenshot("page1_licence");
  run.Click(kLicenseAccept);
  ASSERT_TRUE(run.Next(kReadmePage));
  EXPECT_EQ(run.Text(kReadmeBox), "自述内容");
  run.Screenshot("page2_readme");
  ASSERT_TRUE(run.Next(kDirectoryPage));
  EXPECT_EQ(run.Text(kDirectoryBox), folder_->path() + "\\目标");
  EXPECT_EQ(run.Text(kDirectoryText).rfind(std::string("安装程序将安装“") + kProduct + "”到下面的目录中。", 0), 0u);
  run.Screenshot("page3_directory");
  ASSERT_TRUE(run.Next(kReadyPage));
  EXPECT_EQ(run.Text(kReadyText).rfind(std::string("现在准备安装“") + kProduct + "”。", 0), 0u);
  run.Screenshot("page4_ready");

  // The close box asks too: No keeps the wizard, Yes ends the program.
  PostMessageA(run.wizard(), WM_SYSCOMMAND, SC_CLOSE, 0);
  HWND box = run.WaitForMessageBox();
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(run.Answer(box, IDNO));
  guidriver::Settle(200);
  EXPECT_TRUE(run.program().Running());
  PostMessageA(run.wizard(), WM_SYSCOMMAND, SC_CLOSE, 0);
  box = run.WaitForMessageBox();
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(run.Answer(box, IDYES));
  DWORD code = 1;
  ASSERT_TRUE(run.WaitForExit(&code));
  EXPECT_EQ(code, 0u);
}

}  // namespace
