#pragma once

#include <QFont>

#include "platform/ui/font.h"

namespace kvelbor::desktop {

// The Qt font that draws a stored font. Windows family names stay stored as
// they are and are drawn with metric-compatible substitutes; size 0 draws at
// the given default size.
QFont toQFont(const platform::Font& font, int defaultPointSize = 8);

}  // namespace kvelbor::desktop
