#include "handlers.h"

namespace player {

void IgnoreEvent(const fw::Event&) {}

}  // namespace player
