/*
 * Shows an unrecoverable error in a message box and then ends the program; the two more specific
 * reports only build their text and go through the same function.
 */
#include <windows.h>

#include "fw/message_box.h"
#include "fw/program.h"
#include "installer/handlers.h"

namespace installer {

void FatalError(const std::string& message) {
  fw::ShowMessageBox(message, "错误", MB_ICONSTOP | MB_OK, nullptr);
  fw::EndProgram(0);
}

void PackageError() { FatalError("读取或解析数据文件失败!"); }

void MissingLibraryRoutine(const std::string& library, const std::string& routine) {
  FatalError("运行时错误：无法调用动态链接库“" + library + "”中的命令“" + routine +
             "”，该库或其中的命令不存在。\r\n\r\n程序将被终止。");
}

}  // namespace installer
