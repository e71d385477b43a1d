#pragma once

#include <string>

namespace kvelbor::platform {
class ImageList;
}

namespace kvelbor {

// The program's two icon sets: each holds one picture per command, numbered
// alike in both sets. The main window's tool bars and menus and every
// preview window's tool bar show them.
inline constexpr int iconSetPictureCount = 37;

// The resource path of picture `index` of icon set 1 or 2: "icons/set1/07.png".
std::string iconPicture(int set, int index);

// Fills a list with the 37 pictures of icon set 1 or 2.
void fillIconSet(platform::ImageList& list, int set);

}  // namespace kvelbor
