/*
 * Reads an installer package front to back through a buffer and turns it into the header, file
 * records and tree records. Failure is sticky: once a read runs past the end or a value is
 * refused, later reads return zero or empty text, so callers may read several fields and test
 * failed() once. The fields have no tags, so the order of the calls is the file format. Names are
 * checked as they are read, before a caller can build a path from them.
 */
#include "installer/package_reader.h"

#include <cstring>

#include "installer/package_names.h"

namespace installer {

// Reading starts where the handle's file pointer stands, not necessarily at the start of the file.
PackageReader::PackageReader(HANDLE file) : file_(file) {
  LARGE_INTEGER size = {}, here = {}, zero = {};
  if (!GetFileSizeEx(file, &size) || !SetFilePointerEx(file, zero, &here, FILE_CURRENT)) {
    failed_ = true;
    return;
  }
  size_ = size.QuadPart;
  position_ = here.QuadPart;
}

// Overwrites the buffer, so it may be called only when the buffer is used up. Zero bytes read
// means the end of the file and counts as failure.
bool PackageReader::Fill() {
  DWORD got = 0;
  if (!ReadFile(file_, buffer_, sizeof buffer_, &got, nullptr) || got == 0) return false;
  bufferStart_ = 0;
  bufferEnd_ = got;
  return true;
}

bool PackageReader::ReadRaw(void* out, size_t count) {
  if (failed_) return false;
  // Tested before anything is copied, so a request that is too long leaves the output and the
  // position untouched.
  if ((int64_t)count > left()) {
    failed_ = true;
    return false;
  }
  char* to = static_cast<char*>(out);
  while (count > 0) {
    if (bufferStart_ == bufferEnd_ && !Fill()) {
      failed_ = true;
      return false;
    }
    size_t n = bufferEnd_ - bufferStart_;
    if (n > count) n = count;
    memcpy(to, buffer_ + bufferStart_, n);
    bufferStart_ += n;
    position_ += n;
    to += n;
    count -= n;
  }
  return true;
}

bool PackageReader::Skip(int64_t count) {
  if (failed_) return false;
  if (count < 0 || count > left()) {
    failed_ = true;
    return false;
  }
  int64_t buffered = (int64_t)(bufferEnd_ - bufferStart_);
  if (count <= buffered) {
    bufferStart_ += (size_t)count;
    position_ += count;
    return true;
  }
  LARGE_INTEGER to;
  // The system's file pointer is already past the buffered bytes, so the target is worked out from
  // position_. At position 100 with 50 bytes buffered the pointer is at 150; skipping 80 must land
  // on 180, where a relative move would give 230.
  to.QuadPart = position_ + count;
  if (!SetFilePointerEx(file_, to, nullptr, FILE_BEGIN)) {
    failed_ = true;
    return false;
  }
  bufferStart_ = bufferEnd_ = 0;
  position_ += count;
  return true;
}

// False means that writing failed. A read failure returns true, so the caller has to test failed()
// as well. A count of zero or less copies nothing.
bool PackageReader::CopyTo(HANDLE out, int64_t count) {
  char chunk[64 * 1024];
  while (count > 0) {
    size_t n = count > (int64_t)sizeof chunk ? sizeof chunk : (size_t)count;
    if (!ReadRaw(chunk, n)) return true;  // the package's fault, seen through failed()
    DWORD written = 0;
    if (!WriteFile(out, chunk, (DWORD)n, &written, nullptr) || written != n) return false;
    count -= (int64_t)n;
  }
  return true;
}

// Low byte first, whatever the machine's own order: 2C 01 00 00 gives 300. A failed read also
// gives 0, so only failed() tells the two apart.
int32_t ReadPackageInt(PackageReader& package) {
  unsigned char bytes[4];
  if (!package.ReadRaw(bytes, 4)) return 0;
  return (int32_t)((uint32_t)bytes[0] | (uint32_t)bytes[1] << 8 | (uint32_t)bytes[2] << 16 |
                   (uint32_t)bytes[3] << 24);
}

int32_t ReadPackageBool(PackageReader& package) { return ReadPackageInt(package); }

std::string ReadPackageBytes(PackageReader& package) {
  int32_t n = ReadPackageInt(package);
  if (package.failed()) return std::string();
  // Checked before the string is allocated, so a damaged length cannot ask for more memory than
  // the package has bytes left.
  if (n < 0 || n > package.left()) {
    package.Fail();
    return std::string();
  }
  std::string bytes((size_t)n, '\0');
  if (n > 0 && !package.ReadRaw(&bytes[0], (size_t)n)) return std::string();
  return bytes;
}

std::string ReadPackageText(PackageReader& package) {
  std::string text = ReadPackageBytes(package);
  // The stored length may cover a zero byte; the text ends at the first one.
  size_t zero = text.find('\0');
  if (zero != std::string::npos) text.resize(zero);
  return text;
}

// Empty text comes back both for a lone zero byte and when the package ends before one is found;
// the latter also sets the failure.
std::string ReadZeroTerminatedText(PackageReader& package) {
  std::string text;
  char c;
  while (package.ReadRaw(&c, 1)) {
    if (c == '\0') return text;
    text += c;
  }
  return std::string();
}

HANDLE OpenPackage(const std::string& path) {
  return CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                     nullptr);
}

bool ReadRecordCount(PackageReader& package, int64_t smallestRecord, int32_t* count) {
  *count = ReadPackageInt(package);
  if (package.failed()) return false;
  if (*count <= 0) {
    *count = 0;
    return true;
  }
  // Dividing avoids the overflow a multiplication could bring. With 100 bytes left and records of
  // at least 6, a count of 16 passes and 17 fails.
  if (*count > package.left() / smallestRecord) package.Fail();
  return !package.failed();
}

// Refused means the start is too short, has the wrong magic or a format that is too new;
// Unreadable means that the contents after it are damaged.
HeaderResult ReadPackageHeader(PackageReader& package, PackageHeader* header) {
  *header = PackageHeader();
  unsigned char first[8];
  if (!package.ReadRaw(first, 8)) return HeaderResult::Refused;
  memcpy(&header->Magic, first, 4);
  memcpy(&header->FormatVersion, first + 4, 4);
  if (header->Magic != kPackageMagic || header->FormatVersion > kNewestFormatVersion) return HeaderResult::Refused;

  PackageHeader& h = *header;
  h.ProductName = TrimText(ReadPackageText(package));
  h.ReadmeText = ReadPackageText(package);
  h.LicenseText = ReadPackageText(package);
  h.UseGradient = ReadPackageBool(package);
  h.GradientMode = ReadPackageInt(package);
  h.GradientColor1 = ReadPackageInt(package);
  h.GradientColor2 = ReadPackageInt(package);
  h.GradientColor3 = ReadPackageInt(package);
  h.UseBackgroundPicture = ReadPackageBool(package);
  h.BackgroundPicture = ReadPackageBytes(package);
  h.UsePlainColor = ReadPackageBool(package);
  h.PlainColor = ReadPackageInt(package);
  h.ShowCaption = ReadPackageBool(package);
  h.PromotionPicture = ReadPackageBytes(package);
  h.PromotionPosition = ReadPackageInt(package);
  h.Reserved1 = ReadPackageBool(package);
  h.SidePicture = ReadPackageBytes(package);
  h.HeaderPicture = ReadPackageBytes(package);
  h.Reserved2 = ReadPackageBool(package);
  h.Reserved3 = ReadPackageInt(package);
  // Fields that came with later formats are read only from those formats; reading one that is not
  // there would shift everything after it.
  if (h.FormatVersion >= 4) h.MainShortcutInGroup = ReadPackageBool(package);
  if (h.FormatVersion >= 3) {
    int32_t count = 0;
    // An entry takes at least its two zero bytes and its flag.
    if (!ReadRecordCount(package, 6, &count)) return HeaderResult::Unreadable;
    for (int32_t i = 0; i < count && !package.failed(); ++i) {
      ShortcutEntry entry;
      entry.LinkPath = ReadZeroTerminatedText(package);
      entry.Target = ReadZeroTerminatedText(package);
      entry.IsShortcut = ReadPackageInt(package);
      if (!IsSafeRelativePath(entry.LinkPath) || !IsSafeRelativePath(entry.Target)) package.Fail();
      h.Shortcuts.push_back(entry);
    }
  }
  h.DefaultInstallDir = TrimText(ReadPackageText(package));
  h.UnderProgramFiles = ReadPackageBool(package);
  h.SupportUninstall = ReadPackageBool(package);
  h.GroupShortcuts = ReadPackageBool(package);
  h.DesktopShortcut = ReadPackageBool(package);
  h.OfferRunAfterInstall = ReadPackageBool(package);
  // This name becomes part of shortcut paths and of a registry key, so it must be a single part
  // without separators.
  if (!IsSafeSingleName(h.ProductName)) package.Fail();
  return package.failed() ? HeaderResult::Unreadable : HeaderResult::Ok;
}

// Leaves the reader at the first byte of the record's data, which the caller has to read or skip
// before the next record.
bool ReadFileRecordHead(PackageReader& package, PackageFileRecord* record) {
  record->Kind = ReadPackageInt(package);
  record->Name = ReadPackageText(package);
  record->RegisterText = ReadPackageText(package);
  record->DataLength = ReadPackageInt(package);
  record->Data.clear();
  if (package.failed()) return false;
  if (!IsSafeRelativePath(record->Name) || record->DataLength > package.left()) package.Fail();
  return !package.failed();
}

bool ReadTreeRecordHead(PackageReader& package, int index, PackageTreeRecord* record, int32_t* dataLength) {
  record->Parent = ReadPackageInt(package);
  record->Kind = ReadPackageInt(package);
  record->Name = ReadPackageText(package);
  record->Data.clear();
  *dataLength = record->Kind != 0 ? ReadPackageInt(package) : 0;
  if (package.failed()) return false;
  // Records count from 1 and a parent must have a smaller number, so the first record can only
  // have parent 0 and no chain of parents can form a loop.
  if (record->Parent < 0 || record->Parent >= index || !IsSafeRelativePath(record->Name) || *dataLength < 0 ||
      *dataLength > package.left())
    package.Fail();
  return !package.failed();
}

// A trial run over both lists that skips the data, so damage shows without anything being written.
bool CheckPackageRecords(PackageReader& package) {
  int32_t files = 0;
  if (!ReadRecordCount(package, kSmallestFileRecord, &files)) return false;
  for (int32_t i = 1; i <= files; ++i) {
    PackageFileRecord record;
    if (!ReadFileRecordHead(package, &record)) return false;
    if (record.DataLength >= 0 && !package.Skip(record.DataLength)) return false;
  }
  int32_t tree = 0;
  if (!ReadRecordCount(package, kSmallestTreeRecord, &tree)) return false;
  for (int32_t i = 1; i <= tree; ++i) {
    PackageTreeRecord record;
    int32_t dataLength = 0;
    if (!ReadTreeRecordHead(package, i, &record, &dataLength)) return false;
    if (!package.Skip(dataLength)) return false;
  }
  return true;
}

}  // namespace installer
