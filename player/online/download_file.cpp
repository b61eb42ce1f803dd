#include "online/download_file.h"

#include <windows.h>
#include <wininet.h>

#include <cstdlib>
#include <vector>

#include "fw/message_box.h"

namespace online {

static const char kRequestHeaders[] =
    "Accept: */*\r\nAccept-Language: zh-cn\r\nAccept-Encoding: gzip, deflate\r\n"
    "User-Agent: Mozilla/4.0(compatible; MSIE 6.0; Windows NT 5.0; MyIE2; .NET CLR 1.1.4322)";
static const DWORD kReadSize = 10240;
// Reads are gathered into writes of this size: one write to the file per hundred reads.
static const size_t kWriteSize = 1024 * 1024;
// A silent peer must not hold the download for ever (some WinINet implementations wait without
// end unless a receive time-out is set).
static const DWORD kReceiveTimeoutMs = 30000;

static const char kNoSession[] = "Internet连接错误!";
static const char kUrlNotOpened[] = "不能打开该URL!";
static const char kFileNotOpened[] = "不能打开本地的文件!";
static const char kReadFailed[] = "读文件出错!";

namespace {

// Closes what the download opened, whichever way it ends.
struct DownloadHandles {
  HINTERNET session = nullptr, url = nullptr;
  HANDLE file = INVALID_HANDLE_VALUE;
  ~DownloadHandles() {
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    if (url) InternetCloseHandle(url);
    if (session) InternetCloseHandle(session);
  }
};

}  // namespace

static int Fail(const char* message) {
  fw::ShowMessageBox(message, std::string(), MB_OK);
  return -1;
}

// A header of the response as text; "" when it has none.
static std::string HeaderText(HINTERNET request, DWORD query) {
  char buffer[256];
  DWORD size = sizeof buffer - 1;
  if (!HttpQueryInfoA(request, query, buffer, &size, nullptr)) return std::string();
  return std::string(buffer, size);
}

// A decimal number of up to 63 bits; -1 when the text is none.
static int64_t ParseSize(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i == text.size()) return -1;
  int64_t value = 0;
  for (; i < text.size() && text[i] != ' '; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    if (value > (INT64_MAX - 9) / 10) return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// The first byte position of a "bytes first-last/length" range; -1 when it names none.
static int64_t RangeStart(const std::string& contentRange) {
  size_t begin = contentRange.find_first_of("0123456789");
  if (begin == std::string::npos) return -1;
  size_t end = contentRange.find('-', begin);
  if (end == std::string::npos) return -1;
  return ParseSize(contentRange.substr(begin, end - begin));
}

// The whole length of a "bytes first-last/length" or "bytes */length" range; -1 when it names none.
static int64_t RangeLength(const std::string& contentRange) {
  const size_t slash = contentRange.find('/');
  if (slash == std::string::npos) return -1;
  return ParseSize(contentRange.substr(slash + 1));
}

static std::string BuildHeaders(bool resume, int64_t offset) {
  std::string headers = kRequestHeaders;
  if (resume) headers += "\r\nRange:bytes=" + std::to_string(offset) + "-";
  return headers;
}

static HINTERNET OpenAddress(HINTERNET session, const std::string& url, const std::string& headers) {
  return InternetOpenUrlA(session, url.c_str(), headers.c_str(), DWORD(headers.size()),
                          INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_PRAGMA_NOCACHE, 0);
}

static bool StatusCode(HINTERNET request, DWORD* status) {
  DWORD size = sizeof *status;
  return HttpQueryInfoA(request, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, status, &size, nullptr) != FALSE;
}

// Opens the file for the transfer: kept and positioned at its end when appending, else empty.
static HANDLE OpenTarget(const std::string& path, bool append) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                            append ? OPEN_ALWAYS : CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return file;
  LARGE_INTEGER zero = {};
  if (append && !SetFilePointerEx(file, zero, nullptr, FILE_END)) {
    CloseHandle(file);
    return INVALID_HANDLE_VALUE;
  }
  return file;
}

static bool WriteAll(HANDLE file, const char* data, DWORD size) {
  while (size > 0) {
    DWORD written = 0;
    if (!WriteFile(file, data, size, &written, nullptr) || written == 0) return false;
    data += written;
    size -= written;
  }
  return true;
}

namespace {

// The bytes read but not yet written to the file. Flush writes them; the download flushes before
// it ends or reports anything, so that the file then holds every byte that was read.
class GatheredWrites {
 public:
  explicit GatheredWrites(HANDLE file) : file_(file) { buffer_.reserve(kWriteSize); }
  bool Add(const char* data, DWORD size) {
    if (buffer_.size() + size > kWriteSize && !Flush()) return false;
    buffer_.insert(buffer_.end(), data, data + size);
    return true;
  }
  bool Flush() {
    const bool ok = buffer_.empty() || WriteAll(file_, buffer_.data(), DWORD(buffer_.size()));
    buffer_.clear();
    return ok;
  }

 private:
  HANDLE file_;
  std::vector<char> buffer_;
};

}  // namespace

int DownloadFile(const std::string& url, const std::string& path, const DownloadProgress& progress,
                 int64_t offset, bool resume) {
  DownloadHandles h;
  DWORD connection = 0;
  InternetGetConnectedState(&connection, 0);
  const std::string agent = "Agent" + std::to_string(GetTickCount());
  const DWORD type = (connection & INTERNET_CONNECTION_PROXY) ? INTERNET_OPEN_TYPE_PRECONFIG
                                                              : INTERNET_OPEN_TYPE_PRECONFIG_WITH_NO_AUTOPROXY;
  h.session = InternetOpenA(agent.c_str(), type, nullptr, nullptr, 0);
  if (!h.session) return Fail(kNoSession);
  DWORD timeout = kReceiveTimeoutMs;
  InternetSetOptionA(h.session, INTERNET_OPTION_RECEIVE_TIMEOUT, &timeout, sizeof timeout);

  if (!resume) offset = 0;
  h.url = OpenAddress(h.session, url, BuildHeaders(resume, offset));
  if (!h.url) return Fail(kUrlNotOpened);

  DWORD status = 0;
  bool haveStatus = StatusCode(h.url, &status);
  if (resume && haveStatus && status == 416) {
    // The range starts at or past the end of the server's file. A file as long as the server's
    // already holds the whole body; a longer one (a leftover of another copy), or a server that
    // names no length, has the file start over from a request for the whole body.
    if (RangeLength(HeaderText(h.url, HTTP_QUERY_CONTENT_RANGE)) == offset) return 0;
    InternetCloseHandle(h.url);
    resume = false;
    offset = 0;
    h.url = OpenAddress(h.session, url, BuildHeaders(resume, offset));
    if (!h.url) return Fail(kUrlNotOpened);
    haveStatus = StatusCode(h.url, &status);
  }

  // An error status brings an error page, not the file: the file is not touched.
  if (haveStatus && (status < 200 || status > 299)) return Fail(kUrlNotOpened);
  bool append = resume;
  if (resume && haveStatus) {
    if (status != 206) {
      // The server ignored the range and sends the whole body: the file starts over.
      append = false;
      offset = 0;
    } else {
      const int64_t start = RangeStart(HeaderText(h.url, HTTP_QUERY_CONTENT_RANGE));
      if (start >= 0 && start != offset) return Fail(kUrlNotOpened);
    }
  }

  h.file = OpenTarget(path, append);
  if (h.file == INVALID_HANDLE_VALUE) return Fail(kFileNotOpened);

  // As text: the number form of the query fails above 4 GiB.
  int64_t total = ParseSize(HeaderText(h.url, HTTP_QUERY_CONTENT_LENGTH));
  if (total < 0) total = 0;

  const DWORD start = GetTickCount();
  int64_t done = offset;
  char buffer[kReadSize];
  GatheredWrites writes(h.file);
  for (;;) {
    DWORD got = 0;
    if (!InternetReadFile(h.url, buffer, kReadSize, &got)) {
      writes.Flush();
      return Fail(kReadFailed);
    }
    if (got == 0) break;
    if (!writes.Add(buffer, got)) return Fail(kReadFailed);
    done += got;
    DWORD elapsed = GetTickCount() - start;
    if (elapsed == 0) elapsed = 10;
    if (progress) progress(total, done, elapsed, done - offset);
  }
  if (!writes.Flush()) return Fail(kReadFailed);
  // A body that ends short of its announced length is cut off, not complete.
  if (total > 0 && done - offset < total) return Fail(kReadFailed);
  return 0;
}

}  // namespace online
