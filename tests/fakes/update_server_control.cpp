/*
 * Steers a local update server from a test through its HTTP control port, and answers the push
 * message of a started program through its window. The server calls go through Control, which
 * gives false unless a 200 reply comes back. What they set is kept by the server, not here, so it
 * lasts from one call to the next. The port and the address are read from the environment at each
 * use.
 */
#include "update_server_control.h"

#include <cstdlib>

#include "fake_http_control.h"
#include "gui_driver.h"
#include "test_support.h"

namespace updateserver {

namespace {

constexpr char kPushCaption[] = "提示信息";
constexpr char kSignature[] = "\r\n By:Orvelle";

// An unset variable and, through atoi, text that is no number both give 0, which Control takes as
// no control server.
int ControlPort() {
  const char* port = getenv("VANTIRO_ONLINE_CONTROL_PORT");
  return port ? atoi(port) : 0;
}

// A request to the services' control server; the body of a 200 reply goes to *answer.
bool Control(const std::string& method, const std::string& target, const std::string& body = std::string(),
             std::string* answer = nullptr) {
  if (!ControlPort()) return false;
  const std::string reply = fakehttp::Exchange(
      ControlPort(), method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Length: " +
                         std::to_string(body.size()) + "\r\n\r\n" + body);
  const size_t end = reply.find("\r\n\r\n");
  // The first 12 characters hold the version and the status. A reply without the blank line after
  // its headers fails too, and *answer then stays untouched.
  if (end == std::string::npos || reply.compare(0, 12, "HTTP/1.1 200") != 0) return false;
  if (answer) *answer = reply.substr(end + 4);
  return true;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

std::string Address() {
  const char* address = getenv("VANTIRO_UPDATE_SERVER");
  return address ? address : "";
}

bool ServeDescription(const std::string& bytes) { return Control("POST", "/update/description", bytes); }

bool ServeDefaultDescription() { return Control("POST", "/update/default"); }

int DescriptionRequests() {
  std::string log;
  // -1 keeps a log that could not be read apart from one without such requests, which gives 0.
  if (!Control("GET", "/log?server=update", std::string(), &log)) return -1;
  int count = 0;
  for (size_t at = log.find("/shengji.txt"); at != std::string::npos; at = log.find("/shengji.txt", at + 1)) ++count;
  return count;
}

bool ClearLog() { return Control("POST", "/clear"); }

bool ServeProgram(const std::string& bytes) { return Control("POST", "/update/program", bytes); }

bool AddFault(const std::string& query) { return Control("POST", "/fault?server=update&" + query); }

std::vector<std::string> RequestLog() {
  std::string log;
  std::vector<std::string> lines;
  if (!Control("GET", "/log?server=update", std::string(), &log)) return lines;
  size_t begin = 0;
  while (begin < log.size()) {
    size_t end = log.find('\n', begin);
    // A last line without a newline still counts, and a closing newline adds no empty line.
    if (end == std::string::npos) end = log.size();
    lines.push_back(log.substr(begin, end - begin));
    begin = end + 1;
  }
  return lines;
}

bool WritePlayerSettings(const std::string& folder, const std::string& server, const std::string& extraLines) {
  const std::string address = server.empty() ? Address() : server;
  if (address.empty()) return false;
  return testsupport::WriteWholeFile(folder + "\\online_services.ini",
                                     "[services]\r\nUpdateServer=" + address + "\r\n" + extraLines);
}

std::string AnswerPushMessage(DWORD pid, DWORD milliseconds) {
  const DWORD start = GetTickCount();
  HWND box = nullptr;
  std::string text;
  const bool found = guidriver::WaitFor(
      [&] {
        box = guidriver::FindTopWindow(pid, kPushCaption, "#32770");
        if (!box || !IsWindowVisible(box)) return false;
        text = guidriver::MessageBoxText(box);
        // A box with the caption but without the signature at its end is not answered; the wait
        // goes on.
        return EndsWith(text, kSignature);
      },
      milliseconds);
  if (!found) return std::string();
  // Closing the box gets the rest of the limit: found after 4500 of 20000 ms, it has 15500 left.
  // With nothing left it still gets 1000.
  const DWORD left = GetTickCount() - start < milliseconds ? milliseconds - (GetTickCount() - start) : 1000;
  if (!guidriver::AnswerMessageBox(box, IDOK)) return std::string();
  if (!guidriver::WaitFor([&] { return !IsWindow(box); }, left)) return std::string();
  return text;
}

}  // namespace updateserver
