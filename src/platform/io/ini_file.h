#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/text/decimal.h"

namespace kvelbor::platform {

// An INI file in Windows-1250: "[section]" lines open sections, "key=value"
// lines give values, every other line (";" comments among them) is kept as
// it stands and never matched. Section and key names match ignoring letter case (Czech letters
// included) and surrounding blanks. The file is read once when the object
// is made; writes change it in memory and commit() replaces the whole file
// at once, so a failed write leaves the previous file as it was.
//
// Reading: lines may end in CR LF, LF or CR; a value loses its surrounding
// blanks and then one pair of matching surrounding quotes. When a section or
// a key occurs twice, the first occurrence is read and updated; the later
// one stays in the file untouched.
// Writing: lines end in CR LF. A new key goes to the end of its section and
// is spelled as the caller spells it; a new section goes to the end of the
// file, after a blank line; control characters in written names and values
// are dropped so a value can never break the line structure.
class IniFile {
 public:
  enum class Start {
    FromFile,  // read the file; a missing or unreadable file reads as empty
    Fresh,     // ignore the file's content: commit() writes only what was written
  };

  explicit IniFile(std::string path, Start start = Start::FromFile);
  // The file as these bytes (Windows-1250), which the caller read from it.
  IniFile(std::string path, std::string_view fileBytes);
  IniFile(const IniFile&) = delete;
  IniFile& operator=(const IniFile&) = delete;
  // Writes followed by no commit() are a programming error (asserted in
  // debug builds, except while an exception is unwinding the stack).
  ~IniFile();

  const std::string& fileName() const { return path_; }

  bool sectionExists(std::string_view section) const;
  bool valueExists(std::string_view section, std::string_view key) const;
  // The key occurs more than once in the section read (a damaged file):
  // only the first is read and written.
  bool valueRepeated(std::string_view section, std::string_view key) const;
  // The keys of a section in file order, each once, as the file spells them.
  std::vector<std::string> readSection(std::string_view section) const;

  // Absent → fallback; present and empty → "".
  std::string readString(std::string_view section, std::string_view key, std::string_view fallback) const;
  // Decimal with optional sign, or hexadecimal after "$", "0x", "0X" (up to
  // eight digits, as a 32-bit pattern). Absent, empty, not a whole number
  // or out of the 32-bit range → fallback.
  std::int32_t readInteger(std::string_view section, std::string_view key, std::int32_t fallback) const;
  // readInteger(...) != 0.
  bool readBool(std::string_view section, std::string_view key, bool fallback) const;
  // Amount text with a decimal comma. Absent, empty or not a number → fallback.
  Decimal readFloat(std::string_view section, std::string_view key, const Decimal& fallback) const;

  // A key that is empty, holds "=" or starts with "[" or ";", and a section
  // name with "]", could not be found again: std::invalid_argument.
  void writeString(std::string_view section, std::string_view key, std::string_view value);
  void writeInteger(std::string_view section, std::string_view key, std::int32_t value);
  void writeBool(std::string_view section, std::string_view key, bool value);
  // Removes every occurrence of the section with all its lines.
  void eraseSection(std::string_view section);
  // Removes every occurrence of the key from the section.
  void deleteKey(std::string_view section, std::string_view key);

  // True when there are writes that commit() has not stored yet.
  bool modified() const { return modified_; }
  // Writes the whole file by safe replacement. Raises IniWriteError, whose
  // message names the file and the cause (throwWriteFailure(),
  // file_errors.h), and leaves the file as it was on failure, and also when
  // the file existed but could not be read (fileNotWritableText), as its
  // unseen content would otherwise be lost.
  void commit();
  // The same, and the file gets exactly these permission bits, whether it
  // is new or replaces one.
  void commit(mode_t mode);
  // The whole file as commit() would write it, in Windows-1250, for a
  // caller that writes it in its own way; the writes count as committed.
  std::string takeFileBytes();

 private:
  struct Line {
    std::string text;     // the line as it stands (UTF-8)
    std::string keyFold;  // matching form of the key; empty for other lines
  };
  struct Section {
    std::string header;  // the "[...]" line as it stands
    std::string nameFold;
    std::vector<Line> lines;
    std::unordered_map<std::string, std::size_t> firstKey;  // keyFold → index in lines
  };

  void commitWith(std::optional<mode_t> mode);
  std::string fileText() const;
  void parse(std::string_view text);
  void indexSections();
  static void indexKeys(Section& section);
  const Section* findSection(std::string_view name) const;
  const Line* findLine(std::string_view section, std::string_view key) const;
  // The value of a key, trimmed and unquoted; false when the key is absent.
  bool findValue(std::string_view section, std::string_view key, std::string& value) const;

  std::string path_;
  bool unreadable_ = false;  // the file exists but could not be read
  bool modified_ = false;       // writes not stored yet
  bool commitPending_ = false;  // writes since the last commit() call
  int exceptionsAtStart_ = 0;
  std::vector<Line> preamble_;  // lines before the first section
  std::vector<Section> sections_;
  std::unordered_map<std::string, std::size_t> firstSection_;  // nameFold → index in sections_
};

}  // namespace kvelbor::platform
