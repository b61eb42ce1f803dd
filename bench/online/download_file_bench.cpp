// Times one DownloadFile of an address into a file and prints the bytes, the seconds and the
// throughput on one line ("bytes=N seconds=S mb_per_s=R"); the exit code is DownloadFile's
// result (0 done, 1 failed). Usage: download_file_bench URL PATH
#include <windows.h>

#include <cstdio>

#include "online/download_file.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: download_file_bench URL PATH\n");
    return 2;
  }
  int64_t bytes = 0, reports = 0;
  LARGE_INTEGER frequency, start, end;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  const int result = online::DownloadFile(argv[1], argv[2], [&](int64_t, int64_t done, int64_t, int64_t) {
    bytes = done;
    ++reports;
  });
  QueryPerformanceCounter(&end);
  const double seconds = double(end.QuadPart - start.QuadPart) / double(frequency.QuadPart);
  std::printf("bytes=%lld seconds=%.3f mb_per_s=%.1f progress_reports=%lld\n", (long long)bytes, seconds,
              seconds > 0 ? double(bytes) / seconds / 1e6 : 0.0, (long long)reports);
  return result == 0 ? 0 : 1;
}
