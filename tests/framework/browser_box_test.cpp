// The browser box hosting the system's WebBrowser control: nothing is made until an address is
// given; then the control fills the box, keeps filling it when it is resized, and navigates to
// each address (the page is asked of a local server). Under wine without a browser engine nothing
// renders, but the control and its navigation are there.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "fake_http_control.h"
#include "fw/fw.h"
#include "gui_driver.h"
#include "test_support.h"

namespace {

constexpr fw::WindowId kWindow = 0x52019401;
constexpr fw::ObjectId kWindowObject = 0x06019401;
constexpr fw::ControlId kBrowser = 0x16940001;

const fw::ControlDef kControls[] = {
    {.id = kBrowser, .kind = fw::Kind::BrowserBox, .name = "超文本浏览框1", .x = 10, .y = 10, .w = 200, .h = 150},
};
const fw::WindowDef kDef = {.id = kWindow, .object = kWindowObject, .name = "browser", .title = "browser box",
                            .x = 60, .y = 60, .w = 400, .h = 300, .controls = kControls};

HWND Box() { return fw::ControlHandle(kWindow, kBrowser); }

// The hosted control's own window: the box's first child.
HWND Hosted() { return GetWindow(Box(), GW_CHILD); }

bool FillsTheBox() {
  RECT box{}, hosted{};
  if (!Hosted() || !GetClientRect(Box(), &box) || !GetWindowRect(Hosted(), &hosted)) return false;
  return hosted.right - hosted.left == box.right && hosted.bottom - hosted.top == box.bottom;
}

TEST(BrowserBox, HostsTheWebBrowserAndNavigatesToEachAddress) {
  fakehttp::Control server;
  ASSERT_TRUE(server.Available()) << "run beside the fake HTTP server (http_fake.py run)";
  const std::string page = fakehttp::Reply(200, "Content-Type: text/html\r\n", "<html><body>联系作者</body></html>");
  ASSERT_TRUE(server.Route("/contact.html", page));
  ASSERT_TRUE(server.Route("/other.html", page));
  ASSERT_TRUE(fw::LoadWindow(kDef));
  ASSERT_NE(Box(), nullptr);
  EXPECT_EQ(Hosted(), nullptr) << "no control before an address";
  EXPECT_EQ(fw::GetText(kWindow, kBrowser, fw::prop::BrowserAddress), "");

  const struct {
    const char* path;
  } addresses[] = {{"/contact.html"}, {"/other.html"}};
  int requests = 0;
  for (const auto& a : addresses) {
    SCOPED_TRACE(a.path);
    const std::string address = server.Url(a.path);
    fw::SetText(kWindow, kBrowser, fw::prop::BrowserAddress, address);
    EXPECT_EQ(fw::GetText(kWindow, kBrowser, fw::prop::BrowserAddress), address);
    ASSERT_TRUE(guidriver::WaitFor(FillsTheBox, 10000));
    ++requests;
    ASSERT_TRUE(guidriver::WaitFor([&] { return server.RequestCount() >= requests; }, 10000))
        << "the page was not asked for";
    EXPECT_NE(server.RequestBytes(-1).find("GET " + std::string(a.path) + " "), std::string::npos)
        << server.RequestBytes(-1);
  }
  const HWND hosted = Hosted();
  fw::SetProperty(kWindow, kBrowser, fw::prop::Width, 320);
  fw::SetProperty(kWindow, kBrowser, fw::prop::Height, 100);
  EXPECT_TRUE(guidriver::WaitFor(FillsTheBox, 5000));
  EXPECT_EQ(Hosted(), hosted) << "one control for the box's life";

  fw::UnloadWindow(kWindow);
  EXPECT_TRUE(guidriver::WaitFor([] { return !fw::IsWindowLoaded(kWindow); }, 5000));
}

}  // namespace
