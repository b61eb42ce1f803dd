// The engine's window leaves the run time's heap sound: made and destroyed
// again and again inside a plain popup, with and without a logo, opened and
// closed, with the heap checked after every step and used for allocations of
// many sizes in between.
#include <gtest/gtest.h>
#include <malloc.h>

#include <memory>
#include <string>
#include <vector>

#include "engine_test_host.h"
#include "test_support.h"

using enginetest::MediaPath;
using testsupport::WaitUntil;

namespace {

// The C run time's own check and the system's check of every heap of the process.
std::string HeapTrouble() {
  int crt = _heapchk();
  if (crt != _HEAPOK) return "_heapchk " + std::to_string(crt);
  HANDLE heaps[64];
  DWORD n = GetProcessHeaps(64, heaps);
  for (DWORD i = 0; i < n && i < 64; ++i)
    if (!HeapValidate(heaps[i], 0, nullptr)) return "HeapValidate of heap " + std::to_string(i);
  return "";
}

// Allocations of many sizes, written to their last byte and freed in a mixed order.
void Churn() {
  std::vector<std::unique_ptr<char[]>> blocks;
  for (int i = 0; i < 400; ++i) {
    size_t size = 1 + (i * 7919) % 5000;
    blocks.emplace_back(new char[size]);
    blocks.back()[size - 1] = static_cast<char>(i);
    if (i % 3 == 0) blocks[i / 2].reset();
  }
  std::vector<std::string> texts;
  for (int i = 0; i < 200; ++i) texts.push_back(std::string(i * 13 % 700, 'x'));
}

HWND MakePlainPopup() {
  return CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 150, nullptr, nullptr, nullptr,
                         nullptr);
}

HBITMAP MakeLogo(int w, int h) {
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bi.bmiHeader.biWidth = w;
  bi.bmiHeader.biHeight = h;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP bmp = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bits) memset(bits, 0x80, static_cast<size_t>(w) * h * 4);
  return bmp;
}

TEST(EngineHeap, SoundBeforeAnyEngine) { EXPECT_EQ("", HeapTrouble()); }

TEST(EngineHeap, CreatingAndDestroyingTheWindowKeepsTheHeapSound) {
  for (int round = 0; round < 8; ++round) {
    HWND popup = MakePlainPopup();
    ASSERT_NE(nullptr, popup);
    RECT rc{0, 0, 200, 150};
    HWND w = engine::CreateMediaEngineWindow(popup, 1, rc);
    ASSERT_NE(nullptr, w) << "round " << round;
    ASSERT_EQ("", HeapTrouble()) << "right after creation, round " << round;
    Churn();
    UpdateWindow(w);  // its paint, now
    testsupport::PumpPendingMessages();
    ASSERT_EQ("", HeapTrouble()) << "after painting, round " << round;
    DestroyWindow(popup);
    ASSERT_EQ("", HeapTrouble()) << "after destruction, round " << round;
    Churn();
  }
}

TEST(EngineHeap, LogoSettingsAndFailedOpensKeepTheHeapSound) {
  HBITMAP logo = MakeLogo(123, 45);
  for (int round = 0; round < 4; ++round) {
    HWND popup = MakePlainPopup();
    RECT rc{0, 0, 200, 150};
    HWND w = engine::CreateMediaEngineWindow(popup, 1, rc);
    engine::IMediaEngine* e = engine::MediaEngineFromWindow(w);
    ASSERT_NE(nullptr, e);
    e->SetEventHandler([](int, const std::vector<long>&) {});
    e->SetCustomLogo(reinterpret_cast<std::intptr_t>(logo));
    e->SetConfig(engine::kSettingOsdText, "\xB2\xE2\xCA\xD4");  // "测试"
    e->SetConfig(engine::kSettingRotation, "90");
    e->Open("rtsp://example/none");
    e->Open(MediaPath("not_media.avi"));
    WaitUntil([&] { return e->GetState() == engine::kStateIdle; }, 5000);
    e->Close();
    UpdateWindow(w);
    testsupport::PumpPendingMessages();
    ASSERT_EQ("", HeapTrouble()) << "round " << round;
    DestroyWindow(popup);
    Churn();
    ASSERT_EQ("", HeapTrouble()) << "after destruction, round " << round;
  }
  DeleteObject(logo);
}

TEST(EngineHeap, PlayingAndClosingKeepsTheHeapSound) {
  for (int round = 0; round < 3; ++round) {
    HWND popup = MakePlainPopup();
    RECT rc{0, 0, 200, 150};
    HWND w = engine::CreateMediaEngineWindow(popup, 1, rc);
    engine::IMediaEngine* e = engine::MediaEngineFromWindow(w);
    ASSERT_NE(nullptr, e);
    e->Open(MediaPath("clip.avi"));
    ASSERT_TRUE(WaitUntil([&] { return e->GetState() == engine::kStatePlaying; }, 8000));
    ASSERT_TRUE(WaitUntil([&] { return e->GetPosition() >= 300; }, 5000)) << "plays, round " << round;
    ASSERT_EQ("", HeapTrouble()) << "while playing, round " << round;
    if (round == 1) e->Close();  // otherwise destroyed while playing
    DestroyWindow(popup);
    Churn();
    ASSERT_EQ("", HeapTrouble()) << "after destruction, round " << round;
  }
}

}  // namespace
