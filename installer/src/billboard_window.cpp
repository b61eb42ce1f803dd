// BillboardWindow: prepared over the whole screen while the package header is read and checked;
// it loads the wizard, and when it goes away with the wizard it deletes the package it checked.
#include <windows.h>

#include "fw/canvas.h"
#include "fw/file_search.h"
#include "fw/window.h"
#include "installer/handlers.h"
#include "installer/installer_globals.h"
#include "installer/package_names.h"
#include "installer/package_reader.h"
#include "installer/window_ids.h"

namespace installer {

namespace {

// On failure the result is 0, and for a buffer too small it is the size needed; in both cases the
// path comes back as it was given.
std::string FullPath(const std::string& path) {
  char buffer[MAX_PATH * 2];
  DWORD n = GetFullPathNameA(path.c_str(), sizeof buffer, buffer, nullptr);
  return (n == 0 || n >= sizeof buffer) ? path : std::string(buffer, n);
}

// Reads and checks the header, then walks the records so that a broken or hostile package is
// refused before anything is installed. Ends the program on any fault.
void ReadAndCheckPackage() {
  HANDLE file = OpenPackage(PackagePath);
  if (file == INVALID_HANDLE_VALUE) FatalError("打开数据文件失败!");
  bool good;
  {
    PackageReader package(file);
    good = ReadPackageHeader(package, &Header) == HeaderResult::Ok;
    // Taken between the two checks, while the reader stands just behind the header: InstallPackage
    // later skips to this offset, and the record check moves the reader on.
    RecordsOffset = package.position();
    // The records are walked only after a good header.
    good = good && CheckPackageRecords(package);
  }
  CloseHandle(file);
  if (!good) PackageError();
  // Set only once the checks have passed, and as a full path, so that a later change of the
  // current directory cannot make it mean another file.
  CheckedPackagePath = FullPath(PackagePath);
}

// The first choice that is set wins: gradient, then picture, then plain colour. With none of them
// the label keeps its look.
void PaintBackground() {
  const fw::ControlId label = kBillboardBackground;
  if (Header.UseGradient) {
    // The package counts gradient modes from 0 and the label property is given one more, so mode 0
    // becomes 1.
    fw::SetProperty(kBillboardWindow, label, fw::prop::LabelGradientMode, Header.GradientMode + 1);
    fw::SetProperty(kBillboardWindow, label, fw::prop::LabelGradient1, Header.GradientColor1);
    fw::SetProperty(kBillboardWindow, label, fw::prop::LabelGradient2, Header.GradientColor2);
    fw::SetProperty(kBillboardWindow, label, fw::prop::LabelGradient3, Header.GradientColor3);
  } else if (Header.UseBackgroundPicture) {
    fw::SetPicture(kBillboardWindow, label, fw::prop::LabelPicture, Header.BackgroundPicture);
  } else if (Header.UsePlainColor) {
    fw::SetProperty(kBillboardWindow, label, fw::prop::LabelBackColor, Header.PlainColor);
  }
}

// Loads the picture once just to measure it, frees it, then gives the same bytes to the control. A
// negative position, no picture or one that fails to load all end as position -1, which
// OnBillboardResized takes as nothing to place.
void PreparePromotionPicture() {
  int picture = 0;
  if (Header.PromotionPosition >= 0 && !Header.PromotionPicture.empty())
    picture = fw::CanvasLoadPicture(kBillboardWindow, kBillboardPromotionMeter, Header.PromotionPicture);
  if (!picture) {
    Header.PromotionPosition = -1;
    return;
  }
  PromotionWidth = fw::PictureWidth(picture);
  PromotionHeight = fw::PictureHeight(picture);
  fw::CanvasFreePicture(picture);
  fw::SetProperty(kBillboardWindow, kBillboardPromotion, fw::prop::Width, PromotionWidth);
  fw::SetProperty(kBillboardWindow, kBillboardPromotion, fw::prop::Height, PromotionHeight);
  fw::SetPicture(kBillboardWindow, kBillboardPromotion, fw::prop::Picture, Header.PromotionPicture);
  fw::SetVisible(kBillboardWindow, kBillboardPromotion, true);
}

}  // namespace

// The order matters: the package path must be known before the check, the header read before the
// painting, and both done before the wizard is loaded. A fault on the way ends the program with a
// message.
void OnBillboardWindowCreated(const fw::Event&) {
  AttachSkin();
  const fw::ObjectId self = kBillboardWindowObject;
  fw::SetProperty(kBillboardWindow, self, fw::prop::Left, 0);
  fw::SetProperty(kBillboardWindow, self, fw::prop::Top, 0);
  fw::SetProperty(kBillboardWindow, self, fw::prop::Width, fw::ScreenWidth());
  fw::SetProperty(kBillboardWindow, self, fw::prop::Height, fw::ScreenHeight());

  std::vector<std::string> arguments = SplitArguments(GetCommandLineA());
  // Exactly one argument is accepted, the package's path.
  if (arguments.size() != 1) FatalError("命令行错误!");
  PackagePath = arguments[0];
  if (!fw::FileExists(PackagePath)) FatalError("数据文件名不存在!");
  ReadAndCheckPackage();

  if (Header.ShowCaption) fw::SetText(kBillboardWindow, self, fw::prop::WindowCaption, Header.ProductName + " 安装");
  PaintBackground();
  PreparePromotionPicture();
  // The size-changed event that follows the created handler places the promotion picture.
  fw::LoadWindow(kWizardWindow);
  // Both pictures have been handed over by now. clear() alone would keep the memory, so
  // shrink_to_fit asks for its release; the promotion picture's position and size stay for later
  // resizes.
  Header.BackgroundPicture.clear();
  Header.BackgroundPicture.shrink_to_fit();
  Header.PromotionPicture.clear();
  Header.PromotionPicture.shrink_to_fit();
}

// Positions 0 to 8 number a grid of three by three, row by row from the top left. Position 5 with
// a 200 by 100 picture in a 1024 by 768 window is the right column of the middle row: x = 1024 -
// 200 = 824, y = (768 - 100) / 2 = 334.
void OnBillboardResized(const fw::Event&) {
  RECT client = {};
  GetClientRect(fw::WindowHandle(kBillboardWindow), &client);
  const int w = client.right, h = client.bottom;
  fw::SetProperty(kBillboardWindow, kBillboardBackground, fw::prop::Width, w);
  fw::SetProperty(kBillboardWindow, kBillboardBackground, fw::prop::Height, h);
  const int position = Header.PromotionPosition;
  // The background is already sized at this point; without a promotion picture there is nothing
  // more to place.
  if (position < 0) return;
  int x, y;
  if (position == 0 || position == 3 || position == 6)
    x = 0;
  else if (position == 1 || position == 4 || position == 7)
    x = (int)((w - PromotionWidth) / 2.0);
  else
    x = w - PromotionWidth;
  if (position < 3)
    y = 0;
  else if (position <= 5)
    y = (int)((h - PromotionHeight) / 2.0);
  else
    y = h - PromotionHeight;
  fw::SetProperty(kBillboardWindow, kBillboardPromotion, fw::prop::Left, x);
  fw::SetProperty(kBillboardWindow, kBillboardPromotion, fw::prop::Top, y);
}

void OnBillboardDestroyed(const fw::Event&) {
  // The path is empty when start-up ended before the checks passed, and then no file is touched.
  // InstallPackage opens this same path, so the deletion has to wait until the install is over.
  if (!CheckedPackagePath.empty()) DeleteFileA(CheckedPackagePath.c_str());
}

void OnBillboardFirstActivated(const fw::Event&) {}

}  // namespace installer
