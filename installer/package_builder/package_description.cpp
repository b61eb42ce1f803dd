// The package builder's description file: UTF-8 text of sections and "key = value" lines.
//
//   [package]              the header (once): version, product, readme / readme_file,
//                          license / license_file, gradient = mode, RRGGBB, RRGGBB, RRGGBB,
//                          background_picture, plain_color = RRGGBB, show_caption,
//                          promotion_picture, promotion_position, side_picture, header_picture,
//                          main_shortcut_in_group, default_dir, under_program_files,
//                          support_uninstall, group_shortcuts, desktop_shortcut, run_after_install
//   [shortcut]             a shortcut-table entry: link, target, is_shortcut
//   [file]                 a file record: name, kind (2 main program, 6 ActiveX control),
//                          register, and either source (the data) or copy = 1
//   [tree]                 a folder of the tree section: folder (its name in the install folder)
//                          and optionally source, a folder whose contents are added below it
//
// Lines starting with '#' or ';' are comments. Inline texts take "\n" for a line break; files
// named by *_file, picture files and sources are read relative to the description's folder.
#include <windows.h>

#include <map>
#include <sstream>

#include "package_writer.h"

namespace installer {

namespace {

// Goes through UTF-16, calling each conversion twice: first without a buffer to get the length,
// then to fill it. The lengths are passed explicitly, so no terminating zero is counted. An empty
// text gives length 0 and skips the filling call. A character that code page 936 lacks becomes a
// substitute without an error.
std::string Cp936FromUtf8(const std::string& utf8) {
  int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), (int)utf8.size(), nullptr, 0);
  std::wstring wide(n, L'\0');
  if (n) MultiByteToWideChar(CP_UTF8, 0, utf8.data(), (int)utf8.size(), &wide[0], n);
  int m = WideCharToMultiByte(936, 0, wide.data(), (int)wide.size(), nullptr, 0, nullptr, nullptr);
  std::string out(m, '\0');
  if (m) WideCharToMultiByte(936, 0, wide.data(), (int)wide.size(), &out[0], m, nullptr, nullptr);
  return out;
}

// The carriage return is in the set because getline cuts only at the line feed and leaves it at
// the end of a CR LF line. A text of nothing but blanks gives an empty string.
std::string Strip(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return std::string();
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// Line breaks as the system writes them.
std::string WithCrLf(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // Only a line feed without a carriage return before it gets one, so existing pairs aren't
    // doubled: "a\r\nb\nc" becomes "a\r\nb\r\nc".
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
  }
  return out;
}

// Turns a backslash followed by "n" into CR LF and keeps any other backslash as it stands. Callers
// run it on the UTF-8 text before conversion, since in code page 936 a backslash byte may be the
// second half of a character.
std::string Unescape(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += "\r\n";
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

bool ReadHostFile(const std::string& path, std::string* bytes) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER size = {};
  GetFileSizeEx(file, &size);
  bytes->assign((size_t)size.QuadPart, '\0');
  DWORD got = 0;
  // An empty file counts as read without calling ReadFile. Otherwise the single read must deliver
  // the full size, so a short read is a failure.
  bool ok = size.QuadPart == 0 || (ReadFile(file, &(*bytes)[0], (DWORD)size.QuadPart, &got, nullptr) &&
                                   got == (DWORD)size.QuadPart);
  CloseHandle(file);
  return ok;
}

// COLORREF keeps red in its lowest byte, the reverse of the written order: "FF8000" is split into
// 255, 128 and 0 and stored as 0x000080FF. Text that isn't hexadecimal gives 0, which is black.
COLORREF ParseColour(const std::string& rrggbb) {
  unsigned long v = strtoul(rrggbb.c_str(), nullptr, 16);
  return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

// Parses the description in one pass. [package] values go straight into the header, while the
// other sections collect their values in values_ and become records only when the next section
// header or the end of the text closes them. A step that fails leaves its reason in error_ and
// returns false, and Read adds the line number.
class DescriptionReader {
 public:
  DescriptionReader(const std::string& folder, PackageContents* contents) : folder_(folder), out_(contents) {}

  bool Read(const std::string& text, std::string* error) {
    // These are defaults set before parsing; a "version" key can still replace the format version.
    out_->header.Magic = kPackageMagic;
    out_->header.FormatVersion = kNewestFormatVersion;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
      ++lineNumber_;
      // A UTF-8 byte order mark must go before the line is examined, or the first line wouldn't be
      // seen to start with '[' or '#'.
      if (lineNumber_ == 1 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
      line = Strip(line);
      if (line.empty() || line[0] == '#' || line[0] == ';') continue;
      bool ok = line[0] == '[' ? BeginSection(line) : TakeValue(line);
      if (!ok) {
        *error = "line " + std::to_string(lineNumber_) + ": " + error_;
        return false;
      }
    }
    // No header follows the last section, so it is closed here; without this its record would be
    // lost. An error found on closing carries the number of the line reached, not of the section's
    // start.
    if (!FinishSection()) {
      *error = "line " + std::to_string(lineNumber_) + ": " + error_;
      return false;
    }
    return true;
  }

 private:
  // Returns false so that a caller can record the reason and give up in one statement.
  bool Fail(const std::string& why) {
    error_ = why;
    return false;
  }

  // With the folder "pkg", "art/side.bmp" becomes "pkg\art\side.bmp". A path with a colon as its
  // second character or a leading backslash is taken as it is. Replacing '/' byte by byte can't
  // split a character, because trail bytes in code page 936 start at 0x40.
  std::string HostPath(const std::string& relative) const {
    std::string path = Cp936FromUtf8(relative);
    for (char& c : path)
      if (c == '/') c = '\\';
    bool absolute = (path.size() > 1 && path[1] == ':') || (!path.empty() && path[0] == '\\');
    return absolute ? path : folder_ + "\\" + path;
  }

  bool LoadFile(const std::string& relative, std::string* bytes) {
    if (!ReadHostFile(HostPath(relative), bytes)) return Fail("cannot read " + relative);
    return true;
  }

  bool BeginSection(const std::string& line) {
    // The previous section must be turned into its record before section_ and values_ are
    // overwritten.
    if (!FinishSection()) return false;
    // Text after the bracket is ignored. If the bracket is missing, the rest of the line is the
    // name, so "[file" reads as "file".
    section_ = line.substr(1, line.find(']') - 1);
    values_.clear();
    if (section_ == "package") {
      if (sawPackage_) return Fail("a second [package]");
      sawPackage_ = true;
      return true;
    }
    if (section_ == "shortcut" || section_ == "file" || section_ == "tree") return true;
    return Fail("unknown section [" + section_ + "]");
  }

  bool TakeValue(const std::string& line) {
    // Splits at the first '=', so a value may itself contain one.
    size_t eq = line.find('=');
    if (eq == std::string::npos) return Fail("expected key = value");
    if (section_.empty()) return Fail("a value before any section");
    std::string key = Strip(line.substr(0, eq));
    std::string value = Strip(line.substr(eq + 1));
    if (section_ == "package") return PackageValue(key, value);
    // A repeated key replaces the earlier value. Keys aren't checked here; FinishSection looks up
    // just the ones it knows.
    values_[key] = value;
    return true;
  }

  bool PackageValue(const std::string& key, const std::string& value) {
    PackageHeader& h = out_->header;
    // Converted up front for all the numeric keys; text that doesn't start with a number gives 0.
    int number = atoi(value.c_str());
    std::string bytes;
    if (key == "version") h.FormatVersion = number;
    else if (key == "product") h.ProductName = Cp936FromUtf8(value);
    else if (key == "readme") h.ReadmeText = Cp936FromUtf8(Unescape(value));
    else if (key == "license") h.LicenseText = Cp936FromUtf8(Unescape(value));
    else if (key == "readme_file" || key == "license_file") {
      if (!LoadFile(value, &bytes)) return false;
      if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) bytes.erase(0, 3);
      (key == "readme_file" ? h.ReadmeText : h.LicenseText) = Cp936FromUtf8(WithCrLf(bytes));
    } else if (key == "gradient") {
      std::istringstream parts(value);
      std::string part;
      std::vector<std::string> items;
      while (std::getline(parts, part, ',')) items.push_back(Strip(part));
      // The mode and all three colours are required, as in "1, FF0000, 00FF00, 0000FF". The header
      // is touched only after this check.
      if (items.size() != 4) return Fail("gradient = mode, RRGGBB, RRGGBB, RRGGBB");
      h.UseGradient = 1;
      h.GradientMode = atoi(items[0].c_str());
      h.GradientColor1 = (int32_t)ParseColour(items[1]);
      h.GradientColor2 = (int32_t)ParseColour(items[2]);
      h.GradientColor3 = (int32_t)ParseColour(items[3]);
    } else if (key == "background_picture") {
      if (!LoadFile(value, &h.BackgroundPicture)) return false;
      // The flag is stored apart from the picture bytes, so giving the key is what switches the
      // picture on. The gradient and plain colour set their own flags likewise, and none clears
      // another.
      h.UseBackgroundPicture = 1;
    } else if (key == "plain_color") {
      h.UsePlainColor = 1;
      h.PlainColor = (int32_t)ParseColour(value);
    } else if (key == "show_caption") h.ShowCaption = number;
    else if (key == "promotion_picture") return LoadFile(value, &h.PromotionPicture);
    else if (key == "promotion_position") h.PromotionPosition = number;
    else if (key == "side_picture") return LoadFile(value, &h.SidePicture);
    else if (key == "header_picture") return LoadFile(value, &h.HeaderPicture);
    else if (key == "main_shortcut_in_group") h.MainShortcutInGroup = number;
    else if (key == "default_dir") h.DefaultInstallDir = Cp936FromUtf8(value);
    else if (key == "under_program_files") h.UnderProgramFiles = number;
    else if (key == "support_uninstall") h.SupportUninstall = number;
    else if (key == "group_shortcuts") h.GroupShortcuts = number;
    else if (key == "desktop_shortcut") h.DesktopShortcut = number;
    else if (key == "run_after_install") h.OfferRunAfterInstall = number;
    else return Fail("unknown key " + key);
    return true;
  }

  // A key that wasn't given reads as an empty string, which atoi turns into 0, so omitted flags
  // and kinds default to 0.
  std::string Value(const char* key) const {
    auto it = values_.find(key);
    return it == values_.end() ? std::string() : it->second;
  }

  // Builds the record of the section being closed. For [package], or before the first section,
  // there is nothing to build, as header values are already stored.
  bool FinishSection() {
    if (section_ == "shortcut") {
      ShortcutEntry entry;
      entry.LinkPath = Cp936FromUtf8(Value("link"));
      entry.Target = Cp936FromUtf8(Value("target"));
      entry.IsShortcut = atoi(Value("is_shortcut").c_str());
      if (entry.LinkPath.empty() || entry.Target.empty()) return Fail("[shortcut] needs link and target");
      out_->header.Shortcuts.push_back(entry);
    } else if (section_ == "file") {
      PackageFileRecord record;
      record.Kind = atoi(Value("kind").c_str());
      record.Name = Cp936FromUtf8(Value("name"));
      record.RegisterText = Cp936FromUtf8(Value("register"));
      if (record.Name.empty()) return Fail("[file] needs a name");
      if (atoi(Value("copy").c_str()) != 0) {
        // A negative length tells the installer that no data follows and that it must copy the
        // file from its own folder. A source given as well is ignored.
        record.DataLength = -1;
      } else {
        if (Value("source").empty()) return Fail("[file] needs a source or copy = 1");
        if (!LoadFile(Value("source"), &record.Data)) return false;
        record.DataLength = (int32_t)record.Data.size();
      }
      out_->files.push_back(record);
    } else if (section_ == "tree") {
      std::string folder = Cp936FromUtf8(Value("folder"));
      int32_t parent = 0;
      if (!folder.empty()) {
        PackageTreeRecord record;
        record.Name = folder;
        out_->tree.push_back(record);
        // Parents are 1-based, so the size just after push_back is the new folder's own index.
        // Without a folder the parent stays 0, and the source's contents land directly in the
        // install folder.
        parent = (int32_t)out_->tree.size();
      }
      if (!Value("source").empty() && !AddHostFolder(HostPath(Value("source")), parent)) return false;
      if (folder.empty() && Value("source").empty()) return Fail("[tree] needs a folder or a source");
    }
    section_.clear();
    return true;
  }

  // Everything inside a host folder, folders first, below the tree record `parent`.
  bool AddHostFolder(const std::string& path, int32_t parent) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((path + "\\*").c_str(), &found);
    // Even an empty subfolder lists "." and "..", so a failed search means that the path can't be
    // listed.
    if (search == INVALID_HANDLE_VALUE) return Fail("cannot list " + path);
    std::vector<std::string> folders, files;
    do {
      std::string name = found.cFileName;
      // Following these two entries would recurse without end.
      if (name == "." || name == "..") continue;
      ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? folders : files).push_back(name);
    } while (FindNextFileA(search, &found));
    // Closed before descending, so nested folders don't each hold a search handle open.
    FindClose(search);
    // This folder's files are stored before its subfolders. With parent 1, two files and one
    // subfolder become records 2, 3 and 4, and the subfolder's contents then name 4 as their
    // parent.
    for (const std::string& name : files) {
      PackageTreeRecord record;
      record.Parent = parent;
      record.Kind = 1;
      record.Name = name;
      if (!ReadHostFile(path + "\\" + name, &record.Data)) return Fail("cannot read " + path + "\\" + name);
      out_->tree.push_back(record);
    }
    for (const std::string& name : folders) {
      PackageTreeRecord record;
      record.Parent = parent;
      record.Name = name;
      out_->tree.push_back(record);
      // The folder's record is already stored when its contents are added, so a parent always
      // comes before its children, as the package format requires.
      if (!AddHostFolder(path + "\\" + name, (int32_t)out_->tree.size())) return false;
    }
    return true;
  }

  std::string folder_;
  PackageContents* out_;
  int lineNumber_ = 0;
  // Empty until the first section header, which is how TakeValue detects a value outside any
  // section.
  std::string section_;
  std::map<std::string, std::string> values_;
  bool sawPackage_ = false;
  std::string error_;
};

}  // namespace

bool ReadPackageDescription(const std::string& text, const std::string& folder, PackageContents* contents,
                            std::string* error) {
  *contents = PackageContents();
  // The reader fills the caller's object directly, so after a failure it still holds whatever was
  // parsed before the error.
  DescriptionReader reader(folder, contents);
  return reader.Read(text, error);
}

}  // namespace installer
