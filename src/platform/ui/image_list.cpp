/*
 * Keeps picture paths in a vector: add returns the new last index, and a lookup outside the range
 * yields an empty path.
 */
#include "platform/ui/image_list.h"

namespace kvelbor::platform {

int ImageList::add(std::string picture) {
  pictures_.push_back(std::move(picture));
  return count() - 1;
}

std::string ImageList::picture(int index) const {
  if (index < 0 || index >= count()) return {};
  return pictures_[static_cast<std::size_t>(index)];
}

}  // namespace kvelbor::platform
