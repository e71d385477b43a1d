#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kvelbor::platform {

// The text form of the registry stand-in: a UTF-8 file in the style of a
// registry export. Every key is a "[ROOT\path\to\key]" line followed by its
// values, one `"name"="value"` line each, `@="value"` for the default value;
// quotes and backslashes in names and values are escaped with a backslash,
// line breaks and tabs as \r, \n and \t. Key and value names match ignoring
// letter case. A key exists when it has a line of its own or when any key
// below it has one.
class RegistryFile {
 public:
  using KeyPath = std::vector<std::string>;  // root name first

  struct Value {
    std::string name;  // "" for the default value
    std::string data;
  };
  struct Key {
    KeyPath path;
    std::vector<Value> values;
  };

  // Lines that are neither a key nor a value (comments, blank lines, other
  // value kinds) are skipped and not written back.
  static RegistryFile parse(std::string_view text);
  std::string format() const;

  bool keyExists(const KeyPath& path) const;
  // The key's own entry, or nullptr.
  const Key* findKey(const KeyPath& path) const;
  Key* findKey(const KeyPath& path);
  // The key's entry, created with entries for its missing parents.
  Key& ensureKey(const KeyPath& path);
  // Removes the key and everything below it; false when it did not exist.
  bool removeKey(const KeyPath& path);

  // True when inner is outer itself or lies below it.
  static bool contains(const KeyPath& outer, const KeyPath& inner);

  static const Value* findValue(const Key& key, std::string_view name);
  static void setValue(Key& key, std::string_view name, std::string_view data);
  static bool removeValue(Key& key, std::string_view name);

  const std::vector<Key>& keys() const { return keys_; }

 private:
  std::vector<Key> keys_;
};

}  // namespace kvelbor::platform
