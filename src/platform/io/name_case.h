#pragma once

#include <string>
#include <string_view>

namespace kvelbor::platform {

// The Czech upper-case form of a UTF-8 text: every letter that Windows-1250
// holds becomes its capital ("písmo" → "PÍSMO"); every other character stays.
std::string upperCaseName(std::string_view utf8);

// Names (INI sections and keys, registry keys and values) that differ only
// in letter case are the same name.
bool sameNameIgnoringCase(std::string_view a, std::string_view b);

}  // namespace kvelbor::platform
