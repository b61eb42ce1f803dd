// The start-up update check. Not built yet: the thread ends at once.
#include "handlers.h"

namespace player {

void UpdateCheckThread() { CheckForUpdate(); }
void CheckForUpdate() {}

}  // namespace player
