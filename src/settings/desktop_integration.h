#pragma once

// The program's place in the user's desktop: starting with the session, the
// association of "*.ucet" files, and shortcuts on the desktop and in the
// applications menu. Everything is per user; nothing touches the system or
// another program's entries.

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/io/paths.h"

namespace kvelbor::platform {
struct RegistryStore;
}

namespace kvelbor {

// A change that could not be written; the text is the message for the user.
class IntegrationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "Kvelbor 1.4": the autostart value's name and the association's key.
inline constexpr const char* kIntegrationName = "Kvelbor 1.4";

class DesktopIntegration {
 public:
  virtual ~DesktopIntegration() = default;

  // Whether our entry is in place now.
  virtual bool autostartRegistered() const = 0;
  virtual bool associationRegistered() const = 0;
  // Each raises IntegrationError when it cannot write; removing leaves
  // entries that are not ours alone and never fails on a missing one.
  virtual void registerAutostart() = 0;
  virtual void removeAutostart() = 0;
  virtual void registerAssociation() = 0;
  virtual void removeAssociation() = 0;
  virtual void createDesktopShortcut() = 0;
  virtual void createMenuShortcut() = 0;

 protected:
  DesktopIntegration() = default;
  DesktopIntegration(const DesktopIntegration&) = default;
  DesktopIntegration& operator=(const DesktopIntegration&) = default;
};

// The freedesktop implementation for the executable at exePath: desktop
// entries under $XDG_DATA_HOME/applications, the MIME type under
// $XDG_DATA_HOME/mime/packages, the session start under
// $XDG_CONFIG_HOME/autostart and the user's desktop folder (desktopFolder(),
// paths.h; each with the usual fallback below $HOME), and the values the
// registry stand-in keeps beside them. Without a usable home folder it
// writes nothing and raises IntegrationError. It never runs a program.
std::unique_ptr<DesktopIntegration> makeFreedesktopIntegration(
    std::string exePath, const platform::RegistryStore& registry,
    const platform::EnvironmentLookup& env = platform::processEnvironment());

// The Exec line of a desktop entry that starts exePath with the given field
// code ("%f", or none): the path in double quotes with '"', '`', '$' and '\'
// escaped, as the desktop entry format asks.
std::string desktopExecLine(const std::string& exePath, const std::string& fieldCode);

// The Path line's value of a shortcut to exePath: the folder it lies in,
// without a trailing separator unless it is the root, '\' escaped.
std::string desktopPathValue(const std::string& exePath);

}  // namespace kvelbor
