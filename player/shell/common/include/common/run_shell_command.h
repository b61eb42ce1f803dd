// Runs a command line through the command interpreter and returns its first output.
#pragma once
#include <string>

namespace common {

// Runs `command` with "cmd.exe /c" (found in the system folder) in a hidden window, with the
// program's environment and current folder, its standard output and standard error going into
// one pipe. Returns the first chunk the command writes (at most 1023 bytes, up to the first zero
// byte), or "" when it ends without writing anything or the interpreter cannot be started.
// What the command writes after that first chunk is not read.
//
// While it waits it processes the calling thread's window messages, so it may be called on a
// user-interface thread.
std::string RunShellCommand(const std::string& command);

}  // namespace common
