#include "platform/io/paths.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/io/safe_file.h"
#include "platform/text/compare.h"

namespace kvelbor::platform {

namespace {

std::string withTrailingSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder.push_back('/');
  return folder;
}

// A variable that is set and not empty.
std::optional<std::string> nonEmpty(const EnvironmentLookup& env, const std::string& name) {
  std::optional<std::string> value = env(name);
  if (value && value->empty()) value.reset();
  return value;
}

bool isWritableFolder(const std::string& folder) {
  std::error_code ec;
  return std::filesystem::is_directory(folder, ec) && ::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) == 0;
}

// Creates a folder the program is about to use. A failure is left for the
// first write into it to report.
std::string ensureFolder(const std::string& folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  return folder;
}

// Position of the last "." of the file name, or npos.
std::size_t extensionStart(const std::string& path) {
  const auto dot = path.rfind('.');
  return dot == std::string::npos || dot < extractFilePath(path).size() ? std::string::npos : dot;
}

}  // namespace

EnvironmentLookup processEnvironment() {
  return [](const std::string& name) -> std::optional<std::string> {
    if (const char* value = std::getenv(name.c_str())) return std::string(value);
    if (name == "HOME") {
      std::vector<char> buffer(16384);
      struct passwd entry {};
      struct passwd* found = nullptr;
      if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
          found->pw_dir != nullptr)
        return std::string(found->pw_dir);
    }
    return std::nullopt;
  };
}

std::optional<std::string> homeFolder(const EnvironmentLookup& env) {
  const std::optional<std::string> home = nonEmpty(env, "HOME");
  std::error_code ec;
  if (!home || home->front() != '/' || !std::filesystem::is_directory(*home, ec)) return std::nullopt;
  return home;
}

std::optional<std::string> xdgBaseFolder(const std::string& variable, const std::string& homeDefault,
                                         const EnvironmentLookup& env) {
  const std::optional<std::string> value = nonEmpty(env, variable);
  if (value && value->front() == '/') return value;
  const std::optional<std::string> home = homeFolder(env);
  if (!home) return std::nullopt;
  return withTrailingSlash(*home) + homeDefault;
}

namespace {

// The value of a "NAME=value" line of user-dirs.dirs, a shell fragment: the
// value in double quotes, a backslash taking the next character as it is.
std::optional<std::string> userDirsValue(std::string_view line, std::string_view name) {
  const auto start = line.find_first_not_of(" \t");
  if (start == std::string_view::npos) return std::nullopt;
  line.remove_prefix(start);
  if (!line.starts_with(name)) return std::nullopt;
  line.remove_prefix(name.size());
  line.remove_prefix(std::min(line.size(), line.find_first_not_of(" \t")));
  if (line.empty() || line.front() != '=') return std::nullopt;
  line.remove_prefix(1);
  line.remove_prefix(std::min(line.size(), line.find_first_not_of(" \t")));
  if (line.empty() || line.front() != '"') return std::nullopt;
  std::string value;
  for (std::size_t i = 1; i < line.size(); ++i) {
    if (line[i] == '"') return value;
    if (line[i] == '\\' && i + 1 < line.size()) ++i;
    value.push_back(line[i]);
  }
  return std::nullopt;  // no closing quote
}

// A folder as user-dirs.dirs gives it: "$HOME/..." below the home folder,
// or an absolute path; anything else is no folder.
std::optional<std::string> userDirsFolder(const std::string& value, const EnvironmentLookup& env) {
  constexpr std::string_view kHome = "$HOME";
  if (value.starts_with(kHome) && (value.size() == kHome.size() || value[kHome.size()] == '/')) {
    const std::optional<std::string> home = homeFolder(env);
    if (!home) return std::nullopt;
    return *home + value.substr(kHome.size());
  }
  if (!value.empty() && value.front() == '/') return value;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> desktopFolder(const EnvironmentLookup& env) {
  constexpr const char* kName = "XDG_DESKTOP_DIR";
  if (const std::optional<std::string> value = nonEmpty(env, kName); value && value->front() == '/') return value;
  if (const std::optional<std::string> config = xdgBaseFolder("XDG_CONFIG_HOME", ".config", env)) {
    std::string text;
    if (readFileBytes(withTrailingSlash(*config) + "user-dirs.dirs", text)) {
      // The file is sourced by a shell: the last line naming the folder wins.
      std::optional<std::string> found;
      std::size_t at = 0;
      while (at <= text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        std::string_view line(text.data() + at, end - at);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (const std::optional<std::string> value = userDirsValue(line, kName)) found = *value;
        at = end + 1;
      }
      if (found)
        if (std::optional<std::string> folder = userDirsFolder(*found, env)) return folder;
    }
  }
  const std::optional<std::string> home = homeFolder(env);
  if (!home) return std::nullopt;
  return withTrailingSlash(*home) + "Desktop";
}

namespace {

// A base folder the program must have one of: without a usable home folder
// it still names the default below $HOME (or "/"), and the first write
// there reports what fails.
std::string xdgFolder(const EnvironmentLookup& env, const std::string& variable, const std::string& homeDefault) {
  return xdgBaseFolder(variable, homeDefault, env).value_or(nonEmpty(env, "HOME").value_or("") + "/" + homeDefault);
}

}  // namespace

std::string executablePath() {
  std::error_code ec;
  const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : path.string();
}

std::string programFolder(const std::string& exePath, const EnvironmentLookup& env) {
  if (const std::optional<std::string> home = nonEmpty(env, "KVELBOR_HOME"))
    return ensureFolder(withTrailingSlash(longPathName(*home)));
  const std::string exeFolder = extractFilePath(longPathName(exePath));
  if (!exeFolder.empty() && exeFolder.front() == '/' && isWritableFolder(exeFolder)) return exeFolder;
  return ensureFolder(withTrailingSlash(longPathName(xdgFolder(env, "XDG_DATA_HOME", ".local/share") + "/kvelbor")));
}

std::string registryPath(const EnvironmentLookup& env) {
  if (const std::optional<std::string> file = nonEmpty(env, "KVELBOR_REGISTRY")) return longPathName(*file);
  return longPathName(xdgFolder(env, "XDG_CONFIG_HOME", ".config") + "/kvelbor/registry.ini");
}

std::string longPathName(const std::string& path) {
  if (path.empty()) return path;
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  if (ec) return path;
  std::string clean = absolute.lexically_normal().string();
  return clean.empty() ? path : clean;
}

namespace {

// The system's own limit of links followed in one path.
constexpr int kMaxLinkHops = 40;

// The real path of `path` ("" for the working folder).
std::optional<std::string> realPath(const std::string& path) {
  char* resolved = ::realpath(path.empty() ? "." : path.c_str(), nullptr);
  if (!resolved) return std::nullopt;
  std::string result(resolved);
  std::free(resolved);
  return result;
}

// What the symbolic link `path` holds; none where `path` is no link.
std::optional<std::string> linkText(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return std::nullopt;
  std::string text(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096), '\0');
  const ssize_t n = ::readlink(path.c_str(), text.data(), text.size());
  if (n <= 0) return std::nullopt;
  text.resize(static_cast<std::size_t>(n));
  return text;
}

// The parts of a path between its separators, "." and empty ones left out.
std::vector<std::string> pathParts(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    if (std::string part = path.substr(start, end - start); !part.empty() && part != ".")
      parts.push_back(std::move(part));
    start = end + 1;
  }
  return parts;
}

std::string joinedPath(bool absolute, const std::vector<std::string>& parts) {
  std::string path = absolute ? "/" : "";
  for (const std::string& part : parts) path += (path.empty() || path.back() == '/' ? "" : "/") + part;
  return path.empty() ? "." : path;
}

}  // namespace

std::string cleanPath(const std::string& path) {
  if (path.empty()) return ".";
  // Callers name the path in the report of a failure whose errno they
  // go on to read.
  const int error = errno;
  bool absolute = path.front() == '/';
  std::vector<std::string> parts;
  for (std::string& part : pathParts(path)) {
    if (part != "..") {
      parts.push_back(std::move(part));
      continue;
    }
    if (parts.empty() || parts.back() == "..") {
      // Above the root is the root; above a relative start stays above it.
      if (!absolute) parts.push_back(std::move(part));
      continue;
    }
    const std::string sofar = joinedPath(absolute, parts);
    struct stat st {};
    if (::lstat(sofar.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
      const std::optional<std::string> real = realPath(sofar);
      if (!real) {
        parts.push_back(std::move(part));
        continue;
      }
      absolute = true;
      parts = pathParts(*real);
      if (parts.empty()) continue;
    }
    parts.pop_back();
  }
  errno = error;
  return joinedPath(absolute, parts);
}

std::string folderOfFile(const std::string& path) { return cleanPath(extractFilePath(path)); }

std::string resolvedPath(const std::string& path) {
  if (path.empty()) return path;
  std::string current = path;
  for (int hop = 0;; ++hop) {
    if (std::optional<std::string> whole = realPath(current)) return *whole;
    // No file, or a link that leads nowhere or round in a circle.
    const std::string name = extractFileName(current);
    const std::optional<std::string> folder = realPath(extractFilePath(current));
    if (!folder || name.empty() || name == "." || name == "..") {
      // Taken as the long form names it, "." and ".." by the text.
      const std::string clean = longPathName(current);
      if (clean == current) return clean;
      current = clean;
      continue;
    }
    const std::string file = (*folder == "/" ? *folder : *folder + "/") + name;
    const std::optional<std::string> link = linkText(file);
    if (!link || link->empty() || hop == kMaxLinkHops) return file;
    current = link->front() == '/' ? *link : *folder + "/" + *link;
  }
}

std::string extractFileExtUpper(const std::string& path) {
  const auto dot = extensionStart(path);
  return dot == std::string::npos ? std::string() : czechUpper(std::string_view(path).substr(dot));
}

std::string baseNameToFirstDot(const std::string& path) {
  const std::string name = extractFileName(path);
  return name.substr(0, name.find('.'));
}

std::string changeFileExt(const std::string& path, const std::string& ext) {
  return path.substr(0, extensionStart(path)) + ext;
}

}  // namespace kvelbor::platform
