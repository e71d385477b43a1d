#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/io/path_parts.h"

namespace kvelbor::platform {

// Reads one environment variable; nullopt when it is unset. Tests pass their
// own lookup; the program passes processEnvironment().
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;

// The environment of this process. HOME falls back to the user database
// when it is unset.
EnvironmentLookup processEnvironment();

// The user's home folder: $HOME when it names an existing folder by an
// absolute path; none otherwise (unset, empty, relative or missing).
std::optional<std::string> homeFolder(const EnvironmentLookup& env = processEnvironment());

// A base folder of the XDG scheme: the variable when it holds an absolute
// path, else `homeDefault` below the home folder; none without a usable
// home folder.
std::optional<std::string> xdgBaseFolder(const std::string& variable, const std::string& homeDefault,
                                         const EnvironmentLookup& env = processEnvironment());

// The user's desktop folder, as the desktop names it: $XDG_DESKTOP_DIR when
// it holds an absolute path, else the XDG_DESKTOP_DIR line of user-dirs.dirs
// in the configuration folder ($XDG_CONFIG_HOME, ~/.config by default;
// "$HOME/Plocha" or an absolute path), else ~/Desktop. None when it would
// lie below a home folder that is not usable.
std::optional<std::string> desktopFolder(const EnvironmentLookup& env = processEnvironment());

// The path of the running executable, or "" when the system does not say.
std::string executablePath();

// The folder of the settings files and of the new-document template:
// $KVELBOR_HOME when set, else the executable's folder when it is writable,
// else $XDG_DATA_HOME/kvelbor (~/.local/share/kvelbor by default). A chosen
// folder that does not exist yet is created. Always absolute and ending in
// "/", so that paths built on it compare as texts.
std::string programFolder(const std::string& exePath, const EnvironmentLookup& env = processEnvironment());

// The file of the registry stand-in: $KVELBOR_REGISTRY when set, else
// $XDG_CONFIG_HOME/kvelbor/registry.ini (~/.config by default). Absolute.
std::string registryPath(const EnvironmentLookup& env = processEnvironment());

// The long form of a path: absolute and lexically clean ("." and ".."
// removed, separators collapsed). Symbolic links are not resolved. On any
// failure, and for the empty path, the argument comes back unchanged.
std::string longPathName(const std::string& path);

// A path without ".", "..", doubled or closing separators (the root stays
// "/", the empty path and the working folder are "."), naming the place the
// system reaches by it: each ".." is taken where the system takes it, so
// after a folder it goes up as the text says ("/a/docs/../real" is
// "/a/real"), but after a symbolic link it goes up from where the link
// leads ("/b/real" where docs leads to "/b/c"), and the path becomes that
// link's real path. A ".." after a link that leads nowhere stays, as the
// system cannot take it either; above the root is the root. errno stays as
// it was.
std::string cleanPath(const std::string& path);

// The folder of the file `path` on a clean path: cleanPath() of its folder
// part (extractFilePath()). "/a/b.ini" → "/a", "/b.ini" → "/",
// "b.ini" → ".".
std::string folderOfFile(const std::string& path);

// The file a path leads to, every symbolic link on the way followed, so that
// all names of one file give one text, and a write through a link replaces
// the file the link leads to: the file's real path where it exists; where it
// does not, its folder's real path and its name, that name being followed
// further where it is a link that leads nowhere (a write then makes the
// file the link names); else the long form of the path. A link that leads
// round in a circle is taken as the file itself.
std::string resolvedPath(const std::string& path);

// "/a/b.c/name.tar.Gz" → ".GZ": from the last "." of the name on, in upper
// case; "" when the name has no ".".
std::string extractFileExtUpper(const std::string& path);
// "/a/b.c/name.tar.gz" → "name": the name up to its first ".".
std::string baseNameToFirstDot(const std::string& path);
// Replaces the extension of the name (from its last "." on) with ext, which
// carries its own "."; a name without one gets ext appended.
// changeFileExt("/a/x.ucet", ".ini") → "/a/x.ini".
std::string changeFileExt(const std::string& path, const std::string& ext);

}  // namespace kvelbor::platform
