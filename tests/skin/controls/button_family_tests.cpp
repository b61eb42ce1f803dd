// The button family: which BUTTON styles attach as which type, the entry and its properties, the
// font, and the looks of the plain, image and icon-and-text painters, check boxes and radio
// buttons read back from the screen right after a synchronous paint.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "controls_test_env.h"
#include "skin/controls/button_family.h"
#include "skin/controls/control_families.h"
#include "skin/controls/control_pictures.h"
#include "skin/controls/family_frame.h"
#include "skin/skin_module.h"
#include "skin/window_properties.h"
#include "drawing/bitmap.h"

namespace {

using controltest::Blend;
using controltest::Brightness;
using controltest::ColorDistance;
using skin::GetIntProperty;

const COLORREF kTheme = RGB(0x22, 0xCA, 0xDD);  // the default ThemeColor, 0xDDCA22
const COLORREF kSilver = RGB(0xC0, 0xC0, 0xC0);


class ButtonFamily : public controltest::HostedControlsTest {
 protected:
  void Attach() {
    skin::AttachPushButtons(ownerIndex(), host());
    skin::AttachCheckBoxes(ownerIndex(), host());
  }
  const skin::ButtonEntry* EntryOf(HWND button) {
    for (const skin::ButtonEntry& e : record().Buttons)
      if (e.Handle == button) return &e;
    return nullptr;
  }
  skin::ButtonEntry& MutableEntry(HWND button) { return record().Buttons.At(static_cast<int>(GetIntProperty(button, skin::prop::Hw_lbID))); }
};

struct StyleCase {
  DWORD style;
  int type;           // -1: not attached
  bool ownerDrawn;    // BS_OWNERDRAW after attaching
};

TEST_F(ButtonFamily, ButtonStylesAttachAsTheirFamilyTypeWithTheirProperties) {
  const StyleCase cases[] = {
      {BS_PUSHBUTTON, skin::kPlainButton, true},     {BS_DEFPUSHBUTTON, skin::kPlainButton, true},
      {BS_CHECKBOX, skin::kCheckBox, false},         {BS_AUTOCHECKBOX, skin::kCheckBox, false},
      {BS_RADIOBUTTON, -1, false},                   {BS_3STATE, -1, false},
      {BS_AUTO3STATE, -1, false},                    {BS_GROUPBOX, -1, false},
      {BS_USERBUTTON, skin::kPlainButton, true},     {BS_AUTORADIOBUTTON, skin::kRadioButton, false},
      {BS_PUSHBOX, skin::kCheckBox, false},          {BS_OWNERDRAW, -1, true},
      {0xC, -1, false},                              {0xD, -1, false},
      {0xE, -1, false},                              {0xF, -1, false},
  };
  HWND buttons[16];
  for (int i = 0; i < 16; ++i)
    buttons[i] = Child("BUTTON", 5 + (i % 4) * 85, 5 + (i / 4) * 30, 80, 24, cases[i].style, "按钮");
  Attach();

  int attached = 0;
  for (int i = 0; i < 16; ++i) {
    SCOPED_TRACE("style " + std::to_string(cases[i].style));
    const skin::ButtonEntry* entry = EntryOf(buttons[i]);
    const LONG style = GetWindowLongA(buttons[i], GWL_STYLE);
    EXPECT_EQ((style & BS_TYPEMASK) == BS_OWNERDRAW, cases[i].ownerDrawn);
    if (cases[i].type < 0) {
      EXPECT_EQ(entry, nullptr);
      EXPECT_EQ(GetPropA(buttons[i], skin::prop::Hw_lbID), nullptr);
      continue;
    }
    ++attached;
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Type, cases[i].type);
    EXPECT_EQ(entry->Text, "按钮");
    EXPECT_EQ(record().Buttons.At(static_cast<int>(GetIntProperty(buttons[i], skin::prop::Hw_lbID))).Handle,
              buttons[i]);
    EXPECT_EQ(GetIntProperty(buttons[i], skin::prop::Hw_FuID), ownerIndex());
    EXPECT_EQ(GetPropA(buttons[i], skin::prop::Hw_hProc), reinterpret_cast<HANDLE>(entry->PrevProc));
    EXPECT_NE(entry->PrevProc, nullptr);
    EXPECT_EQ(GetWindowLongPtrA(buttons[i], GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(skin::ButtonWindowProcEntry));
  }
  // The first control took the blank entry: one entry per attached button, no blank one left.
  EXPECT_EQ(record().Buttons.Count(), attached);
  EXPECT_EQ(record().Buttons.At(1).Handle, buttons[0]);

  // A second attach adds nothing and subclasses nothing twice.
  Attach();
  EXPECT_EQ(record().Buttons.Count(), attached);
  const LRESULT text = SendMessageA(buttons[0], WM_GETTEXTLENGTH, 0, 0);
  EXPECT_EQ(text, 4);  // the procedure still reaches the system's button
}

TEST_F(ButtonFamily, WindowWithoutButtonsKeepsItsBlankEntry) {
  Child("Edit", 5, 5, 80, 20);
  Attach();
  EXPECT_EQ(record().Buttons.Count(), 1);
  EXPECT_EQ(record().Buttons.At(1).Handle, nullptr);
}

TEST_F(ButtonFamily, NothingIsAttachedWhileChildControlsAreNotSkinned) {
  HWND button = Child("BUTTON", 5, 5, 80, 24, BS_PUSHBUTTON, "确定");
  skin::SkinChildControls = 0;
  Attach();
  skin::SkinChildControls = 1;
  EXPECT_EQ(EntryOf(button), nullptr);
  EXPECT_EQ(GetWindowLongA(button, GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
}

TEST_F(ButtonFamily, EntryTakesTheControlsFont) {
  HWND plain = Child("BUTTON", 5, 5, 80, 24, BS_PUSHBUTTON, "甲");
  HWND fonted = Child("BUTTON", 5, 35, 80, 24, BS_PUSHBUTTON, "乙");
  HFONT font = CreateFontA(-16, 0, 0, 0, FW_BOLD, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, 0, "宋体");
  SendMessageA(fonted, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  const skin::ControlFont systemFont = skin::GetControlFont(plain);
  Attach();
  const skin::ButtonEntry* a = EntryOf(plain);
  ASSERT_NE(a, nullptr);
  // Without a font of its own the button draws in the device context's font.
  EXPECT_EQ(a->FontName, systemFont.Name.empty() ? "宋体" : systemFont.Name);
  EXPECT_EQ(a->FontSize, systemFont.Size == 0 ? 12 : systemFont.Size);
  const skin::ButtonEntry* b = EntryOf(fonted);
  ASSERT_NE(b, nullptr);
  EXPECT_FALSE(b->FontName.empty());
  EXPECT_EQ(b->FontSize, 16);
  EXPECT_EQ(b->FontStyle & 1, 1);
  DestroyWindow(fonted);
  DeleteObject(font);
}


// The pixels of a w x h button read back, for comparing whole looks.
std::vector<COLORREF> Snapshot(HWND control, int width, int height) {
  std::vector<COLORREF> pixels;
  HDC dc = GetWindowDC(control);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixels.push_back(GetPixel(dc, x, y));
  ReleaseDC(control, dc);
  return pixels;
}

int CountPixels(HWND control, const RECT& area, bool (*test)(COLORREF)) {
  int count = 0;
  HDC dc = GetWindowDC(control);
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      if (test(GetPixel(dc, x, y))) ++count;
  ReleaseDC(control, dc);
  return count;
}

bool IsDark(COLORREF c) { return Brightness(c) < 90; }
bool IsRed(COLORREF c) { return GetRValue(c) > 180 && GetGValue(c) < 90 && GetBValue(c) < 90; }
int TealTint(COLORREF c) { return GetBValue(c) - GetRValue(c); }

TEST_F(ButtonFamily, PlainButtonLooksByState) {
  const int w = 80, h = 24;
  HWND button = Child("BUTTON", 30, 40, w, h, BS_PUSHBUTTON, "确定");
  Attach();
  const COLORREF corner = BackgroundAt(button, 0, 0);
  const COLORREF rightEdgeBg = BackgroundAt(button, w - 1, h / 2);

  skin::RepaintButton(button, 0, false);
  const COLORREF normalFace = PixelAt(button, w / 2, h / 2);
  // The rounded corner shows the captured background exactly: the capture sits at the button.
  EXPECT_EQ(PixelAt(button, 0, 0), corner);
  EXPECT_EQ(PixelAt(button, w - 1, 0), BackgroundAt(button, w - 1, 0));
  EXPECT_COLOR_NEAR(PixelAt(button, w - 1, h / 2), Blend(0, rightEdgeBg, 120), 4);
  // The face is the background under white.
  EXPECT_GT(Brightness(normalFace), Brightness(BackgroundAt(button, w / 2, h / 2)) + 150);

  skin::RepaintButton(button, 0, true);
  EXPECT_EQ(PixelAt(button, 0, 0), corner);
  EXPECT_COLOR_NEAR(PixelAt(button, 0, h / 2), kTheme, 2);
  EXPECT_COLOR_NEAR(PixelAt(button, w - 1, h / 2), kTheme, 2);

  skin::RepaintButton(button, skin::kStateFocus, false);
  const COLORREF glow = PixelAt(button, w - 1, h / 2);
  EXPECT_GT(TealTint(glow), 60) << controltest::Hex(glow);
  EXPECT_GT(GetGValue(glow), GetRValue(glow) + 60);

  // Hover wins over focus.
  skin::RepaintButton(button, skin::kStateFocus, true);
  EXPECT_COLOR_NEAR(PixelAt(button, w - 1, h / 2), kTheme, 2);

  // Pressed: the inset tints the face toward the theme colour; the border stays.
  skin::RepaintButton(button, skin::kStatePressed, false);
  EXPECT_GT(TealTint(PixelAt(button, w / 2, h / 2)), TealTint(normalFace) + 10);
  EXPECT_COLOR_NEAR(PixelAt(button, w - 1, h / 2), Blend(0, rightEdgeBg, 120), 4);

  // Disabled: opaque silver over the whole rectangle, a soft grey border, whatever else is set.
  skin::RepaintButton(button, skin::kStateDisabled, false);
  EXPECT_EQ(PixelAt(button, 0, 0), kSilver);
  const COLORREF border = PixelAt(button, w - 1, h / 2);
  EXPECT_LE(abs(GetRValue(border) - GetBValue(border)), 2);
  EXPECT_LT(Brightness(border), Brightness(kSilver) - 60);
  const auto disabled = Snapshot(button, w, h);
  skin::RepaintButton(button, skin::kStateDisabled | skin::kStateFocus | skin::kStatePressed, true);
  EXPECT_EQ(Snapshot(button, w, h), disabled);
}

TEST_F(ButtonFamily, CaptionIsDrawnInTheTextColourOrBlack) {
  HWND button = Child("BUTTON", 30, 40, 80, 24, BS_PUSHBUTTON, "确定");
  Attach();
  const RECT caption{10, 4, 70, 22};
  skin::RepaintButton(button, 0, false);
  EXPECT_GT(CountPixels(button, caption, IsDark), 5);
  EXPECT_EQ(CountPixels(button, caption, IsRed), 0);
  skin::SetIntProperty(button, skin::prop::Kj_Ztys, RGB(255, 0, 0));
  skin::RepaintButton(button, 0, false);
  EXPECT_GT(CountPixels(button, caption, IsRed), 5);
  // A new text reaches the entry and the painting.
  SendMessageA(button, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
  EXPECT_EQ(EntryOf(button)->Text, "");
  skin::RepaintButton(button, 0, false);
  EXPECT_EQ(CountPixels(button, caption, IsRed), 0);
}

// The rows and columns of a control that hold caption ink.
struct InkBox {
  int top = 1 << 20, bottom = -1, left = 1 << 20, right = -1;
};
InkBox InkOf(HWND control, const RECT& area) {
  InkBox ink;
  HDC dc = GetWindowDC(control);
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      if (IsDark(GetPixel(dc, x, y))) {
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
      }
  ReleaseDC(control, dc);
  return ink;
}

// A push button's caption stays on one line, whole, as on a system push button: the player's
// "播放BT文件" in 82 x 29 in the framework's 12-pixel 宋体, and in a button too narrow for it at
// that size (drawn smaller); a multi-line button wraps a caption too wide for it.
TEST_F(ButtonFamily, ACaptionStaysWholeOnOneLineUnlessTheButtonIsMultiLine) {
  HFONT font = CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "宋体");
  struct Case {
    int width;
    int height;
    DWORD style;
    bool oneLine;
  };
  const Case cases[] = {{82, 29, BS_PUSHBUTTON, true}, {56, 29, BS_PUSHBUTTON, true},
                        {50, 40, BS_PUSHBUTTON | BS_MULTILINE, false}};
  for (const Case& c : cases) {
    HWND button = Child("BUTTON", 10, 10, c.width, c.height, c.style, "播放BT文件");
    SendMessageA(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    Attach();
    const int size = EntryOf(button)->FontSize;
    skin::RepaintButton(button, 0, false);
    const InkBox ink = InkOf(button, RECT{2, 2, c.width - 2, c.height - 2});
    ASSERT_GE(ink.bottom, 0) << c.width << ": no caption drawn";
    if (c.oneLine) {
      EXPECT_LE(ink.bottom - ink.top, size + 2) << c.width << ": the caption takes more than one line";
      EXPECT_GT(ink.left, 2) << c.width << ": the caption is cut at the left";
      EXPECT_LT(ink.right, c.width - 3) << c.width << ": the caption is cut at the right";
    } else {
      EXPECT_GT(ink.bottom - ink.top, size + 2) << "a multi-line button keeps a too wide caption on one line";
    }
    DestroyWindow(button);
  }
  DeleteObject(font);
}

// An access-key mark is not drawn: the message box's "是(&Y)" reads as "是(Y)" does, on a push
// button and beside a check box (wine's GDI+ does not fold "&&" into one '&', so that case is not
// asked here).
TEST_F(ButtonFamily, AccessKeyMarksAreLeftOutOfTheCaption) {
  struct Case {
    DWORD style;
    const char* marked;
    const char* shown;
    int textLeft;  // where the caption's ink may start (after a check box's picture)
  };
  const Case cases[] = {{BS_PUSHBUTTON, "是(&Y)", "是(Y)", 2},
                        {BS_PUSHBUTTON, "否(&N)", "否(N)", 2},
                        {BS_AUTOCHECKBOX, "&Loop", "Loop", 20}};
  const int w = 80, h = 26;
  // The caption's ink of one button, made, painted and read at the same place each time.
  struct Ink {
    InkBox box;
    int pixels;
  };
  auto inkOf = [&](DWORD style, const char* text, const RECT& caption) {
    HWND button = Child("BUTTON", 10, 10, w, h, style, text);
    Attach();
    skin::RepaintButton(button, 0, false);
    Ink ink{InkOf(button, caption), CountPixels(button, caption, IsDark)};
    DestroyWindow(button);
    return ink;
  };
  for (const Case& c : cases) {
    const RECT caption{c.textLeft, 2, w - 2, h - 2};
    const Ink marked = inkOf(c.style, c.marked, caption);
    const Ink shown = inkOf(c.style, c.shown, caption);
    EXPECT_GT(shown.pixels, 5) << c.shown << ": no caption drawn";
    EXPECT_EQ(marked.box.left, shown.box.left) << c.marked;
    EXPECT_EQ(marked.box.right, shown.box.right) << c.marked;
    EXPECT_EQ(marked.pixels, shown.pixels) << c.marked;
  }
}

TEST_F(ButtonFamily, OwnerDrawnButtonPaintsThroughItsParentsDrawItem) {
  HWND button = Child("BUTTON", 30, 40, 80, 24, BS_DEFPUSHBUTTON, "确定");
  Attach();
  // The default-button style does not survive: the button became owner-drawn.
  EXPECT_EQ(GetWindowLongA(button, GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW);
  // The dialog manager's BM_SETSTYLE keeps it owner-drawn.
  SendMessageA(button, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
  EXPECT_EQ(GetWindowLongA(button, GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW);
  controltest::PaintNow(button);
  EXPECT_EQ(PixelAt(button, 0, 0), BackgroundAt(button, 0, 0));
  EXPECT_COLOR_NEAR(PixelAt(button, 79, 12), Blend(0, BackgroundAt(button, 79, 12), 120), 4);
  // The system draws no border of its own.
  EXPECT_EQ(SendMessageA(button, WM_NCPAINT, 1, 0), 1);
}

// The interior ramp of both check-box pictures, by i + j = 2 ... 22.
const COLORREF kRamp[21] = {
    RGB(222, 223, 214), RGB(224, 224, 216), RGB(226, 226, 218), RGB(228, 228, 220), RGB(231, 230, 223),
    RGB(233, 232, 225), RGB(235, 233, 227), RGB(237, 235, 229), RGB(240, 237, 232), RGB(242, 239, 234),
    RGB(244, 241, 236), RGB(247, 243, 239), RGB(247, 244, 240), RGB(248, 245, 241), RGB(249, 246, 243),
    RGB(249, 247, 244), RGB(250, 248, 246), RGB(251, 249, 247), RGB(252, 250, 249), RGB(252, 251, 250),
    RGB(253, 252, 252)};
const COLORREF kMark = RGB(36, 110, 117);

bool IsMarkPixel(int row, int column) {
  static const std::vector<std::vector<int>> mark = {{}, {}, {}, {9}, {8, 9}, {3, 7, 8, 9}, {3, 4, 6, 7, 8},
                                                     {3, 4, 5, 6, 7}, {4, 5, 6}, {5}, {}, {}, {}};
  for (int c : mark[static_cast<size_t>(row)])
    if (c == column) return true;
  return false;
}

drawing::ARGB Argb(int alpha, COLORREF c) {
  return (static_cast<drawing::ARGB>(alpha) << 24) | (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

// A decoded picture's pixels.
struct Decoded {
  explicit Decoded(const drawing::Bytes& png) { EXPECT_TRUE(bitmap.LoadFromBytes(png)); }
  ~Decoded() { bitmap.Dispose(); }
  int Width() const { return static_cast<int>(bitmap.GetWidth()); }
  int Height() const { return static_cast<int>(bitmap.GetHeight()); }
  drawing::ARGB At(int x, int y) const { return bitmap.GetPixel(x, y); }
  drawing::Bitmap bitmap;
};

TEST(ControlPictures, CheckBoxPicturesDecodeAsDescribed) {
  const Decoded boxPicture(skin::CheckBoxPicture()), markPicture(skin::CheckMarkPicture());
  for (int y = 0; y < 13; ++y) {
    for (int x = 0; x < 13; ++x) {
      SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
      const bool frame = x == 0 || y == 0 || x == 12 || y == 12;
      const drawing::ARGB box = frame ? Argb(230, RGB(3, 3, 3)) : Argb(255, kRamp[x + y - 2]);
      drawing::ARGB mark = frame ? Argb(255, RGB(24, 81, 132)) : Argb(255, kRamp[x + y - 2]);
      if (IsMarkPixel(y, x)) mark = Argb(255, kMark);
      EXPECT_EQ(boxPicture.At(x, y), box);
      EXPECT_EQ(markPicture.At(x, y), mark);
    }
  }
  EXPECT_EQ(boxPicture.Width(), 13);
  EXPECT_EQ(markPicture.Height(), 13);
  EXPECT_NEAR(boxPicture.bitmap.GetHorizontalResolution(), 96.0, 0.05);
}

TEST(ControlPictures, ArrowsAreCentredBlackTriangles) {
  struct ArrowCase {
    const drawing::Bytes& (*picture)();
    int width, height;
    bool byRows;
    int counts[4];
  };
  const ArrowCase cases[] = {{skin::UpArrowPicture, 7, 4, true, {1, 3, 5, 7}},
                             {skin::ComboArrowPicture, 7, 4, true, {7, 5, 3, 1}},
                             {skin::LeftArrowPicture, 4, 7, false, {1, 3, 5, 7}},
                             {skin::RightArrowPicture, 4, 7, false, {7, 5, 3, 1}}};
  for (const ArrowCase& c : cases) {
    const Decoded arrow(c.picture());
    const int w = arrow.Width(), h = arrow.Height();
    EXPECT_EQ(w, c.width);
    EXPECT_EQ(h, c.height);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const int line = c.byRows ? y : x, across = c.byRows ? x : y, size = c.byRows ? w : h;
        const int first = (size - c.counts[line]) / 2;
        const bool black = across >= first && across < first + c.counts[line];
        EXPECT_EQ(arrow.At(x, y), black ? 0xFF000000u : 0u) << x << "," << y;
      }
  }
}

TEST_F(ButtonFamily, CheckBoxShowsItsBoxAndMarkOverTheBackground) {
  // 21 high: the 13-pixel box starts at row 4.
  HWND check = Child("BUTTON", 30, 40, 90, 21, BS_AUTOCHECKBOX, "选项");
  Attach();
  const int by = 4;
  skin::PaintCheckBox(check, 0);
  EXPECT_EQ(PixelAt(check, 1, by + 1), kRamp[0]);
  EXPECT_EQ(PixelAt(check, 5, by + 7), kRamp[10]);
  EXPECT_COLOR_NEAR(PixelAt(check, 0, by + 6), Blend(RGB(3, 3, 3), BackgroundAt(check, 0, by + 6), 230), 3);
  EXPECT_EQ(PixelAt(check, 14, 1), BackgroundAt(check, 14, 1));
  EXPECT_GT(CountPixels(check, RECT{17, 2, 60, 19}, IsDark), 5);

  SendMessageA(check, BM_SETCHECK, BST_CHECKED, 0);  // repaints at once
  EXPECT_EQ(PixelAt(check, 5, by + 7), kMark);
  EXPECT_EQ(PixelAt(check, 9, by + 3), kMark);
  EXPECT_EQ(PixelAt(check, 0, by + 6), RGB(24, 81, 132));
  EXPECT_EQ(PixelAt(check, 1, by + 1), kRamp[0]);

  // Hover shades the box toward the theme colour.
  skin::PaintCheckBox(check, skin::kStateHover);
  EXPECT_NE(PixelAt(check, 2, by + 10), kRamp[10]);
  EXPECT_EQ(PixelAt(check, 14, 1), BackgroundAt(check, 14, 1));

  // Disabled: the silver plate, no box and no check state.
  skin::PaintCheckBox(check, skin::kStateDisabled);
  EXPECT_EQ(PixelAt(check, 0, 0), kSilver);
  EXPECT_NE(PixelAt(check, 5, by + 7), kMark);
  EXPECT_NE(PixelAt(check, 1, by + 1), kRamp[0]);
}

TEST_F(ButtonFamily, PushBoxIsSkinnedAsACheckBoxAndThreeStateBoxesAreLeftAlone) {
  HWND pushBox = Child("BUTTON", 30, 40, 90, 21, BS_PUSHBOX, "甲");
  HWND threeState = Child("BUTTON", 30, 70, 90, 21, BS_AUTO3STATE, "乙");
  HWND plainRadio = Child("BUTTON", 30, 100, 90, 21, BS_RADIOBUTTON, "丙");
  Attach();
  ASSERT_NE(EntryOf(pushBox), nullptr);
  EXPECT_EQ(EntryOf(pushBox)->Type, skin::kCheckBox);
  EXPECT_EQ(EntryOf(threeState), nullptr);
  EXPECT_EQ(EntryOf(plainRadio), nullptr);
}

TEST_F(ButtonFamily, RadioButtonShowsItsDotOnlyWhenChecked) {
  HWND radio = Child("BUTTON", 30, 40, 90, 21, BS_AUTORADIOBUTTON, "选项");
  Attach();
  // The dot's centre: x + 5 + 3, cy + 3 + 3 with cy = 4.5.
  const int cx = 8, cy = 10;
  skin::PaintRadioButton(radio, 0);
  const COLORREF empty = PixelAt(radio, cx, cy);
  EXPECT_LT(GetGValue(empty) - GetRValue(empty), 15) << controltest::Hex(empty);
  SendMessageA(radio, BM_SETCHECK, BST_CHECKED, 0);
  const COLORREF dot = PixelAt(radio, cx, cy);
  EXPECT_GT(GetGValue(dot) - GetRValue(dot), GetGValue(empty) - GetRValue(empty) + 15) << controltest::Hex(dot);
  EXPECT_GT(TealTint(dot), TealTint(empty) + 15) << controltest::Hex(dot);
  EXPECT_EQ(PixelAt(radio, 0, 0), BackgroundAt(radio, 0, 0));
  // Disabled: the silver plate, no circle, no dot.
  skin::PaintRadioButton(radio, skin::kStateDisabled);
  EXPECT_EQ(PixelAt(radio, 0, 0), kSilver);
  const COLORREF plate = PixelAt(radio, cx, cy);
  EXPECT_LE(abs(GetGValue(plate) - GetRValue(plate)), 2);
}

bool IsPure(COLORREF c, COLORREF wanted) { return ColorDistance(c, wanted) <= 2; }

TEST_F(ButtonFamily, ImageButtonShowsThePictureOfItsState) {
  HWND button = Child("BUTTON", 30, 40, 40, 30, BS_PUSHBUTTON, "");
  Attach();
  skin::ButtonEntry& entry = MutableEntry(button);
  entry.Type = skin::kImageButton;
  entry.Picture1 = controltest::SolidPng(20, 16, RGB(255, 0, 0));
  entry.Picture2 = controltest::SolidPng(20, 16, RGB(0, 255, 0));
  entry.Picture3 = controltest::SolidPng(20, 16, RGB(0, 0, 255));
  entry.Picture4 = controltest::SolidPng(20, 16, RGB(255, 255, 0));
  struct StateCase {
    uint32_t state;
    COLORREF color;
  };
  const StateCase cases[] = {{0, RGB(255, 0, 0)},
                             {skin::kStateHover, RGB(0, 255, 0)},
                             {skin::kStatePressed, RGB(0, 0, 255)},
                             {skin::kStateDisabled, RGB(255, 255, 0)},
                             {skin::kStateFocus, RGB(255, 0, 0)},
                             {skin::kStateDisabled | skin::kStateHover, RGB(255, 255, 0)},
                             {skin::kStateHover | skin::kStatePressed, RGB(0, 255, 0)}};
  for (const StateCase& c : cases) {
    SCOPED_TRACE("state " + std::to_string(c.state));
    skin::RepaintButton(button, c.state, false);
    EXPECT_TRUE(IsPure(PixelAt(button, 2, 2), c.color)) << controltest::Hex(PixelAt(button, 2, 2));
    EXPECT_TRUE(IsPure(PixelAt(button, 21, 17), c.color));
    EXPECT_EQ(PixelAt(button, 1, 1), BackgroundAt(button, 1, 1));
    EXPECT_EQ(PixelAt(button, 22, 18), BackgroundAt(button, 22, 18));
  }
  // Without a hover picture: the normal picture over a plate framed in the theme colour.
  entry.Picture2.clear();
  skin::RepaintButton(button, 0, true);
  EXPECT_TRUE(IsPure(PixelAt(button, 10, 10), RGB(255, 0, 0)));
  EXPECT_GT(TealTint(PixelAt(button, 0, 10)), 100) << controltest::Hex(PixelAt(button, 0, 10));
  EXPECT_EQ(PixelAt(button, 30, 25), BackgroundAt(button, 30, 25));
}

bool IsBlue(COLORREF c) { return IsPure(c, RGB(0, 0, 255)); }

TEST_F(ButtonFamily, IconTextButtonPlacesItsIconAndPlate) {
  HWND button = Child("BUTTON", 30, 40, 120, 50, BS_PUSHBUTTON, "打开");
  Attach();
  skin::ButtonEntry& entry = MutableEntry(button);
  entry.Type = skin::kIconTextButton;
  entry.Picture1 = controltest::SolidPng(10, 10, RGB(0, 0, 255));
  entry.IconLayout = 1;

  // Icon left of the caption: 40 x 40 (0.8 of the height) at x 3, centred vertically.
  skin::RepaintButton(button, 0, false);
  // (The stretched icon's last pixels may blend with what lies beyond it.)
  EXPECT_TRUE(IsBlue(PixelAt(button, 3, 5)));
  EXPECT_TRUE(IsBlue(PixelAt(button, 38, 38)));
  EXPECT_EQ(PixelAt(button, 2, 25), BackgroundAt(button, 2, 25));
  EXPECT_EQ(PixelAt(button, 43, 25), BackgroundAt(button, 43, 25));
  EXPECT_EQ(PixelAt(button, 20, 4), BackgroundAt(button, 20, 4));
  EXPECT_EQ(PixelAt(button, 20, 45), BackgroundAt(button, 20, 45));
  EXPECT_FALSE(IsBlue(PixelAt(button, 20, 4)));
  // Normal: nothing but the captured background, the icon and the caption.
  EXPECT_EQ(PixelAt(button, 1, 1), BackgroundAt(button, 1, 1));
  EXPECT_EQ(PixelAt(button, 110, 3), BackgroundAt(button, 110, 3));
  EXPECT_GT(CountPixels(button, RECT{45, 10, 110, 40}, IsDark), 5);
  const auto normal = Snapshot(button, 120, 50);
  // Pressing changes nothing beyond what focus and hover give.
  skin::RepaintButton(button, skin::kStatePressed, false);
  EXPECT_EQ(Snapshot(button, 120, 50), normal);

  // Focused: the frame without the hover plate and glow line.
  skin::RepaintButton(button, skin::kStateFocus, false);
  EXPECT_COLOR_NEAR(PixelAt(button, 0, 25), Blend(0, BackgroundAt(button, 0, 25), 60), 4);
  const COLORREF focusedLine = PixelAt(button, 60, 46);
  // Hovered: the glow line along the bottom is brightest in the middle.
  skin::RepaintButton(button, 0, true);
  EXPECT_GT(Brightness(PixelAt(button, 60, 46)), Brightness(focusedLine) + 60);
  EXPECT_GT(Brightness(PixelAt(button, 60, 46)), Brightness(PixelAt(button, 3, 46)));

  // Disabled: a grey plate, the icon stays.
  skin::RepaintButton(button, skin::kStateDisabled, false);
  EXPECT_TRUE(IsBlue(PixelAt(button, 20, 25)));
  EXPECT_EQ(PixelAt(button, 1, 1), BackgroundAt(button, 1, 1));

  // Without a caption the icon is centred.
  entry.Text.clear();
  skin::RepaintButton(button, 0, false);
  EXPECT_TRUE(IsBlue(PixelAt(button, 40, 5)));
  EXPECT_TRUE(IsBlue(PixelAt(button, 75, 38)));
  EXPECT_EQ(PixelAt(button, 39, 25), BackgroundAt(button, 39, 25));
  EXPECT_EQ(PixelAt(button, 80, 25), BackgroundAt(button, 80, 25));

  // Icon above the caption: side s = (h - font size - 2) * 0.8 at ((w - s) / 2, h * 0.05).
  entry.Text = "打开";
  entry.IconLayout = 0;
  const int side = static_cast<int>((50 - entry.FontSize - 2) * 0.8f);
  const int left = (120 - side) / 2;
  skin::RepaintButton(button, 0, false);
  EXPECT_TRUE(IsBlue(PixelAt(button, left + 2, 5)));
  EXPECT_TRUE(IsBlue(PixelAt(button, left + side - 4, side - 2)));
  EXPECT_FALSE(IsBlue(PixelAt(button, left - 2, side / 2)));
  EXPECT_FALSE(IsBlue(PixelAt(button, left + side + 2, side / 2)));
  EXPECT_FALSE(IsBlue(PixelAt(button, 60, side + 5)));
}
}  // namespace
