// The skin module on its own, in a program of its own (it shuts GDI+ down): the settings after
// the initialiser, the icon fallback, the skin-picture and option settings, and one GDI+ start and
// one shut-down however many skin objects are destroyed.
#include <windows.h>

#include <gtest/gtest.h>

#include "skin/skin_module.h"
#include "skin/skin_window.h"
#include "skin/window_table.h"

namespace {

class SkinModule : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { skin::InitSkinModule(); }
};

TEST_F(SkinModule, StartsWithTheDefaultSettings) {
  EXPECT_EQ(skin::SkinChildControls, 1);
  EXPECT_EQ(skin::TransparentChildControls, 0);
  EXPECT_EQ(skin::VeilAlpha, 160);
  EXPECT_EQ(skin::ThemeColor, 0xDDCA22u);
  EXPECT_EQ(skin::TrackBarStyle, 1);
  EXPECT_EQ(skin::FirstSizePending, 1);
  EXPECT_TRUE(skin::GdiplusRunning());
  EXPECT_NE(skin::SkinGdiplusToken, 0u);
  // This program has no icon resource 129, but a "DEFAULT_ICON".
  EXPECT_NE(skin::WindowIcon, nullptr);
}

TEST_F(SkinModule, ASecondInitialisationKeepsTheRunningGdiplus) {
  const int starts = skin::GdiplusStartsMade();
  const ULONG_PTR token = skin::SkinGdiplusToken;
  skin::InitSkinModule();
  EXPECT_EQ(skin::GdiplusStartsMade(), starts);
  EXPECT_EQ(skin::SkinGdiplusToken, token);
}

TEST_F(SkinModule, OptionsAndThemeFollowTheirArguments) {
  skin::gWindowTable = new skin::WindowTable();
  skin::SkinWindow skinWindow;
  skinWindow.SetOptions(1, 0);
  EXPECT_EQ(skin::TransparentChildControls, 1) << "a veil alpha given, even 0, makes controls transparent";
  EXPECT_EQ(skin::VeilAlpha, 0);
  skinWindow.SetOptions(1);
  EXPECT_EQ(skin::TransparentChildControls, 0);
  EXPECT_EQ(skin::VeilAlpha, 160);
  EXPECT_EQ(skin::TrackBarStyle, 1);
  skinWindow.SetOptions(0, 90, 0);
  EXPECT_EQ(skin::SkinChildControls, 0);
  EXPECT_EQ(skin::TrackBarStyle, 0);

  skinWindow.SetSkinPicture(std::nullopt, std::nullopt, 0x123456, -1);
  EXPECT_EQ(skin::CaptionColor, 0x123456u);
  EXPECT_EQ(skin::ThemeColor, 0x123456u) << "theme colour -1 follows the caption colour";
  EXPECT_TRUE(skin::CaptionPicture.empty());
  skinWindow.SetSkinPicture();
  EXPECT_EQ(skin::ThemeColor, 0xDDCA22u) << "nothing given puts the theme colour back";
  EXPECT_EQ(skin::CaptionColor, 0x123456u);
  skinWindow.SetSkinPicture(std::nullopt, std::nullopt, std::nullopt, 0x51AE51);
  EXPECT_EQ(skin::ThemeColor, 0x51AE51u);
  skinWindow.SetOptions(1);
  skin::FreeWindowTable();
}

// Last: four skin objects destroyed at exit shut GDI+ down once; later requests do nothing.
TEST_F(SkinModule, ZZ_GdiplusStopsOnceHoweverManyObjectsAreDestroyed) {
  const int shutdowns = skin::GdiplusShutdownsMade();
  skin::SkinWindow objects[4];
  for (auto& object : objects) object.Initialize();
  for (auto& object : objects) object.Destroy();
  EXPECT_EQ(skin::GdiplusShutdownsMade(), shutdowns + 1);
  EXPECT_FALSE(skin::GdiplusRunning());
  EXPECT_EQ(skin::GdiplusToken, 0u);
  skin::StopGdiplus();
  skin::StopGdiplus(skin::SkinGdiplusToken);
  EXPECT_EQ(skin::GdiplusShutdownsMade(), shutdowns + 1);
  EXPECT_EQ(objects[0].ProcThunk.Entry(), nullptr);
  EXPECT_EQ(objects[0].ButtonThunkAddress, 0u);
  // The icon is a shared resource icon: it is not destroyed.
  EXPECT_NE(skin::WindowIcon, nullptr);
  ICONINFO info{};
  EXPECT_TRUE(GetIconInfo(skin::WindowIcon, &info));
  if (info.hbmColor) DeleteObject(info.hbmColor);
  if (info.hbmMask) DeleteObject(info.hbmMask);
}

}  // namespace
