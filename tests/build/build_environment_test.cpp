// The build and run environment the rest of the tests rely on.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <thread>

#include "test_support.h"

TEST(BuildEnvironment, NarrowTextsAreCodePage936Bytes) {
  // The two characters take two bytes each in code page 936, so strlen is 4; in UTF-8 they would
  // take 6.
  const char* text = "播放";
  ASSERT_EQ(4u, strlen(text));
  const unsigned char expected[] = {0xB2, 0xA5, 0xB7, 0xC5};
  EXPECT_EQ(0, memcmp(text, expected, 4));
  EXPECT_EQ(936u, GetACP());
}

TEST(BuildEnvironment, ThreadsOfThePosixModelRun) {
  int value = 0;
  std::thread t([&] { value = 42; });
  t.join();
  EXPECT_EQ(42, value);
}

TEST(BuildEnvironment, RunsUnderWineWithADisplay) {
  EXPECT_TRUE(testsupport::RunningUnderWine());
  // STATIC is a system class, so no class has to be registered before this window is made.
  HWND w = CreateWindowExA(0, "STATIC", "x", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(nullptr, w);
  DestroyWindow(w);
}
