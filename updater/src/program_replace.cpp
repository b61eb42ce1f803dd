#include "updater/program_replace.h"

#include <windows.h>

#include "common/run_shell_command.h"

namespace updater {

namespace {

constexpr char kCopySuffix[] = ".new";

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

bool ReplaceWith(const std::string& from, const std::string& target) {
  return MoveFileExA(from.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
}

}  // namespace

bool MoveProgramIntoPlace(const std::string& from, const std::string& target) {
  if (ReplaceWith(from, target)) return true;
  // The new file could not be renamed: a whole copy of it is made beside the target first, and
  // only that copy replaces the target.
  const std::string copy = target + kCopySuffix;
  if (!CopyFileA(from.c_str(), copy.c_str(), FALSE)) {
    DeleteFileA(copy.c_str());
    return false;
  }
  if (!ReplaceWith(copy, target)) {
    DeleteFileA(copy.c_str());
    return false;
  }
  DeleteFileA(from.c_str());
  return true;
}

std::string StartProgramCommand(const std::string& programPath) {
  return "start \"%cd%\" /D \"" + FolderOf(programPath) + "\" \"" + programPath + "\"";
}

void StartProgram(const std::string& programPath) { common::RunShellCommand(StartProgramCommand(programPath)); }

}  // namespace updater
