// installer.exe's wizard walked with real clicks: the page paths with and without licence and
// read-me texts, the licence choice, the exit question from Back, Cancel and the close box, the
// texts built from the product name, and the hidden billboard it prepares.
#include <windows.h>
#include <commctrl.h>
#include <shlobj.h>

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
  // A press where 我接受 lies on the next page: not on this page, nothing happens.
  RECT accept{};
  GetWindowRect(run.Control(kLicenseAccept), &accept);
  MapWindowPoints(nullptr, run.wizard(), reinterpret_cast<POINT*>(&accept), 2);
  EXPECT_TRUE(guidriver::Click(run.wizard(), (accept.left + accept.right) / 2, (accept.top + accept.bottom) / 2));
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
  EXPECT_TRUE(run.program().Running());
  PostMessageA(run.wizard(), WM_SYSCOMMAND, SC_CLOSE, 0);
  box = run.WaitForMessageBox();
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(run.Answer(box, IDYES));
  DWORD code = 1;
  ASSERT_TRUE(run.WaitForExit(&code));
  EXPECT_EQ(code, 0u);
}

// The text of a tree-view item of another process (the item buffer placed in that process).
std::string TreeItemText(HWND tree, HTREEITEM item) {
  DWORD pid = 0;
  GetWindowThreadProcessId(tree, &pid);
  HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
  if (!process) return std::string();
  const SIZE_T textBytes = 260 * sizeof(wchar_t);
  char* remote = static_cast<char*>(VirtualAllocEx(process, nullptr, sizeof(TVITEMW) + textBytes, MEM_COMMIT, PAGE_READWRITE));
  TVITEMW request = {};
  request.mask = TVIF_TEXT | TVIF_HANDLE;
  request.hItem = item;
  request.pszText = reinterpret_cast<wchar_t*>(remote + sizeof(TVITEMW));
  request.cchTextMax = 260;
  WriteProcessMemory(process, remote, &request, sizeof request, nullptr);
  SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(remote));
  wchar_t text[260] = {};
  ReadProcessMemory(process, remote + sizeof(TVITEMW), text, textBytes, nullptr);
  VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  CloseHandle(process);
  char narrow[600] = {};
  WideCharToMultiByte(CP_ACP, 0, text, -1, narrow, sizeof narrow, nullptr, nullptr);
  return narrow;
}

TEST_F(Wizard, BrowsingChoosesTheDirectoryOrKeepsItWhenCancelled) {
  const std::string dir = folder_->path() + "\\目标";
  Installer run;
  ASSERT_NO_FATAL_FAILURE(Start(BasicPackage(2, dir), &run));
  ASSERT_TRUE(run.Next(kDirectoryPage));
  auto focused = [&] {
    GUITHREADINFO info = {sizeof info};
    return GetGUIThreadInfo(GetWindowThreadProcessId(run.wizard(), nullptr), &info) &&
           info.hwndFocus == run.Control(kDirectoryBox);
  };

  // Cancelled: the directory stays, and the directory box has the focus.
  run.Click(kDirectoryBrowse);
  HWND dialog = run.WaitForMessageBox();
  ASSERT_NE(dialog, nullptr) << "no folder dialog";
  EXPECT_NE(guidriver::FindChild(dialog, nullptr, "请输入欲安装到的目录:"), nullptr);
  EXPECT_EQ(GetWindow(dialog, GW_OWNER), run.wizard());
  ASSERT_TRUE(run.Answer(dialog, IDCANCEL));
  EXPECT_EQ(run.Text(kDirectoryBox), dir);
  EXPECT_TRUE(guidriver::WaitFor(focused, 3000));

  // A folder chosen (the documents folder under the desktop) becomes the directory.
  run.Click(kDirectoryBrowse);
  dialog = run.WaitForMessageBox();
  ASSERT_NE(dialog, nullptr);
  HWND tree = guidriver::FindChild(dialog, "SysTreeView32");
  ASSERT_NE(tree, nullptr);
  char documents[MAX_PATH] = {};
  ASSERT_TRUE(SHGetSpecialFolderPathA(nullptr, documents, CSIDL_PERSONAL, FALSE));
  const std::string documentsName = std::string(documents).substr(std::string(documents).find_last_of('\\') + 1);
  HTREEITEM desktop = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
  HTREEITEM item = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CHILD, (LPARAM)desktop));
  std::vector<std::string> seen;
  while (item && TreeItemText(tree, item) != "文档" && TreeItemText(tree, item) != documentsName) {
    seen.push_back(TreeItemText(tree, item));
    item = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_NEXT, (LPARAM)item));
  }
  ASSERT_NE(item, nullptr) << "no documents folder among " << testing::PrintToString(seen);
  SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, (LPARAM)item);
  ASSERT_TRUE(run.Answer(dialog, IDOK));
  EXPECT_TRUE(guidriver::WaitFor([&] { return run.Text(kDirectoryBox) == documents; }, 3000))
      << run.Text(kDirectoryBox) << " is not " << documents;
  EXPECT_TRUE(guidriver::WaitFor(focused, 3000));
  ASSERT_NO_FATAL_FAILURE(LeaveThroughCancel(&run));
}

}  // namespace
