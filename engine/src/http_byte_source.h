// Media bytes from an http:// or https:// address, read with WinINet in
// blocks through Range requests (a server that ignores Range is read from the
// start as one stream).
//
// The cookie text is sent only to the host (and port) of the address that was
// opened; a redirect to any other host goes without it. The system's cookie
// store takes no part in either direction.
#pragma once

#include <windows.h>
#include <wininet.h>

#include <atomic>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "byte_source.h"

namespace engine {

struct HttpSourceOptions {
  std::wstring url;
  std::string cookie;              // the Cookie header value, "" for none
  DWORD timeoutMilliseconds = 15000;
  int maxRedirects = 5;
};

class HttpByteSource : public ByteSource {
 public:
  explicit HttpByteSource(const HttpSourceOptions& options);
  ~HttpByteSource() override;

  // Connects, follows redirects and reads the first block. Blocks the calling
  // thread (never the UI thread); Cancel from another thread cuts it short.
  HRESULT Connect();

  LONGLONG Length() const override { return length_; }
  HRESULT ReadAt(LONGLONG position, LONG length, BYTE* buffer, LONG* got) override;
  void Cancel() override;

  // The first bytes, for finding the stream's type.
  const std::vector<BYTE>& FirstBlock();

  static constexpr LONG kBlockSize = 256 * 1024;

 private:
  struct Target {
    std::wstring host;
    INTERNET_PORT port = 0;
    std::wstring object;  // path and query
    bool secure = false;
  };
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
  const std::vector<BYTE>* CachedBlock(LONGLONG index);
  void Remember(LONGLONG index, std::vector<BYTE> block);
  HINTERNET ConnectionFor(const Target& target);
  void CloseHandle(HINTERNET* handle);
  static bool Crack(const std::wstring& url, Target* target);
  bool SameOrigin(const Target& t) const;

  HttpSourceOptions options_;
  Target origin_;   // the address as opened: the only host that gets the cookie
  Target current_;  // where requests go after redirects
  LONGLONG length_ = 0;
  bool ranged_ = true;

  std::mutex ioMutex_;  // one request at a time
  std::mutex handleMutex_;
  std::atomic<bool> cancelled_{false};
  HINTERNET session_ = nullptr;
  HINTERNET connection_ = nullptr;
  Target connectionTarget_;
  HINTERNET stream_ = nullptr;  // open body when the server ignores Range
  LONGLONG streamPosition_ = 0;

  std::map<LONGLONG, std::vector<BYTE>> cache_;
  std::list<LONGLONG> recent_;  // most recent first
  std::vector<BYTE> first_;
};

}  // namespace engine
