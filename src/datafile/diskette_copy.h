#pragma once

// The copy of the open document "na disketu": a data file written under a
// typed name into the diskette folder, $KVELBOR_DISKETTE (by default the
// user's home folder).

#include <optional>
#include <string>

#include "journal/main_window_port.h"
#include "platform/io/paths.h"

namespace kvelbor {

// The diskette folder, ending in "/".
std::string disketteFolder(const platform::EnvironmentLookup& env = platform::processEnvironment());

// Whether a typed copy name stays inside the diskette folder: no path
// separator, no "..".
bool isPlainCopyName(const std::string& name);

// "Odeslání na disketu": asks for the copy's name; nullopt when cancelled.
std::optional<std::string> askDisketteFileName(MainWindowPort& port);

// The copy's path for a typed name: the name as typed, then ".ucet".
std::string disketteCopyPath(const std::string& folder, const std::string& name);

}  // namespace kvelbor
