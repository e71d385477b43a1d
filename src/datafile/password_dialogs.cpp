/*
 * One TPasswordPrompt form serves every password window here: fixed controls from kControls, one
 * label per text of its Look, and an optional check box. Its OK passes the typed text to onConfirm
 * and closes only when that returns true; Zrušit runs onCancel and closes. Each run function opens
 * a prompt modally through runOwnedModal and wires onConfirm to its own check: the file verifier
 * in the main window's `heslosouboru`, or the program verifier in the registry. The entry and
 * confirmation pair nests the confirmation inside the entry's OK and hands a matched password to a
 * store callback. THeslomenu chooses which of the two passwords gets set.
 */
#include "datafile/password_dialogs.h"

#include <stdexcept>

#include "datafile/password_verifier.h"
#include "journal/state_texts.h"
#include "platform/ui/application.h"
#include "platform/ui/control_builder.h"
#include "platform/ui/label.h"
#include "platform/ui/modal_run.h"
#include "platform/ui/radio_button.h"

namespace kvelbor {

using namespace platform;

namespace {

// The edit sits below the labels, whose rows start at 12 and step by 18, so up to three texts fit
// above its top of 76; OK and Zrušit sit at 108 until a check box pushes them down.
constexpr ControlDescription kControls[] = {
    {.kind = ControlKind::Edit, .name = "Password", .bounds = {16, 76, 217, 21}, .tabOrder = 0},
    {.kind = ControlKind::Button,
     .name = "OK",
     .caption = "OK",
     .bounds = {40, 108, 75, 25},
     .tabOrder = 1,
     .isDefault = true},
    {.kind = ControlKind::Button, .name = "Button1", .caption = "Zrušit", .bounds = {134, 108, 75, 25}, .tabOrder = 2},
};

// A warning box with an OK button only; each caller picks the caption.
void warn(MainWindowPort& port, const std::string& text, const std::string& caption) {
  port.app().messageBox(text, caption, MessageButtons::Ok, MessageIcon::Warning);
}

}  // namespace

// The vector is static, so the returned reference stays valid for the whole run; its three lines
// become the three labels of each confirmation window.
const std::vector<std::string>& passwordConfirmationTexts() {
  static const std::vector<std::string> texts = {"Zadejte heslo znovu:", "( Nezapomeňte, že se v heslech",
                                                 "rozlišují malá a velká písmena. )"};
  return texts;
}

TPasswordPrompt::TPasswordPrompt(const Look& look) : Form(look.name) {
  setCaption(look.caption);
  setBorderStyle(BorderStyle::Dialog);
  setPosition(FormPosition::ScreenCenter);
  setClientWidth(249);
  setClientHeight(145);
  setKeyPreview(true);
  setCloseBox(look.closable);

  buildControls(*this, kControls).bind(Password, "Password").bind(OK, "OK").bind(Button1, "Button1");
  // Example: three texts give labels at 12, 30 and 48, the last ending at 64, which is above the
  // edit at 76.
  int top = 12;
  for (const std::string& text : look.texts) {
    Label& label = make<Label>();
    label.setParent(this);
    label.setCaption(text);
    label.setBounds(16, top, 217, 16);
    top += 18;
  }
  Password->setPasswordChar(U'*');
  // The check box takes row 104, where the buttons were, so the buttons and the window grow down
  // by 28: the buttons move from 108 to 136 and the height from 145 to 173.
  if (!look.checkBox.empty()) {
    nastaveni = &make<CheckBox>("nastaveni");
    nastaveni->setParent(this);
    nastaveni->setCaption(look.checkBox);
    nastaveni->setBounds(16, 104, 217, 17);
    constexpr int kCheckBoxRow = 28;
    for (Button* button : {OK, Button1}) button->setTop(button->top() + kCheckBoxRow);
    setClientHeight(clientHeight() + kCheckBoxRow);
  }

  // Without onConfirm, OK simply closes. A false result keeps the window open, so the handler can
  // clear the entry and let the user try again.
  OK->onClick = [this](Component*) {
    if (onConfirm && !onConfirm(Password->text())) return;
    finish(false);
  };
  Button1->onClick = [this](Component*) { finish(true); };
  // The closing_ flag set by finish lets OK and Zrušit close without this query, and it keeps
  // onCancel, which Zrušit has already run, from running a second time. Any other close comes from
  // Esc or the close box: it is refused when the look is not closable, and otherwise counts as a
  // cancel.
  onCloseQuery = [this, closable = look.closable](Component*, bool& canClose) {
    if (closing_) return;
    if (!closable) {
      canClose = false;
      return;
    }
    if (onCancel) onCancel();
  };
  onKeyDown = [this, closable = look.closable](Component*, int& key, int) {
    if (key == vk::Escape && closable) close();
  };
}

void TPasswordPrompt::clearEntry() {
  Password->setText({});
  Password->setFocus();
}

// onCancel runs before closing_ is set and before close, so it still acts while the window is
// open.
void TPasswordPrompt::finish(bool cancelled) {
  if (cancelled && onCancel) onCancel();
  closing_ = true;
  close();
}

void runFilePasswordCheck(MainWindowPort& port) {
  Edit& stored = port.component<Edit>("heslosouboru");
  Label& outcome = port.component<Label>("akceheslo");
  // The look is not closable, so only a matching password or Zrušit ends the check; Zrušit reports
  // the failure and empties the stored verifier.
  runOwnedModal<TPasswordPrompt>(
      port.form(),
      [&](TPasswordPrompt& prompt) {
        prompt.onConfirm = [&](const std::string& typed) {
          if (fileVerifierMatches(stored.text(), typed)) {
            outcome.setCaption("HESLO JE SHODNÉ");
            return true;
          }
          warn(port, "Zadali jste špatné heslo", "Upozornění");
          prompt.clearEntry();
          return false;
        };
        prompt.onCancel = [&] {
          outcome.setCaption("HESLO NENÍ SHODNÉ, HESLO BYLO ZRUŠENO");
          warn(port, "Soubor nemůže být otevřen, nebylo vloženo přístupové heslo", "Upozornění");
          stored.setText({});
        };
      },
      TPasswordPrompt::Look{"kontrolaheslas", "Soubor je zaheslován", {"Vložte přístupové heslo:"}, false});
}

namespace {

// The entry and confirmation pair; store keeps a confirmed password. True
// when one was confirmed.
bool runPasswordPair(MainWindowPort& port, const std::string& entryCaption,
                     const std::function<void(const std::string&)>& store) {
  bool set = false;
  runOwnedModal<TPasswordPrompt>(
      port.form(),
      [&](TPasswordPrompt& entry) {
        entry.onConfirm = [&](const std::string& first) {
          bool confirmed = false;
          // The confirmation window is owned by the entry window and opens from the entry's OK. It
          // is closable and has no onCancel, so Esc just closes it and confirmed stays false.
          runOwnedModal<TPasswordPrompt>(
              entry,
              [&](TPasswordPrompt& confirmation) {
                confirmation.onConfirm = [&](const std::string& second) {
                  if (second != first) {
                    warn(port, "Potvrzení hesla neodpovídá", "Varování");
                    confirmation.clearEntry();
                    return false;
                  }
                  store(second);
                  confirmed = true;
                  return true;
                };
              },
              TPasswordPrompt::Look{"potvrzenihesla", "Potvrzení hesla", passwordConfirmationTexts()});
          // A cancelled confirmation leaves the entry window open with its text cleared, ready for
          // a new first password.
          if (!confirmed) entry.clearEntry();
          set = set || confirmed;
          return confirmed;
        };
      },
      TPasswordPrompt::Look{"vytvoreniheslas", entryCaption, {"Vložte heslo:"}});
  return set;
}

}  // namespace

bool runFilePasswordEntry(MainWindowPort& port, const std::string& entryCaption) {
  // The store callback puts the file verifier into `heslosouboru`, sets `ulozsouborlabel` to
  // state::kYes and flags the document as modified, so the password is kept only once the document
  // is saved.
  return runPasswordPair(port, entryCaption, [&port](const std::string& password) {
    port.component<Edit>("heslosouboru").setText(fileVerifier(password));
    port.component<Label>("ulozsouborlabel").setCaption(state::kYes);
    port.markDocumentModified();
  });
}

void runFilePasswordChange(MainWindowPort& port) {
  runOwnedModal<TPasswordPrompt>(
      port.form(),
      [&](TPasswordPrompt& prompt) {
        prompt.onConfirm = [&](const std::string& typed) {
          // A document without a password has an empty verifier, which no text fits.
          if (!fileVerifierMatches(port.component<Edit>("heslosouboru").text(), typed)) {
            warn(port, "Zadali jste špatné heslo", "Upozornění");
            prompt.clearEntry();
            return false;
          }
          // This returns true whether or not a new password was confirmed, so the old-password
          // window closes either way; a cancelled new entry leaves the old verifier in place.
          runFilePasswordEntry(port, "Nastavení nového hesla");
          return true;
        };
      },
      TPasswordPrompt::Look{"zmenaheslas", "Změna hesla", {"Vložte staré heslo:"}});
}

// nullopt also covers a key that exists but cannot be opened for reading.
std::optional<bool> programPasswordSet(const RegistryStore& store) {
  Registry registry(store);
  if (!registry.keyExists(kProgramPasswordKey) || !registry.openKey(kProgramPasswordKey, false)) return std::nullopt;
  return registry.valueExists(kProgramPasswordValue);
}

bool runProgramPasswordPrompt(MainWindowPort& port, const RegistryStore& store) {
  bool passed = false;
  // It runs while the main window is being made and belongs to no
  // application yet, so the application owns the prompt.
  runOwnedModal<TPasswordPrompt>(
      port.app(),
      [&](TPasswordPrompt& prompt) {
        prompt.onConfirm = [&](const std::string& typed) {
          Registry registry(store);
          // The key is opened again at every OK; if it cannot be opened, the exception leaves
          // onConfirm.
          if (!registry.openKey(kProgramPasswordKey, false))
            throw std::runtime_error("Chyba při otevírání klíče registrů");
          if (programVerifierMatches(registry.readString(kProgramPasswordValue), typed)) {
            passed = true;
            return true;
          }
          warn(port, "Zadali jste špatné heslo", "Upozornění");
          prompt.clearEntry();
          return false;
        };
      },
      TPasswordPrompt::Look{"kontrolahesla", "Kvelbor je zaheslován", {"Vložte přístupové heslo:"}, false});
  return passed;
}

void runProgramPasswordEntry(MainWindowPort& port, const RegistryStore& store) {
  runPasswordPair(port, "Nastavení hesla", [&store](const std::string& password) {
    Registry registry(store);
    if (!registry.openKey(kProgramPasswordKey, true)) throw std::runtime_error("Chyba při přístupu do registrů");
    registry.writeString(kProgramPasswordValue, programVerifier(password));
  });
}

void deleteProgramPasswordKey(const RegistryStore& store) {
  // Any std::exception from the registry is swallowed here, so the caller is never told of a
  // failure.
  try {
    Registry registry(store);
    // Only our own key goes; whatever else may live beside it stays.
    if (registry.keyExists(kProgramPasswordKey)) registry.deleteKey(kProgramPasswordKey);
  } catch (const std::exception&) {
  }
}

namespace {

constexpr ControlDescription kChooserControls[] = {
    {.kind = ControlKind::RadioButton, .name = "a", .caption = "Programu", .bounds = {24, 16, 113, 17}},
    {.kind = ControlKind::RadioButton, .name = "b", .caption = "Souboru", .bounds = {24, 40, 113, 17}},
    {.kind = ControlKind::Button, .name = "Button1", .caption = "Ok", .bounds = {40, 72, 75, 25}, .isDefault = true},
};

class THeslomenu : public Form {
 public:
  // The form has no closable flag, so Esc always closes it, as the close box does.
  THeslomenu() : Form("heslomenu") {
    setCaption("Zaheslovani");
    setBorderStyle(BorderStyle::Dialog);
    setPosition(FormPosition::ScreenCenter);
    setClientWidth(157);
    setClientHeight(110);
    setKeyPreview(true);
    buildControls(*this, kChooserControls).bind(a, "a").bind(b, "b").bind(Button1, "Button1");
    onKeyDown = [this](Component*, int& key, int) {
      if (key == vk::Escape) close();
    };
  }
  RadioButton* a = nullptr;
  RadioButton* b = nullptr;
  Button* Button1 = nullptr;
};

}  // namespace

void runPasswordChooser(MainWindowPort& port, const RegistryStore& store) {
  runOwnedModal<THeslomenu>(port.form(), [&](THeslomenu& chooser) {
    chooser.Button1->onClick = [&](Component*) {
      // With neither radio button chosen, it warns and stays open.
      if (!chooser.a->checked() && !chooser.b->checked()) {
        warn(port, "Vyberte jednu z možností", "Upozornění");
        return;
      }
      if (chooser.a->checked())
        runProgramPasswordEntry(port, store);
      else
        runFilePasswordEntry(port);
      // The chooser closes only after the entry windows have returned, whether or not a password
      // was set.
      chooser.close();
    };
    // onClose runs however the chooser closes, Esc included, so zakazClick follows every way out.
    chooser.onClose = [&port](Component*, CloseAction&) { port.zakazClick(); };
  });
}

}  // namespace kvelbor
