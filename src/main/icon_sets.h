#pragma once

#include <string>
#include <string_view>

namespace kvelbor::platform {
class ImageList;
}

namespace kvelbor {

struct MainWindowCommands;

// Each icon set holds one picture per command, numbered alike in both sets.
inline constexpr int iconSetPictureCount = 37;

// The resource path of picture `index` of icon set 1 or 2: "icons/set1/07.png".
std::string iconPicture(int set, int index);

// Fills a list with the 37 pictures of icon set 1 or 2.
void fillIconSet(platform::ImageList& list, int set);

// Gives both tool bars and the main menu the pictures of set 1 (ImageList1)
// or set 2 (ImageList2). Every button and menu item keeps its picture
// number. Any other set changes nothing.
void applyIconSet(MainWindowCommands& c, int set);

// Applies the icon settings: the set chosen by `vzhledf` ("1" or "2"; any
// other text keeps the current set), then, when `ikonkylabel` is "Zrušeno",
// the empty list for the main menu, so it shows no pictures.
void applyIcons(MainWindowCommands& c, std::string_view vzhledf, std::string_view ikonkylabel);

}  // namespace kvelbor
