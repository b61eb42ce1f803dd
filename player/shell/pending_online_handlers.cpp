// The handlers of the online services (magnet search, torrent window, cloud play, download),
// until they move to the online services' own folder. Not built yet: each does nothing.
#include "handlers.h"

namespace player {

void OnSearchButton(const fw::Event&) {}
void OnSearchResultChosen(const fw::Event&) {}
void CopyMagnetLink(const fw::Event&) {}
void OnOpenTorrentButton(const fw::Event&) {}
void OnPlayMagnetButton(const fw::Event&) {}
void PlaySelectedBtFile(const fw::Event&) {}
void PlayPreviousBtItem(const fw::Event&) {}
void PlayNextBtItem(const fw::Event&) {}
void DownloadCurrentVideo(const fw::Event&) {}

}  // namespace player
