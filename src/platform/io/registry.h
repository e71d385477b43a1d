#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/io/registry_file.h"

namespace kvelbor::platform {

enum class RegistryRoot { ClassesRoot, CurrentUser, LocalMachine };

// "HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE".
std::string_view registryRootName(RegistryRoot root);

// Where the registry lives. The program keeps one and hands it to every
// Registry it makes, which refer to it, so it must outlive them.
struct RegistryStore {
  std::string filePath;
  // For tests: every openKey fails, as when the system refuses access.
  bool openKeyFails = false;
};

// The registry as the program uses it: keys below three roots, string values,
// names that match ignoring letter case, the empty value name for a key's
// default value. The store is a text file (see RegistryFile) created with
// mode 0600 and rewritten by safe replacement on every change; every
// operation reads it afresh, so several Registry objects on one store agree.
//
// Key paths use "\" between names. A path that starts with "\" counts from
// the root; any other path counts from the open key, or from the root when
// no key is open.
class Registry {
 public:
  explicit Registry(const RegistryStore& store, RegistryRoot root = RegistryRoot::CurrentUser);

  RegistryRoot rootKey() const { return root_; }
  // Closes the open key.
  void setRootKey(RegistryRoot root);

  bool keyExists(std::string_view path) const;
  // Makes the key the open key. False, leaving the open key as it was, when
  // the key is missing and canCreate is false, when it cannot be created,
  // or when canCreate asks for writing and the store cannot be written.
  bool openKey(std::string_view path, bool canCreate);
  void closeKey();
  bool hasOpenKey() const { return current_.has_value(); }
  // The open key below its root ("\SOFTWARE\Kvelbor"); "" when none is open.
  std::string currentPath() const;

  // Values of the open key; without an open key nothing exists.
  bool valueExists(std::string_view name) const;
  // An absent value reads as "".
  std::string readString(std::string_view name) const;
  // Raises RegistryError when no key is open or the store cannot be written.
  void writeString(std::string_view name, std::string_view value);
  // A missing value is no error; false only when no key is open or the store
  // cannot be written.
  bool deleteValue(std::string_view name);
  // Removes the key with everything below it (a root itself is never
  // removed). False when the key does not exist or the store cannot be
  // written. Closes the open key when it was removed.
  bool deleteKey(std::string_view path);

 private:
  RegistryFile::KeyPath resolve(std::string_view path) const;
  // The store's content; false when the file exists but cannot be read.
  bool load(RegistryFile& file) const;
  bool save(const RegistryFile& file) const;
  bool storeWritable() const;

  const RegistryStore& store_;
  RegistryRoot root_;
  std::optional<RegistryFile::KeyPath> current_;
};

}  // namespace kvelbor::platform
