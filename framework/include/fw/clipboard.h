// The clipboard (text in code page 936).
#pragma once
#include <string>

namespace fw {

bool SetClipboardText(const std::string& text);
std::string GetClipboardText();

}  // namespace fw
