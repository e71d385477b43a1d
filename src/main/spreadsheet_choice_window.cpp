#include "main/spreadsheet_choice_window.h"

#include "main/main_window.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/modal_run.h"

namespace kvelbor {

using namespace platform;

Todeslatme::Todeslatme(TForm1& main) : Form("odeslatme") {
  setCaption("Odeslat data do Microsoft Excelu");
  setBorderStyle(BorderStyle::Dialog);
  setPosition(FormPosition::ScreenCenter);
  setClientWidth(260);
  setClientHeight(134);
  setKeyPreview(true);

  auto button = [this](const char* name, const char* caption, int left, int top, int width) {
    Button& made = make<Button>(name);
    made.setCaption(caption);
    made.setBounds(left, top, width, 25);
    return &made;
  };
  Button1 = button("Button1", "Data z přehledu záznamů", 16, 14, 228);
  Button2 = button("Button2", "Data z výpisu všech záznamů", 16, 48, 228);
  Button3 = button("Button3", "Ok", 92, 96, 75);
  Button1->onClick = [&main](Component*) { main.MEP->click(); };
  Button2->onClick = [&main](Component*) { main.MEV->click(); };
  Button3->onClick = [this](Component*) { close(); };

  onKeyDown = [this](Component*, int& key, int) {
    if (key == vk::Escape) close();
  };
  onClose = [&main](Component*, CloseAction&) {
    main.klikbutton->setEnabled(false);
    main.zakazClick();
    main.scrollToLeftEdge();
  };
}

void showSpreadsheetChoice(TForm1& main) {
  const bool nonTaxShown = main.commands.dan->itemIndex() == 1;
  runOwnedModal<Todeslatme>(
      main, [nonTaxShown](Todeslatme& choice) { choice.Button2->setEnabled(!nonTaxShown); }, main);
}

}  // namespace kvelbor
