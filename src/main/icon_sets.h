#pragma once

#include <string_view>

#include "journal/icon_pictures.h"

namespace kvelbor {

struct MainWindowCommands;

// Gives both tool bars and the main menu the pictures of set 1 (ImageList1)
// or set 2 (ImageList2). Every button and menu item keeps its picture
// number. Any other set changes nothing.
void applyIconSet(MainWindowCommands& c, int set);

// Applies the icon settings: the set chosen by `vzhledf` ("1" or "2"; any
// other text keeps the current set), then, when `ikonkylabel` is "Zrušeno",
// the empty list for the main menu, so it shows no pictures.
void applyIcons(MainWindowCommands& c, std::string_view vzhledf, std::string_view ikonkylabel);

}  // namespace kvelbor
