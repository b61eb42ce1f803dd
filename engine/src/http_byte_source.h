// Media bytes from an http:// or https:// address, read with WinINet in
// blocks through Range requests (a server that ignores Range is read from the
// start as one stream).
//
// WinINet cannot be interrupted in the middle of a request (closing its
// handles from another thread does not wake a blocked call everywhere), so
// each request runs on a thread of its own and the caller waits for it or for
// Cancel, whichever comes first.
//
// A body that ends before its announced length, or a request that fails or
// goes quiet for the time-out, makes the source give up (GaveUp). After a
// failed or quiet request what it holds can still be read, but any other
// block fails at once: the server is taken to be gone.
//
// The cookie text is sent only to the host (and port) of the address that was
// opened; a redirect to any other host goes without it. The system's cookie
// store takes no part in either direction.
#pragma once

#include <windows.h>
#include <wininet.h>

#include <memory>
#include <string>
#include <vector>

#include "byte_source.h"

namespace engine {

struct HttpSourceOptions {
  std::wstring url;
  std::string cookie;              // the Cookie header value, "" for none
  DWORD timeoutMilliseconds = 15000;
  int maxRedirects = 5;
  LONG blockSize = 256 * 1024;  // bytes per request and per cached block
};

class HttpByteSource : public ByteSource {
 public:
  explicit HttpByteSource(const HttpSourceOptions& options);
  ~HttpByteSource() override;  // cancels; a request still in the air finishes on its own

  // Connects, follows redirects and reads the first block. Blocks the calling
  // thread (never the UI thread); Cancel from another thread ends the wait at
  // once, whatever the network does.
  HRESULT Connect();

  LONGLONG Length() const override;
  HRESULT ReadAt(LONGLONG position, LONG length, BYTE* buffer, LONG* got) override;
  void Cancel() override;
  bool GaveUp() const override;

  // The first bytes, for finding the stream's type (after Connect).
  std::vector<BYTE> FirstBlock() const;

 private:
  class Fetcher;  // the WinINet side; its requests run on threads of their own
  std::shared_ptr<Fetcher> fetcher_;
};

}  // namespace engine
