#pragma once

#include "platform/bands/text_metrics.h"

namespace kvelbor::desktop {

// Text metrics of the fonts the desktop really draws with (after the font
// substitution), measured at printer resolution so that screen hinting does
// not distort them.
class QtTextMetrics final : public platform::TextMetrics {
 public:
  double textWidth(const platform::Font& font, std::string_view text) const override;
  double lineHeight(const platform::Font& font) const override;
};

}  // namespace kvelbor::desktop
