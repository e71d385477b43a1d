#pragma once

#include <QFontMetricsF>
#include <optional>

#include "platform/bands/text_metrics.h"

namespace kvelbor::desktop {

// Text metrics of the fonts the desktop really draws with (after the font
// substitution), measured at printer resolution so that screen hinting does
// not distort them. The metrics of the font measured last are kept: a page
// measures label after label in the same few fonts. Used on the thread
// that made it.
class QtTextMetrics final : public platform::TextMetrics {
 public:
  double textWidth(const platform::Font& font, std::string_view text) const override;
  double lineHeight(const platform::Font& font) const override;

 private:
  const QFontMetricsF& metricsOf(const platform::Font& font) const;

  mutable platform::Font font_;
  mutable std::optional<QFontMetricsF> metrics_;
};

}  // namespace kvelbor::desktop
