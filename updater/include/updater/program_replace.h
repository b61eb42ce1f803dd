// Putting the verified new program in the place of the old one, and starting it.
#pragma once
#include <string>

namespace updater {

// Moves the file `from` to `target`, replacing a file there in one step, so that the old program
// stays until the new one is in place. When the rename fails (the new file cannot be moved), a
// copy of it beside the target takes the target's place instead and `from` is then deleted (a
// copy whose source stays still counts as moved). False, with `from` and `target` as they were,
// when neither works (the target held open or protected, for instance).
bool MoveProgramIntoPlace(const std::string& from, const std::string& target);

// The command interpreter's start command for the program by its full path, with its folder as
// the current folder (the first quoted text is the window title).
std::string StartProgramCommand(const std::string& programPath);
// Starts the program through the command interpreter (it does not wait for the program).
void StartProgram(const std::string& programPath);

}  // namespace updater
