#include "settings/desktop_integration.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/io/paths.h"
#include "platform/io/registry.h"
#include "platform/io/safe_file.h"

namespace kvelbor {

using namespace platform;

namespace {

constexpr const char* kRegistryError = "Chyba při přístupu do registrů";
constexpr const char* kShortcutError = "Zástupce se nepodařilo vytvořit.";
constexpr const char* kRunKey = "\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr const char* kMimeType = "application/x-kvelbor-ucet";
// Every file we write carries this line, and we remove only files that do.
constexpr const char* kOwnMark = "X-Kvelbor-Entry=true";
constexpr const char* kOwnXmlMark = "<!-- X-Kvelbor-Entry -->";

class FreedesktopIntegration final : public DesktopIntegration {
 public:
  FreedesktopIntegration(std::string exePath, const RegistryStore& registry, const EnvironmentLookup& env)
      : exePath_(std::move(exePath)), registry_(registry), env_(env) {}

  // Each step reads the user's folders once and keeps to them.
  bool autostartRegistered() const override {
    const std::optional<std::string> config = configHome();
    return config && ours(autostartFile(*config));
  }
  bool associationRegistered() const override {
    const std::optional<std::string> data = dataHome();
    return data && ours(associationEntry(*data)) && ours(mimeFile(*data));
  }

  // Without a usable home folder there is nowhere to put the entries:
  // nothing is written, and the user is told.
  void registerAutostart() override {
    const std::optional<std::string> config = configHome();
    if (!config) throw IntegrationError(kRegistryError);
    Registry registry(registry_, RegistryRoot::CurrentUser);
    if (!registry.openKey(kRunKey, true)) throw IntegrationError(kRegistryError);
    writeRegistry([&] { registry.writeString(kIntegrationName, exePath_); });
    write(autostartFile(*config), entry(EntryKind::Autostart), kRegistryError);
  }

  // The Run key is opened without making it: where there is none, there is
  // no value to delete.
  void removeAutostart() override {
    Registry registry(registry_, RegistryRoot::CurrentUser);
    if (registry.openKey(kRunKey, false)) {
      if (!registry.deleteValue(kIntegrationName)) throw IntegrationError(kRegistryError);
    } else if (registry.keyExists(kRunKey)) {
      throw IntegrationError(kRegistryError);
    }
    if (const std::optional<std::string> config = configHome()) removeOurs(autostartFile(*config));
  }

  void registerAssociation() override {
    const std::optional<std::string> data = dataHome();
    if (!data) throw IntegrationError(kRegistryError);
    const std::string name = kIntegrationName;
    const std::pair<std::string, std::string> values[] = {
        {name, name},
        {name + "\\DefaultIcon", exePath_ + ",0"},
        // The path in quotes, so that a blank in it does not split the command.
        {name + "\\Shell\\Open\\Command", "\"" + exePath_ + "\" \"%1\""},
        {"\\.ucet", name}};
    Registry registry(registry_, RegistryRoot::ClassesRoot);
    for (const auto& [key, value] : values) {
      if (!registry.openKey(key.front() == '\\' ? key : "\\" + key, true)) throw IntegrationError(kRegistryError);
      writeRegistry([&] { registry.writeString("", value); });
      registry.closeKey();
    }
    write(mimeFile(*data),
          std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + kOwnXmlMark +
              "\n<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
              "  <mime-type type=\"" + kMimeType + "\">\n"
              "    <comment>Kvelbor - peněžní deník</comment>\n"
              "    <glob pattern=\"*.ucet\"/>\n"
              "  </mime-type>\n</mime-info>\n",
          kRegistryError);
    write(associationEntry(*data), entry(EntryKind::Association), kRegistryError);
  }

  // Clearing removes our values only: the keys of our name lose their
  // values, ".ucet" only while it names us. No key is created.
  void removeAssociation() override {
    const std::string name = kIntegrationName;
    Registry registry(registry_, RegistryRoot::ClassesRoot);
    for (const std::string& key : {name, name + "\\DefaultIcon", name + "\\Shell\\Open\\Command"}) {
      if (registry.openKey("\\" + key, false)) registry.deleteValue("");
      registry.closeKey();
    }
    if (registry.openKey("\\.ucet", false) && registry.valueExists("") && registry.readString("") == name)
      registry.deleteValue("");
    registry.closeKey();
    const std::optional<std::string> data = dataHome();
    if (!data) return;
    removeOurs(associationEntry(*data));
    removeOurs(mimeFile(*data));
  }

  void createDesktopShortcut() override {
    const std::optional<std::string> desktop = desktopFolder(env_);
    if (!desktop) throw IntegrationError(kShortcutError);
    write(*desktop + "/kvelbor.desktop", entry(EntryKind::Shortcut), kShortcutError, 0755);
  }
  void createMenuShortcut() override {
    const std::optional<std::string> data = dataHome();
    if (!data) throw IntegrationError(kShortcutError);
    write(*data + "/applications/kvelbor.desktop", entry(EntryKind::Shortcut), kShortcutError);
  }

 private:
  // The user's folders as they are now; none without a usable home.
  std::optional<std::string> dataHome() const { return xdgBaseFolder("XDG_DATA_HOME", ".local/share", env_); }
  std::optional<std::string> configHome() const { return xdgBaseFolder("XDG_CONFIG_HOME", ".config", env_); }

  static std::string autostartFile(const std::string& config) { return config + "/autostart/kvelbor.desktop"; }
  static std::string associationEntry(const std::string& data) { return data + "/applications/kvelbor-ucet.desktop"; }
  static std::string mimeFile(const std::string& data) { return data + "/mime/packages/kvelbor-ucet.xml"; }

  enum class EntryKind { Autostart, Shortcut, Association };

  // A desktop entry that starts the program; a shortcut starts it in its own
  // folder; the association's entry opens a file and stays out of the menus.
  std::string entry(EntryKind kind) const {
    std::string text = "[Desktop Entry]\nType=Application\nName=Kvelbor 1.4\nComment=Peněžní deník\n";
    text += "Exec=" + desktopExecLine(exePath_, kind == EntryKind::Association ? "%f" : "") + "\n";
    if (kind == EntryKind::Shortcut) text += "Path=" + desktopPathValue(exePath_) + "\n";
    text += "Terminal=false\nCategories=Office;Finance;\n";
    if (kind == EntryKind::Association) text += std::string("MimeType=") + kMimeType + ";\nNoDisplay=true\n";
    text += std::string(kOwnMark) + "\n";
    return text;
  }

  static bool ours(const std::string& path) {
    std::string content;
    if (!readFileBytes(path, content)) return false;
    return content.find(kOwnMark) != std::string::npos || content.find(kOwnXmlMark) != std::string::npos;
  }

  static void removeOurs(const std::string& path) {
    if (ours(path)) deleteFileIfExists(path);
  }

  static void write(const std::string& path, const std::string& text, const char* error, mode_t mode = 0644) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    try {
      writeFileReplacingWithMode(path, text, mode);
    } catch (const FileWriteError&) {
      throw IntegrationError(error);
    }
  }

  template <typename Fn>
  static void writeRegistry(Fn&& fn) {
    try {
      fn();
    } catch (const std::exception&) {
      throw IntegrationError(kRegistryError);
    }
  }

  std::string exePath_;
  const RegistryStore& registry_;
  EnvironmentLookup env_;
};

}  // namespace

std::unique_ptr<DesktopIntegration> makeFreedesktopIntegration(std::string exePath, const RegistryStore& registry,
                                                               const EnvironmentLookup& env) {
  return std::make_unique<FreedesktopIntegration>(std::move(exePath), registry, env);
}

std::string desktopPathValue(const std::string& exePath) {
  std::string folder = extractFilePath(exePath);
  if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  // A string of the entry file: '\' is escaped, a line break would end the line.
  std::string value;
  for (char ch : folder) {
    if (ch == '\n' || ch == '\r') continue;
    if (ch == '\\') value += '\\';
    value += ch;
  }
  return value;
}

std::string desktopExecLine(const std::string& exePath, const std::string& fieldCode) {
  // Quoting of the argument: inside double quotes '"', '`', '$' and '\' take
  // a backslash; a literal '%' is doubled.
  std::string quoted = "\"";
  for (char ch : exePath) {
    if (ch == '"' || ch == '`' || ch == '$' || ch == '\\') quoted += '\\';
    if (ch == '%') quoted += '%';
    if (ch == '\n' || ch == '\r') continue;  // a line break would end the entry's line
    quoted += ch;
  }
  quoted += '"';
  // The value is a string of the entry file, in which '\' itself is escaped.
  std::string line;
  for (char ch : quoted) {
    if (ch == '\\') line += '\\';
    line += ch;
  }
  if (!fieldCode.empty()) line += " " + fieldCode;
  return line;
}

}  // namespace kvelbor
