#pragma once

#include <QIcon>
#include <QPixmap>
#include <string>

namespace kvelbor::desktop {

// The program's own two icon sets, painted rather than loaded: picture
// `number` (0..36) of set 1 (in colour) or set 2 (flat, in one ink), each
// meaning the same command in both sets. The picture is 16 × 16 pixels times
// `scale`; any other set or number gives a null pixmap.
QPixmap builtinPixmap(int set, int number, int scale = 1);

// The built-in picture a resource path names, "icons/set1/07.png" or
// "icons/set2/07.png"; a null pixmap for any other path.
QPixmap builtinPixmap(const std::string& picture);

// The same picture as an icon at 16 and 32 pixels; a null icon for any other path.
QIcon builtinIcon(const std::string& picture);

}  // namespace kvelbor::desktop
