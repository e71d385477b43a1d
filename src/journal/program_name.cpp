/*
 * Returns the program's fixed name, alone and with its version.
 */
#include "journal/program_name.h"

namespace kvelbor {

std::string_view programName() { return "Kvelbor"; }
std::string_view programNameVersion() { return "Kvelbor 1.4"; }

}  // namespace kvelbor
