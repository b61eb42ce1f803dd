// The package builder: make_package DESCRIPTION PACKAGE writes the data package that the
// description file lays out (see package_description.cpp for its sections and keys).
#include <windows.h>

#include <cstdio>
#include <string>

#include "package_writer.h"

namespace {

// Appends the file to the string in chunks of up to 64 KB. Binary mode keeps line breaks and every
// other byte as stored, so the description's parser sees the carriage returns itself.
bool ReadAll(const std::string& path, std::string* bytes) {
  FILE* f = fopen(path.c_str(), "rb");
  if (!f) return false;
  char chunk[65536];
  size_t n;
  while ((n = fread(chunk, 1, sizeof chunk, f)) > 0) bytes->append(chunk, n);
  fclose(f);
  return true;
}

// Accepts both separators: "a/b\c.txt" gives "a/b". A bare file name gives ".", so relative paths
// then start from the current directory.
std::string FolderOf(const std::string& path) {
  size_t at = path.find_last_of("\\/");
  return at == std::string::npos ? std::string(".") : path.substr(0, at);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: make_package DESCRIPTION PACKAGE\n");
    return 2;
  }
  std::string text;
  if (!ReadAll(argv[1], &text)) {
    fprintf(stderr, "make_package: cannot read %s\n", argv[1]);
    return 1;
  }
  installer::PackageContents contents;
  std::string error;
  // Relative paths inside the description start from its own folder, wherever the tool is run.
  if (!installer::ReadPackageDescription(text, FolderOf(argv[1]), &contents, &error)) {
    fprintf(stderr, "make_package: %s: %s\n", argv[1], error.c_str());
    return 1;
  }
  std::string bytes = installer::WritePackage(contents);
  FILE* out = fopen(argv[2], "wb");
  // The tests run left to right. fclose is tested too, because buffered bytes may reach the disk
  // only there and a full disk would show up no earlier.
  if (!out || fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size() || fclose(out) != 0) {
    fprintf(stderr, "make_package: cannot write %s\n", argv[2]);
    return 1;
  }
  printf("make_package: %s: version %d, %zu file records, %zu tree records, %zu bytes\n", argv[2],
         contents.header.FormatVersion, contents.files.size(), contents.tree.size(), bytes.size());
  return 0;
}
