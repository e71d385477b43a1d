#include "platform/io/paths.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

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

// A base folder of the XDG scheme: the variable when it holds an absolute
// path (relative ones are ignored, as the scheme says), else the default
// below the home folder.
std::string xdgFolder(const EnvironmentLookup& env, const std::string& variable, const std::string& homeDefault) {
  const std::optional<std::string> value = nonEmpty(env, variable);
  if (value && value->front() == '/') return *value;
  return nonEmpty(env, "HOME").value_or("") + "/" + homeDefault;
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

std::size_t nameStart(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? 0 : slash + 1;
}

// Position of the last "." of the file name, or npos.
std::size_t extensionStart(const std::string& path) {
  const auto dot = path.rfind('.');
  return dot == std::string::npos || dot < nameStart(path) ? std::string::npos : dot;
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

std::string extractFileName(const std::string& path) { return path.substr(nameStart(path)); }

std::string extractFilePath(const std::string& path) { return path.substr(0, nameStart(path)); }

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
