#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/font.h"

namespace kvelbor::platform {

// How long a line of text is when printed. The report engine breaks words
// and sizes auto-sized labels with it, so that the generated pages say which
// text stands on which line. Fonts reach it with their size resolved (never
// 0). The desktop supplies metrics of the real fonts; without them the
// engine uses AverageTextMetrics.
class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  // The advance width of one line of text (UTF-8), in millimetres.
  virtual double textWidth(const Font& font, std::string_view text) const = 0;
  // The distance from the top of one line to the top of the next, in millimetres.
  virtual double lineHeight(const Font& font) const = 0;
};

// Metrics that need no fonts, the same on every machine: each character
// takes a fixed share of the font size (em) close to the average widths of
// a proportional sans-serif face: a blank or a narrow punctuation mark 0.278,
// a digit or a letter outside ASCII 0.556, an ASCII capital 0.667, any other
// character 0.5; bold makes every character a tenth wider. A line is
// 1.15 em high. One point is 25.4 / 72 mm.
class AverageTextMetrics final : public TextMetrics {
 public:
  double textWidth(const Font& font, std::string_view text) const override;
  double lineHeight(const Font& font) const override;
};

// The lines a text prints as in a box width mm wide. A line break ("\r\n",
// "\r" or "\n") always starts a new line. With wordWrap a word that would
// reach beyond width starts a new line too, and the blanks before it are
// dropped; a word wider than the box stays whole on a line of its own (the
// box cuts it off). All other blanks are kept. An empty text has no lines.
std::vector<std::string> breakLines(std::string_view text, double width, bool wordWrap, const Font& font,
                                    const TextMetrics& metrics);

}  // namespace kvelbor::platform
