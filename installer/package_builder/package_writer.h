// Writing data packages: the encodings of the format, a whole package from its header and records,
// and a package from a description file (the package builder tool's input).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "installer/package_format.h"

namespace installer {

// Package bytes appended value by value, in the encodings of the format.
class PackageBytes {
 public:
  PackageBytes& Int(int32_t value);
  PackageBytes& Text(const std::string& text);   // counted text
  PackageBytes& Bytes(const std::string& bytes); // counted bytes
  PackageBytes& ZeroText(const std::string& text);
  PackageBytes& Raw(const std::string& bytes);
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// The header, in file order, as its FormatVersion lays it out (22a from version 4, 22b-c from 3).
void WritePackageHeader(PackageBytes& out, const PackageHeader& header);
// A section-1 record: its data follows when DataLength is 0 or more (DataLength is then the size
// of Data); below 0 the record names a file to copy.
void WriteFileRecord(PackageBytes& out, const PackageFileRecord& record);
void WriteTreeRecord(PackageBytes& out, const PackageTreeRecord& record);

struct PackageContents {
  PackageHeader header;
  std::vector<PackageFileRecord> files;
  std::vector<PackageTreeRecord> tree;
};
std::string WritePackage(const PackageContents& contents);

// A package description (UTF-8 text) read into contents; source paths are relative to `folder`.
// On failure returns false with the line number and reason in *error.
bool ReadPackageDescription(const std::string& text, const std::string& folder, PackageContents* contents,
                            std::string* error);

}  // namespace installer
