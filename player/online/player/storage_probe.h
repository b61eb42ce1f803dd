// The length probe of a storage address: the server's length of the file, learnt from the reply
// headers alone. The body is never read.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

namespace online {

// How long one probe may take when the settings name no time of their own.
extern const DWORD kDefaultProbeTimeoutMs;

// The length of the file at `url`, through the system's cookie store (the access cookie goes
// along to the storage hosts): the Content-Length of a HEAD reply, or, where a server answers
// HEAD without a usable length, the total of the Content-Range of a one-byte range ("bytes 0-0/N";
// a server that ignores the range gives its Content-Length). 0 when it cannot be had: no answer,
// an error status, no length, or no reply headers within `timeoutMs`.
//
// The requests run on a thread of their own. The caller waits for the reply headers only, up to
// `timeoutMs` in all; the requests' handles are closed on that thread afterwards (closing a GET
// whose body was not read makes some WinINet implementations read the rest of it first).
int64_t RemoteContentLength(const std::string& url, DWORD timeoutMs = kDefaultProbeTimeoutMs);

// The total length of a Content-Range value ("bytes 0-0/5368709120"); -1 when it gives none.
int64_t ContentRangeTotal(const std::string& value);

}  // namespace online
