/*
 * The constructor reads the whole file into memory and then runs four passes in a fixed order:
 * unzip fills the part map, readStyles builds the style list, readSharedStrings builds the string
 * table, and readSheet fills the cells and columns. Every pass walks the flat tag list that tags()
 * makes, keeping only a little state as it goes, such as the current section, font or cell. Once
 * built, the reader only answers queries. A missing cell gives a shared empty ReadCell rather than
 * an error.
 */
#pragma once

// Reads back what a written .xlsx workbook holds, independently of the code
// that wrote it: the zip container is unpacked with zlib, and the sheet, its
// strings and its styles are read from their XML. Enough for the tests: the
// first worksheet's name, cell texts, column widths, and the font and
// horizontal alignment every cell and column shows.

#include <zlib.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kvelbor::platform::testing {

// What a cell or column shows. The colour is the workbook's "AARRGGBB" text,
// "" when the font has none.
struct ReadFont {
  std::string name{};
  // Stays 0 when the font has no sz element.
  double size = 0;
  std::string color{};
  bool bold = false;
  bool italic = false;
  bool underline = false;
  std::string alignment{};  // "left", "center", "right" or ""
  friend bool operator==(const ReadFont&, const ReadFont&) = default;
};

struct ReadCell {
  // Some cells have an element but no value; these show only their style.
  bool present = false;  // the sheet has an element for it
  // Holds the resolved text: a shared string looked up by index, inline text joined from its runs,
  // or the raw value.
  std::string text;
  std::optional<std::string> type;  // the value's type attribute ("s", "inlineStr", "str", ...)
  bool formula = false;
  // An index into the cellXfs list and so into styles_; 0 when the element has no s attribute.
  int style = 0;
};

class XlsxReader {
 public:
  explicit XlsxReader(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    zip_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    unzip();
    readStyles();
    // Shared strings must be read before the sheet, because readSheet turns each "s" cell's index
    // into text through strings_.
    readSharedStrings();
    readSheet();
  }

  const std::map<std::string, std::string>& files() const { return files_; }
  // Throws when a part is missing, so a workbook without styles.xml or sheet1.xml fails during
  // construction.
  const std::string& file(const std::string& name) const {
    const auto it = files_.find(name);
    if (it == files_.end()) throw std::runtime_error("no part " + name);
    return it->second;
  }
  std::string sheetName() const {
    // Takes the name attribute of the first sheet tag in workbook.xml; returns "" when there is no
    // such tag.
    for (const Tag& tag : tags(file("xl/workbook.xml")))
      if (tag.name == "sheet") return tag.attr("name");
    return {};
  }

  // 1-based.
  const ReadCell& cell(int row, int column) const {
    // A static object lets absent positions still return a reference; its present flag is false.
    static const ReadCell kNone{};
    const auto it = cells_.find({row, column});
    return it == cells_.end() ? kNone : it->second;
  }
  std::string text(int row, int column) const { return cell(row, column).text; }
  // The texts of a row from column 1 to `columns`.
  std::vector<std::string> row(int row, int columns) const {
    std::vector<std::string> out;
    for (int c = 1; c <= columns; ++c) out.push_back(text(row, c));
    return out;
  }
  // cells_ is ordered by (row, column), so the last key holds the greatest row.
  int lastRow() const { return cells_.empty() ? 0 : cells_.rbegin()->first.first; }
  int lastColumn() const {
    int last = 0;
    for (const auto& [at, cell] : cells_) last = std::max(last, at.second);
    return last;
  }
  const std::map<std::pair<int, int>, ReadCell>& cells() const { return cells_; }

  // The column's width in characters as a spreadsheet shows it (the file
  // stores it with the cell padding of a 7-pixel digit added), or nullopt
  // when the sheet sets none.
  std::optional<double> columnWidth(int column) const {
    const auto it = columns_.find(column);
    if (it == columns_.end()) return std::nullopt;
    // Example: a stored width of 53.71 gives 53.71*7 = 375.97, minus 5 is 370.97, divided by 7 is
    // about 52.996, times 10 rounds to 530, so the result is 53.
    return std::round((it->second.first * 7 - 5) / 7 * 10) / 10;
  }
  // What a cell shows: its own style when it has an element, else its column's.
  ReadFont format(int row, int column) const {
    const ReadCell& c = cell(row, column);
    // at() throws if a cell names a style index that cellXfs never declared.
    if (c.present) return styles_.at(static_cast<std::size_t>(c.style));
    const auto it = columns_.find(column);
    // A column with no col element falls back to style 0, the workbook's default format.
    return styles_.at(it == columns_.end() ? 0 : static_cast<std::size_t>(it->second.second));
  }
  ReadFont columnFormat(int column) const {
    const auto it = columns_.find(column);
    return styles_.at(it == columns_.end() ? 0 : static_cast<std::size_t>(it->second.second));
  }
  // The number of distinct cell formats the workbook declares.
  std::size_t styleCount() const { return styles_.size(); }

 private:
  struct Tag {
    std::string name;  // "/row" for a closing tag
    std::map<std::string, std::string> attrs;
    bool selfClosing = false;
    std::string textAfter;  // character data up to the next tag, unescaped
    std::string attr(const std::string& key) const {
      const auto it = attrs.find(key);
      return it == attrs.end() ? std::string() : it->second;
    }
  };

  // Decodes the five named XML entities and numeric references below 0x80. For example, "&#x41;"
  // gives code 0x41 and appends 'A'. Any other named entity appends nothing.
  static std::string unescape(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
      if (s[i] != '&') {
        out += s[i];
        continue;
      }
      const std::size_t end = s.find(';', i);
      const std::string_view entity = s.substr(i + 1, end - i - 1);
      if (entity == "amp") out += '&';
      else if (entity == "lt") out += '<';
      else if (entity == "gt") out += '>';
      else if (entity == "quot") out += '"';
      else if (entity == "apos") out += '\'';
      else if (!entity.empty() && entity[0] == '#') {
        const unsigned long code = entity.size() > 1 && entity[1] == 'x'
                                       ? std::stoul(std::string(entity.substr(2)), nullptr, 16)
                                       : std::stoul(std::string(entity.substr(1)));
        if (code < 0x80) out += static_cast<char>(code);
        else throw std::runtime_error("unexpected character reference");
      }
      // Moves i onto the ';', and the loop's ++i then steps past it.
      i = end;
    }
    return out;
  }

  // Treats each '<' up to the next '>' as one tag and skips declarations and comments. The
  // character just after '=' is taken as the quote, so attributes must have no spaces around '='.
  // textAfter is the text between this tag's '>' and the next '<'. For <t>ab</t>, the t tag gets
  // "ab".
  static std::vector<Tag> tags(const std::string& xml) {
    std::vector<Tag> out;
    std::size_t pos = xml.find('<');
    while (pos != std::string::npos) {
      const std::size_t end = xml.find('>', pos);
      std::string_view body(xml.data() + pos + 1, end - pos - 1);
      if (body.empty() || body[0] == '?' || body[0] == '!') {
        pos = xml.find('<', end);
        continue;
      }
      Tag tag;
      if (body.back() == '/') {
        tag.selfClosing = true;
        body.remove_suffix(1);
      }
      std::size_t i = body.find_first_of(" \t\r\n");
      tag.name = std::string(body.substr(0, i));
      while (i != std::string_view::npos) {
        const std::size_t keyStart = body.find_first_not_of(" \t\r\n", i);
        if (keyStart == std::string_view::npos) break;
        const std::size_t eq = body.find('=', keyStart);
        const char quote = body[eq + 1];
        const std::size_t valueEnd = body.find(quote, eq + 2);
        tag.attrs[std::string(body.substr(keyStart, eq - keyStart))] =
            unescape(body.substr(eq + 2, valueEnd - eq - 2));
        i = valueEnd + 1;
      }
      pos = xml.find('<', end);
      tag.textAfter = unescape(std::string_view(xml).substr(end + 1, (pos == std::string::npos ? xml.size() : pos) - end - 1));
      out.push_back(std::move(tag));
    }
    return out;
  }

  static std::uint32_t le(const std::string& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    // Builds a little-endian value starting from the highest byte. For example, the bytes 0x50
    // 0x4B give 0x4B50. at() throws when the read runs past the data.
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b.at(at + static_cast<std::size_t>(i)));
    return v;
  }

  void unzip() {
    // The end-of-central-directory record holds the entry count at +10 and the directory's offset
    // at +16. rfind picks its last occurrence.
    std::size_t eocd = zip_.rfind(std::string("PK\x05\x06", 4));
    if (eocd == std::string::npos) throw std::runtime_error("not a zip file");
    const std::uint32_t entries = le(zip_, eocd + 10, 2);
    std::size_t at = le(zip_, eocd + 16, 4);
    for (std::uint32_t e = 0; e < entries; ++e) {
      // Each central-directory entry gives the method (+10), the packed size (+20), the unpacked
      // size (+24), the lengths of its name, extra field and comment (+28, +30, +32) and the local
      // header's offset (+42).
      if (le(zip_, at, 4) != 0x02014b50) throw std::runtime_error("bad central directory");
      const std::uint32_t method = le(zip_, at + 10, 2);
      const std::uint32_t packed = le(zip_, at + 20, 4);
      const std::uint32_t size = le(zip_, at + 24, 4);
      const std::uint32_t nameLength = le(zip_, at + 28, 2);
      const std::uint32_t extra = le(zip_, at + 30, 2);
      const std::uint32_t comment = le(zip_, at + 32, 2);
      const std::uint32_t local = le(zip_, at + 42, 4);
      const std::string name = zip_.substr(at + 46, nameLength);
      at += 46 + nameLength + extra + comment;
      // The data starts after the local header's 30 fixed bytes plus that header's own name and
      // extra lengths, which are read there and not from the central copy.
      const std::size_t data = local + 30 + le(zip_, local + 26, 2) + le(zip_, local + 28, 2);
      std::string bytes;
      if (method == 0) {
        bytes = zip_.substr(data, packed);
      } else if (method == 8) {
        bytes.resize(size);
        z_stream stream{};
        stream.next_in = reinterpret_cast<Bytef*>(zip_.data() + data);
        stream.avail_in = packed;
        stream.next_out = reinterpret_cast<Bytef*>(bytes.data());
        stream.avail_out = size;
        // Negative window bits select raw deflate with no zlib header. This matches zip method 8.
        if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) throw std::runtime_error("inflateInit2");
        // A single Z_FINISH call inflates into a buffer of exactly the unpacked size. Any result
        // other than the stream's end is an error.
        const int result = inflate(&stream, Z_FINISH);
        inflateEnd(&stream);
        if (result != Z_STREAM_END) throw std::runtime_error("cannot inflate " + name);
      } else {
        throw std::runtime_error("unknown compression in " + name);
      }
      files_[name] = std::move(bytes);
    }
  }

  void readStyles() {
    std::vector<ReadFont> fonts;
    std::vector<Tag> all = tags(file("xl/styles.xml"));
    // Only fonts and cellXfs set a section. xf tags under any other element, such as cellStyleXfs,
    // are therefore ignored, so the position in styles_ matches a cell's s attribute.
    enum { None, Fonts, CellXfs } section = None;
    ReadFont* font = nullptr;
    for (const Tag& tag : all) {
      if (tag.name == "fonts") section = Fonts;
      else if (tag.name == "cellXfs") section = CellXfs;
      else if (tag.name == "/fonts" || tag.name == "/cellXfs") section = None;
      else if (section == Fonts) {
        if (tag.name == "font") font = &fonts.emplace_back();
        else if (!font) continue;
        else if (tag.name == "b") font->bold = true;
        else if (tag.name == "i") font->italic = true;
        else if (tag.name == "u") font->underline = tag.attr("val").empty() || tag.attr("val") == "single";
        else if (tag.name == "sz") font->size = std::stod(tag.attr("val"));
        else if (tag.name == "name") font->name = tag.attr("val");
        else if (tag.name == "color") font->color = tag.attr("rgb");
      } else if (section == CellXfs) {
        if (tag.name == "xf") {
          // Each xf copies the font at fontId. at() throws when the id is beyond the fonts read.
          ReadFont style = fonts.at(static_cast<std::size_t>(std::stoi(tag.attr("fontId"))));
          styles_.push_back(style);
        } else if (tag.name == "alignment" && !styles_.empty()) {
          // An alignment belongs to the most recent xf; its missing horizontal attribute leaves
          // "".
          styles_.back().alignment = tag.attr("horizontal");
        }
      }
    }
  }

  void readSharedStrings() {
    const auto it = files_.find("xl/sharedStrings.xml");
    // With no shared-string part the table stays empty, and any "s" cell then throws in readSheet.
    if (it == files_.end()) return;
    std::string* current = nullptr;
    for (const Tag& tag : tags(it->second)) {
      if (tag.name == "si") current = &strings_.emplace_back();
      else if (tag.name == "t" && current) *current += tag.textAfter;
    }
  }

  static std::pair<int, int> reference(const std::string& r) {
    int column = 0;
    std::size_t i = 0;
    // Reads uppercase letters in base 26. For example, "AA10" gives column 1*26+1 = 27 and row 10.
    for (; i < r.size() && r[i] >= 'A' && r[i] <= 'Z'; ++i) column = column * 26 + (r[i] - 'A' + 1);
    return {std::stoi(r.substr(i)), column};
  }

  void readSheet() {
    ReadCell* current = nullptr;
    for (const Tag& tag : tags(file("xl/worksheets/sheet1.xml"))) {
      if (tag.name == "col") {
        // A col element spanning min..max is expanded into one entry per column. Its style
        // defaults to 0.
        for (int c = std::stoi(tag.attr("min")); c <= std::stoi(tag.attr("max")); ++c)
          columns_[c] = {std::stod(tag.attr("width")), tag.attr("style").empty() ? 0 : std::stoi(tag.attr("style"))};
      } else if (tag.name == "c") {
        current = &cells_[reference(tag.attr("r"))];
        current->present = true;
        if (tag.attrs.count("t")) current->type = tag.attr("t");
        current->style = tag.attr("s").empty() ? 0 : std::stoi(tag.attr("s"));
        // A self-closing cell has no value children, so later tags must not attach to it.
        if (tag.selfClosing) current = nullptr;
      } else if (tag.name == "/c") {
        current = nullptr;
      } else if (current && tag.name == "f") {
        current->formula = true;
      } else if (current && tag.name == "v") {
        // The optional type equals "s" only when present and "s". Other cells keep their value
        // text as written, such as a number's digits.
        current->text = current->type == "s" ? strings_.at(static_cast<std::size_t>(std::stoi(tag.textAfter)))
                                             : tag.textAfter;
      } else if (current && tag.name == "t") {
        // Appends the text of inline-string runs.
        current->text += tag.textAfter;
      }
    }
  }

  // Kept whole because unzip reads every part from it by offset.
  std::string zip_;
  std::map<std::string, std::string> files_;
  std::vector<ReadFont> styles_;
  std::vector<std::string> strings_;
  std::map<std::pair<int, int>, ReadCell> cells_;
  // The width is kept as stored, with padding; columnWidth removes the padding.
  std::map<int, std::pair<double, int>> columns_;  // width, style
};

}  // namespace kvelbor::platform::testing
