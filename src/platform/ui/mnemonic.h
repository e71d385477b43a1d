#pragma once

#include <string_view>

namespace kvelbor::platform {

// The access key of a caption: the character after a single "&", folded to
// lower case for ASCII letters; 0 when the caption has none ("&&" is a plain "&").
char32_t mnemonicOf(std::string_view caption);

}  // namespace kvelbor::platform
