#include "http_byte_source.h"

#include <algorithm>
#include <cwchar>

#include "code_page.h"

namespace engine {

namespace {

constexpr size_t kCachedBlocks = 32;
const wchar_t kUserAgent[] = L"MediaEngine/1.0";

HRESULT HttpStatusError(DWORD status) { return static_cast<HRESULT>(0x80190000u | (status & 0xFFFF)); }

bool IsRedirect(DWORD status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

std::wstring QueryText(HINTERNET request, DWORD info) {
  std::wstring out(256, L'\0');
  DWORD bytes = static_cast<DWORD>(out.size() * sizeof(wchar_t));
  if (!HttpQueryInfoW(request, info, &out[0], &bytes, nullptr)) {
    if (GetLastError() != ERROR_INSUFFICIENT_BUFFER) return std::wstring();
    out.assign(bytes / sizeof(wchar_t) + 1, L'\0');
    if (!HttpQueryInfoW(request, info, &out[0], &bytes, nullptr)) return std::wstring();
  }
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

bool SafeHeaderValue(const std::string& v) {
  return v.find('\r') == std::string::npos && v.find('\n') == std::string::npos;
}

}  // namespace

HttpByteSource::HttpByteSource(const HttpSourceOptions& options) : options_(options) {}

HttpByteSource::~HttpByteSource() {
  std::lock_guard<std::mutex> lock(handleMutex_);
  if (cancelled_) return;  // Cancel closed everything already
  if (stream_) InternetCloseHandle(stream_);
  if (connection_) InternetCloseHandle(connection_);
  if (session_) InternetCloseHandle(session_);
}

void HttpByteSource::Cancel() {
  std::lock_guard<std::mutex> lock(handleMutex_);
  if (cancelled_.exchange(true)) return;
  // Closing the session closes its connections and requests and wakes a
  // thread blocked in them.
  if (session_) InternetCloseHandle(session_);
  session_ = connection_ = stream_ = nullptr;
}

void HttpByteSource::CloseHandle(HINTERNET* handle) {
  std::lock_guard<std::mutex> lock(handleMutex_);
  if (*handle && !cancelled_) InternetCloseHandle(*handle);
  *handle = nullptr;
}

bool HttpByteSource::Crack(const std::wstring& url, Target* target) {
  wchar_t scheme[16], host[256], path[4096], extra[4096];
  URL_COMPONENTSW parts{};
  parts.dwStructSize = sizeof(parts);
  parts.lpszScheme = scheme;
  parts.dwSchemeLength = 16;
  parts.lpszHostName = host;
  parts.dwHostNameLength = 256;
  parts.lpszUrlPath = path;
  parts.dwUrlPathLength = 4096;
  parts.lpszExtraInfo = extra;
  parts.dwExtraInfoLength = 4096;
  if (!InternetCrackUrlW(url.c_str(), static_cast<DWORD>(url.size()), 0, &parts)) return false;
  if (parts.nScheme != INTERNET_SCHEME_HTTP && parts.nScheme != INTERNET_SCHEME_HTTPS) return false;
  if (parts.dwHostNameLength == 0) return false;
  target->host.assign(host, parts.dwHostNameLength);
  target->port = parts.nPort;
  target->secure = parts.nScheme == INTERNET_SCHEME_HTTPS;
  target->object.assign(path, parts.dwUrlPathLength);
  target->object.append(extra, parts.dwExtraInfoLength);
  if (target->object.empty()) target->object = L"/";
  return true;
}

bool HttpByteSource::SameOrigin(const Target& t) const {
  return _wcsicmp(t.host.c_str(), origin_.host.c_str()) == 0 && t.port == origin_.port;
}

HINTERNET HttpByteSource::ConnectionFor(const Target& t) {
  // Called with handleMutex_ held.
  if (connection_ && _wcsicmp(connectionTarget_.host.c_str(), t.host.c_str()) == 0 &&
      connectionTarget_.port == t.port && connectionTarget_.secure == t.secure)
    return connection_;
  if (connection_) InternetCloseHandle(connection_);
  connection_ = InternetConnectW(session_, t.host.c_str(), t.port, nullptr, nullptr, INTERNET_SERVICE_HTTP, 0, 0);
  connectionTarget_ = t;
  return connection_;
}

HRESULT HttpByteSource::Send(LONGLONG from, LONGLONG to, Response* response) {
  *response = Response();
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
    }
    std::wstring headers;
    if (to >= from)
      headers += L"Range: bytes=" + std::to_wstring(from) + L"-" + std::to_wstring(to) + L"\r\n";
    else if (from > 0)
      headers += L"Range: bytes=" + std::to_wstring(from) + L"-\r\n";
    if (SameOrigin(t) && !options_.cookie.empty() && SafeHeaderValue(options_.cookie))
      headers += L"Cookie: " + WideFromCp936(options_.cookie) + L"\r\n";
    BOOL sent = HttpSendRequestW(request, headers.empty() ? nullptr : headers.c_str(),
                                 headers.empty() ? 0 : static_cast<DWORD>(-1), nullptr, 0);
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
      std::wstring base = std::wstring(t.secure ? L"https://" : L"http://") + t.host + L":" +
                          std::to_wstring(t.port) + t.object;
      wchar_t combined[4096];
      DWORD combinedLength = 4096;
      Target next;
      if (location.empty() || hop >= options_.maxRedirects ||
          !InternetCombineUrlW(base.c_str(), location.c_str(), combined, &combinedLength, ICU_NO_ENCODE) ||
          !Crack(std::wstring(combined, combinedLength), &next))
        return HttpStatusError(status);
      t = next;
      continue;
    }
    current_ = t;
    response->request = request;
    response->status = status;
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

HRESULT HttpByteSource::ReadBody(HINTERNET request, BYTE* buffer, LONG length, LONG* got) {
  *got = 0;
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

HRESULT HttpByteSource::Skip(HINTERNET request, LONGLONG count) {
  std::vector<BYTE> scratch(64 * 1024);
  while (count > 0) {
    LONG chunk = static_cast<LONG>(std::min<LONGLONG>(count, scratch.size())), got = 0;
    HRESULT hr = ReadBody(request, scratch.data(), chunk, &got);
    if (FAILED(hr)) return hr;
    if (got < chunk) return HRESULT_FROM_WIN32(ERROR_HANDLE_EOF);
    count -= got;
  }
  return S_OK;
}

HRESULT HttpByteSource::Connect() {
  std::lock_guard<std::mutex> io(ioMutex_);
  if (!Crack(options_.url, &origin_)) return E_INVALIDARG;
  current_ = origin_;
  {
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
  HRESULT hr = Send(0, kBlockSize - 1, &r);
  if (FAILED(hr)) return hr;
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
  std::vector<BYTE> block(static_cast<size_t>(std::min<LONGLONG>(kBlockSize, length_)));
  LONG got = 0;
  hr = ReadBody(r.request, block.data(), static_cast<LONG>(block.size()), &got);
  if (FAILED(hr)) {
    CloseHandle(&r.request);
    return hr;
  }
  block.resize(got);
  if (ranged_) {
    CloseHandle(&r.request);
  } else {
    stream_ = r.request;
    streamPosition_ = got;
  }
  first_ = block;
  Remember(0, std::move(block));
  return got > 0 ? S_OK : HRESULT_FROM_WIN32(ERROR_HANDLE_EOF);
}

const std::vector<BYTE>& HttpByteSource::FirstBlock() { return first_; }

const std::vector<BYTE>* HttpByteSource::CachedBlock(LONGLONG index) {
  auto it = cache_.find(index);
  if (it == cache_.end()) return nullptr;
  recent_.remove(index);
  recent_.push_front(index);
  return &it->second;
}

void HttpByteSource::Remember(LONGLONG index, std::vector<BYTE> block) {
  cache_[index] = std::move(block);
  recent_.remove(index);
  recent_.push_front(index);
  while (recent_.size() > kCachedBlocks) {
    cache_.erase(recent_.back());
    recent_.pop_back();
  }
}

HRESULT HttpByteSource::StreamBlock(LONGLONG index, std::vector<BYTE>* block) {
  LONGLONG start = index * kBlockSize;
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

HRESULT HttpByteSource::FetchBlock(LONGLONG index, std::vector<BYTE>* block) {
  LONGLONG start = index * kBlockSize;
  block->resize(static_cast<size_t>(std::min<LONGLONG>(kBlockSize, length_ - start)));
  if (!ranged_) return StreamBlock(index, block);
  Response r;
  HRESULT hr = Send(start, start + static_cast<LONGLONG>(block->size()) - 1, &r);
  if (FAILED(hr)) return hr;
  if (r.status == 200) {
    // The server stopped honouring Range: read this body as the stream.
    ranged_ = false;
    CloseHandle(&stream_);
    stream_ = r.request;
    streamPosition_ = 0;
    return StreamBlock(index, block);
  }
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

HRESULT HttpByteSource::ReadAt(LONGLONG position, LONG length, BYTE* buffer, LONG* got) {
  *got = 0;
  if (cancelled_) return E_ABORT;
  if (position < 0 || length < 0) return E_INVALIDARG;
  std::lock_guard<std::mutex> io(ioMutex_);
  LONGLONG end = std::min<LONGLONG>(position + length, length_);
  LONGLONG at = position;
  while (at < end) {
    LONGLONG index = at / kBlockSize;
    const std::vector<BYTE>* block = CachedBlock(index);
    std::vector<BYTE> fetched;
    if (!block) {
      HRESULT hr = FetchBlock(index, &fetched);
      if (FAILED(hr)) return hr;
      Remember(index, std::move(fetched));
      block = CachedBlock(index);
    }
    LONGLONG offset = at - index * kBlockSize;
    if (offset >= static_cast<LONGLONG>(block->size())) break;  // the server sent less than it announced
    LONG n = static_cast<LONG>(std::min<LONGLONG>(end - at, static_cast<LONGLONG>(block->size()) - offset));
    memcpy(buffer + *got, block->data() + offset, n);
    *got += n;
    at += n;
  }
  if (cancelled_) return E_ABORT;
  return *got == length ? S_OK : S_FALSE;
}

}  // namespace engine
