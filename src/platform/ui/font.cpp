#include "platform/ui/font.h"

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

}  // namespace kvelbor::platform
