// Sending the document's data to the spreadsheet program: the command, its
// choice window and the two exports it offers.
#include "export/spreadsheet_export.h"
#include "journal/record_listings.h"
#include "main/main_window.h"
#include "main/spreadsheet_choice_window.h"
#include "platform/ui/application.h"
#include "platform/ui/menu_item.h"

namespace kvelbor {

using namespace platform;

void TForm1::connectSpreadsheetExport() {
  // The tool button forwards to the menu item.
  commands.me1->onClick = [this](Component* sender) { me1Click(sender); };
  // The workbook opens with the desktop's program for its kind of file.
  spreadsheets_ = [this] {
    return std::make_unique<SpreadsheetProgram>(
        [this](const std::string& path, std::function<void()> failed) {
          app_.desktop().openFile(path, std::move(failed));
        });
  };
}

void TForm1::me1Click(Component*) {
  if (programLocked()) return;
  showSpreadsheetChoice(*this);
}

void TForm1::MEPClick(Component*) {
  if (programLocked()) return;
  if (const std::optional<ColumnSet> set = journalExportSet(ndph->caption(), commands.dan->itemIndex(),
                                                            pocetp->caption()))
    exportJournal(*this, *set, spreadsheets_);
}

// The balances and totals the listing sends are recomputed first.
void TForm1::MEVClick(Component*) {
  if (programLocked()) return;
  if (ndph->caption() == "0")
    ph1Click();
  else
    ph2Click();
  exportListing(*this, listingJournal(ndph->caption()), spreadsheets_);
}

}  // namespace kvelbor
