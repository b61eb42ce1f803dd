// Percent-encoding, code-page conversions and the small text routines.
#include <gtest/gtest.h>
#include <windows.h>

#include "online/text_encoding.h"
#include "online/text_utils.h"
#include "test_support.h"

using namespace online;

namespace {

// "播放" in code page 936 and in UTF-8.
const std::string kPlayGbk = "\xB2\xA5\xB7\xC5";
// Written as byte escapes, so the value does not depend on how the source's characters are
// encoded.
const std::string kPlayUtf8 = "\xE6\x92\xAD\xE6\x94\xBE";

struct EncodeCase {
  const char* text;
  // keepSafe leaves letters, digits, - and . as they are, but still encodes _ and ~. utf8 encodes
  // the text's UTF-8 bytes instead of its code page 936 bytes: 播 gives three groups or two.
  bool keepSafe, utf8;
  const char* expected;
};

TEST(UrlEncode, EncodesEveryByteUnlessKeptSafe) {
  const EncodeCase cases[] = {
      {"ab1", false, true, "%61%62%31"},
      {"ab1", true, true, "ab1"},
      {"AZaz09-.", true, false, "AZaz09-."},
      {" ", true, false, "%20"},
      {"/", true, false, "%2F"},
      {"_~", true, false, "%5F%7E"},
      {"\n", false, false, "%0A"},
      {"播", false, true, "%E6%92%AD"},
      {"播", false, false, "%B2%A5"},
      {"播", true, false, "%B2%A5"},
      {"", false, true, ""},
  };
  for (const EncodeCase& c : cases)
    EXPECT_EQ(c.expected, UrlEncode(c.text, c.keepSafe, c.utf8)) << c.text << " " << c.keepSafe << c.utf8;
}

TEST(UrlDecode, DecodesPercentGroupsOnly) {
  // A group needs two hex digits, or its % stays. In %%41 the first % is kept alone and reading
  // goes on at the second, giving %A. A plus sign is not turned into a space.
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"%41", "A"},
      {"%6a%6B", "jk"},
      {"a+b", "a+b"},
      {"100%", "100%"},
      {"%4", "%4"},
      {"%zz1", "%zz1"},
      {"%%41", "%A"},
      {"x%20y", "x y"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, UrlDecode(c.text)) << c.text;
  EXPECT_EQ(std::string("\0", 1), UrlDecode("%00"));
}

TEST(UrlDecode, FromUtf8GivesCodePage936) {
  EXPECT_EQ(kPlayGbk, UrlDecode("%E6%92%AD%E6%94%BE", true));
  EXPECT_EQ(kPlayGbk + ".mkv", UrlDecode(UrlEncode(kPlayGbk + ".mkv", true, true), true));
  EXPECT_EQ(kPlayUtf8, UrlDecode("%E6%92%AD%E6%94%BE", false));
}

TEST(CodePages, RoundTripsBetween936AndUtf8) {
  EXPECT_EQ(kPlayUtf8, GbkToUtf8(kPlayGbk));
  EXPECT_EQ(kPlayGbk, Utf8ToGbk(kPlayUtf8));
  const std::string mixed = "abc 播放 [1080P].mkv";
  EXPECT_EQ(mixed, Utf8ToGbk(GbkToUtf8(mixed)));
  EXPECT_EQ("", GbkToUtf8(""));
  EXPECT_EQ(std::wstring(L"\x64AD\x653E"), TextToWide(kPlayGbk, 936));
  EXPECT_EQ(std::wstring(L"\x64AD\x653E"), TextToWide(kPlayUtf8));
  EXPECT_EQ(kPlayGbk, WideToText(L"\x64AD\x653E"));  // the ANSI code page is 936 here
}

TEST(CodePages, CharactersThatCodePage936CannotHoldBecomeQuestionMarks) {
  // U+20AC (euro) is in 936 as 0x80; the Korean syllable U+D55C and U+1F600 are not.
  EXPECT_EQ("\x80", Utf8ToGbk("\xE2\x82\xAC"));
  // The literal is split so that b is not read as another hex digit of \x9C.
  EXPECT_EQ("a?b", Utf8ToGbk("a\xED\x95\x9C" "b"));
  std::string emoji = Utf8ToGbk("\xF0\x9F\x98\x80");
  EXPECT_FALSE(emoji.empty());
  EXPECT_EQ(std::string::npos, emoji.find_first_not_of('?')) << emoji;
}

TEST(CodePages, InvalidUtf8GivesReplacementsAndKeepsTheRest) {
  // A stray continuation byte, a truncated sequence and an overlong form.
  for (const char* bad : {"a\x80z", "a\xE6\x92z", "a\xC0\xAFz"}) {
    std::string out = Utf8ToGbk(bad);
    // Something must stand between a and z for the bad bytes, and the z after a cut sequence must
    // not be swallowed with it.
    ASSERT_GE(out.size(), 3u) << bad;
    EXPECT_EQ('a', out.front()) << bad;
    EXPECT_EQ('z', out.back()) << bad;
    EXPECT_EQ(std::string::npos, out.find('\0')) << bad;
  }
}

TEST(ReplaceTexts, PairsCountStartAndCase) {
  // Case is ignored unless the last argument is true. The third argument limits the number of
  // replacements, with 0 allowing none and nullopt setting no limit.
  EXPECT_EQ("0123abcd", ReplaceTexts("MAGNET:?xt=urn:btih:0123abcd", {{"magnet:?xt=urn:btih:", ""}}));
  EXPECT_EQ("0123abcd", ReplaceTexts("magnet:?xt=urn:btih:0123abcd", {{"magnet:?xt=urn:btih:", ""}}));
  EXPECT_EQ("MAGNET:x", ReplaceTexts("MAGNET:x", {{"magnet:", ""}}, std::nullopt, 1, true));
  // Pairs run in order on the result of the one before.
  EXPECT_EQ("ccc", ReplaceTexts("aaa", {{"a", "b"}, {"b", "c"}}));
  EXPECT_EQ("<b>x</b>", ReplaceTexts("<span class=\"m\">x</span>", {{"<span class=\"m\">", "<b>"}, {"</span>", "</b>"}}));
  EXPECT_EQ("xxa", ReplaceTexts("aaa", {{"a", "x"}}, 2));
  EXPECT_EQ("aaa", ReplaceTexts("aaa", {{"a", "x"}}, 0));
  // The fourth argument is the start, counted from 1; the text before it is kept, not cut off.
  EXPECT_EQ("axx", ReplaceTexts("aaa", {{"a", "x"}}, std::nullopt, 2));
  // An empty search text has no definite place to match, so it replaces nothing.
  EXPECT_EQ("abc", ReplaceTexts("abc", {{"", "x"}}));
  EXPECT_EQ("abc", ReplaceTexts("abc", {}));
  // Overlapping occurrences are replaced left to right.
  EXPECT_EQ("ba", ReplaceTexts("aaa", {{"aa", "b"}}));
  // No match inside a double-byte character: 0xB0 0x41 holds the byte "A".
  EXPECT_EQ("\xB0\x41-", ReplaceTexts("\xB0\x41" "a", {{"a", "-"}}));
  // Ignoring case must not reach the second byte of a character: 0x61 and 0x41 differ like a and A
  // but make two different characters here.
  EXPECT_EQ("\xB0\x61", ReplaceTexts("\xB0\x61", {{"\xB0\x41", "-"}}));
  EXPECT_EQ("x-", ReplaceTexts("x\xB0\x41", {{"\xB0\x41", "-"}}));
}

TEST(NthLine, SplitsAtCrLf) {
  // Lines are numbered from 1 and a lone \n does not part them. An empty line keeps its number, so
  // an empty result can mean an empty line or one past the end.
  struct Case {
    const char* text;
    int n;
    const char* expected;
  } cases[] = {
      {"one\r\ntwo\r\nthree", 1, "one"}, {"one\r\ntwo\r\nthree", 3, "three"}, {"one\r\ntwo\r\nthree", 4, ""},
      {"one\r\ntwo", 0, ""},             {"one\r\ntwo", -1, ""},             {"single", 1, "single"},
      {"a\nb", 1, "a\nb"},               {"a\r\n\r\nc", 2, ""},              {"a\r\n\r\nc", 3, "c"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, NthLine(c.text, c.n)) << c.text << " " << c.n;
}

// Counts the messages that reach a window.
LRESULT CALLBACK CountingProc(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_APP) {
    // The test stores this pointer before it posts the first WM_APP, so it is set by the time it
    // is used.
    int* count = reinterpret_cast<int*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    ++*count;
    return 0;
  }
  return DefWindowProcA(window, message, w, l);
}

TEST(PumpPendingMessages, ProcessesMessagesOnlyWhenInputWaits) {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = CountingProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "OnlinePumpTest";
  RegisterClassA(&wc);
  HWND window = CreateWindowExA(0, wc.lpszClassName, "pump", WS_POPUP | WS_VISIBLE, 10, 10, 50, 50, nullptr,
                                nullptr, wc.hInstance, nullptr);
  ASSERT_NE(nullptr, window);
  int count = 0;
  SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&count));
  SetForegroundWindow(window);
  ASSERT_TRUE(testsupport::WaitUntil([&] { return GetForegroundWindow() == window; }, 5000))
      << "the test window did not come to the foreground, so keyboard input cannot reach it";

  // A posted message is not input, so the first pump leaves it in the queue for the later one.
  PostMessageA(window, WM_APP, 0, 0);
  PumpPendingMessages();
  EXPECT_EQ(0, count) << "no input was waiting";

  INPUT key[2] = {};
  key[0].type = key[1].type = INPUT_KEYBOARD;
  key[0].ki.wVk = key[1].ki.wVk = VK_SHIFT;
  key[1].ki.dwFlags = KEYEVENTF_KEYUP;
  ASSERT_EQ(2u, SendInput(2, key, sizeof(INPUT)));
  bool waiting = false;
  // SendInput can return before the key reaches this thread's queue, so the queue is polled for up
  // to about 5 s (500 times 10 ms).
  for (int i = 0; i < 500 && !waiting; ++i) {
    waiting = GetInputState() != FALSE;
    if (!waiting) Sleep(10);
  }
  // The ASSERT_TRUE below returns from the test when it fails, so the window is destroyed first.
  if (!waiting) DestroyWindow(window);
  ASSERT_TRUE(waiting) << "the Shift key sent with SendInput never reached this thread's queue";
  PumpPendingMessages();
  // The count of 1 is the message posted before the key: once input waits, other queued messages
  // are handled too.
  EXPECT_EQ(1, count);
  DestroyWindow(window);
}

}  // namespace
