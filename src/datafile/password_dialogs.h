#pragma once

// The password windows: the check of a protected document on open, and the
// entry and confirmation pair that sets a file password. One prompt window
// serves them all, described by its caption and texts; what its "OK" does is
// given by its opener.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "journal/main_window_port.h"
#include "platform/io/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"

namespace kvelbor {

class TPasswordPrompt : public platform::Form {
 public:
  struct Look {
    std::string name;     // the form's name
    std::string caption;  // the window's caption
    std::vector<std::string> texts;
    // Esc and the close box close it as "Zrušit" does; otherwise only the
    // window's own buttons close it.
    bool closable = true;
    // When not empty, the caption of a check box "nastaveni" under the entry.
    std::string checkBox{};
  };
  explicit TPasswordPrompt(const Look& look);

  // Run by "OK" (and Enter) with the typed text; true closes the window.
  std::function<bool(const std::string&)> onConfirm;
  // Run by "Zrušit" (and, when closable, Esc or the close box) before it closes.
  std::function<void()> onCancel;

  // Clears the typed text and puts the focus back on it.
  void clearEntry();

  platform::Edit* Password = nullptr;
  platform::Button* OK = nullptr;
  platform::Button* Button1 = nullptr;  // "Zrušit"
  platform::CheckBox* nastaveni = nullptr;  // only where the look asks for it

 private:
  void finish(bool cancelled);
  bool closing_ = false;
};

// The texts of every confirmation window, which asks for a password again.
const std::vector<std::string>& passwordConfirmationTexts();

// The check on opening a protected document, against the verifier in
// `heslosouboru`; leaves its outcome in `akceheslo`. A cancelled check also
// empties `heslosouboru`; resetting the document is the caller's.
void runFilePasswordCheck(MainWindowPort& port);

// Sets the open document's file password through the entry and confirmation
// windows; entryCaption is the entry window's caption. True when a password
// was set.
bool runFilePasswordEntry(MainWindowPort& port, const std::string& entryCaption = "Nastavení hesla");

// "Změna hesla": the old file password first, then a new one.
void runFilePasswordChange(MainWindowPort& port);

}  // namespace kvelbor

namespace kvelbor {

// The program password: its verifier is the value "KVTarvex" of the key below,
// in the current user's part of the registry.
inline constexpr std::string_view kProgramPasswordKey = "\\SOFTWARE\\Microsoft\\Windows\\Password\\KV";
inline constexpr std::string_view kProgramPasswordValue = "KVTarvex";

// Whether a program password is set: nullopt when its key does not exist.
std::optional<bool> programPasswordSet(const platform::RegistryStore& store);

// The prompt at start; true once the right password was typed, false when
// it was cancelled.
bool runProgramPasswordPrompt(MainWindowPort& port, const platform::RegistryStore& store);

// Sets the program password through the entry and confirmation windows.
void runProgramPasswordEntry(MainWindowPort& port, const platform::RegistryStore& store);

// "Zaheslovani": leads to the program password or to the open document's
// file password.
void runPasswordChooser(MainWindowPort& port, const platform::RegistryStore& store);

// Removes the program password key with its parent "Password"; failures are not reported.
void deleteProgramPasswordKey(const platform::RegistryStore& store);

}  // namespace kvelbor
