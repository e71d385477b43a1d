/*
 * Runs the program lock windows on the shared TPasswordPrompt. The lock window shows the "Skrýt
 * stav na účtě" check box; its OK opens a confirmation window, and a matching second password
 * writes lockVerifier into `heslouzamceni` before apply locks the window. The unlock window cannot
 * be closed by Esc or the close box, and it accepts only a text whose lock verifier equals that
 * field exactly. lockCommandHint gives the tool button's text from the lock state.
 */
#include "datafile/program_lock.h"

#include <cctype>

#include "datafile/password_dialogs.h"
#include "datafile/password_verifier.h"
#include "platform/ui/application.h"
#include "platform/ui/check_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/modal_run.h"

namespace kvelbor {

using namespace platform;

namespace {

void warn(MainWindowPort& port, const std::string& text) {
  port.app().messageBox(text, "Upozornění", MessageButtons::Ok, MessageIcon::Warning);
}

}  // namespace

// Unlike the file and program verifiers, this one carries no markers and keeps the sign, so a sum
// that wrapped past the 32-bit range shows as a negative number.
std::string lockVerifier(std::string_view password) { return std::to_string(sumOfCharCodes(password)); }

std::string lockCommandHint(bool locked, bool namesShown, bool capitals) {
  if (!namesShown) return {};
  std::string verb = locked ? "Odemknout" : "Zamknout";
  if (capitals)
    for (char& c : verb) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return verb + " Kvelbor";
}

bool runLockDialog(MainWindowPort& port, const std::function<void(bool cover)>& apply) {
  bool locked = false;
  runOwnedModal<TPasswordPrompt>(
      port.form(),
      [&](TPasswordPrompt& entry) {
        entry.onConfirm = [&](const std::string& first) {
          // The check box is read when OK is pressed, before the confirmation window opens, and is
          // passed to apply only after a match.
          const bool cover = entry.nastaveni->checked();
          runOwnedModal<TPasswordPrompt>(
              entry,
              [&](TPasswordPrompt& confirmation) {
                confirmation.onConfirm = [&](const std::string& second) {
                  if (second != first) {
                    warn(port, "Potvrzení hesla neodpovídá");
                    confirmation.clearEntry();
                    return false;
                  }
                  port.component<Edit>("heslouzamceni").setText(lockVerifier(second));
                  apply(cover);
                  locked = true;
                  return true;
                };
              },
              TPasswordPrompt::Look{"potvrzenizamknuti", "Potvrzení zamknutí", passwordConfirmationTexts()});
          if (!locked) entry.clearEntry();
          return locked;
        };
        // Whether the password was set is checked when the window closes, so a lock window that
        // closes unlocked still ends with zakazClick.
        entry.onClose = [&](Component*, CloseAction&) {
          if (!locked) port.zakazClick();
        };
      },
      TPasswordPrompt::Look{"zamknuti", "Zamknout Kvelbor", {"Vložte heslo:"}, true, "Skrýt stav na účtě"});
  return locked;
}

bool runUnlockDialog(MainWindowPort& port, const std::function<void()>& release) {
  bool unlocked = false;
  runOwnedModal<TPasswordPrompt>(
      port.form(),
      [&](TPasswordPrompt& prompt) {
        prompt.onConfirm = [&](const std::string& typed) {
          // This is an exact text comparison: no leading zeros are stripped, and no markers are
          // read.
          if (lockVerifier(typed) != port.component<Edit>("heslouzamceni").text()) {
            warn(port, "Zadali jste špatné heslo");
            prompt.clearEntry();
            return false;
          }
          release();
          unlocked = true;
          return true;
        };
      },
      TPasswordPrompt::Look{"odemknuti", "Kvelbor je uzamčen", {"Vložte přístupové heslo:"}, false});
  return unlocked;
}

}  // namespace kvelbor
