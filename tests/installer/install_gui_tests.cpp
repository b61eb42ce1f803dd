// Installs by installer.exe under wine, from packages of format versions 2, 3 and 4: the files and
// folder tree, control registration, who makes the shortcuts and where they point, uninstall.ini
// with its sections and key order, the Uninstall registry entry, starting the installed program,
// the uninstaller, and stopping during the copy.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "installer_driver.h"
#include "test_support.h"

namespace {

using namespace installer;
using namespace installertest;

const std::string kUninstallKey = std::string("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\") + kProduct;
constexpr char kHoldEvent[] = "VantiroInstallerTestHold";

std::string Built(const char* relative) { return testsupport::ReadWholeFile(testsupport::BuildPath(relative)); }

PackageFileRecord FileRecord(int kind, const std::string& name, const std::string& data,
                             const std::string& registerText = std::string()) {
  return PackageFileRecord{kind, name, registerText, (int32_t)data.size(), data};
}

PackageFileRecord CopiedRecord(const std::string& name) { return PackageFileRecord{0, name, "", -1, ""}; }

struct FolderWindowSearch {
  std::string name;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectFolderWindow(HWND hwnd, LPARAM p) {
  auto* search = reinterpret_cast<FolderWindowSearch*>(p);
  if (IsWindowVisible(hwnd) && guidriver::ReadText(hwnd).find(search->name) != std::string::npos)
    search->found.push_back(hwnd);
  return TRUE;
}

// Top-level windows of every process whose title names the folder: the Explorer windows an
// install opens on its program group.
std::vector<HWND> FolderWindows(const std::string& folderName) {
  FolderWindowSearch search{folderName, {}};
  EnumWindows(CollectFolderWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Every path below a folder, for failure messages.
std::string Listing(const std::string& folder) {
  std::string all;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return all;
  do {
    std::string name = found.cFileName;
    if (name == "." || name == "..") continue;
    all += folder + "\\" + name + "\n";
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) all += Listing(folder + "\\" + name);
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return all;
}

class Install : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = new SetupFolder("installer_install");
    shell_ = new ShellFolders(folder_->path());
    DeleteMachineKey(kUninstallKey);
  }
  void TearDown() override {
    for (HWND w : FolderWindows("Prog")) PostMessageA(w, WM_CLOSE, 0, 0);
    DeleteMachineKey(kUninstallKey);
    delete shell_;
    delete folder_;
  }

  std::string P() const { return shell_->programs(); }

  // Starts the installer on the package, walks to the ready page and presses Next.
  void StartAndWalk(const PackageContents& contents, Installer* run, const std::string& exe = std::string()) {
    package_ = folder_->WritePackage(contents);
    ASSERT_TRUE(run->Start(*folder_, "\"" + package_ + "\"", exe));
    ASSERT_TRUE(run->WaitForWizard());
    ASSERT_TRUE(run->WalkToReadyPage());
    run->Click(kWizardNextButton);
  }

  void WaitForDonePage(Installer* run) {
    ASSERT_TRUE(run->WaitForPage(kDonePage, 15000)) << "on page " << run->Page();
    EXPECT_EQ(run->Text(kWizardCancelButton), "完成(&F)");
    EXPECT_FALSE(run->Visible(kWizardBackButton));
    EXPECT_FALSE(run->Visible(kWizardNextButton));
  }

  void Finish(Installer* run) {
    run->Click(kWizardCancelButton);
    DWORD code = 1;
    ASSERT_TRUE(run->WaitForExit(&code));
    EXPECT_EQ(code, 0u);
    EXPECT_FALSE(Exists(package_)) << "the package is deleted at the end";
  }

  SetupFolder* folder_ = nullptr;
  ShellFolders* shell_ = nullptr;
  std::string package_;
};

TEST_F(Install, Version2CopiesEverythingAndLeavesTheShortcutsToSetupLibrary) {
  const std::string base = folder_->path() + "\\安装";
  const std::string dir = base + "\\新 目录\\子目录\\";
  PackageContents contents = BasicPackage(2, dir.substr(0, dir.size() - 1));
  PackageHeader& h = contents.header;
  h.GroupShortcuts = h.DesktopShortcut = h.SupportUninstall = h.OfferRunAfterInstall = 1;
  const std::string control = Built("tests/installer/installer_test_control.dll");
  contents.files = {
      FileRecord(kMainProgramKind, "app.exe", Built("tests/installer/installer_test_program.exe")),
      FileRecord(0, "empty.dat", ""),
      CopiedRecord("copied.dat"),
      FileRecord(kActiveXKind, "bad.ocx", "not a library", "Bad#坏控件"),
      FileRecord(kActiveXKind, "control.ocx", control, "TestControl#测试控件"),
      FileRecord(kActiveXKind, "noreg.ocx", control),
  };
  contents.tree = {
      {0, 0, "bin", ""}, {1, 0, "plugins", ""}, {2, 1, "x.dll", "xdll"}, {0, 0, "文档", ""}, {4, 1, "说明.txt", "说明"},
  };
  folder_->WriteFile("copied.dat", "copied bytes");

  Installer run;
  package_ = folder_->WritePackage(contents);
  ASSERT_TRUE(run.Start(*folder_, "\"" + package_ + "\""));
  ASSERT_TRUE(run.WaitForWizard());
  ASSERT_TRUE(run.Next(kDirectoryPage));
  ASSERT_TRUE(run.Next(kReadyPage));
  run.Click(kWizardNextButton);
  ASSERT_NO_FATAL_FAILURE(WaitForDonePage(&run));
  run.Screenshot("page6_done");

  // The files and the tree.
  EXPECT_EQ(testsupport::ReadWholeFile(dir + "app.exe"), Built("tests/installer/installer_test_program.exe"));
  EXPECT_TRUE(Exists(dir + "empty.dat"));
  EXPECT_EQ(testsupport::ReadWholeFile(dir + "copied.dat"), "copied bytes");
  EXPECT_TRUE(Exists(folder_->path() + "\\copied.dat")) << "a copied file's source stays";
  EXPECT_EQ(testsupport::ReadWholeFile(dir + "bin\\plugins\\x.dll"), "xdll");
  EXPECT_EQ(testsupport::ReadWholeFile(dir + "文档\\说明.txt"), "说明");
  EXPECT_TRUE(Exists(dir + "control.ocx.registered"));
  EXPECT_FALSE(Exists(dir + "noreg.ocx.registered")) << "a control without registration text is not registered";
  // The uninstaller moved into the install directory.
  EXPECT_TRUE(Exists(dir + "uninstall.exe"));
  EXPECT_FALSE(Exists(folder_->path() + "\\uninstall.exe"));

  // uninstall.ini: ocx entries of the copy, setup.dll's own list, then the installer's list.
  const std::string ini = dir + "uninstall.ini";
  EXPECT_EQ(IniSections(ini), (std::vector<std::string>{"ocx", "setup", "uninstall", "unreg"}));
  EXPECT_EQ(IniSection(ini, "ocx"), std::vector<std::string>{"5=TestControl"});
  const std::vector<std::string> uninstall = {
      "1=" + dir + "app.exe",          "2=" + dir + "empty.dat",          "3=" + dir + "copied.dat",
      "4=" + dir + "bad.ocx",          "5=" + dir + "control.ocx",        "6=" + dir + "noreg.ocx",
      "7=" + dir + "bin\\plugins\\x.dll", "8=" + dir + "文档\\说明.txt",   "9=" + dir + "uninstall.exe",
      "10=" + dir + "uninstall.ini",   "11=" + dir + "文档",              "12=" + dir + "bin\\plugins",
      "13=" + dir + "bin",             "14=" + base + "\\新 目录\\子目录", "15=" + base + "\\新 目录",
      "16=" + base,
  };
  EXPECT_EQ(IniSection(ini, "uninstall"), uninstall);
  EXPECT_EQ(IniSection(ini, "unreg"), std::vector<std::string>{"1=" + kUninstallKey});
  EXPECT_EQ(MachineValue(kUninstallKey, "DisplayIcon"), dir + "app.exe,-0");
  EXPECT_EQ(MachineValue(kUninstallKey, "DisplayName"), kProduct);
  EXPECT_EQ(MachineValue(kUninstallKey, "UninstallString"), dir + "uninstall.exe");
  const std::string query = RegQuery(kUninstallKey);
  for (const std::string& value : {"DisplayIcon    REG_SZ    " + dir + "app.exe,-0",
                                   std::string("DisplayName    REG_SZ    ") + kProduct,
                                   "UninstallString    REG_SZ    " + dir + "uninstall.exe"})
    EXPECT_NE(query.find(value), std::string::npos) << value << "\nin\n" << query;

  // setup.dll's reg was asked for the group, the desktop shortcut and uninstall support.
  const std::string group = P() + kProduct;
  EXPECT_EQ(ShortcutTarget(group + "\\" + kProduct + ".lnk"), dir + "app.exe");
  EXPECT_EQ(ShortcutTarget(group + "\\卸载" + kProduct + ".lnk"), dir + "uninstall.exe");
  EXPECT_EQ(ShortcutTarget(shell_->desktop() + "\\" + kProduct + ".lnk"), dir + "app.exe");

  // Finish with 退出后启动被安装软件 checked: the program is started by its quoted full path from
  // the install directory.
  ASSERT_TRUE(run.Visible(kDoneLaunch));
  run.Click(kDoneLaunch);
  EXPECT_TRUE(guidriver::WaitFor([&] { return SendMessageW(run.Control(kDoneLaunch), BM_GETCHECK, 0, 0) == BST_CHECKED; }, 3000));
  ASSERT_NO_FATAL_FAILURE(Finish(&run));
  ASSERT_TRUE(guidriver::WaitFor([&] { return Exists(dir + "started.txt"); }, 5000));
  EXPECT_EQ(testsupport::ReadWholeFile(dir + "started.txt"), "\"" + dir + "app.exe\"");
  // The test's own traces are not the installer's to remove.
  DeleteFileA((dir + "started.txt").c_str());
  DeleteFileA((dir + "control.ocx.registered").c_str());

  // The uninstaller removes what the record lists, the shortcuts and the registry entry.
  guidriver::Program uninstaller;
  ASSERT_TRUE(uninstaller.Start(dir + "uninstall.exe", "", dir));
  HWND question = guidriver::WaitForMessageBox(uninstaller.pid(), 5000);
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(guidriver::MessageBoxText(question), std::string("您确定要完全移除“") + kProduct + "”及其所有组件吗？");
  ASSERT_TRUE(guidriver::AnswerMessageBox(question, IDYES));
  HWND done = nullptr;
  ASSERT_TRUE(guidriver::WaitFor(
      [&] {
        done = guidriver::FindTopWindow(0, "卸载", "#32770");
        return done && IsWindowVisible(done) && done != question;
      },
      15000));
  EXPECT_EQ(guidriver::MessageBoxText(done), std::string("“") + kProduct + "”已成功地从您的计算机中移除。");
  guidriver::AnswerMessageBox(done, IDOK);
  EXPECT_FALSE(Exists(base)) << Listing(base);
  EXPECT_FALSE(Exists(group)) << Listing(group);
  EXPECT_FALSE(Exists(shell_->desktop() + "\\" + kProduct + ".lnk"));
  EXPECT_EQ(MachineValue(kUninstallKey, "DisplayName"), "<missing>");
}

TEST_F(Install, Version4MakesItsOwnShortcutsFromTheTable) {
  // The installer started from a folder of its own that holds broken copies of both libraries: the
  // installer loads the ones of the folder it works in, by their full paths.
  const std::string exeFolder = folder_->path() + "\\bin";
  ASSERT_TRUE(CreateDirectoryA(exeFolder.c_str(), nullptr));
  ASSERT_TRUE(CopyFileA((folder_->path() + "\\installer.exe").c_str(), (exeFolder + "\\installer.exe").c_str(), FALSE));
  ASSERT_TRUE(testsupport::WriteWholeFile(exeFolder + "\\setup.dll", "not a library"));
  ASSERT_TRUE(testsupport::WriteWholeFile(exeFolder + "\\Pomvrel.dll", "not a library"));

  const std::string dir = folder_->path() + "\\产品\\";
  PackageContents contents = BasicPackage(4, "");
  PackageHeader& h = contents.header;
  h.Shortcuts = {{"Prog", "Prog", 0}, {"Prog\\App", "app.exe", 1}};
  h.GroupShortcuts = h.MainShortcutInGroup = h.SupportUninstall = h.DesktopShortcut = 1;
  contents.files = {FileRecord(kMainProgramKind, "app.exe", Built("tests/installer/installer_test_program.exe"))};

  Installer run;
  package_ = folder_->WritePackage(contents);
  ASSERT_TRUE(run.Start(*folder_, "\"" + package_ + "\"", exeFolder + "\\installer.exe"));
  ASSERT_TRUE(run.WaitForWizard());
  ASSERT_TRUE(run.Next(kDirectoryPage));
  EXPECT_EQ(run.Text(kDirectoryBox), "c:\\");
  // An empty directory is refused on the ready page.
  guidriver::WriteText(run.Control(kDirectoryBox), "   ");
  ASSERT_TRUE(run.Next(kReadyPage));
  run.Click(kWizardNextButton);
  HWND box = run.WaitForMessageBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(guidriver::MessageBoxText(box), "所输入安装目录不能为空。");
  ASSERT_TRUE(run.Answer(box, IDOK));
  EXPECT_EQ(run.Page(), kReadyPage);
  EXPECT_TRUE(run.Visible(kWizardNextButton));
  // Enter in the directory box acts as Next; the trailing backslash is dropped and put back.
  ASSERT_TRUE(run.Back(kDirectoryPage));
  guidriver::WriteText(run.Control(kDirectoryBox), dir);
  run.Click(kDirectoryBox);
  EXPECT_TRUE(guidriver::PressKey(VK_RETURN, run.Control(kDirectoryBox)));
  ASSERT_TRUE(run.WaitForPage(kReadyPage));
  run.Click(kWizardNextButton);
  ASSERT_NO_FATAL_FAILURE(WaitForDonePage(&run));
  EXPECT_FALSE(run.Visible(kDoneLaunch));

  // The carried skin kit was written where the installer works.
  EXPECT_EQ(testsupport::ReadWholeFile(folder_->path() + "\\Pomvrel.dll"), Built("installer/skin_kit/Pomvrel.dll"));
  EXPECT_TRUE(Exists(folder_->path() + "\\1.she"));

  const std::string prog = P() + "Prog";
  EXPECT_EQ(ShortcutTarget(prog + "\\App.lnk"), dir + "app.exe");
  EXPECT_EQ(ShortcutTarget(prog + "\\" + kProduct + ".lnk"), dir + "app.exe");
  EXPECT_EQ(ShortcutTarget(prog + "\\卸载.lnk"), dir + "uninstall.exe");
  // reg made only the desktop shortcut.
  EXPECT_FALSE(Exists(P() + kProduct));
  const std::string desktopLink = shell_->desktop() + "\\" + kProduct + ".lnk";
  EXPECT_EQ(ShortcutTarget(desktopLink), dir + "app.exe");

  const std::string ini = dir + "uninstall.ini";
  EXPECT_EQ(IniSections(ini), (std::vector<std::string>{"setup", "uninstall", "Info", "unreg"}));
  EXPECT_EQ(IniSection(ini, "setup"), std::vector<std::string>{"1=" + desktopLink});
  EXPECT_EQ(IniSection(ini, "Info"),
            (std::vector<std::string>{std::string("title=") + kProduct, "InstallDir=" + dir.substr(0, dir.size() - 1),
                                      "LinkFileName=" + desktopLink}));
  const std::vector<std::string> uninstall = {
      "1=" + prog + "\\" + kProduct + ".lnk", "2=" + prog + "\\App.lnk", "3=" + prog, "4=" + prog + "\\卸载.lnk",
      "5=" + prog, "6=" + dir + "app.exe", "7=" + dir + "uninstall.exe", "8=" + dir + "uninstall.ini",
      "9=" + dir.substr(0, dir.size() - 1),
  };
  EXPECT_EQ(IniSection(ini, "uninstall"), uninstall);
  EXPECT_EQ(MachineValue(kUninstallKey, "UninstallString"), dir + "uninstall.exe");
  // An Explorer window on the group.
  EXPECT_TRUE(guidriver::WaitFor([] { return !FolderWindows("Prog").empty(); }, 10000));
  ASSERT_NO_FATAL_FAILURE(Finish(&run));
  EXPECT_FALSE(Exists(dir + "started.txt"));
}

TEST_F(Install, ASetupLibraryBesideTheInstallerIsNotTheOneItUses) {
  // The working folder has no setup.dll; the installer's own folder has a sound one. The install
  // must not take it: the first call of setup.dll ends the program with the run-time error.
  const std::string exeFolder = folder_->path() + "\\bin";
  ASSERT_TRUE(CreateDirectoryA(exeFolder.c_str(), nullptr));
  for (const char* name : {"installer.exe", "setup.dll"})
    ASSERT_TRUE(CopyFileA((folder_->path() + "\\" + name).c_str(), (exeFolder + "\\" + name).c_str(), FALSE));
  ASSERT_TRUE(DeleteFileA((folder_->path() + "\\setup.dll").c_str()));
  const std::string dir = folder_->path() + "\\产品\\";
  PackageContents contents = BasicPackage(2, dir.substr(0, dir.size() - 1));
  contents.files = {FileRecord(kMainProgramKind, "app.exe", "MZ")};
  Installer run;
  ASSERT_NO_FATAL_FAILURE(StartAndWalk(contents, &run, exeFolder + "\\installer.exe"));
  HWND box = run.WaitForMessageBox(10000);
  ASSERT_NE(box, nullptr);
  EXPECT_NE(guidriver::MessageBoxText(box).find("setup.dll"), std::string::npos) << guidriver::MessageBoxText(box);
  EXPECT_NE(guidriver::MessageBoxText(box).find("reg"), std::string::npos);
  ASSERT_TRUE(run.Answer(box, IDOK));
  DWORD code = 1;
  ASSERT_TRUE(run.WaitForExit(&code));
  EXPECT_EQ(code, 0u);
  EXPECT_TRUE(Exists(dir + "app.exe")) << "what was installed before stays";
  EXPECT_FALSE(Exists(dir + "uninstall.ini"));
}

TEST_F(Install, Version3WithTheUninstallerMarkerAndNoUninstallSupport) {
  const std::string dir = folder_->path() + "\\产品\\";
  PackageContents contents = BasicPackage(3, dir.substr(0, dir.size() - 1));
  PackageHeader& h = contents.header;
  h.Shortcuts = {{"Prog", "Prog", 0}, {"Prog\\App", "app.exe", 1}, {"Prog\\ 卸载文件 ", "uninstall.exe", 1}};
  h.GroupShortcuts = 1;
  contents.files = {FileRecord(kMainProgramKind, "app.exe", "MZ")};
  Installer run;
  ASSERT_NO_FATAL_FAILURE(StartAndWalk(contents, &run));
  ASSERT_NO_FATAL_FAILURE(WaitForDonePage(&run));

  const std::string prog = P() + "Prog";
  EXPECT_EQ(ShortcutTarget(prog + "\\卸载.lnk"), dir + "uninstall.exe");
  EXPECT_EQ(ShortcutTarget(prog + "\\App.lnk"), dir + "app.exe");
  EXPECT_FALSE(Exists(prog + "\\ 卸载文件 .lnk"));
  EXPECT_TRUE(Exists(dir + "uninstall.exe")) << "the marker asks for the uninstaller";
  const std::string ini = dir + "uninstall.ini";
  EXPECT_EQ(IniSections(ini), (std::vector<std::string>{"uninstall", "Info"}));
  EXPECT_EQ(IniSection(ini, "Info"),
            (std::vector<std::string>{std::string("title=") + kProduct, "InstallDir=" + dir.substr(0, dir.size() - 1)}));
  const std::vector<std::string> uninstall = {
      "1=" + prog + "\\卸载.lnk", "2=" + prog, "3=" + prog + "\\ 卸载文件 .lnk", "4=" + prog + "\\App.lnk",
      "5=" + prog, "6=" + dir + "app.exe", "7=" + dir + "uninstall.exe", "8=" + dir + "uninstall.ini",
      "9=" + dir.substr(0, dir.size() - 1),
  };
  EXPECT_EQ(IniSection(ini, "uninstall"), uninstall);
  EXPECT_EQ(MachineValue(kUninstallKey, "DisplayName"), "<missing>");
  ASSERT_NO_FATAL_FAILURE(Finish(&run));
}

// A package whose second record is a control that the test holds inside its registration, so that
// Cancel or the close box surely come during the copy.
class StopDuringCopy : public Install {
 protected:
  void SetUp() override {
    Install::SetUp();
    hold_ = CreateEventA(nullptr, TRUE, FALSE, kHoldEvent);
    dir_ = folder_->path() + "\\产品\\";
    contents_ = BasicPackage(4, dir_.substr(0, dir_.size() - 1));
    contents_.files = {
        FileRecord(kMainProgramKind, "app.exe", "MZ"),
        FileRecord(kActiveXKind, "control.ocx", Built("tests/installer/installer_test_control.dll"), "TestControl#x"),
        FileRecord(0, "after.dat", "after"),
        FileRecord(0, "last.dat", "last"),
    };
    contents_.tree = {{0, 0, "later", ""}};
  }
  void TearDown() override {
    SetEvent(hold_);
    CloseHandle(hold_);
    Install::TearDown();
  }

  // Starts the copy and waits until it is held inside the control's registration. While it is
  // held, the test sends the installer no message (it could not answer before the hold ends).
  void StartHeldCopy(Installer* run) {
    ASSERT_NO_FATAL_FAILURE(StartAndWalk(contents_, run));
    ASSERT_TRUE(guidriver::WaitFor([&] { return Exists(dir_ + "control.ocx.registered"); }, 10000));
    EXPECT_TRUE(run->Visible(kCopyProgress));
  }

  HANDLE hold_ = nullptr;
  std::string dir_;
  PackageContents contents_;
};

TEST_F(StopDuringCopy, CancelAndNoGoesOnWithTheNextRecord) {
  Installer run;
  ASSERT_NO_FATAL_FAILURE(StartHeldCopy(&run));
  run.Screenshot("page5_copying");
  // The click waits in the queue while the record is written.
  const guidriver::SentClick cancel = guidriver::SendClick(run.Control(kWizardCancelButton));
  SetEvent(hold_);
  EXPECT_TRUE(cancel.Taken());
  HWND box = run.WaitForMessageBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(guidriver::MessageBoxText(box).rfind("您确定要退出吗？", 0), 0u);
  EXPECT_FALSE(Exists(dir_ + "after.dat")) << "the question comes before the next record";
  ASSERT_TRUE(run.Answer(box, IDNO));
  ASSERT_NO_FATAL_FAILURE(WaitForDonePage(&run));
  EXPECT_EQ(SendMessageW(run.Control(kCopyProgress), PBM_GETPOS, 0, 0), 100);
  EXPECT_EQ(run.Text(kCopyFileName), dir_ + "later");
  EXPECT_TRUE(Exists(dir_ + "after.dat"));
  EXPECT_TRUE(Exists(dir_ + "last.dat"));
  EXPECT_TRUE(Exists(dir_ + "later"));
  EXPECT_EQ(IniSection(dir_ + "uninstall.ini", "ocx"), std::vector<std::string>{"2=TestControl"});
  ASSERT_NO_FATAL_FAILURE(Finish(&run));
}

TEST_F(StopDuringCopy, TheCloseBoxAndYesStopBetweenRecords) {
  Installer run;
  ASSERT_NO_FATAL_FAILURE(StartHeldCopy(&run));
  PostMessageA(run.wizard(), WM_SYSCOMMAND, SC_CLOSE, 0);
  SetEvent(hold_);
  HWND box = run.WaitForMessageBox();
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(run.Answer(box, IDYES));
  DWORD code = 1;
  ASSERT_TRUE(run.WaitForExit(&code));
  EXPECT_EQ(code, 0u);
  // What was written stays; nothing after the stop was written, and no uninstall list exists yet.
  EXPECT_TRUE(Exists(dir_ + "app.exe"));
  EXPECT_TRUE(Exists(dir_ + "control.ocx"));
  EXPECT_FALSE(Exists(dir_ + "after.dat"));
  EXPECT_FALSE(Exists(dir_ + "later"));
  EXPECT_EQ(IniSections(dir_ + "uninstall.ini"), std::vector<std::string>{"ocx"});
  EXPECT_FALSE(Exists(P() + "Prog"));
  EXPECT_FALSE(Exists(package_));
}

}  // namespace
