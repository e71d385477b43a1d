/*
 * Finds the access-key character of a caption given in UTF-8.
 */
#include "platform/ui/mnemonic.h"

#include "platform/text/cp1250.h"

namespace kvelbor::platform {

char32_t mnemonicOf(std::string_view caption) {
  std::size_t pos = 0;
  while (pos < caption.size()) {
    const char32_t ch = decodeUtf8(caption, pos);
    // A "&" at the very end marks nothing, and the loop then ends.
    if (ch != U'&' || pos >= caption.size()) continue;
    const char32_t next = decodeUtf8(caption, pos);
    if (next == U'&') continue;  // "&&" shows a plain "&"
    // Only ASCII capitals are folded: "&S" gives 's', and other characters come back unchanged.
    return (next >= U'A' && next <= U'Z') ? next + (U'a' - U'A') : next;
  }
  return 0;
}

}  // namespace kvelbor::platform
