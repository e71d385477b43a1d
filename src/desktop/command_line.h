#pragma once

#include <string>
#include <vector>

namespace kvelbor::desktop {

// The document to read while the window system starts: the first argument,
// unless it is one of the toolkit's own options, which start with "-" and
// which the toolkit has not taken out yet. Empty when there is none; when
// the guess is wrong, the open reads its file itself.
std::string documentToReadAhead(int argc, const char* const* argv);

// The program's arguments as their bytes, from what the toolkit left of the
// command line once it took out its own options (argv[0], the program, is
// none of them). A document's name from another machine need not be UTF-8:
// it is opened and saved under the very name it has, which the toolkit's
// list of the arguments, decoded as text, would not keep.
std::vector<std::string> commandLineArguments(int argc, const char* const* argv);

}  // namespace kvelbor::desktop
