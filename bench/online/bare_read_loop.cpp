// The floor of DownloadFile's throughput: the same WinINet session and request (the same flags,
// a 10,240-byte buffer), read in a bare InternetReadFile loop with one WriteFile per read into a
// file, and nothing else. Prints "bytes=N seconds=S mb_per_s=R" on one line; exit code 0 when
// the body arrived whole (Content-Length bytes), 1 otherwise. Usage: bare_read_loop URL PATH
#include <windows.h>
#include <wininet.h>

#include <cstdio>
#include <cstdlib>

// DownloadFile's own request headers.
static const char kRequestHeaders[] =
    "Accept: */*\r\nAccept-Language: zh-cn\r\nAccept-Encoding: gzip, deflate\r\n"
    "User-Agent: Mozilla/4.0(compatible; MSIE 6.0; Windows NT 5.0; MyIE2; .NET CLR 1.1.4322)";

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: bare_read_loop URL PATH\n");
    return 2;
  }
  LARGE_INTEGER frequency, start, end;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  HINTERNET session = InternetOpenA("Agent", INTERNET_OPEN_TYPE_PRECONFIG_WITH_NO_AUTOPROXY, nullptr, nullptr, 0);
  HINTERNET url = session ? InternetOpenUrlA(session, argv[1], kRequestHeaders, DWORD(sizeof kRequestHeaders - 1),
                                             INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE |
                                                 INTERNET_FLAG_PRAGMA_NOCACHE,
                                             0)
                          : nullptr;
  HANDLE file = CreateFileA(argv[2], GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                            nullptr);
  if (!url || file == INVALID_HANDLE_VALUE) {
    std::fprintf(stderr, "cannot open the address or the file\n");
    return 1;
  }
  char length[32] = {};
  DWORD lengthSize = sizeof length - 1;
  const long long expected = HttpQueryInfoA(url, HTTP_QUERY_CONTENT_LENGTH, length, &lengthSize, nullptr)
                                 ? std::atoll(length)
                                 : -1;
  static char buffer[10240];
  long long bytes = 0;
  DWORD got = 0;
  bool ok = true;
  while ((ok = InternetReadFile(url, buffer, sizeof buffer, &got) != FALSE) && got > 0) {
    DWORD written = 0;
    if (!WriteFile(file, buffer, got, &written, nullptr) || written != got) {
      ok = false;
      break;
    }
    bytes += got;
  }
  CloseHandle(file);
  InternetCloseHandle(url);
  InternetCloseHandle(session);
  QueryPerformanceCounter(&end);
  const double seconds = double(end.QuadPart - start.QuadPart) / double(frequency.QuadPart);
  std::printf("bytes=%lld seconds=%.3f mb_per_s=%.1f\n", bytes, seconds, seconds > 0 ? double(bytes) / seconds / 1e6 : 0.0);
  return ok && bytes == expected ? 0 : 1;
}
