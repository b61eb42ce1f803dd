// The settings made for one control: icon and image buttons entered, subclassed and tipped once,
// the text colour of a combo box's edit, a panel's alpha, the caption-button pictures and the
// status bar's style.
#include <windows.h>

#include <gtest/gtest.h>

#include "skin/controls/control_families.h"
#include "skin/skin_module.h"
#include "skin/skin_window.h"
#include "skin/window_properties.h"
#include "skin/window_table.h"
#include "skin_test_env.h"

namespace {

class SingleControl : public skintest::SkinTablesTest {
 protected:
  // The skin must be initialised before it takes a window, and the tables that hold the window's
  // record come from the base class.
  void SetUp() override {
    skintest::SkinTablesTest::SetUp();
    skin_.Initialize();
    window_ = skintest::MakeTopWindow(400, 300);
    skin_.AttachWindow(window_);
  }
  void TearDown() override {
    DestroyWindow(window_);
    skintest::SkinTablesTest::TearDown();
  }
  // Looks the record up afresh on each call, so no test keeps a pointer to it across calls that
  // change the tables. The result is dereferenced unchecked, so window_ must be attached.
  skin::WindowRecord& Record() { return *skin::RecordOfWindow(window_); }

  skin::SkinWindow skin_;
  HWND window_ = nullptr;
};

TEST_F(SingleControl, AnIconButtonIsEnteredSubclassedAndOwnerDrawnOnce) {
  HWND button = skintest::MakeChild(window_, "BUTTON", 20, 60, 80, 30, BS_PUSHBUTTON, "打开");
  const drawing::Bytes icon{1, 2, 3};
  ASSERT_TRUE(skin_.SetIconButton(button, icon, 1, "打开文件"));
  ASSERT_EQ(Record().Buttons.Count(), 1) << "the blank first entry is taken";
  // This reference is used only until the second button is added. Later checks call At(1) again,
  // as a growing list could move its entries.
  const skin::ButtonEntry& entry = Record().Buttons.At(1);
  EXPECT_EQ(entry.Handle, button);
  EXPECT_EQ(entry.Type, 1);
  EXPECT_EQ(entry.Picture1, icon);
  EXPECT_EQ(entry.IconLayout, 1);
  // The caption comes from the button window itself, not from the tip text passed in.
  EXPECT_EQ(entry.Text, "打开");
  EXPECT_NE(entry.Tip.GetHandle(), nullptr);
  // The low style bits are a type number rather than separate flags, so the whole field is masked
  // out and compared.
  EXPECT_EQ((GetWindowLongA(button, GWL_STYLE) & BS_TYPEMASK), BS_OWNERDRAW);
  EXPECT_EQ(skin::GetIntProperty(button, skin::prop::Hw_FuID), 1);
  // Hw_lbID is the button's position in Buttons: 1 here and 2 for the second button below.
  EXPECT_EQ(skin::GetIntProperty(button, skin::prop::Hw_lbID), 1);
  // The procedure that was in place before is kept twice, in the window's property and in the
  // entry, and both must agree.
  const HANDLE previous = GetPropA(button, skin::prop::Hw_hProc);
  EXPECT_NE(previous, nullptr);
  EXPECT_EQ(reinterpret_cast<HANDLE>(entry.PrevProc), previous);
  EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongA(button, GWL_WNDPROC)), &skin::ButtonWindowProcEntry);

  // Again, as an image button without a tip: the same entry, the same subclass, the tip kept.
  const HWND tipWindow = entry.Tip.GetHandle();
  // Only two pictures are given. The type changes from 1 to 3, the third picture ends up empty,
  // and the missing tip argument leaves the existing tip window alone.
  ASSERT_TRUE(skin_.SetImageButton(button, drawing::Bytes{4}, drawing::Bytes{5}));
  ASSERT_EQ(Record().Buttons.Count(), 1);
  EXPECT_EQ(Record().Buttons.At(1).Type, 3);
  EXPECT_EQ(Record().Buttons.At(1).Picture2, drawing::Bytes{5});
  EXPECT_TRUE(Record().Buttons.At(1).Picture3.empty());
  EXPECT_EQ(Record().Buttons.At(1).Tip.GetHandle(), tipWindow);
  // A second subclassing would have stored ButtonWindowProcEntry as its own predecessor, and
  // passing messages on to it would never end.
  EXPECT_EQ(GetPropA(button, skin::prop::Hw_hProc), previous) << "subclassed twice";
  // A second button gets an entry of its own.
  HWND other = skintest::MakeChild(window_, "BUTTON", 120, 60, 80, 30, BS_PUSHBUTTON, "b");
  ASSERT_TRUE(skin_.SetImageButton(other, drawing::Bytes{6}, std::nullopt, std::nullopt, std::nullopt, "提示"));
  EXPECT_EQ(Record().Buttons.Count(), 2);
  EXPECT_EQ(skin::GetIntProperty(other, skin::prop::Hw_lbID), 2);
  // A button outside every skinned window: false.
  HWND plain = skintest::MakeTopWindow(100, 100);
  HWND outside = skintest::MakeChild(plain, "BUTTON", 0, 0, 50, 20);
  // The parent was never attached, so there is no record whose button list could take the entry.
  EXPECT_FALSE(skin_.SetIconButton(outside, icon, 0, "x"));
  DestroyWindow(plain);
}

TEST_F(SingleControl, TheTextColourOfAComboGoesToItsEdit) {
  HWND combo = skintest::MakeChild(window_, "ComboBox", 20, 60, 120, 200, CBS_DROPDOWN);
  // A CBS_DROPDOWN combo has a child window of its own for the text, while a CBS_DROPDOWNLIST
  // combo has none. That is why the two cases below differ.
  HWND edit = FindWindowExA(combo, nullptr, "Edit", nullptr);
  ASSERT_NE(edit, nullptr);
  skin_.SetTextColor(combo, RGB(9, 8, 7));
  EXPECT_EQ(skin::GetIntProperty(edit, skin::prop::Kj_Ztys), static_cast<intptr_t>(RGB(9, 8, 7)));
  EXPECT_EQ(GetPropA(combo, skin::prop::Kj_Ztys), nullptr);
  HWND dropList = skintest::MakeChild(window_, "ComboBox", 20, 100, 120, 200, CBS_DROPDOWNLIST);
  // The colour is deliberately not 0: GetPropA returns null both for a missing property and for
  // one holding 0, so black would prove nothing.
  skin_.SetTextColor(dropList, RGB(1, 1, 1));  // no edit part: nothing
  EXPECT_EQ(GetPropA(dropList, skin::prop::Kj_Ztys), nullptr);
  HWND label = skintest::MakeChild(window_, "Static", 20, 140, 60, 20);
  skin_.SetTextColor(label, RGB(4, 5, 6));
  EXPECT_EQ(skin::GetIntProperty(label, skin::prop::Kj_Ztys), static_cast<intptr_t>(RGB(4, 5, 6)));
}

TEST_F(SingleControl, APanelsAlphaChangesOnlyForATintedPanel) {
  HWND panel = skintest::MakeChild(window_, "Static", 20, 60, 200, 100);
  skin::PanelEntry entry;
  entry.Handle = panel;
  entry.Color = RGB(0, 255, 0);
  entry.Alpha = 255;
  const int index = Record().Panels.Append(entry);
  // These two properties are set by hand because the entry was appended directly. They tie the
  // panel's window to its entry, which SetPanelAlpha has to find.
  skin::SetIntProperty(panel, skin::prop::Hw_FuID, 1);
  skin::SetIntProperty(panel, skin::prop::Hw_lbID, index);
  // Only the low byte counts: 0x180 becomes 0x80, where clamping would have given 0xFF.
  skin_.SetPanelAlpha(panel, 0x180);
  EXPECT_EQ(Record().Panels.At(index).Alpha, 0x80);
  Record().Panels.At(index).Color = 0;
  skin_.SetPanelAlpha(panel, 10);
  EXPECT_EQ(Record().Panels.At(index).Alpha, 0x80) << "a panel without a tint keeps its alpha";
  // A button's Hw_lbID indexes the buttons: no panel changes.
  HWND button = skintest::MakeChild(window_, "BUTTON", 0, 0, 10, 10);
  skin::SetIntProperty(button, skin::prop::Hw_FuID, 1);
  skin::SetIntProperty(button, skin::prop::Hw_lbID, index);
  Record().Panels.At(index).Color = RGB(0, 255, 0);
  // The tint was put back just before, so the missing colour can't be what stops the change. The
  // button carries the same index as the panel, and still the panel's alpha must not become 20.
  skin_.SetPanelAlpha(button, 20);
  EXPECT_EQ(Record().Panels.At(index).Alpha, 0x80);
}

TEST_F(SingleControl, CaptionButtonPicturesGoToTheButtonsTheStylesMade) {
  // WS_MAXIMIZEBOX without WS_MINIMIZEBOX gives two caption buttons: maximise at 1 and close at 2.
  HWND boxes = skintest::MakeTopWindow(300, 200, 10, 10, WS_POPUP | WS_VISIBLE | WS_MAXIMIZEBOX);
  skin_.AttachWindow(boxes);
  const drawing::Bytes minimize{1}, maximize{2}, restore{3}, close{4};
  // The result is 1 although the minimise picture finds no button. It is 0 only for the window
  // without a record further down.
  EXPECT_EQ(skin_.SetCaptionButtonImages(boxes, minimize, maximize, restore, close), 1);
  const skin::WindowRecord& record = *skin::RecordOfWindow(boxes);
  ASSERT_EQ(record.CaptionButtons.Count(), 2);
  EXPECT_EQ(record.CaptionButtons.At(1).Image, maximize) << "the minimise picture goes nowhere";
  EXPECT_EQ(record.CaptionButtons.At(1).RestoreImage, restore);
  EXPECT_EQ(record.CaptionButtons.At(2).Image, close);
  // This window is never attached. Both extra windows are destroyed here because the fixture only
  // cleans up window_.
  HWND stranger = skintest::MakeTopWindow(50, 50);
  EXPECT_EQ(skin_.SetCaptionButtonImages(stranger, minimize), 0);
  DestroyWindow(stranger);
  DestroyWindow(boxes);
}

TEST_F(SingleControl, TheStatusBarStyleTakesItsDefaults) {
  Record().StatusFontName = "黑体";
  // Only the window is passed, so the text settings must take their defaults. The font name was
  // set beforehand to show that a call without one doesn't clear it.
  EXPECT_TRUE(skin_.SetStatusBarStyle(window_));
  EXPECT_EQ(Record().StatusTextInverse, 1);
  EXPECT_EQ(Record().StatusTextOutlined, 0);
  EXPECT_EQ(Record().StatusTextColor, 0u);
  EXPECT_EQ(Record().StatusOutlineColor, 0xFFFFFFu);
  EXPECT_EQ(Record().StatusFontName, "黑体") << "the font is left alone";
  HWND stranger = skintest::MakeTopWindow(50, 50);
  EXPECT_FALSE(skin_.SetStatusBarStyle(stranger));
  DestroyWindow(stranger);
  // The getter takes no window: it returns the module-wide caption colour, which all skin objects
  // share.
  EXPECT_EQ(skin_.GetCaptionColor(), skin::CaptionColor);
}

}  // namespace
