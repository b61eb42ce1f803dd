// A small framework program that the GUI driver test starts and drives from outside:
// an edit box, a list view, a button that asks a question in a message box and shows the answer,
// and a button that ends the program with exit code 7. Its exit routine appends a line to the
// file named on the command line.
#include <windows.h>

#include "fw/fw.h"

namespace {

constexpr fw::WindowId kWin = 0x52010001;
constexpr fw::ObjectId kObj = 0x06010000;
constexpr fw::ControlId kEdit = 0x16010002, kList = 0x16010003, kAsk = 0x16010004, kAnswer = 0x16010005,
                        kEnd = 0x16010006;

std::string g_markerFile;

void OnAsk(const fw::Event&) {
  int answer = fw::ShowMessageBox("你好，世界", "演示", MB_OKCANCEL, fw::WindowHandle(kWin));
  fw::SetText(kWin, kAnswer, std::to_string(answer));
}

void OnEnd(const fw::Event&) { fw::EndProgram(7); }

void OnCreated(const fw::Event&) {
  fw::AddRow(kWin, kList, {"第一行", "C:\\一.mkv"});
  fw::AddRow(kWin, kList, {"第二行", "C:\\二.avi"});
}

void OnExit() {
  if (g_markerFile.empty()) return;
  std::string old = fw::ReadWholeFile(g_markerFile);
  fw::WriteWholeFile(g_markerFile, old + "exit\n");
}

const fw::ControlDef kControls[] = {
    {.id = kEdit, .kind = fw::Kind::EditBox, .name = "编辑框1", .x = 10, .y = 10, .w = 200, .h = 22, .text = "初始文本"},
    {.id = kList, .kind = fw::Kind::ListView, .name = "超级列表框1", .x = 10, .y = 40, .w = 300, .h = 100},
    {.id = kAsk, .kind = fw::Kind::Button, .name = "按钮1", .x = 10, .y = 150, .w = 90, .h = 26, .text = "提问"},
    {.id = kAnswer, .kind = fw::Kind::Label, .name = "标签1", .x = 110, .y = 150, .w = 90, .h = 26},
    {.id = kEnd, .kind = fw::Kind::Button, .name = "按钮2", .x = 210, .y = 150, .w = 90, .h = 26, .text = "结束"},
};
const fw::EventBinding kEvents[] = {
    {kObj, fw::ev::Created, OnCreated},
    {kAsk, fw::ev::Clicked, OnAsk},
    {kEnd, fw::ev::Clicked, OnEnd},
};
const fw::WindowDef kWindow = {.id = kWin, .object = kObj, .name = "DemoWindow", .title = "演示窗口", .x = 80, .y = 80,
                               .w = 340, .h = 220, .shown = true, .backColor = RGB(0, 96, 160), .controls = kControls,
                               .events = kEvents};

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
  g_markerFile = commandLine ? commandLine : "";
  fw::SetExitRoutine(OnExit);
  if (!fw::LoadWindow(kWindow)) return 2;
  return fw::RunMessageLoop();
}
