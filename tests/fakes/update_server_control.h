// Test-program side of the update server of online_services.py ("run --update-only" or the full
// services): its address, the description it serves, and the player's settings pointing at it.
// A test that starts Vantiro.exe writes the settings beside its copy and answers the start-up
// check's push message before it drives the player.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace updateserver {

// The update server's address ("http://127.0.0.1:port", from VANTIRO_UPDATE_SERVER); "" when the
// test does not run beside it.
std::string Address();

// From now on the server serves exactly these bytes as its description (code page 936 text).
bool ServeDescription(const std::string& bytes);
// The server serves its default description again: the player's own version.
bool ServeDefaultDescription();
// How many requests for the description the server has had since the last ClearLog.
int DescriptionRequests();
bool ClearLog();

// From now on GET /Vantiro.exe serves these bytes (empty: 404).
bool ServeProgram(const std::string& bytes);
// Adds a fault to the update server: the query after "server=update&" of the services' /fault
// ("kind=status&code=404", "kind=reset_after&bytes=4096", "kind=ignore_range", "kind=silent&ms=N").
// ClearLog forgets the faults.
bool AddFault(const std::string& query);
// The update server's requests since the last ClearLog, one line each: method, target, Cookie,
// Range, User-Agent, body and the bytes of the program sent, separated by tabs.
std::vector<std::string> RequestLog();

// Writes online_services.ini into folder: [services] with UpdateServer = server (the update
// server's address when empty) and the extra lines after it ("Key=value\r\n" each).
bool WritePlayerSettings(const std::string& folder, const std::string& server = std::string(),
                         const std::string& extraLines = std::string());

// Waits for the start-up check's push message of the process (the "提示信息" box whose text ends
// with the signature), answers it and returns its text; "" when none came in time.
std::string AnswerPushMessage(DWORD pid, DWORD milliseconds = 20000);

}  // namespace updateserver
