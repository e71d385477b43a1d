/*
 * Builds the "Smazat" dialog from a table of controls and runs it modally over the main window,
 * wiring its two delete buttons to the caller's actions. Each action first asks a yes/no question,
 * and only a Yes runs it. The configuration deletion then reports by outcome: nothing on GivenUp,
 * an error with the cause on Refused, and an information box only when no file stayed and the
 * other windows were told. Closing the dialog disables "klikbutton" and calls zakazClick() on the
 * port.
 */
#include "datafile/settings_deletion.h"

#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/control_builder.h"
#include "platform/ui/form.h"
#include "platform/ui/modal_run.h"

namespace kvelbor {

using namespace platform;

namespace {

// Each name here must match a bind() call below, since that name is how a pointer field finds its
// control.
constexpr ControlDescription kControls[] = {
    {.kind = ControlKind::Button,
     .name = "Button1",
     .caption = "Smazat konfigurační soubory",
     .bounds = {16, 16, 217, 25}},
    {.kind = ControlKind::Button,
     .name = "Button2",
     .caption = "Smazat všechna hesla v programu",
     .bounds = {16, 48, 217, 25}},
    {.kind = ControlKind::Button, .name = "Button3", .caption = "Ok", .bounds = {87, 88, 75, 25}},
};

class TSmazatform : public Form {
 public:
  TSmazatform() : Form("smazatform") {
    setCaption("Smazat");
    setBorderStyle(BorderStyle::Dialog);
    setPosition(FormPosition::ScreenCenter);
    setClientWidth(249);
    setClientHeight(125);
    setKeyPreview(true);
    // The three pointers stay nullptr until these binds run, so every use of them, such as
    // Button3's handler, must come after this line.
    buildControls(*this, kControls).bind(Button1, "Button1").bind(Button2, "Button2").bind(Button3, "Button3");
    Button3->onClick = [this](Component*) { close(); };
    onKeyDown = [this](Component*, int& key, int) {
      if (key == vk::Escape) close();
    };
  }
  Button* Button1 = nullptr;
  Button* Button2 = nullptr;
  Button* Button3 = nullptr;
};

// Only a Yes result counts as consent; any other answer is taken as a refusal.
bool agreed(MainWindowPort& port, const char* question) {
  return port.app().messageBox(question, "Otázka", MessageButtons::YesNo, MessageIcon::Question) ==
         MessageResult::Yes;
}

void inform(MainWindowPort& port, const char* text) {
  port.app().messageBox(text, "Informace", MessageButtons::Ok, MessageIcon::Information);
}

}  // namespace

void runDeletionWindow(MainWindowPort& port, const DeletionActions& actions) {
  // The handlers hold port and actions by reference, so both must outlive the window.
  runOwnedModal<TSmazatform>(port.form(), [&](TSmazatform& window) {
    window.Button1->onClick = [&](Component*) {
      if (!agreed(port,
                  "Opravdu chcete smazat konfigurační soubory ???\r\rUPOZORNĚNÍ:\r\rKliknutím na Ano smažete v menu - "
                  "Soubor poslední soubory"))
        return;
      const ConfigurationDeletion deletion = actions.deleteConfiguration();
      if (deletion.outcome == ConfigurationDeletion::Outcome::GivenUp) return;
      if (deletion.outcome == ConfigurationDeletion::Outcome::Refused) {
        port.app().messageBox("Konfigurační soubory nebyly smazány.\r" + deletion.cause, "Chyba", MessageButtons::Ok,
                              MessageIcon::Error);
        return;
      }
      // Success is reported only when no file stayed and the other windows were told; every other
      // Done case is shown as an error.
      if (deletion.stayed.empty() && deletion.untold.empty()) {
        inform(port, "Konfigurační soubory byly smazány");
        return;
      }
      std::string text;
      // With no file left but untold set, the text reads as a success sentence followed by the
      // untold reason, yet it still appears in an error box.
      if (deletion.stayed.empty()) {
        text = "Konfigurační soubory byly smazány.";
      } else {
        text = "Tyto konfigurační soubory se nepodařilo smazat:\r";
        for (const std::string& path : deletion.stayed) text += "\r" + path;
      }
      if (!deletion.untold.empty())
        text += "\r\rOstatní okna programu se o smazání nedozvěděla a při zavření mohou konfigurační soubory zapsat "
                "znovu.\r" + deletion.untold;
      port.app().messageBox(text, "Chyba", MessageButtons::Ok, MessageIcon::Error);
    };
    window.Button2->onClick = [&](Component*) {
      if (!agreed(port, "Opravdu chcete smazat všechna hesla v Kvelbor ???")) return;
      actions.deletePasswords();
      inform(port, "Všechna hesla byla smazána");
    };
    // This runs on every close, whether by Ok, by Escape or by the frame.
    window.onClose = [&port](Component*, CloseAction&) {
      port.component<Button>("klikbutton").setEnabled(false);
      port.zakazClick();
    };
  });
}

}  // namespace kvelbor
