// Copying the body of an HTTP address into a local file, continuing a partial file when asked.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace online {

// Called after every read, on the calling thread:
//   total        the response's Content-Length (0 when it sends none); for a resumed transfer the
//                length of the remaining part, not of the whole file
//   done         bytes in the file: the offset plus the bytes of this transfer
//   elapsed      milliseconds since the first read began (10 when that is still 0)
//   transferred  bytes of this transfer alone
using DownloadProgress =
    std::function<void(int64_t total, int64_t done, int64_t elapsed, int64_t transferred)>;

// Copies the body of `url` into the file `path` (code page 936), in reads of 10,240 bytes.
// With `resume` the file keeps its bytes, a "Range: bytes=<offset>-" request continues it and the
// new bytes are appended; a server that answers with the whole body instead of the range starts
// the file over. A server that cannot satisfy the range (416) because the file is already as long
// as its own ends the download at once with success, the file untouched; when the file is longer,
// or the server names no length, the file starts over from a request for the whole body. Without
// `resume` the file is created empty.
//
// Returns 0 when the whole body arrived, -1 after a failure, which has then been reported in the
// framework's plain message box: "Internet连接错误!" (no session), "不能打开该URL!" (the address
// could not be opened or answered with an error status; the file is left untouched),
// "不能打开本地的文件!" (the file could not be opened), "读文件出错!" (a read failed, or the body
// ended short of its Content-Length). What was written stays in the file.
int DownloadFile(const std::string& url, const std::string& path, const DownloadProgress& progress,
                 int64_t offset = 0, bool resume = false);

}  // namespace online
