#pragma once

#include <QFont>

#include "platform/ui/font.h"

namespace kvelbor::desktop {

// The Qt font that draws a stored font. Windows family names stay stored as
// they are and are drawn with metric-compatible substitutes; size 0 draws at
// the given default size.
QFont toQFont(const platform::Font& font, int defaultPointSize = 8);

// The same font for the controls of a window, which stand where their
// layout places them: the layouts were made with "MS Sans Serif", a bitmap
// face a little narrower than its substitute, so the substitute is drawn
// that much narrower (at the same height), and every caption keeps the room
// it was laid out in.
QFont toScreenQFont(const platform::Font& font, int defaultPointSize = 8);

}  // namespace kvelbor::desktop
