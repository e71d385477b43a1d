/*
 * Runs both exports through one routine. It gets a spreadsheet program, has a new workbook filled
 * and then shows it, and warns when no program is at hand. Also maps the main window's settings to
 * the journal's column set.
 */
#include "export/spreadsheet_export.h"

#include <functional>
#include <string>

#include "export/journal_export.h"
#include "export/listing_export.h"
#include "journal/main_window_port.h"
#include "platform/errors.h"
#include "platform/ui/application.h"

namespace kvelbor {

using namespace platform;

namespace {

void runExport(MainWindowPort& main, const SpreadsheetFactory& spreadsheet,
               const std::function<void(Worksheet&)>& fill) {
  // An empty factory and one that returns null both end in the same warning.
  const std::unique_ptr<SpreadsheetProgram> program = spreadsheet ? spreadsheet() : nullptr;
  if (!program) {
    main.app().messageBox(std::string(kSpreadsheetUnavailable), "Upozornění", MessageButtons::Ok,
                          MessageIcon::Warning);
    return;
  }
  fill(program->addWorkbook());
  // The opener is not waited for: when it fails, whenever that is, the user
  // learns where the workbook is.
  Application& app = main.app();
  const auto notOpened = [&app](const std::string& path) {
    app.messageBox(std::string(kSpreadsheetUnavailable) + "\r\rSešit je uložen v souboru\r" + path, "Upozornění",
                   MessageButtons::Ok, MessageIcon::Warning);
  };
  // Only FileWriteError is handled here; the fill above runs outside the try.
  try {
    program->show(notOpened);
  } catch (const FileWriteError& error) {
    // The workbook could not be written: the message names what failed.
    main.app().messageBox(error.what(), "Chyba", MessageButtons::Ok, MessageIcon::Error);
  }
}

}  // namespace

std::optional<ColumnSet> journalExportSet(std::string_view ndph, int danItem, std::string_view pocetp) {
  // A payer gets the tax-base set for danItem 0 and the non-tax set for any other value.
  if (ndph == "0") return danItem == 0 ? ColumnSet::PayerTaxBase : ColumnSet::PayerNonTax;
  if (danItem == 1) return ColumnSet::NonPayerNonTax;
  // Example: pocetp "5" with danItem 0 gives the set two after NonPayerTaxBase3; "9", "35" or
  // danItem 2 give nothing.
  if (danItem != 0 || pocetp.size() != 1 || pocetp[0] < '3' || pocetp[0] > '8') return std::nullopt;
  return static_cast<ColumnSet>(static_cast<int>(ColumnSet::NonPayerTaxBase3) + (pocetp[0] - '3'));
}

void exportJournal(MainWindowPort& main, ColumnSet set, const SpreadsheetFactory& spreadsheet) {
  runExport(main, spreadsheet, [&](Worksheet& sheet) { writeJournalSheet(sheet, journalExportView(main, set)); });
}

void exportListing(MainWindowPort& main, Journal journal, const SpreadsheetFactory& spreadsheet) {
  runExport(main, spreadsheet, [&](Worksheet& sheet) { writeListingSheet(sheet, listingExportView(main, journal)); });
}

}  // namespace kvelbor
