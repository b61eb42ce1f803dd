/*
 * Turns the values of a package into one byte string, back to back with no names or padding, so
 * the order of the calls is the layout itself. WritePackage lets a single PackageBytes collect the
 * header, then a count and the file records, then a count and the tree records. The append methods
 * return the object, so one chain writes its fields from left to right. Moving a call or changing
 * its encoding shifts what follows it for a reader.
 */
#include "package_writer.h"

namespace installer {

PackageBytes& PackageBytes::Int(int32_t value) {
  // Lowest byte first, whatever the machine's own order: 258 becomes 02 01 00 00. Shifting the
  // unsigned copy keeps negative values well defined, so -1 gives four FF bytes.
  uint32_t v = (uint32_t)value;
  for (int i = 0; i < 4; ++i) bytes_ += (char)((v >> (8 * i)) & 0xFF);
  return *this;
}

PackageBytes& PackageBytes::Text(const std::string& text) { return Bytes(text); }

PackageBytes& PackageBytes::Bytes(const std::string& bytes) {
  // Empty input still writes its count, as four zero bytes.
  Int((int32_t)bytes.size());
  bytes_ += bytes;
  return *this;
}

PackageBytes& PackageBytes::ZeroText(const std::string& text) {
  // No count here: the closing zero byte is what marks the end of the text.
  bytes_ += text;
  bytes_ += '\0';
  return *this;
}

PackageBytes& PackageBytes::Raw(const std::string& bytes) {
  bytes_ += bytes;
  return *this;
}

void WritePackageHeader(PackageBytes& out, const PackageHeader& h) {
  out.Int(h.Magic).Int(h.FormatVersion);
  out.Text(h.ProductName).Text(h.ReadmeText).Text(h.LicenseText);
  out.Int(h.UseGradient).Int(h.GradientMode).Int(h.GradientColor1).Int(h.GradientColor2).Int(h.GradientColor3);
  out.Int(h.UseBackgroundPicture).Bytes(h.BackgroundPicture);
  out.Int(h.UsePlainColor).Int(h.PlainColor);
  out.Int(h.ShowCaption).Bytes(h.PromotionPicture).Int(h.PromotionPosition);
  out.Int(h.Reserved1).Bytes(h.SidePicture).Bytes(h.HeaderPicture).Int(h.Reserved2).Int(h.Reserved3);
  // The version-dependent fields sit in the middle of the header, so for an older version
  // DefaultInstallDir follows Reserved3 directly.
  if (h.FormatVersion >= 4) out.Int(h.MainShortcutInGroup);
  if (h.FormatVersion >= 3) {
    out.Int((int32_t)h.Shortcuts.size());
    for (const ShortcutEntry& entry : h.Shortcuts) out.ZeroText(entry.LinkPath).ZeroText(entry.Target).Int(entry.IsShortcut);
  }
  out.Text(h.DefaultInstallDir);
  out.Int(h.UnderProgramFiles).Int(h.SupportUninstall).Int(h.GroupShortcuts).Int(h.DesktopShortcut);
  out.Int(h.OfferRunAfterInstall);
}

void WriteFileRecord(PackageBytes& out, const PackageFileRecord& record) {
  out.Int(record.Kind).Text(record.Name).Text(record.RegisterText);
  // A negative length takes the place of the byte count; otherwise the count comes from Data
  // itself, not from DataLength.
  if (record.DataLength < 0)
    out.Int(record.DataLength);
  else
    out.Bytes(record.Data);
}

void WriteTreeRecord(PackageBytes& out, const PackageTreeRecord& record) {
  out.Int(record.Parent).Int(record.Kind).Text(record.Name);
  // Kind 0 ends after its name, without even a zero count.
  if (record.Kind != 0) out.Bytes(record.Data);
}

std::string WritePackage(const PackageContents& contents) {
  PackageBytes out;
  WritePackageHeader(out, contents.header);
  out.Int((int32_t)contents.files.size());
  for (const PackageFileRecord& record : contents.files) WriteFileRecord(out, record);
  out.Int((int32_t)contents.tree.size());
  for (const PackageTreeRecord& record : contents.tree) WriteTreeRecord(out, record);
  return out.bytes();
}

}  // namespace installer
