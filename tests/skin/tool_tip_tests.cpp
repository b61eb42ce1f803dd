// The ToolTip class: the control's style, and tools added, moved, retitled and deleted, read back
// from the control; an object without a control ignores everything.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>

#include "skin/tool_tip.h"
#include "skin_test_env.h"

namespace {

// A tool the control does not know reads back as found false, with a zero rectangle and empty
// text.
struct ToolState {
  bool found = false;
  RECT rect{};
  std::string text;
};

// Asks the control itself in two queries, one for the rectangle and one for the text. The control
// identifies a tool by owner window and id together, so both queries must carry the same pair that
// the tool was added with.
ToolState ReadTool(HWND tip, HWND owner, UINT id) {
  ToolState state;
  TOOLINFOA info{};
  // The V1 size leaves out the structure's later fields, so common controls older than version 6
  // accept it too.
  info.cbSize = TTTOOLINFOA_V1_SIZE;
  info.hwnd = owner;
  info.uId = id;
  state.found = SendMessageA(tip, TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&info)) != 0;
  state.rect = info.rect;
  // Zeroed first, so the text stays an empty string when the control writes nothing.
  char text[128] = {};
  TOOLINFOA query{};
  query.cbSize = TTTOOLINFOA_V1_SIZE;
  query.hwnd = owner;
  query.uId = id;
  query.lpszText = text;
  SendMessageA(tip, TTM_GETTEXTA, sizeof text, reinterpret_cast<LPARAM>(&query));
  state.text = text;
  return state;
}

TEST(ToolTip, CreatesARectangularOrBalloonTip) {
  HWND owner = skintest::MakeTopWindow(200, 100);
  for (const bool balloon : {false, true}) {
    skin::ToolTip tip;
    HWND handle = tip.Create(owner, balloon);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(tip.GetHandle(), handle);
    EXPECT_EQ(tip.OwnerWindow, owner);
    const LONG style = GetWindowLongA(handle, GWL_STYLE);
    EXPECT_TRUE(style & TTS_ALWAYSTIP);
    // Compared with the flag rather than just tested, so a plain tip that came out as a balloon
    // fails as well.
    EXPECT_EQ((style & TTS_BALLOON) != 0, balloon);
    char className[64] = {};
    GetClassNameA(handle, className, sizeof className);
    EXPECT_STRCASEEQ(className, TOOLTIPS_CLASSA);
    DestroyWindow(handle);
  }
  DestroyWindow(owner);
}

TEST(ToolTip, ToolsAreAddedMovedRetitledAndDeleted) {
  HWND owner = skintest::MakeTopWindow(300, 100);
  skin::ToolTip tip;
  ASSERT_NE(tip.Create(owner), nullptr);
  // The right edge, 302, lies past the 300-wide client area; the control is expected to keep the
  // rectangle as given, not clip it.
  tip.AddTool(RECT{262, 1, 302, 19}, "关闭", 1);
  tip.AddTool(RECT{235, 1, 261, 19}, "最大化", 2);
  ToolState close = ReadTool(tip.GetHandle(), owner, 1);
  ASSERT_TRUE(close.found);
  EXPECT_EQ(close.rect.left, 262);
  EXPECT_EQ(close.rect.right, 302);
  EXPECT_EQ(close.text, "关闭");
  EXPECT_EQ(ReadTool(tip.GetHandle(), owner, 2).text, "最大化");

  tip.SetToolText(1, "还原");
  // Text and rectangle are both changed before the next read, so that read also shows that moving
  // the tool kept its new text.
  tip.SetToolRect(1, RECT{10, 20, 30, 40});
  close = ReadTool(tip.GetHandle(), owner, 1);
  EXPECT_EQ(close.text, "还原");
  EXPECT_EQ(close.rect.left, 10);
  EXPECT_EQ(close.rect.top, 20);
  EXPECT_EQ(close.rect.right, 30);
  EXPECT_EQ(close.rect.bottom, 40);
  EXPECT_EQ(ReadTool(tip.GetHandle(), owner, 2).text, "最大化") << "the other tool changed";

  // Still 2: retitling and moving changed tool 1 in place and added no further tool.
  EXPECT_EQ(SendMessageA(tip.GetHandle(), TTM_GETTOOLCOUNT, 0, 0), 2);
  tip.DeleteTool(1);
  EXPECT_FALSE(ReadTool(tip.GetHandle(), owner, 1).found);
  EXPECT_EQ(SendMessageA(tip.GetHandle(), TTM_GETTOOLCOUNT, 0, 0), 1);
  // The colour and width setters hand back the control's answers.
  tip.SetBackColor(RGB(1, 2, 3));
  EXPECT_EQ(SendMessageA(tip.GetHandle(), TTM_GETTIPBKCOLOR, 0, 0), static_cast<LRESULT>(RGB(1, 2, 3)));
  tip.SetMaxWidth(150);
  EXPECT_EQ(SendMessageA(tip.GetHandle(), TTM_GETMAXTIPWIDTH, 0, 0), 150);
  // A copy drives the same control.
  skin::ToolTip copy = tip.Copy();
  // Written through the copy and read back through the original's handle, which shows that both
  // refer to one control.
  copy.SetToolText(2, "最小化");
  EXPECT_EQ(ReadTool(tip.GetHandle(), owner, 2).text, "最小化");
  // One call is enough for both objects, since the copy has no control of its own.
  DestroyWindow(tip.GetHandle());
  DestroyWindow(owner);
}

// Create is never called here, so the handle stays null; the setters that return a value must then
// give 0.
TEST(ToolTip, WithoutAControlEveryOperationDoesNothing) {
  skin::ToolTip tip;
  tip.AddTool(RECT{0, 0, 10, 10}, "关闭", 1);
  tip.SetToolText(1, "x");
  tip.SetToolRect(1, RECT{});
  tip.DeleteTool(1);
  tip.Destroy();
  EXPECT_EQ(tip.SetBackColor(0), 0);
  EXPECT_EQ(tip.SetTextColor(0), 0);
  EXPECT_EQ(tip.SetMaxWidth(10), 0);
  EXPECT_EQ(tip.GetHandle(), nullptr);
}

}  // namespace
