/*
 * Serves reads at any position of an HTTP body from a cache of fixed-size blocks. ReadAt copies
 * what is cached and, for a missing block, has Load fetch it on a separate thread while the caller
 * waits for the result or a cancel. Connect must succeed first: it opens the session, learns the
 * length and finds out whether the server honours ranges or sends one continuous body. ioMutex_
 * lets one request run at a time, while cacheMutex_ is separate so that cached reads need not wait
 * for the network. Request threads share ownership of the Fetcher, so it can outlive the
 * HttpByteSource.
 */
#include "http_byte_source.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cwchar>
#include <list>
#include <map>
#include <mutex>
#include <thread>

#include "code_page.h"

namespace engine {

namespace {

// The cache is bounded by block count, so its memory grows with the configured block size.
constexpr size_t kCachedBlocks = 32;
const wchar_t kUserAgent[] = L"MediaEngine/1.0";

// Puts the status in the low word of a failing HRESULT: 404 (0x194) becomes 0x80190194.
HRESULT HttpStatusError(DWORD status) { return static_cast<HRESULT>(0x80190000u | (status & 0xFFFF)); }

bool IsRedirect(DWORD status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

std::wstring QueryText(HINTERNET request, DWORD info) {
  std::wstring out(256, L'\0');
  DWORD bytes = static_cast<DWORD>(out.size() * sizeof(wchar_t));
  if (!HttpQueryInfoW(request, info, &out[0], &bytes, nullptr)) {
    if (GetLastError() != ERROR_INSUFFICIENT_BUFFER) return std::wstring();
    // The failed call has stored the size it needs in bytes. It is converted to characters, with
    // one more for safety of the terminator.
    out.assign(bytes / sizeof(wchar_t) + 1, L'\0');
    if (!HttpQueryInfoW(request, info, &out[0], &bytes, nullptr)) return std::wstring();
  }
  // On success bytes excludes the terminator, so this cuts the text to its real length.
  out.resize(bytes / sizeof(wchar_t));
  return out;
}

// "bytes a-b/total" (total may be "*").
bool ParseContentRange(const std::wstring& text, LONGLONG* start, LONGLONG* total) {
  const wchar_t* s = text.c_str();
  while (*s == L' ') ++s;
  if (_wcsnicmp(s, L"bytes", 5) != 0) return false;
  s += 5;
  while (*s == L' ' || *s == L'=') ++s;
  wchar_t* end = nullptr;
  LONGLONG a = _wcstoi64(s, &end, 10);
  if (end == s || *end != L'-') return false;
  s = end + 1;
  _wcstoi64(s, &end, 10);
  if (end == s || *end != L'/') return false;
  s = end + 1;
  *start = a;
  *total = (*s == L'*') ? -1 : _wcstoi64(s, &end, 10);
  return true;
}

// A redirect's Location (absolute or relative) against the address it came from.
std::wstring CombineUrl(const std::wstring& base, const std::wstring& location) {
  DWORD length = static_cast<DWORD>(base.size() + location.size()) + 16;
  std::vector<wchar_t> out(length);
  if (!InternetCombineUrlW(base.c_str(), location.c_str(), out.data(), &length, ICU_NO_ENCODE)) {
    if (GetLastError() != ERROR_INSUFFICIENT_BUFFER) return std::wstring();
    out.resize(length + 1);
    if (!InternetCombineUrlW(base.c_str(), location.c_str(), out.data(), &length, ICU_NO_ENCODE))
      return std::wstring();
  }
  return std::wstring(out.data(), length);
}

// A line break would end the Cookie header early and turn the rest of the value into further
// headers, so Send leaves such a cookie out.
bool SafeHeaderValue(const std::string& v) {
  return v.find('\r') == std::string::npos && v.find('\n') == std::string::npos;
}

}  // namespace

// Must be owned by a shared_ptr, since RunCancellable gives its thread a share. handleMutex_
// guards opening and closing of the WinINet handles but is not held during blocking sends and
// reads, so Cancel can get in while a request is stuck.
class HttpByteSource::Fetcher : public std::enable_shared_from_this<HttpByteSource::Fetcher> {
 public:
  explicit Fetcher(const HttpSourceOptions& options);
  ~Fetcher();

  // These block in WinINet; they run on request threads.
  HRESULT Connect();
  HRESULT Load(LONGLONG index);  // fetches block `index` into the cache

  // Copies what the cache holds of [position, position + length); false when a
  // block is missing, with *missing set to its index.
  bool CopyCached(LONGLONG position, LONG length, BYTE* buffer, LONG* got, LONGLONG* missing);

  // Runs work() on a thread of its own; returns its result, or E_ABORT as soon
  // as the source is cancelled.
  template <class Work>
  HRESULT RunCancellable(Work work);

  void Cancel();
  bool cancelled() const { return cancelled_; }
  bool gaveUp() const { return failure_ != S_OK || endedEarly_; }
  LONGLONG length() const { return length_; }
  std::vector<BYTE> first() {
    std::lock_guard<std::mutex> lock(cacheMutex_);
    return first_;
  }

 private:
  struct Target {
    std::wstring host;
    INTERNET_PORT port = 0;
    std::wstring object;  // path and query
    bool secure = false;
  };
  // After a successful Send the request handle belongs to the caller, who closes it or keeps it as
  // stream_.
  struct Response {
    HINTERNET request = nullptr;
    DWORD status = 0;
    LONGLONG rangeStart = -1;   // from Content-Range
    LONGLONG totalLength = -1;  // from Content-Range or Content-Length
  };

  HRESULT Send(LONGLONG from, LONGLONG to, Response* response);
  HRESULT ReadBody(HINTERNET request, BYTE* buffer, LONG length, LONG* got);
  HRESULT Skip(HINTERNET request, LONGLONG count);
  HRESULT FetchBlock(LONGLONG index, std::vector<BYTE>* block);
  HRESULT StreamBlock(LONGLONG index, std::vector<BYTE>* block);
  void Remember(LONGLONG index, std::vector<BYTE> block);
  HINTERNET ConnectionFor(const Target& target);
  void CloseHandle(HINTERNET* handle);
  static bool Crack(const std::wstring& url, Target* target);
  bool SameOrigin(const Target& t) const;

  HttpSourceOptions options_;
  Target origin_;   // the address as opened: the only host that gets the cookie
  Target current_;  // where requests go after redirects
  // Written on a request thread and read by callers without a lock, hence atomic.
  std::atomic<LONGLONG> length_{0};
  bool ranged_ = true;

  std::mutex ioMutex_;  // one request at a time
  std::mutex handleMutex_;
  std::atomic<bool> cancelled_{false};
  std::atomic<HRESULT> failure_{S_OK};  // a request failed or went quiet: no block is asked for again
  std::atomic<bool> endedEarly_{false};  // a body ended before its announced length
  HINTERNET session_ = nullptr;
  HINTERNET connection_ = nullptr;
  Target connectionTarget_;
  HINTERNET stream_ = nullptr;  // open body when the server ignores Range
  // The body offset of the next byte that stream_ will deliver.
  LONGLONG streamPosition_ = 0;

  std::mutex cacheMutex_;
  std::map<LONGLONG, std::vector<BYTE>> cache_;
  std::list<LONGLONG> recent_;  // most recent first
  // A separate copy of block 0, so it stays available after the cache has evicted that block.
  std::vector<BYTE> first_;

  std::mutex waitMutex_;  // request threads finishing, and Cancel
  std::condition_variable waitChanged_;
};

HttpByteSource::Fetcher::Fetcher(const HttpSourceOptions& options) : options_(options) {
  if (options_.blockSize < 512) options_.blockSize = 512;
}

HttpByteSource::Fetcher::~Fetcher() {
  std::lock_guard<std::mutex> lock(handleMutex_);
  if (cancelled_) return;  // Cancel closed everything already
  if (stream_) InternetCloseHandle(stream_);
  if (connection_) InternetCloseHandle(connection_);
  if (session_) InternetCloseHandle(session_);
}

void HttpByteSource::Fetcher::Cancel() {
  {
    std::lock_guard<std::mutex> lock(handleMutex_);
    // The exchange lets one call alone close the session, however many threads cancel.
    if (cancelled_.exchange(true)) return;
    // Closing the session closes its connections and requests; where that
    // wakes a blocked request, its thread ends sooner.
    if (session_) InternetCloseHandle(session_);
    session_ = connection_ = stream_ = nullptr;
  }
  // cancelled_ is set outside waitMutex_, so a waiter could have checked it just before and not be
  // asleep yet. Taking the mutex here makes the notification come after that waiter has begun to
  // wait.
  std::lock_guard<std::mutex> lock(waitMutex_);
  waitChanged_.notify_all();
}

template <class Work>
HRESULT HttpByteSource::Fetcher::RunCancellable(Work work) {
  struct Outcome {
    bool done = false;
    HRESULT result = E_ABORT;
  };
  // The outcome lives on the heap because after a cancel this function returns while the detached
  // thread may still be running and will write to it later.
  auto outcome = std::make_shared<Outcome>();
  std::shared_ptr<Fetcher> self = shared_from_this();
  std::thread([self, outcome, work] {
    HRESULT hr = work(*self);
    std::lock_guard<std::mutex> lock(self->waitMutex_);
    outcome->result = hr;
    outcome->done = true;
    self->waitChanged_.notify_all();
  }).detach();
  std::unique_lock<std::mutex> lock(waitMutex_);
  waitChanged_.wait(lock, [&] { return outcome->done || cancelled_; });
  // A cancel wins even if the work finished at the same moment.
  return outcome->done && !cancelled_ ? outcome->result : E_ABORT;
}

void HttpByteSource::Fetcher::CloseHandle(HINTERNET* handle) {
  std::lock_guard<std::mutex> lock(handleMutex_);
  // After a cancel the session's closing has already taken this handle with it, so it is merely
  // forgotten; closing it again could hit an unrelated handle.
  if (*handle && !cancelled_) InternetCloseHandle(*handle);
  *handle = nullptr;
}

bool HttpByteSource::Fetcher::Crack(const std::wstring& url, Target* target) {
  // Buffers as long as the address itself: no part can be longer.
  const DWORD size = static_cast<DWORD>(url.size()) + 1;
  std::vector<wchar_t> scheme(size), host(size), path(size), extra(size);
  URL_COMPONENTSW parts{};
  parts.dwStructSize = sizeof(parts);
  parts.lpszScheme = scheme.data();
  parts.dwSchemeLength = size;
  parts.lpszHostName = host.data();
  parts.dwHostNameLength = size;
  parts.lpszUrlPath = path.data();
  parts.dwUrlPathLength = size;
  parts.lpszExtraInfo = extra.data();
  parts.dwExtraInfoLength = size;
  // The path and the query come back separately and are joined into object, which is what the
  // request line needs.
  if (!InternetCrackUrlW(url.c_str(), static_cast<DWORD>(url.size()), 0, &parts)) return false;
  if (parts.nScheme != INTERNET_SCHEME_HTTP && parts.nScheme != INTERNET_SCHEME_HTTPS) return false;
  if (parts.dwHostNameLength == 0) return false;
  target->host.assign(host.data(), parts.dwHostNameLength);
  target->port = parts.nPort;
  target->secure = parts.nScheme == INTERNET_SCHEME_HTTPS;
  target->object.assign(path.data(), parts.dwUrlPathLength);
  target->object.append(extra.data(), parts.dwExtraInfoLength);
  if (target->object.empty()) target->object = L"/";
  return true;
}

bool HttpByteSource::Fetcher::SameOrigin(const Target& t) const {
  return _wcsicmp(t.host.c_str(), origin_.host.c_str()) == 0 && t.port == origin_.port;
}

HINTERNET HttpByteSource::Fetcher::ConnectionFor(const Target& t) {
  // Called with handleMutex_ held.
  if (connection_ && _wcsicmp(connectionTarget_.host.c_str(), t.host.c_str()) == 0 &&
      connectionTarget_.port == t.port && connectionTarget_.secure == t.secure)
    return connection_;
  // One connection is kept at a time; a different host, port or scheme replaces it.
  if (connection_) InternetCloseHandle(connection_);
  connection_ = InternetConnectW(session_, t.host.c_str(), t.port, nullptr, nullptr, INTERNET_SERVICE_HTTP, 0, 0);
  connectionTarget_ = t;
  return connection_;
}

HRESULT HttpByteSource::Fetcher::Send(LONGLONG from, LONGLONG to, Response* response) {
  *response = Response();
  // Redirects are followed on a local copy, so current_ changes only once a non-redirect answer
  // has arrived. Later requests then go straight to that address.
  Target t = current_;
  for (int hop = 0;; ++hop) {
    HINTERNET request = nullptr;
    {
      std::lock_guard<std::mutex> lock(handleMutex_);
      if (cancelled_) return E_ABORT;
      HINTERNET connection = ConnectionFor(t);
      if (!connection) return HRESULT_FROM_WIN32(GetLastError());
      DWORD flags = INTERNET_FLAG_NO_COOKIES | INTERNET_FLAG_NO_AUTO_REDIRECT | INTERNET_FLAG_NO_CACHE_WRITE |
                    INTERNET_FLAG_RELOAD | INTERNET_FLAG_PRAGMA_NOCACHE | INTERNET_FLAG_KEEP_CONNECTION |
                    INTERNET_FLAG_NO_UI | (t.secure ? INTERNET_FLAG_SECURE : 0);
      request = HttpOpenRequestW(connection, L"GET", t.object.c_str(), nullptr, nullptr, nullptr, flags, 0);
      if (!request) return HRESULT_FROM_WIN32(GetLastError());
      // The session's time-outs do not reach the request under every WinINet:
      // without its own, a body that stops coming blocks its reader for good.
      DWORD ms = options_.timeoutMilliseconds;
      InternetSetOptionW(request, INTERNET_OPTION_RECEIVE_TIMEOUT, &ms, sizeof(ms));
      InternetSetOptionW(request, INTERNET_OPTION_SEND_TIMEOUT, &ms, sizeof(ms));
    }
    std::wstring headers;
    // Both ends of a range are inclusive. Send(0, -1) meets neither condition and so asks for the
    // whole body without a Range header.
    if (to >= from)
      headers += L"Range: bytes=" + std::to_wstring(from) + L"-" + std::to_wstring(to) + L"\r\n";
    else if (from > 0)
      headers += L"Range: bytes=" + std::to_wstring(from) + L"-\r\n";
    if (SameOrigin(t) && !options_.cookie.empty() && SafeHeaderValue(options_.cookie))
      headers += L"Cookie: " + WideFromCp936(options_.cookie) + L"\r\n";
    BOOL sent = HttpSendRequestW(request, headers.empty() ? nullptr : headers.c_str(),
                                 headers.empty() ? 0 : static_cast<DWORD>(-1), nullptr, 0);
    // The error is read before CloseHandle, whose own calls could overwrite it.
    DWORD error = sent ? 0 : GetLastError();
    if (!sent || cancelled_) {
      CloseHandle(&request);
      return cancelled_ ? E_ABORT : HRESULT_FROM_WIN32(error);
    }
    DWORD status = 0, size = sizeof(status);
    HttpQueryInfoW(request, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr);
    if (IsRedirect(status)) {
      std::wstring location = QueryText(request, HTTP_QUERY_LOCATION);
      CloseHandle(&request);
      // The base address is rebuilt with its port and path, so a relative Location resolves
      // against the hop that sent it.
      std::wstring base = std::wstring(t.secure ? L"https://" : L"http://") + t.host + L":" +
                          std::to_wstring(t.port) + t.object;
      Target next;
      // hop starts at 0, so with maxRedirects at 5 five redirects are followed and a sixth returns
      // its own status as the error.
      if (location.empty() || hop >= options_.maxRedirects || !Crack(CombineUrl(base, location), &next))
        return HttpStatusError(status);
      t = next;
      continue;
    }
    current_ = t;
    response->request = request;
    response->status = status;
    // Content-Range comes first because in a partial answer Content-Length counts just the part
    // sent, not the whole body.
    std::wstring range = QueryText(request, HTTP_QUERY_CONTENT_RANGE);
    LONGLONG start = -1, total = -1;
    if (!range.empty() && ParseContentRange(range, &start, &total)) {
      response->rangeStart = start;
      response->totalLength = total;
    } else {
      std::wstring length = QueryText(request, HTTP_QUERY_CONTENT_LENGTH);
      if (!length.empty()) response->totalLength = _wcstoi64(length.c_str(), nullptr, 10);
    }
    return S_OK;
  }
}

HRESULT HttpByteSource::Fetcher::ReadBody(HINTERNET request, BYTE* buffer, LONG length, LONG* got) {
  *got = 0;
  // InternetReadFile may return fewer bytes than asked, so it is called until the buffer is full
  // or a read of 0 bytes marks the end. A short body gives S_FALSE, which is a success code, and
  // *got stays valid on failure too; Connect depends on both.
  while (*got < length) {
    if (cancelled_) return E_ABORT;
    DWORD n = 0;
    if (!InternetReadFile(request, buffer + *got, static_cast<DWORD>(length - *got), &n))
      return cancelled_ ? E_ABORT : HRESULT_FROM_WIN32(GetLastError());
    if (n == 0) break;
    *got += static_cast<LONG>(n);
  }
  return *got == length ? S_OK : S_FALSE;
}

HRESULT HttpByteSource::Fetcher::Skip(HINTERNET request, LONGLONG count) {
  std::vector<BYTE> scratch(64 * 1024);
  while (count > 0) {
    LONG chunk = static_cast<LONG>(std::min<LONGLONG>(count, scratch.size())), got = 0;
    HRESULT hr = ReadBody(request, scratch.data(), chunk, &got);
    if (FAILED(hr)) return hr;
    // Ending inside the skipped part means the wanted position does not exist in this body, so
    // here a short read is an error.
    if (got < chunk) return HRESULT_FROM_WIN32(ERROR_HANDLE_EOF);
    count -= got;
  }
  return S_OK;
}

HRESULT HttpByteSource::Fetcher::Connect() {
  std::lock_guard<std::mutex> io(ioMutex_);
  if (!Crack(options_.url, &origin_)) return E_INVALIDARG;
  current_ = origin_;
  {
    // Opening the session under the lock leaves two cases: Cancel came first and nothing is
    // opened, or it comes later and finds session_ to close.
    std::lock_guard<std::mutex> lock(handleMutex_);
    if (cancelled_) return E_ABORT;
    session_ = InternetOpenW(kUserAgent, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
    if (!session_) return HRESULT_FROM_WIN32(GetLastError());
    DWORD ms = options_.timeoutMilliseconds;
    InternetSetOptionW(session_, INTERNET_OPTION_CONNECT_TIMEOUT, &ms, sizeof(ms));
    InternetSetOptionW(session_, INTERNET_OPTION_RECEIVE_TIMEOUT, &ms, sizeof(ms));
    InternetSetOptionW(session_, INTERNET_OPTION_SEND_TIMEOUT, &ms, sizeof(ms));
  }
  Response r;
  HRESULT hr = Send(0, options_.blockSize - 1, &r);
  if (FAILED(hr)) return hr;
  // An unknown total ("*", stored as -1) is refused, because reads and block sizes are worked out
  // from the length.
  if (r.status == 206 && r.rangeStart == 0 && r.totalLength > 0) {
    ranged_ = true;
    length_ = r.totalLength;
  } else if (r.status == 200 && r.totalLength > 0) {
    ranged_ = false;  // the whole body comes, whatever was asked
    length_ = r.totalLength;
  } else {
    CloseHandle(&r.request);
    return r.status >= 300 ? HttpStatusError(r.status) : HRESULT_FROM_WIN32(ERROR_INVALID_DATA);
  }
  std::vector<BYTE> block(static_cast<size_t>(std::min<LONGLONG>(options_.blockSize, length_)));
  LONG got = 0;
  hr = ReadBody(r.request, block.data(), static_cast<LONG>(block.size()), &got);
  // With nothing received there is nothing to play, and after a cancel partial data is of no use;
  // other failures go on with the bytes that came.
  if (FAILED(hr) && (got == 0 || cancelled_)) {
    CloseHandle(&r.request);
    return hr;
  }
  // A body that went quiet or ended part way still plays as far as it came.
  if (FAILED(hr))
    failure_ = hr;
  else if (got < static_cast<LONG>(block.size()))
    endedEarly_ = true;
  block.resize(got);
  // A ranged answer is used up after its block. An unranged body stays open, so the following
  // blocks can be read on from it without a new request.
  if (ranged_ || failure_ != S_OK) {
    CloseHandle(&r.request);
  } else {
    stream_ = r.request;
    streamPosition_ = got;
  }
  {
    std::lock_guard<std::mutex> lock(cacheMutex_);
    first_ = block;
  }
  Remember(0, std::move(block));
  return got > 0 ? S_OK : HRESULT_FROM_WIN32(ERROR_HANDLE_EOF);
}

void HttpByteSource::Fetcher::Remember(LONGLONG index, std::vector<BYTE> block) {
  std::lock_guard<std::mutex> lock(cacheMutex_);
  cache_[index] = std::move(block);
  // Removing the index first keeps it from being listed twice; recent_ must name the same blocks
  // as cache_ because its size decides the eviction.
  recent_.remove(index);
  recent_.push_front(index);
  while (recent_.size() > kCachedBlocks) {
    cache_.erase(recent_.back());
    recent_.pop_back();
  }
}

HRESULT HttpByteSource::Fetcher::StreamBlock(LONGLONG index, std::vector<BYTE>* block) {
  LONGLONG start = index * options_.blockSize;
  // A body can only be read forwards. With 65536-byte blocks and the stream at 196608, block 5 (at
  // 327680) skips 131072 bytes, while block 1 (at 65536) needs the body reopened from the start.
  if (!stream_ || streamPosition_ > start) {
    CloseHandle(&stream_);
    Response r;
    HRESULT hr = Send(0, -1, &r);
    if (FAILED(hr)) return hr;
    if (r.status != 200) {
      CloseHandle(&r.request);
      return HttpStatusError(r.status);
    }
    stream_ = r.request;
    streamPosition_ = 0;
  }
  HRESULT hr = Skip(stream_, start - streamPosition_);
  if (FAILED(hr)) {
    CloseHandle(&stream_);
    return hr;
  }
  streamPosition_ = start;
  LONG got = 0;
  hr = ReadBody(stream_, block->data(), static_cast<LONG>(block->size()), &got);
  if (FAILED(hr)) {
    CloseHandle(&stream_);
    return hr;
  }
  streamPosition_ += got;
  block->resize(got);
  return S_OK;
}

HRESULT HttpByteSource::Fetcher::FetchBlock(LONGLONG index, std::vector<BYTE>* block) {
  LONGLONG start = index * options_.blockSize;
  // The last block is cut to the announced length. For 1000000 bytes in blocks of 65536, block 15
  // starts at 983040 and holds 16960 bytes, so the range asked for is 983040-999999.
  block->resize(static_cast<size_t>(std::min<LONGLONG>(options_.blockSize, length_ - start)));
  if (!ranged_) return StreamBlock(index, block);
  Response r;
  HRESULT hr = Send(start, start + static_cast<LONGLONG>(block->size()) - 1, &r);
  if (FAILED(hr)) return hr;
  if (r.status == 200) {
    // The server stopped honouring Range: read this body as the stream.
    ranged_ = false;
    CloseHandle(&stream_);
    stream_ = r.request;
    // A 200 answer starts at byte 0 although a later range was asked for; StreamBlock skips from
    // there to the block.
    streamPosition_ = 0;
    return StreamBlock(index, block);
  }
  // A part from another offset would be cached under the wrong index, so its start must match
  // exactly.
  if (r.status != 206 || r.rangeStart != start) {
    CloseHandle(&r.request);
    return r.status >= 300 ? HttpStatusError(r.status) : HRESULT_FROM_WIN32(ERROR_INVALID_DATA);
  }
  LONG got = 0;
  hr = ReadBody(r.request, block->data(), static_cast<LONG>(block->size()), &got);
  CloseHandle(&r.request);
  if (FAILED(hr)) return hr;
  block->resize(got);
  return S_OK;
}

HRESULT HttpByteSource::Fetcher::Load(LONGLONG index) {
  std::lock_guard<std::mutex> io(ioMutex_);
  if (cancelled_) return E_ABORT;
  {
    std::lock_guard<std::mutex> lock(cacheMutex_);
    if (cache_.count(index)) return S_OK;  // another reader fetched it meanwhile
  }
  // A failure is final for this source: later loads return it at once without a request, though
  // blocks already cached can still be read.
  if (failure_ != S_OK) return failure_;
  std::vector<BYTE> block;
  const LONGLONG wanted = std::min<LONGLONG>(options_.blockSize, length_ - index * options_.blockSize);
  HRESULT hr = FetchBlock(index, &block);
  if (FAILED(hr)) {
    // A cancel is not recorded as a failure of the server.
    if (!cancelled_) failure_ = hr;
    return hr;
  }
  if (static_cast<LONGLONG>(block.size()) < wanted) endedEarly_ = true;
  Remember(index, std::move(block));
  return S_OK;
}

bool HttpByteSource::Fetcher::CopyCached(LONGLONG position, LONG length, BYTE* buffer, LONG* got,
                                         LONGLONG* missing) {
  std::lock_guard<std::mutex> lock(cacheMutex_);
  const LONGLONG size = options_.blockSize;
  LONGLONG end = std::min<LONGLONG>(position + length, length_);
  // Starts after the bytes already copied, so ReadAt can call again with the same *got once the
  // missing block is loaded.
  LONGLONG at = position + *got;
  while (at < end) {
    LONGLONG index = at / size;
    auto it = cache_.find(index);
    if (it == cache_.end()) {
      *missing = index;
      return false;
    }
    // Using a block moves it to the front, so the least recently used one is evicted first.
    recent_.remove(index);
    recent_.push_front(index);
    const std::vector<BYTE>& block = it->second;
    LONGLONG offset = at - index * size;
    if (offset >= static_cast<LONGLONG>(block.size())) break;  // the server sent less than it announced
    LONG n = static_cast<LONG>(std::min<LONGLONG>(end - at, static_cast<LONGLONG>(block.size()) - offset));
    memcpy(buffer + *got, block.data() + offset, n);
    *got += n;
    at += n;
  }
  return true;
}

HttpByteSource::HttpByteSource(const HttpSourceOptions& options) : fetcher_(std::make_shared<Fetcher>(options)) {}

// Cancels without joining: a request thread still blocked holds its own share of the Fetcher and
// frees it when it ends.
HttpByteSource::~HttpByteSource() { fetcher_->Cancel(); }

HRESULT HttpByteSource::Connect() {
  return fetcher_->RunCancellable([](Fetcher& f) { return f.Connect(); });
}

LONGLONG HttpByteSource::Length() const { return fetcher_->length(); }

void HttpByteSource::Cancel() { fetcher_->Cancel(); }

bool HttpByteSource::GaveUp() const { return fetcher_->gaveUp(); }

std::vector<BYTE> HttpByteSource::FirstBlock() const { return fetcher_->first(); }

HRESULT HttpByteSource::ReadAt(LONGLONG position, LONG length, BYTE* buffer, LONG* got) {
  *got = 0;
  if (fetcher_->cancelled()) return E_ABORT;
  if (position < 0 || length < 0) return E_INVALIDARG;
  LONGLONG missing = 0;
  // The copy happens here, never on a request thread: after a cancel the
  // caller's buffer is left alone.
  while (!fetcher_->CopyCached(position, length, buffer, got, &missing)) {
    // One missing block is loaded per pass. Blocks copied in earlier passes may be evicted
    // meanwhile without harm, since their bytes are already in the buffer.
    HRESULT hr = fetcher_->RunCancellable([missing](Fetcher& f) { return f.Load(missing); });
    if (FAILED(hr)) return hr;
  }
  if (fetcher_->cancelled()) return E_ABORT;
  // With a length of 1000, reading 200 bytes at 900 gets 100 and returns S_FALSE, the regular end.
  // If the body had stopped at 950, the 50 bytes got would end in ERROR_HANDLE_EOF instead.
  if (*got == length) return S_OK;
  // Short of the announced length the body was cut: a failure, not the end.
  return position + *got < Length() ? HRESULT_FROM_WIN32(ERROR_HANDLE_EOF) : S_FALSE;
}

}  // namespace engine
