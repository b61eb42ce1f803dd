// Console helper for the command tests.
//   write N        writes N bytes of 'x' to standard output
//   delay MS TEXT  waits MS milliseconds, then writes TEXT
//   stderr TEXT    writes TEXT to standard error
//   zero           writes "ab", a zero byte and "cd"
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>

static void Write(DWORD which, const std::string& bytes) {
  DWORD written = 0;
  WriteFile(GetStdHandle(which), bytes.data(), (DWORD)bytes.size(), &written, nullptr);
}

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const std::string mode = argv[1];
  if (mode == "write" && argc >= 3) {
    // Small writes, as a chatty command makes them; stops when the reader has gone.
    size_t left = std::strtoul(argv[2], nullptr, 10);
    const std::string block(100, 'x');
    while (left > 0) {
      size_t n = left < block.size() ? left : block.size();
      DWORD written = 0;
      if (!WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), block.data(), (DWORD)n, &written, nullptr)) return 3;
      left -= n;
    }
    return 0;
  }
  if (mode == "delay" && argc >= 4) {
    Sleep(std::strtoul(argv[2], nullptr, 10));
    Write(STD_OUTPUT_HANDLE, argv[3]);
    return 0;
  }
  if (mode == "stderr" && argc >= 3) {
    Write(STD_ERROR_HANDLE, argv[2]);
    return 0;
  }
  if (mode == "zero") {
    Write(STD_OUTPUT_HANDLE, std::string("ab\0cd", 5));
    return 0;
  }
  return 2;
}
