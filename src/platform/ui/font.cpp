/*
 * Caps a font's stored name at 31 characters and merges a stored name into the sorted list of
 * installed families a font list offers.
 */
#include "platform/ui/font.h"

#include <algorithm>

#include "platform/text/compare.h"
#include "platform/text/cp1250.h"

namespace kvelbor::platform {

void Font::setName(const std::string& name) {
  if (name.empty()) return;
  // Keep the first 31 characters, counted as the code page counts them.
  std::size_t pos = 0;
  std::size_t count = 0;
  while (pos < name.size() && count < 31) {
    decodeUtf8(name, pos);
    ++count;
  }
  name_ = name.substr(0, pos);
}

std::vector<std::string> familiesWith(std::vector<std::string> families, const std::string& name) {
  // A name already listed, in any case, returns the list unchanged, so it never appears twice.
  if (name.empty() || std::any_of(families.begin(), families.end(),
                                  [&](const std::string& family) { return sameTextIgnoringCase(family, name); }))
    return families;
  const std::string key = czechLower(name);
  // The name goes before the first family whose lowercased form sorts after it, or at the end.
  const auto place = std::find_if(families.begin(), families.end(),
                                  [&](const std::string& family) { return czechLower(family) > key; });
  families.insert(place, name);
  return families;
}

}  // namespace kvelbor::platform
