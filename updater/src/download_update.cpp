#include "updater/download_update.h"

#include <windows.h>

#include <cstdint>

#include "fw/window.h"
#include "online/download_file.h"
#include "updater/code_signature.h"
#include "updater/player_process.h"
#include "updater/program_replace.h"
#include "updater/update_description.h"
#include "updater/update_progress.h"
#include "updater/update_window.h"
#include "updater/updater_program.h"
#include "updater/updater_settings.h"
#include "updater/updater_state.h"
#include "windows/update_window_ids.h"

namespace updater {

const char kTargetProgramName[] = "Vantiro.exe";
const char kPartialFileSuffix[] = ".tmp";

namespace {

constexpr char kUpdatedText[] = "更新完成！是否启动新程序！\r\n选择是启动新程序\r\n选择否关闭退出程序\r\n   BY:Orvelle";
constexpr char kFailedText[] = "更新出错，请重新更新！\r\n BY:Orvelle";
constexpr int kAnswerYes = IDYES - 1;

// Once the program is ending, the thread goes no further: what it would touch is being freed, and
// the process ends around it.
void StopHereIfEnding() {
  if (!UpdaterEnding()) return;
  for (;;) Sleep(INFINITE);
}

void KeepDownloadFields(const DownloadFields& f) {
  std::lock_guard<std::mutex> hold(StateLock());
  State.NewestVersion = f.NewestVersion;
  State.DownloadAddress = f.DownloadAddress;
  State.FullPackageValue = f.FullPackageValue;
  State.ProgramFileName = f.ProgramFileName;
}

void KeepTarget(const std::string& url, const std::string& target) {
  std::lock_guard<std::mutex> hold(StateLock());
  State.DownloadUrl = url;
  State.TargetProgramName = kTargetProgramName;
  State.TargetPath = target;
}

// The size of the file, when it exists.
bool ExistingFileSize(const std::string& path, int64_t* size) {
  WIN32_FILE_ATTRIBUTE_DATA data = {};
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return false;
  if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return false;
  *size = (int64_t(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  return true;
}

// Brings the new program into the partial file and answers whether it is there whole and signed
// by the trusted publisher. A file that arrived whole but fails the check is deleted; one whose
// transfer failed stays for the next run to continue.
bool FetchVerifiedProgram(const std::string& url, const std::string& partial, const std::string& thumbprint) {
  int64_t kept = 0;
  const bool resume = ExistingFileSize(partial, &kept);
  // A run that verified the program but could not put it in place left it whole.
  if (resume && kept > 0 && IsTrustedProgram(partial, thumbprint)) return true;
  const int result = online::DownloadFile(url, partial, UpdateProgressCallback, resume ? kept : 0, resume);
  StopHereIfEnding();
  if (result != 0) return false;
  if (IsTrustedProgram(partial, thumbprint)) return true;
  DeleteFileA(partial.c_str());
  return false;
}

}  // namespace

void DownloadUpdateThread() { DownloadUpdate(); }

void DownloadUpdate() {
  KeepDownloadFields(CutDownloadFields(FetchUpdateDescription()));
  StopHereIfEnding();
  // The address shown since the window was filled, even when the second fetch failed.
  const std::string url = fw::GetText(kUpdateWindow, kAddressLabel);
  const std::string target = fw::ProgramFolder() + "\\" + kTargetProgramName;
  const std::string partial = target + kPartialFileSuffix;
  KeepTarget(url, target);

  bool moved = false;
  if (FetchVerifiedProgram(url, partial, CurrentUpdaterSettings().PublisherThumbprint)) {
    StopHereIfEnding();
    // Only now is the running player stopped; a player that cannot be stopped keeps its file, and
    // the verified program stays beside it.
    StopProgram(target);
    moved = MoveProgramIntoPlace(partial, target);
  }
  StopHereIfEnding();

  if (moved) {
    const int answer = ShowUpdaterMessage(kUpdatedText, MB_YESNO);
    StopHereIfEnding();
    if (answer == kAnswerYes) {
      StartProgram(target);
      EndUpdater();
    } else {
      CloseUpdateWindow();
    }
    return;
  }
  ShowUpdaterMessage(kFailedText, MB_OK | MB_ICONEXCLAMATION);
  StopHereIfEnding();
  CloseUpdateWindow();
}

}  // namespace updater
