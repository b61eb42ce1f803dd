// Shared by the skin tests: the skin module started once per test program (GDI+, settings), the
// window and memory-DC tables made fresh for each test, and plain top-level test windows.
#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace skintest {

// Makes the tables before each test and frees them (with every record left) after it.
class SkinTablesTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// A visible frameless top-level window of a plain class (DefWindowProc), client w x h at x, y.
HWND MakeTopWindow(int width, int height, int x = 100, int y = 100, DWORD style = WS_POPUP | WS_VISIBLE);
// A child window of the class (e.g. "BUTTON", "Edit").
HWND MakeChild(HWND parent, const char* className, int x, int y, int width, int height, DWORD style = 0,
               const char* text = "");
// How many system move or size loops windows made by MakeTopWindow have entered
// (WM_ENTERSIZEMOVE), for drivers that must not move the pointer before a loop runs.
int SizeMoveLoopsEntered();
// How many left-button presses those windows' own procedures have received.
int LeftPressesReceived();

}  // namespace skintest
