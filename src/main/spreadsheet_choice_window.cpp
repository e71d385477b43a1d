/*
 * Builds the dialog that picks which data go to the spreadsheet export. Its two data buttons only
 * click the main window's MEP and MEV commands, so the export itself runs in the main window. The
 * close handler restores the main window's state. showSpreadsheetChoice runs the dialog modally
 * over the main window.
 */
#include "main/spreadsheet_choice_window.h"

#include "main/main_window.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/control_builder.h"
#include "platform/ui/modal_run.h"

namespace kvelbor {

using namespace platform;

namespace {

constexpr ControlDescription kControls[] = {
    {.kind = ControlKind::Button, .name = "Button1", .caption = "Data z přehledu záznamů", .bounds = {16, 14, 228, 25}},
    {.kind = ControlKind::Button,
     .name = "Button2",
     .caption = "Data z výpisu všech záznamů",
     .bounds = {16, 48, 228, 25}},
    {.kind = ControlKind::Button, .name = "Button3", .caption = "Ok", .bounds = {92, 96, 75, 25}},
};

}  // namespace

Todeslatme::Todeslatme(TForm1& main) : Form("odeslatme") {
  setCaption("Odeslat data do Microsoft Excelu");
  setBorderStyle(BorderStyle::Dialog);
  setPosition(FormPosition::ScreenCenter);
  setClientWidth(260);
  setClientHeight(134);
  setKeyPreview(true);

  buildControls(*this, kControls).bind(Button1, "Button1").bind(Button2, "Button2").bind(Button3, "Button3");
  Button1->onClick = [&main](Component*) { main.MEP->click(); };
  Button2->onClick = [&main](Component*) { main.MEV->click(); };
  Button3->onClick = [this](Component*) { close(); };

  onKeyDown = [this](Component*, int& key, int) {
    if (key == vk::Escape) close();
  };
  // Ok and Esc both go through close(), so they reach this handler like any other way of closing.
  onClose = [&main](Component*, CloseAction&) {
    main.klikbutton->setEnabled(false);
    main.zakazClick();
    main.scrollToLeftEdge();
  };
}

void showSpreadsheetChoice(TForm1& main) {
  // Item index 1 of the tax base switch is read once, before the dialog opens. The listing button
  // is disabled from the start when the index is 1 and does not follow later changes.
  const bool nonTaxShown = main.commands.dan->itemIndex() == 1;
  runOwnedModal<Todeslatme>(
      main, [nonTaxShown](Todeslatme& choice) { choice.Button2->setEnabled(!nonTaxShown); }, main);
}

}  // namespace kvelbor
