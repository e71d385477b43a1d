/*
 * Builds the resource paths of icon-set pictures and loads a whole set into an image list.
 */
#include "journal/icon_pictures.h"

#include "platform/ui/image_list.h"

namespace kvelbor {

std::string iconPicture(int set, int index) {
  std::string number = std::to_string(index);
  // Pads the number to two digits: index 7 gives "07", and 12 stays "12".
  if (number.size() < 2) number.insert(0, "0");
  return "icons/set" + std::to_string(set) + "/" + number + ".png";
}

void fillIconSet(platform::ImageList& list, int set) {
  list.clear();
  for (int i = 0; i < iconSetPictureCount; ++i) list.add(iconPicture(set, i));
}

}  // namespace kvelbor
