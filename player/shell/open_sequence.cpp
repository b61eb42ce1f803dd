// The open sequences: every way of starting playback. Not built yet: each routine does nothing.
#include "handlers.h"

namespace player {

void ShowTitleOsd() {}
void OpenMediaFile(const fw::Event&) {}
void PlayDroppedFile(const fw::Event&) {}
void PlayEnteredUrl(const fw::Event&) {}
void PlayLocalItem(const fw::Event&) {}
void PlayDownloadedItem(const fw::Event&) {}
void OpenAnyFile(const fw::Event&) {}
void PlayChosenFile(const std::string&) {}

}  // namespace player
