// Asking the shell to open a document, folder or address.
#pragma once
#include <string>

namespace fw {

// ShellExecute "open" of the target; returns whether the shell accepted it.
bool ShellOpen(const std::string& target, const std::string& parameters = std::string());
// Opens a folder in a file-manager window.
bool OpenFolderWindow(const std::string& folder);

}  // namespace fw
