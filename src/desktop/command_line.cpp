/*
 * Reads the raw argv bytes. A document is the first argument unless it starts with '-'; the
 * argument list is everything after the program name.
 */
#include "desktop/command_line.h"

namespace kvelbor::desktop {

std::string documentToReadAhead(int argc, const char* const* argv) {
  return argc > 1 && argv[1][0] != '-' ? std::string(argv[1]) : std::string();
}

std::vector<std::string> commandLineArguments(int argc, const char* const* argv) {
  return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
}

}  // namespace kvelbor::desktop
