/*
 * Keeps an INI file as its lines, read from CP1250 text, so that writing changes only the lines it
 * touches and every other line stays as it was. Parsing puts lines before any header in a preamble
 * and the rest under their section, each line with its folded key. Indexes point to the first
 * section of each folded name and the first line of each folded key, so lookups read the first of
 * repeated names. Writes edit lines and mark a commit pending, and commit joins all lines and
 * replaces the file.
 */
#include "platform/io/ini_file.h"

#include <algorithm>
#include <cassert>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "platform/errors.h"
#include "platform/io/safe_file.h"
#include "platform/text/compare.h"
#include "platform/text/cp1250.h"
#include "platform/text/integer_text.h"

namespace kvelbor::platform {

namespace {

// Every byte up to space counts as blank, tabs and CR included; the cast keeps bytes from 0x80 up
// from counting where char is signed.
bool isBlank(char c) { return static_cast<unsigned char>(c) <= 0x20; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Names match after trimming and czechUpper, so " key" and "KEY" fold alike.
std::string fold(std::string_view name) { return czechUpper(trim(name)); }

// A control character in a written text would end the line early.
std::string withoutControls(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  // Drops every byte below 0x20, tab included, and keeps all others.
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x20) out.push_back(c);
  return out;
}

bool isSectionHeader(std::string_view trimmed) {
  // A leading '[' and any later ']' make a header; text after the first ']' is ignored.
  return !trimmed.empty() && trimmed.front() == '[' && trimmed.find(']') != std::string_view::npos;
}

std::string_view sectionName(std::string_view trimmedHeader) {
  // What stands between '[' and the first ']', untrimmed: "[ Main ] x" gives " Main ", which fold
  // then trims.
  return trimmedHeader.substr(1, trimmedHeader.find(']') - 1);
}

// The key of a "key=value" line, or "" when the line is something else.
std::string_view keyOf(std::string_view line) {
  const std::string_view trimmed = trim(line);
  if (trimmed.empty() || trimmed.front() == ';' || isSectionHeader(trimmed)) return {};
  // The first '=' of the raw line ends the key, which is then trimmed: "  a = b" gives "a"; a line
  // without '=' has no key.
  const auto equals = line.find('=');
  return equals == std::string_view::npos ? std::string_view() : trim(line.substr(0, equals));
}

void checkName(std::string_view section, std::string_view key) {
  const std::string_view k = trim(key);
  // Refuses names that would not read back as themselves: a ']' would end the header early, and a
  // key that is empty, holds '=' or starts with '[' or ';' would parse as no key.
  if (section.find(']') != std::string_view::npos || k.empty() || k.find('=') != std::string_view::npos ||
      k.front() == '[' || k.front() == ';')
    throw std::invalid_argument("INI name cannot be written: [" + std::string(section) + "] " + std::string(key));
}

std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.push_back(text.substr(start, i - start));
    // CR LF counts as one line end, a lone CR or LF as one too: "a\r\nb\n" gives "a" and "b".
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // A last line without line end is kept; a final line end adds no empty line.
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

}  // namespace

IniFile::IniFile(std::string path, Start start)
    : path_(std::move(path)), exceptionsAtStart_(std::uncaught_exceptions()) {
  if (start == Start::Fresh) return;
  std::string bytes;
  if (readFileBytes(path_, bytes)) {
    parse(fromCp1250(bytes));
  } else {
    // Reads as empty; but committing over content we could not see would
    // destroy it, so commit() refuses.
    std::error_code ec;
    // Unreadable only where something exists at the path; a missing file reads as empty and may be
    // written.
    unreadable_ = std::filesystem::exists(path_, ec);
  }
}

IniFile::IniFile(std::string path, std::string_view fileBytes)
    : path_(std::move(path)), exceptionsAtStart_(std::uncaught_exceptions()) {
  parse(fromCp1250(fileBytes));
}

IniFile::~IniFile() {
  // A pending commit passes only while more exceptions are in flight than at construction, that is
  // while a throw unwinds past this object.
  assert((!commitPending_ || std::uncaught_exceptions() > exceptionsAtStart_) && "INI file written but not committed");
}

void IniFile::parse(std::string_view text) {
  for (std::string_view raw : splitLines(text)) {
    const std::string_view trimmed = trim(raw);
    if (isSectionHeader(trimmed)) {
      // Headers keep their raw text for writing back; other lines go to the last section seen, or
      // to the preamble before any header.
      sections_.push_back(Section{std::string(raw), fold(sectionName(trimmed)), {}, {}});
      continue;
    }
    Line line{std::string(raw), fold(keyOf(raw))};
    (sections_.empty() ? preamble_ : sections_.back().lines).push_back(std::move(line));
  }
  indexSections();
  for (Section& section : sections_) indexKeys(section);
}

void IniFile::indexSections() {
  firstSection_.clear();
  // emplace keeps an existing entry, so the first of repeated names wins; positions shift on
  // removal, hence the rebuild.
  for (std::size_t i = 0; i < sections_.size(); ++i) firstSection_.emplace(sections_[i].nameFold, i);
}

void IniFile::indexKeys(Section& section) {
  section.firstKey.clear();
  for (std::size_t i = 0; i < section.lines.size(); ++i)
    if (!section.lines[i].keyFold.empty()) section.firstKey.emplace(section.lines[i].keyFold, i);
}

const IniFile::Section* IniFile::findSection(std::string_view name) const {
  const auto it = firstSection_.find(fold(name));
  return it == firstSection_.end() ? nullptr : &sections_[it->second];
}

const IniFile::Line* IniFile::findLine(std::string_view section, std::string_view key) const {
  const Section* s = findSection(section);
  if (s == nullptr) return nullptr;
  const auto it = s->firstKey.find(fold(key));
  return it == s->firstKey.end() ? nullptr : &s->lines[it->second];
}

bool IniFile::findValue(std::string_view section, std::string_view key, std::string& value) const {
  const Line* line = findLine(section, key);
  if (line == nullptr) return false;
  // The value is all after the first '=', trimmed, with one pair of matching quotes removed: " 'x
  // y' " gives "x y", while "'x" stays as it is.
  std::string_view v = trim(std::string_view(line->text).substr(line->text.find('=') + 1));
  if (v.size() >= 2 && v.front() == v.back() && (v.front() == '"' || v.front() == '\'')) v = v.substr(1, v.size() - 2);
  value = v;
  return true;
}

bool IniFile::sectionExists(std::string_view section) const { return findSection(section) != nullptr; }

bool IniFile::valueExists(std::string_view section, std::string_view key) const {
  return findLine(section, key) != nullptr;
}

bool IniFile::valueRepeated(std::string_view section, std::string_view key) const {
  const Section* s = findSection(section);
  if (s == nullptr) return false;
  const std::string keyFold = fold(key);
  // Counts lines only in the first section of that name.
  return std::count_if(s->lines.begin(), s->lines.end(), [&](const Line& line) { return line.keyFold == keyFold; }) > 1;
}

std::vector<std::string> IniFile::readSection(std::string_view section) const {
  std::vector<std::string> keys;
  const Section* s = findSection(section);
  if (s == nullptr) return keys;
  for (std::size_t i = 0; i < s->lines.size(); ++i) {
    const Line& line = s->lines[i];
    // Lists each key once, in file order and spelled as written, by keeping only the line the
    // index points to.
    if (!line.keyFold.empty() && s->firstKey.at(line.keyFold) == i) keys.emplace_back(keyOf(line.text));
  }
  return keys;
}

std::string IniFile::readString(std::string_view section, std::string_view key, std::string_view fallback) const {
  std::string value;
  return findValue(section, key, value) ? value : std::string(fallback);
}

std::int32_t IniFile::readInteger(std::string_view section, std::string_view key, std::int32_t fallback) const {
  std::string text;
  std::int32_t value = 0;
  // The fallback comes both for a missing key and for text that is no integer.
  return findValue(section, key, text) && tryParseInteger(text, value) ? value : fallback;
}

bool IniFile::readBool(std::string_view section, std::string_view key, bool fallback) const {
  // Any nonzero integer reads true.
  return readInteger(section, key, fallback ? 1 : 0) != 0;
}

Decimal IniFile::readFloat(std::string_view section, std::string_view key, const Decimal& fallback) const {
  std::string text;
  Decimal value;
  return findValue(section, key, text) && tryParseAmount(text, value) ? value : fallback;
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
  const std::string cleanSection = withoutControls(section);
  const std::string cleanKey = withoutControls(key);
  // Control characters are dropped before the check, so it sees what would be written.
  checkName(cleanSection, cleanKey);
  const std::string cleanValue = withoutControls(value);
  modified_ = commitPending_ = true;

  const std::string sectionFold = fold(cleanSection);
  auto sectionIt = firstSection_.find(sectionFold);
  if (sectionIt == firstSection_.end()) {
    // A new section goes to the end of the file, set off by a blank line.
    std::vector<Line>& before = sections_.empty() ? preamble_ : sections_.back().lines;
    const bool fileEmpty = sections_.empty() && preamble_.empty();
    // A blank line goes before the new header unless the file is empty or its last line is blank
    // already; a last section with no lines gets one right after its header.
    if (!fileEmpty && (before.empty() ? !sections_.empty() : !trim(before.back().text).empty()))
      before.push_back(Line{});
    sections_.push_back(Section{"[" + cleanSection + "]", sectionFold, {}, {}});
    // Appending moves no other section, so only the new one needs indexing.
    sectionIt = firstSection_.emplace(sectionFold, sections_.size() - 1).first;
  }
  Section& s = sections_[sectionIt->second];

  const std::string keyFold = fold(cleanKey);
  if (const auto keyIt = s.firstKey.find(keyFold); keyIt != s.firstKey.end()) {
    std::string& text = s.lines[keyIt->second].text;
    // Everything after the first '=' is replaced, with any spacing or quotes the old value had.
    text = text.substr(0, text.find('=') + 1) + cleanValue;  // the key keeps its spelling in the file
    return;
  }
  // A new key goes after the last non-blank line of its section. Only blank
  // lines follow that place, so no key moves and the index stays valid.
  std::size_t at = s.lines.size();
  while (at > 0 && trim(s.lines[at - 1].text).empty()) --at;
  s.lines.insert(s.lines.begin() + static_cast<std::ptrdiff_t>(at), Line{cleanKey + "=" + cleanValue, keyFold});
  s.firstKey.emplace(keyFold, at);
}

void IniFile::writeInteger(std::string_view section, std::string_view key, std::int32_t value) {
  writeString(section, key, std::to_string(value));
}

void IniFile::writeBool(std::string_view section, std::string_view key, bool value) {
  writeString(section, key, value ? "1" : "0");
}

void IniFile::eraseSection(std::string_view section) {
  const std::string nameFold = fold(section);
  // Every section of the name goes, repeated ones too; the file counts as changed even when none
  // matched.
  std::erase_if(sections_, [&](const Section& s) { return s.nameFold == nameFold; });
  indexSections();
  modified_ = commitPending_ = true;
}

void IniFile::deleteKey(std::string_view section, std::string_view key) {
  const auto it = firstSection_.find(fold(section));
  if (it == firstSection_.end()) return;
  Section& s = sections_[it->second];
  const std::string keyFold = fold(key);
  // Removes every line of that key, but only in the first section of the name.
  std::erase_if(s.lines, [&](const Line& line) { return line.keyFold == keyFold; });
  indexKeys(s);
  modified_ = commitPending_ = true;
}

void IniFile::commit() { commitWith(std::nullopt); }

void IniFile::commit(mode_t mode) { commitWith(mode); }

std::string IniFile::fileText() const {
  std::string text;
  auto add = [&text](const std::string& line) {
    text += line;
    // Every line, the last included, ends with CRLF, whatever line ends the file had.
    text += "\r\n";
  };
  for (const Line& line : preamble_) add(line.text);
  for (const Section& section : sections_) {
    add(section.header);
    for (const Line& line : section.lines) add(line.text);
  }
  return toCp1250(text);
}

std::string IniFile::takeFileBytes() {
  // The caller stores the text itself, so the changes count as committed.
  commitPending_ = false;
  modified_ = false;
  return fileText();
}

void IniFile::commitWith(std::optional<mode_t> mode) {
  commitPending_ = false;  // a failed commit is reported to the caller, not forgotten
  // What stands there could not be read: it may not be written over.
  if (unreadable_) throw IniWriteError(fileNotWritableText(path_));
  try {
    if (mode)
      writeFileReplacingWithMode(path_, fileText(), *mode);
    else
      writeFileReplacing(path_, fileText());
  } catch (const FileWriteError& failure) {
    // The message names the file and why it could not be written.
    throw IniWriteError(failure.what());
  }
  // Only a write that succeeded clears modified_; after a throw the changes still count as
  // unsaved.
  modified_ = false;
}

}  // namespace kvelbor::platform
