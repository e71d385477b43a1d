/*
 * Estimates text widths from fixed per-character em widths and breaks text into lines. breakLines
 * splits the text at line ends first. With word wrap on, wrapLine then packs words greedily,
 * asking the given TextMetrics for the width of each candidate line. Widths and heights come out
 * in millimetres from the font's point size.
 */
#include "platform/bands/text_metrics.h"

#include <cstddef>

#include "platform/bands/report_units.h"

namespace kvelbor::platform {

namespace {

// The width of one character in em, by its first UTF-8 byte.
double characterEm(unsigned char lead) {
  // Any non-ASCII lead byte counts as one character; continuation bytes are skipped by the caller.
  if (lead >= 0x80) return 0.556;
  if (lead == ' ' || lead == '.' || lead == ',' || lead == ':' || lead == ';' || lead == '!' || lead == '|' ||
      lead == '\'' || lead == 'i' || lead == 'l' || lead == 'j')
    return 0.278;
  if (lead >= '0' && lead <= '9') return 0.556;
  if (lead >= 'A' && lead <= 'Z') return 0.667;
  return 0.5;
}

bool isContinuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }

// Word-wraps one line without breaks into out. Each candidate line is
// measured whole, so metrics with kerning break where they draw.
void wrapLine(std::string_view line, double width, const Font& font, const TextMetrics& metrics,
              std::vector<std::string>& out) {
  std::string current;
  current.reserve(line.size());
  bool hasWord = false;
  std::size_t i = 0;
  while (i < line.size()) {
    std::size_t blanksEnd = i;
    while (blanksEnd < line.size() && line[blanksEnd] == ' ') ++blanksEnd;
    std::size_t wordEnd = blanksEnd;
    while (wordEnd < line.size() && line[wordEnd] != ' ') ++wordEnd;
    const std::string_view blanks = line.substr(i, blanksEnd - i);
    const std::string_view word = line.substr(blanksEnd, wordEnd - blanksEnd);
    // Remembers the line before this blank run, so an overflowing word is cut off together with
    // the blanks before it.
    const std::size_t kept = current.size();
    current += blanks;  // blanks at the end of the line stay with it
    if (!word.empty()) {
      current += word;
      // The first word of a line never moves, so a word wider than the width stays alone on its
      // line.
      if (hasWord && metrics.textWidth(font, current) > width) {
        current.resize(kept);
        out.push_back(std::move(current));
        // The blanks before the moved word are dropped: "ab cd", too wide for both words, gives
        // "ab" and "cd".
        current.assign(word);
      }
      hasWord = true;
    }
    i = wordEnd;
  }
  // The last line is always added, even when empty, so "a\n\nb" gives three lines.
  out.push_back(std::move(current));
}

}  // namespace

double AverageTextMetrics::textWidth(const Font& font, std::string_view text) const {
  double em = 0;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Only lead bytes count, so a two-byte UTF-8 letter adds one width.
    if (!isContinuationByte(byte)) em += characterEm(byte);
  }
  // Bold widens by a tenth. Em times point size times mm per point gives millimetres: "10" at 10
  // pt is 1.112 em, about 3.92 mm.
  if (font.bold()) em *= 1.1;
  return em * font.size() * kMmPerPoint;
}

// At 10 pt a line is about 4.06 mm high.
double AverageTextMetrics::lineHeight(const Font& font) const { return 1.15 * font.size() * kMmPerPoint; }

std::vector<std::string> breakLines(std::string_view text, double width, bool wordWrap, const Font& font,
                                    const TextMetrics& metrics) {
  std::vector<std::string> out;
  // Empty text gives no lines, unlike an empty line inside the text.
  if (text.empty()) return out;
  auto addLine = [&](std::string_view line) {
    if (wordWrap)
      wrapLine(line, width, font, metrics, out);
    else
      out.emplace_back(line);
  };
  // "\r\n", "\r" and "\n" each end a line.
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    addLine(text.substr(start, i - start));
    // A CR followed directly by LF is one break, so "a\r\n" gives "a" and then an empty final
    // line.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  addLine(text.substr(start));
  return out;
}

}  // namespace kvelbor::platform
