// What the updater does with the description it has cut: report a failed connection, end quietly
// when the installed version is the newest, start the download when the description asks for an
// automatic update, and tell when only a full package can update.
#pragma once

namespace updater {

// Runs at the end of the update window's creation. Returns only when the updater goes on (the
// window stays, with the download running or idle).
void DecideUpdate();

}  // namespace updater
