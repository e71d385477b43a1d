#pragma once

#include <string_view>

namespace kvelbor {

// The program's own name as the window titles, print jobs and workbooks show it.
std::string_view programName();          // "Kvelbor"
std::string_view programNameVersion();   // "Kvelbor 1.4"

}  // namespace kvelbor
