/*
 * Implements Registry by reading the whole store file into a RegistryFile on every call, changing
 * that copy and writing it back whole through save. Between calls it keeps only the root and the
 * open key's full path, which resolve builds. load refuses a file that exists but cannot be read,
 * so a change never overwrites content it could not see.
 */
#include "platform/io/registry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/errors.h"
#include "platform/io/safe_file.h"

namespace kvelbor::platform {

namespace {

// AT_EACCESS checks with the effective IDs, the ones the later open uses.
bool writable(const std::string& path) { return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0; }

}  // namespace

std::string_view registryRootName(RegistryRoot root) {
  switch (root) {
    case RegistryRoot::ClassesRoot: return "HKEY_CLASSES_ROOT";
    case RegistryRoot::CurrentUser: return "HKEY_CURRENT_USER";
    case RegistryRoot::LocalMachine: return "HKEY_LOCAL_MACHINE";
  }
  // Reached only for a value outside the three enumerators.
  return "HKEY_CURRENT_USER";
}

Registry::Registry(const RegistryStore& store, RegistryRoot root) : store_(store), root_(root) {}

void Registry::setRootKey(RegistryRoot root) {
  // A key path from the old root would be wrong under the new one.
  closeKey();
  root_ = root;
}

RegistryFile::KeyPath Registry::resolve(std::string_view path) const {
  RegistryFile::KeyPath full;
  // A relative path extends the open key; a leading backslash, or no open key, starts at the
  // root's name. Empty names are skipped, so "A\\B\" below open key ...\SOFTWARE gives
  // ...\SOFTWARE\A\B.
  if (current_ && !path.starts_with('\\'))
    full = *current_;
  else
    full.emplace_back(registryRootName(root_));
  std::string name;
  auto endName = [&] {
    if (!name.empty()) full.push_back(std::move(name));
    name.clear();
  };
  for (char c : path) {
    if (c == '\\')
      endName();
    else if (static_cast<unsigned char>(c) >= 0x20)  // a line break would split the key's line
      name.push_back(c);
  }
  endName();
  return full;
}

bool Registry::load(RegistryFile& file) const {
  std::string bytes;
  if (readFileBytes(store_.filePath, bytes)) {
    file = RegistryFile::parse(bytes);
    return true;
  }
  file = RegistryFile();
  std::error_code ec;
  // A missing file is an empty registry that the first save creates; an existing file that cannot
  // be read is a failure.
  return !std::filesystem::exists(store_.filePath, ec);
}

bool Registry::storeWritable() const {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path file(store_.filePath);
  // An existing store must also be readable, since every change loads it first.
  if (fs::exists(file, ec)) {
    std::string ignored;
    return readFileBytes(store_.filePath, ignored) && writable(store_.filePath) &&
           writable(file.parent_path().empty() ? "." : file.parent_path().string());
  }
  // The nearest folder that exists must take the folders still to be made.
  fs::path folder = file.parent_path();
  while (!folder.empty() && !fs::exists(folder, ec) && folder != folder.parent_path()) folder = folder.parent_path();
  // The climb stops at the root, whose parent_path is itself; an empty parent means the working
  // folder.
  return fs::is_directory(folder.empty() ? fs::path(".") : folder, ec) && writable(folder.empty() ? "." : folder.string());
}

bool Registry::save(const RegistryFile& file) const {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(store_.filePath).parent_path();
  std::error_code ec;
  if (!folder.empty() && !fs::exists(folder, ec)) {
    // The folder of the store holds password verifiers: private to the user.
    fs::create_directories(folder.parent_path(), ec);
    // Only the last folder is made with mode 0700; EEXIST covers a folder made in the meantime.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  try {
    writeFileReplacing(store_.filePath, file.format(), 0600);
    return true;
  } catch (const FileWriteError&) {
    return false;
  }
}

bool Registry::keyExists(std::string_view path) const {
  RegistryFile file;
  return load(file) && file.keyExists(resolve(path));
}

bool Registry::openKey(std::string_view path, bool canCreate) {
  if (store_.openKeyFails) return false;
  RegistryFile file;
  if (!load(file)) return false;
  RegistryFile::KeyPath full = resolve(path);
  if (file.keyExists(full)) {
    // Opening an existing key for writing fails now, not at the first write, when the store cannot
    // be written.
    if (canCreate && !storeWritable()) return false;
  } else {
    if (!canCreate) return false;
    file.ensureKey(full);
    // The new key is saved at once, so other Registry objects on the store see it.
    if (!save(file)) return false;
  }
  current_ = std::move(full);
  return true;
}

void Registry::closeKey() { current_.reset(); }

std::string Registry::currentPath() const {
  std::string path;
  if (!current_) return path;
  // Element 0 is the root name and is skipped; the root alone gives "\".
  for (std::size_t i = 1; i < current_->size(); ++i) path += "\\" + (*current_)[i];
  return path.empty() ? "\\" : path;
}

bool Registry::valueExists(std::string_view name) const {
  RegistryFile file;
  if (!current_ || !load(file)) return false;
  const RegistryFile::Key* key = file.findKey(*current_);
  return key != nullptr && RegistryFile::findValue(*key, name) != nullptr;
}

std::string Registry::readString(std::string_view name) const {
  RegistryFile file;
  if (!current_ || !load(file)) return {};
  const RegistryFile::Key* key = file.findKey(*current_);
  const RegistryFile::Value* value = key == nullptr ? nullptr : RegistryFile::findValue(*key, name);
  return value == nullptr ? std::string() : value->data;
}

void Registry::writeString(std::string_view name, std::string_view value) {
  RegistryFile file;
  if (!current_ || !load(file)) throw RegistryError("Nelze zapsat hodnotu \"" + std::string(name) + "\" do registrů.");
  RegistryFile::setValue(file.ensureKey(*current_), name, value);
  if (!save(file)) throw RegistryError("Nelze zapsat hodnotu \"" + std::string(name) + "\" do registrů.");
}

bool Registry::deleteValue(std::string_view name) {
  RegistryFile file;
  if (!current_ || !load(file)) return false;
  RegistryFile::Key* key = file.findKey(*current_);
  // An absent key or value is success; the file is saved only after a value was removed.
  return key == nullptr || !RegistryFile::removeValue(*key, name) || save(file);
}

bool Registry::deleteKey(std::string_view path) {
  const RegistryFile::KeyPath full = resolve(path);
  RegistryFile file;
  // Fewer than two names is a bare root.
  if (full.size() < 2 || !load(file) || !file.removeKey(full) || !save(file)) return false;
  if (current_ && RegistryFile::contains(full, *current_)) closeKey();
  return true;
}

}  // namespace kvelbor::platform
