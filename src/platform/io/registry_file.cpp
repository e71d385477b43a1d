/*
 * Reads and writes the text form of a registry. parse() splits the text into lines: bracketed
 * lines pick the current key through ensureKey(), and quoted name=data lines are added to that
 * key. format() writes keys_ back in stored order, using the same escaping. Keys sit in one flat
 * vector in the order they were added. Lookups scan it linearly and compare path parts and value
 * names ignoring case. ensureKey() adds missing ancestors below the root before the key itself.
 */
#include "platform/io/registry_file.h"

#include <algorithm>

#include "platform/text/compare.h"

namespace kvelbor::platform {

namespace {

// format() writes this as its first line; parse() drops it like any line that is neither a key nor
// a value.
constexpr std::string_view kFirstLine = "; Kvelbor registry";

// Paths match only at equal length with every part equal ignoring case: {"R","Soft"} matches
// {"r","SOFT"} but not {"R"}.
bool samePath(const RegistryFile::KeyPath& a, const RegistryFile::KeyPath& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
           return sameTextIgnoringCase(x, y);
         });
}

// Escapes exactly what readQuoted() turns back; every other byte is copied unchanged, so UTF-8
// passes through.
std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      default: out.push_back(c);
    }
  }
  return out + "\"";
}

// Reads a quoted text at pos and moves pos past it; false when malformed.
bool readQuoted(std::string_view line, std::size_t& pos, std::string& out) {
  if (pos >= line.size() || line[pos] != '"') return false;
  out.clear();
  for (++pos; pos < line.size(); ++pos) {
    char c = line[pos];
    if (c == '"') {
      ++pos;
      return true;
    }
    if (c == '\\') {
      if (++pos >= line.size()) return false;
      c = line[pos];
      if (c == 'r') c = '\r';
      else if (c == 'n') c = '\n';
      else if (c == 't') c = '\t';
    }
    out.push_back(c);
  }
  // The line ended before a closing quote.
  return false;
}

// Accepts only `@` or a quoted name, then '=' with no spaces, then quoted data ending the line:
// `@="x"` gives name "" and data "x", while `"a"="b" ` fails on the trailing space.
bool parseValueLine(std::string_view line, RegistryFile::Value& value) {
  std::size_t pos = 0;
  if (line.starts_with("@")) {
    value.name.clear();
    pos = 1;
  } else if (!readQuoted(line, pos, value.name)) {
    return false;
  }
  if (pos >= line.size() || line[pos] != '=') return false;
  ++pos;
  return readQuoted(line, pos, value.data) && pos == line.size();
}

template <class Keys>
auto findKeyIn(Keys& keys, const RegistryFile::KeyPath& path) {
  return std::find_if(keys.begin(), keys.end(), [&](const auto& k) { return samePath(k.path, path); });
}

template <class Values>
auto findValueIn(Values& values, std::string_view name) {
  return std::find_if(values.begin(), values.end(), [&](const auto& v) { return sameTextIgnoringCase(v.name, name); });
}

RegistryFile::KeyPath splitKeyPath(std::string_view text) {
  RegistryFile::KeyPath path;
  std::size_t start = 0;
  while (start <= text.size()) {
    // find() returns npos past the last part, clamped to the size; empty parts are skipped, so
    // "R\\A\" gives {"R","A"}.
    const auto end = std::min(text.find('\\', start), text.size());
    if (end > start) path.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return path;
}

}  // namespace

RegistryFile RegistryFile::parse(std::string_view text) {
  RegistryFile file;
  Key* current = nullptr;
  std::size_t start = 0;
  while (start < text.size()) {
    auto end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    // Drops the CR of CRLF line ends so that those files parse too.
    if (line.ends_with('\r')) line.remove_suffix(1);

    if (line.starts_with('[') && line.ends_with(']')) {
      const KeyPath path = splitKeyPath(line.substr(1, line.size() - 2));
      // An empty path such as "[]" clears current, so the values after it are dropped until the
      // next key line.
      current = path.empty() ? nullptr : &file.ensureKey(path);
      continue;
    }
    Value value;
    // A value that occurs twice keeps its first data.
    if (current != nullptr && parseValueLine(line, value) && findValue(*current, value.name) == nullptr)
      current->values.push_back(std::move(value));
  }
  return file;
}

std::string RegistryFile::format() const {
  std::string out(kFirstLine);
  out += "\n";
  for (const Key& key : keys_) {
    out += "\n[";
    for (std::size_t i = 0; i < key.path.size(); ++i) {
      if (i > 0) out += "\\";
      out += key.path[i];
    }
    out += "]\n";
    for (const Value& value : key.values)
      out += (value.name.empty() ? std::string("@") : quoted(value.name)) + "=" + quoted(value.data) + "\n";
  }
  return out;
}

bool RegistryFile::contains(const KeyPath& outer, const KeyPath& inner) {
  return inner.size() >= outer.size() && std::equal(outer.begin(), outer.end(), inner.begin(), [](const auto& x, const auto& y) {
           return sameTextIgnoringCase(x, y);
         });
}

bool RegistryFile::keyExists(const KeyPath& path) const {
  // A single-part path counts as existing whatever is stored; a longer one exists when any stored
  // key starts with it, e.g. {"R","A"} when only {"R","A","B"} is stored.
  return path.size() == 1 || std::any_of(keys_.begin(), keys_.end(), [&](const Key& k) { return contains(path, k.path); });
}

const RegistryFile::Key* RegistryFile::findKey(const KeyPath& path) const {
  const auto it = findKeyIn(keys_, path);
  return it == keys_.end() ? nullptr : &*it;
}

RegistryFile::Key* RegistryFile::findKey(const KeyPath& path) {
  const auto it = findKeyIn(keys_, path);
  return it == keys_.end() ? nullptr : &*it;
}

RegistryFile::Key& RegistryFile::ensureKey(const KeyPath& path) {
  // Parents first, so that the file lists a key after the keys above it. A
  // root on its own gets no entry unless it is the key asked for.
  for (std::size_t length = std::min<std::size_t>(2, path.size()); length <= path.size(); ++length) {
    // For {"R","A","B"}, lengths 2 and 3 add {"R","A"} and then the key itself, each only if
    // absent, so the final find succeeds.
    const KeyPath part(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(length));
    if (findKey(part) == nullptr) keys_.push_back(Key{part, {}});
  }
  return *findKeyIn(keys_, path);
}

bool RegistryFile::removeKey(const KeyPath& path) {
  // Matches by prefix, so a path with no entry of its own still removes the keys below it and
  // reports true.
  return std::erase_if(keys_, [&](const Key& k) { return contains(path, k.path); }) > 0;
}

const RegistryFile::Value* RegistryFile::findValue(const Key& key, std::string_view name) {
  const auto it = findValueIn(key.values, name);
  return it == key.values.end() ? nullptr : &*it;
}

// An existing name keeps its place and stored spelling and only gets new data; a new name goes to
// the end.
void RegistryFile::setValue(Key& key, std::string_view name, std::string_view data) {
  if (const auto it = findValueIn(key.values, name); it != key.values.end()) {
    it->data = data;
    return;
  }
  key.values.push_back(Value{std::string(name), std::string(data)});
}

bool RegistryFile::removeValue(Key& key, std::string_view name) {
  return std::erase_if(key.values, [&](const Value& v) { return sameTextIgnoringCase(v.name, name); }) > 0;
}

}  // namespace kvelbor::platform
