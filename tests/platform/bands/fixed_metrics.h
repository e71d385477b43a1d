#pragma once

#include <string_view>

#include "platform/bands/text_metrics.h"

namespace kvelbor::platform::testing {

// Metrics that make test geometry easy to follow: at 10 points every
// character is 1 mm wide and a line 4 mm high; both scale with the size.
class FixedMetrics final : public TextMetrics {
 public:
  double textWidth(const Font& font, std::string_view text) const override {
    double chars = 0;
    for (char c : text)
      if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++chars;
    return chars * font.size() / 10.0;
  }
  double lineHeight(const Font& font) const override { return 0.4 * font.size(); }
};

}  // namespace kvelbor::platform::testing
