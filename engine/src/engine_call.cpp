// The by-number call and the values it carries.
#include "engine/media_engine.h"

#include <cstdlib>

namespace engine {

// Text is read as a decimal number up to the first character that does not fit: "12ab" gives 12,
// "ab" gives 0. A value that is neither integer nor text gives 0.
long long EngineValue::AsInteger() const {
  if (kind == kInteger) return integer;
  if (kind == kText) return std::strtoll(text.c_str(), nullptr, 10);
  return 0;
}

std::string EngineValue::AsText() const {
  if (kind == kText) return text;
  if (kind == kInteger) return std::to_string(integer);
  return std::string();
}

// Maps a method number to the matching member function and converts the arguments to the types it
// takes. An unknown number or too few arguments return false before a member is called and leave
// *result unchanged; surplus arguments are ignored.
bool IMediaEngine::Call(int method, const std::vector<EngineValue>& args, EngineValue* result) {
  // Stays default-constructed for methods that return nothing, so a successful call still
  // overwrites *result.
  EngineValue out;
  auto need = [&](size_t n) { return args.size() >= n; };
  switch (method) {
    case kMethodOpen:
      if (!need(1)) return false;
      Open(args[0].AsText());
      break;
    case kMethodClose: Close(); break;
    case kMethodPlay: Play(); break;
    case kMethodPause: Pause(); break;
    case kMethodSetCustomLogo:
      if (!need(1)) return false;
      SetCustomLogo(static_cast<std::intptr_t>(args[0].AsInteger()));
      break;
    case kMethodGetState: out = EngineValue(GetState()); break;
    case kMethodGetDuration: out = EngineValue(GetDuration()); break;
    case kMethodGetPosition: out = EngineValue(GetPosition()); break;
    case kMethodSetPosition:
      if (!need(1)) return false;
      SetPosition(static_cast<long>(args[0].AsInteger()));
      break;
    case kMethodGetVolume: out = EngineValue(GetVolume()); break;
    case kMethodSetVolume:
      if (!need(1)) return false;
      SetVolume(static_cast<int>(args[0].AsInteger()));
      break;
    case kMethodGetConfig:
      if (!need(1)) return false;
      out = EngineValue(GetConfig(static_cast<int>(args[0].AsInteger())));
      break;
    case kMethodSetConfig:
      if (!need(2)) return false;
      SetConfig(static_cast<int>(args[0].AsInteger()), args[1].AsText());
      break;
    default:
      return false;
  }
  // The caller may pass null when it has no use for the value.
  if (result) *result = out;
  return true;
}

}  // namespace engine
