/*
 * Switches the picture lists of the tool bars and the main menu. applyIcons chooses the set first
 * and applies the menu override second, so "Zrušeno" empties the menu's pictures while the tool
 * bars keep their set.
 */
#include "main/icon_sets.h"

#include "journal/state_texts.h"
#include "main/main_window_commands.h"
#include "platform/ui/image_list.h"
#include "platform/ui/menu.h"
#include "platform/ui/tool_bar.h"

namespace kvelbor {

void applyIconSet(MainWindowCommands& c, int set) {
  // Only sets 1 and 2 map to a list; any other number yields null and returns before anything
  // changes.
  platform::ImageList* images = set == 1 ? c.ImageList1 : set == 2 ? c.ImageList2 : nullptr;
  if (!images) return;
  c.standardni->setImages(images);
  c.format->setImages(images);
  c.MainMenu1->setImages(images);
}

void applyIcons(MainWindowCommands& c, std::string_view vzhledf, std::string_view ikonkylabel) {
  if (vzhledf == "1") applyIconSet(c, 1);
  if (vzhledf == "2") applyIconSet(c, 2);
  if (ikonkylabel == state::kOff) c.MainMenu1->setImages(c.ImageList3);
}

}  // namespace kvelbor
