/*
 * Asks a monitor process on this machine what the sound device plays, over loopback TCP. Measure
 * formats one request line, Ask sends it on a fresh connection and reads one line back, and the
 * numbers in that reply fill the levels. The port comes from the environment; without it no
 * connection is tried.
 */
#include <winsock2.h>  // before windows.h

#include "sound_probe.h"

#include <cstdio>
#include <cstdlib>

namespace soundtest {

namespace {

int MonitorPort() {
  const char* port = getenv("VANTIRO_SOUND_PORT");
  return port ? atoi(port) : 0;
}

// Sends one line and reads one line back.
bool Ask(const std::string& line, std::string* reply) {
  // Winsock is started once, on the first call, and the result is kept: if that start fails, each
  // later call returns false.
  static bool started = [] {
    WSADATA data;
    return WSAStartup(MAKEWORD(2, 2), &data) == 0;
  }();
  if (!started || MonitorPort() <= 0) return false;
  SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (s == INVALID_SOCKET) return false;
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(static_cast<u_short>(MonitorPort()));
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bool ok = connect(s, reinterpret_cast<sockaddr*>(&to), sizeof(to)) == 0 &&
            send(s, line.data(), static_cast<int>(line.size()), 0) == static_cast<int>(line.size());
  reply->clear();
  // Reading byte by byte stops right at the line feed. A closed connection or an error ends the
  // line too.
  char c;
  while (ok && recv(s, &c, 1, 0) == 1 && c != '\n') reply->push_back(c);
  closesocket(s);
  return ok && !reply->empty();
}

}  // namespace

std::string SoundLevels::Describe() const {
  char text[200];
  snprintf(text, sizeof(text), "level %.0f/%.0f, tone A %.0f/%.0f, tone B %.0f/%.0f (left/right)%s", left, right,
           toneALeft, toneARight, toneBLeft, toneBRight, measured ? "" : ", not measured");
  return text;
}

bool MonitorAvailable() { return MonitorPort() > 0; }

SoundLevels Measure(int milliseconds, double toneA, double toneB) {
  SoundLevels levels;
  char line[96];
  snprintf(line, sizeof(line), "measure %d %.1f %.1f\n", milliseconds, toneA, toneB);
  std::string reply;
  if (!Ask(line, &reply)) return levels;
  // A reply with only five numbers fills five fields but leaves measured false.
  levels.measured = sscanf(reply.c_str(), "%lf %lf %lf %lf %lf %lf", &levels.left, &levels.right, &levels.toneALeft,
                           &levels.toneARight, &levels.toneBLeft, &levels.toneBRight) == 6;
  return levels;
}

}  // namespace soundtest
