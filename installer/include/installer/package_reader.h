// Reading the data package: a buffered reader that never reads past the end of the file, the
// header, and the heads of the two kinds of records. Every length and count is bounded by the bytes
// left in the package; a value cut off by the end of the file, a negative length, or a name that
// could leave its base folder makes the package unreadable (the caller ends with the package
// error), before anything is written.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

#include "installer/package_format.h"

namespace installer {

class PackageReader {
 public:
  // Reads `file` (left open by the reader) from its current position.
  explicit PackageReader(HANDLE file);
  PackageReader(const PackageReader&) = delete;
  PackageReader& operator=(const PackageReader&) = delete;

  // True once a read ran into the end of the file or failed; later reads give 0 and empty texts.
  bool failed() const { return failed_; }
  // Marks the package as unreadable (a value that breaks the format).
  void Fail() { failed_ = true; }
  int64_t position() const { return position_; }
  int64_t left() const { return size_ - position_; }

  bool ReadRaw(void* out, size_t count);
  bool Skip(int64_t count);
  // Copies `count` bytes into an open file; false when writing fails (a short package sets failed()).
  bool CopyTo(HANDLE out, int64_t count);

 private:
  bool Fill();

  HANDLE file_;
  int64_t size_ = 0;       // size of the file
  int64_t position_ = 0;   // file position of the next byte handed out
  char buffer_[64 * 1024];
  size_t bufferStart_ = 0;  // next unread byte in buffer_
  size_t bufferEnd_ = 0;    // end of the valid bytes in buffer_
  bool failed_ = false;
};

// The value readers: 4-byte int and bool, counted text (cut at its first zero byte), counted bytes,
// and zero-terminated text.
int32_t ReadPackageInt(PackageReader& package);
int32_t ReadPackageBool(PackageReader& package);
std::string ReadPackageText(PackageReader& package);
std::string ReadPackageBytes(PackageReader& package);
std::string ReadZeroTerminatedText(PackageReader& package);

// Opens the package for reading, letting others read but not write it; INVALID_HANDLE_VALUE on failure.
HANDLE OpenPackage(const std::string& path);

enum class HeaderResult {
  Ok,
  Refused,     // fewer than 8 bytes, wrong magic, or a format version above 4
  Unreadable,  // a field cut off, a bad length, or a name that fails its check
};

// Fields 1a to 24e. The product name and default directory are trimmed; the product name must be
// usable as one file and registry name, the shortcut table's paths as relative paths.
HeaderResult ReadPackageHeader(PackageReader& package, PackageHeader* header);

// The head of a section-1 record: kind, name, registration text and data length (the data, when
// DataLength >= 0, is left to be read). False when the package is unreadable.
bool ReadFileRecordHead(PackageReader& package, PackageFileRecord* record);
// The head of the section-2 record number `index` (1-based): parent, kind and name, and for a file
// the data length in *dataLength (left to be read). The parent must be an earlier record or 0.
bool ReadTreeRecordHead(PackageReader& package, int index, PackageTreeRecord* record, int32_t* dataLength);

// A record section's count (a count of 0 or less means no records), bounded by the smallest size
// of a record.
bool ReadRecordCount(PackageReader& package, int64_t smallestRecord, int32_t* count);
constexpr int64_t kSmallestFileRecord = 16;
constexpr int64_t kSmallestTreeRecord = 12;

// Walks both record sections from the reader's position without keeping the data: true when every
// record is whole and every name passes its check.
bool CheckPackageRecords(PackageReader& package);

}  // namespace installer
