// The engine's texts are code page 936 bytes; Windows and DirectShow speak UTF-16.
#pragma once

#include <string>

namespace engine {

std::wstring WideFromCp936(const std::string& text);
std::string Cp936FromWide(const std::wstring& text);

}  // namespace engine
