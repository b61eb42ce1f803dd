// Stands in for a program the player starts (the updater, the web site's opener): writes what it
// was started with into "<its own path>.started" and ends. The first line is its command line
// after the program name, the second its current folder.
#include "stand_in_marker.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  char self[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, self, MAX_PATH);
  char folder[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, folder);
  const std::string record = standin::CommandLineArguments() + "\n" + folder + "\n";
  return standin::WriteMarker(std::string(self) + ".started", record) ? 0 : 1;
}
