// The ten window definitions as data: identifiers that the handlers and the framework can tell
// apart, bindings that reach a control of their own window, containers that exist, and pictures
// (the program's resources) that decode and fit their controls.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "fw/picture.h"
#include "fw/window_def.h"
#include "windows/window_defs.h"
#include "windows/window_ids.h"

namespace {

using namespace player;

// The tests that loop over all windows see only what is listed here, so a new definition must be
// added to be checked.
const fw::WindowDef* const kAllWindows[] = {
    &kMainWindowDef,   &kControlBarDef,    &kTitleBarDef,     &kPlayListPanelDef, &kPictureSettingsWindowDef,
    &kMessageOwnerWindowDef, &kSearchWindowDef, &kOpenMenuPanelDef, &kOpenUrlWindowDef, &kTorrentWindowDef,
};

// Searches this one definition only and gives null when the identifier belongs to another window
// or to none.
const fw::ControlDef* FindControl(const fw::WindowDef& def, uint32_t id) {
  for (const fw::ControlDef& c : def.controls)
    if (c.id == id) return &c;
  return nullptr;
}

// Kept apart from FindControl because a binding may name a menu item, while a parent must be a
// control.
bool HasMenuItem(const fw::WindowDef& def, uint32_t id) {
  for (const fw::MenuItemDef& m : def.menu)
    if (m.id == id) return true;
  return false;
}

// A set's insert reports false in second for a value it already holds, which is how duplicates
// show. The window, object and control sets span all windows.
TEST(WindowDefinitions, IdentifiersAreOfTheirKindAndUnique) {
  std::set<uint32_t> windows, objects, controls;
  for (const fw::WindowDef* def : kAllWindows) {
    SCOPED_TRACE(def->name);
    // The upper 16 bits are fixed and the lower 16 number the window: 0x52010003 masked gives
    // 0x52010000.
    EXPECT_EQ(def->id & 0xFFFF0000u, 0x52010000u);
    EXPECT_TRUE(fw::IsObjectId(def->object));
    EXPECT_TRUE(windows.insert(def->id).second);
    EXPECT_TRUE(objects.insert(def->object).second);
    // Control identifiers are unique over all windows: a control's window id tells it apart.
    for (const fw::ControlDef& c : def->controls) {
      SCOPED_TRACE(c.name);
      EXPECT_TRUE(fw::IsControlId(c.id));
      EXPECT_TRUE(controls.insert(c.id).second);
    }
    // Menu commands are the low 16 bits of the menu identifiers.
    std::set<uint32_t> commands;
    // The command set starts empty for each window, so two windows may share a command. Within one
    // menu, identifiers that differ only above the low 16 bits collide.
    for (const fw::MenuItemDef& m : def->menu) {
      SCOPED_TRACE(m.name);
      EXPECT_TRUE(fw::IsMenuId(m.id));
      EXPECT_TRUE(commands.insert(m.id & 0xFFFFu).second);
    }
  }
  EXPECT_EQ(kMainWindowDef.object, fw::kFirstWindowObject);
}

TEST(WindowDefinitions, EveryBindingAndParentNamesItsOwnWindow) {
  for (const fw::WindowDef* def : kAllWindows) {
    SCOPED_TRACE(def->name);
    for (const fw::EventBinding& b : def->events) {
      SCOPED_TRACE(b.control);
      EXPECT_NE(b.handler, nullptr);
      // A binding may name the window's own object, one of its controls or one of its menu items.
      EXPECT_TRUE(b.control == def->object || FindControl(*def, b.control) || HasMenuItem(*def, b.control));
    }
    for (const fw::ControlDef& c : def->controls) {
      // A parent of 0 means that the control sits directly on the window.
      if (!c.parent) continue;
      SCOPED_TRACE(c.name);
      const fw::ControlDef* parent = FindControl(*def, c.parent);
      // Stops the test here, since the next check reads through the pointer.
      ASSERT_NE(parent, nullptr);
      EXPECT_TRUE(parent->kind == fw::Kind::PictureBox || parent->kind == fw::Kind::ShapeBox ||
                  parent->kind == fw::Kind::TabControl);
    }
  }
}

// Decodes a picture of a definition; an empty one counts as missing.
bool Decodes(const fw::Bytes& bytes, fw::DecodedPicture* out) {
  return !bytes.empty() && fw::DecodePicture(bytes.data, bytes.size, out);
}

// Checks the ICO header: two zero bytes, type 1 in little-endian order, then an image count that
// is not zero. 00 00 01 00 02 00 passes with two images, while a cursor has type 2 and fails. The
// size test comes first, so short or empty data is never read.
bool IsIcon(const fw::Bytes& bytes) {
  const auto* b = static_cast<const unsigned char*>(bytes.data);
  return bytes.size > 6 && b[0] == 0 && b[1] == 0 && b[2] == 1 && b[3] == 0 && (b[4] | b[5]) != 0;
}

// The control's kind decides which pictures are required. Window pictures, icons and the pictures
// of other kinds may be empty but must be valid when present.
TEST(WindowDefinitions, PicturesDecodeAndFitTheirControls) {
  for (const fw::WindowDef* def : kAllWindows) {
    SCOPED_TRACE(def->name);
    fw::DecodedPicture picture;
    if (!def->picture.empty()) {
      EXPECT_TRUE(fw::DecodePicture(def->picture.data, def->picture.size, &picture));
    }
    if (!def->icon.empty()) {
      EXPECT_TRUE(IsIcon(def->icon));
    }
    for (const fw::ControlDef& c : def->controls) {
      SCOPED_TRACE(c.name);
      switch (c.kind) {
        case fw::Kind::ImageButton:
          // Both looks are required. Each may be smaller than the button but not larger.
          for (const fw::Bytes* look : {&c.picture, &c.picture2}) {
            ASSERT_TRUE(Decodes(*look, &picture));
            EXPECT_LE(picture.width, c.w);
            EXPECT_LE(picture.height, c.h);
          }
          break;
        case fw::Kind::PictureBox:
          ASSERT_TRUE(Decodes(c.picture, &picture));
          // Unlike a button's look, this picture must match its box exactly.
          EXPECT_EQ(picture.width, c.w);
          EXPECT_EQ(picture.height, c.h);
          break;
        case fw::Kind::SliderBar:
          ASSERT_TRUE(Decodes(c.picture, &picture));  // the track
          ASSERT_TRUE(Decodes(c.picture3, &picture));  // the knob
          break;
        default:
          for (const fw::Bytes* bytes : {&c.picture, &c.picture2, &c.picture3}) {
            if (!bytes->empty()) {
              EXPECT_TRUE(fw::DecodePicture(bytes->data, bytes->size, &picture));
            }
          }
      }
    }
  }
}

// The test above accepts an empty icon, so the four windows that must have one are named here.
TEST(WindowDefinitions, TheWindowsThatCarryTheIconAndBackgroundsHaveThem) {
  for (const fw::WindowDef* def : {&kSearchWindowDef, &kOpenMenuPanelDef, &kOpenUrlWindowDef, &kTorrentWindowDef}) {
    SCOPED_TRACE(def->name);
    EXPECT_TRUE(IsIcon(def->icon));
  }
  fw::DecodedPicture picture;
  // Asserted first because the size checks below mean nothing unless the decoding filled the
  // picture.
  ASSERT_TRUE(Decodes(kOpenUrlWindowDef.picture, &picture));
  EXPECT_EQ(fw::DetectPictureFormat(kOpenUrlWindowDef.picture.data, kOpenUrlWindowDef.picture.size),
            fw::PictureFormat::Bmp);
  EXPECT_EQ(picture.width, 1400);
  EXPECT_EQ(picture.height, 749);
  // Only the format is checked here; the decoding of this picture is covered by the loop over all
  // windows.
  EXPECT_EQ(fw::DetectPictureFormat(kMessageOwnerWindowDef.picture.data, kMessageOwnerWindowDef.picture.size),
            fw::PictureFormat::Jpeg);
}

}  // namespace
