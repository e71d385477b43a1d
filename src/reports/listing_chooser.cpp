/*
 * A small tool window that offers two listings of a tax-base journal: the record selected in the
 * journal or all of its records. The constructor rejects a journal without a companion and builds
 * its four controls from a table. It wires the handlers and then fires onCreate, which has the
 * main window recompute before any listing is read. Each listing reads the journal grid and its
 * companion grid from the main window, plus totals and titles from the main window's state texts.
 * It then runs a modal dialog owned by the chooser. Closing hands control back to the main window.
 */
#include "reports/listing_chooser.h"

#include <stdexcept>

#include "journal/journal_rows.h"
#include "journal/main_window_port.h"
#include "platform/ui/control_builder.h"
#include "platform/ui/events.h"
#include "platform/ui/modal_run.h"
#include "platform/ui/shape.h"
#include "reports/all_records_dialog.h"
#include "reports/record_listing_dialog.h"
#include "journal/record_listings.h"

namespace kvelbor {

using namespace platform;

namespace {

// Controls are stacked in the 140-pixel client: two buttons, a 3-pixel black rule at y 54, and the
// bold Ok at y 60. The client height 86 is 60 + 22 + 4.
const ControlDescription kControls[] = {
    {.kind = ControlKind::Button, .name = "Button1", .caption = "Výpis záznamu", .bounds = {4, 4, 132, 22},
     .tabStop = true},
    {.kind = ControlKind::Button, .name = "Button2", .caption = "Výpis všech záznamů", .bounds = {4, 28, 132, 22},
     .tabStop = true},
    {.kind = ControlKind::Shape, .name = "Shape1", .bounds = {0, 54, 140, 3}},
    {.kind = ControlKind::Button, .name = "Button3", .caption = "Ok", .bounds = {4, 60, 132, 22},
     .font = {.style = fsBold}, .tabStop = true},
};

}  // namespace

ListingChooser::ListingChooser(MainWindowPort& main, Journal journal)
    : Form("meziform"), main_(main), journal_(journal) {
  // FormCreate and both listings dereference companion (its recompute button and its grid), so a
  // journal without one is refused before any control exists.
  if (!journalInfo(journal).companion) throw std::logic_error("The listings read a tax-base journal");
  setCaption("Výpis");
  setBorderStyle(BorderStyle::ToolWindow);
  setPosition(FormPosition::ScreenCenter);
  setClientWidth(140);
  setClientHeight(86);
  setKeyPreview(true);

  const BuiltControls built = buildControls(*this, kControls);
  built.bind(Button1, "Button1").bind(Button2, "Button2").bind(Button3, "Button3");
  // Nothing in this file enables it again.
  Button1->setEnabled(false);
  Shape& line = built.get<Shape>("Shape1");
  line.setBrushColor(clBlack);
  line.setPenColor(clBlack);

  Button1->onClick = [this](Component* sender) { Button1Click(sender); };
  Button2->onClick = [this](Component* sender) { Button2Click(sender); };
  Button3->onClick = [this](Component* sender) { Button3Click(sender); };
  // Key preview, set above, lets Esc reach the form even while a button has the focus.
  onKeyDown = [this](Component*, int& key, int) {
    if (key == vk::Escape) close();
  };
  onClose = [this](Component*, CloseAction&) {
    main_.component<Button>("klikbutton").setEnabled(false);
    main_.zakazClick();
  };
  onCreate = [this](Component* sender) { FormCreate(sender); };
  // Fired last, after the controls are bound and the handlers set, so the recompute runs once per
  // chooser, before either listing can be asked for.
  fire(onCreate, this);
}

const StringGrid& ListingChooser::grid(std::string_view name) const { return main_.component<StringGrid>(name); }

void ListingChooser::FormCreate(Component*) {
  // The running balances and the cash and bank totals, recomputed by the main window.
  main_.component<Button>(journalInfo(journal_).companion->recomputeButton).click();
}

void ListingChooser::Button1Click(Component*) {
  const JournalInfo& info = journalInfo(journal_);
  const StringGrid& journal = grid(info.grid);
  const int row = journal.row();
  // A current row at or past the record count opens nothing; with 3 records, row 3 returns here.
  if (row >= recordCount(journal)) return;
  // Both cashBankTotals and listingTitles read the main window's state texts through this one
  // reader.
  const FieldReader field = [this](std::string_view name) { return main_.stateText(name); };
  const RecordListing listing =
      recordListing(journal, grid(info.companion->grid), row, cashBankTotals(journal_, field));
  const ListingTitles titles = listingTitles(journal_, field);
  runOwnedModal<RecordListingDialog>(
      *this, [&](RecordListingDialog& dialog) { dialog.showListing(listing, titles); }, main_);
}

void ListingChooser::Button2Click(Component*) {
  const JournalInfo& info = journalInfo(journal_);
  const FieldReader field = [this](std::string_view name) { return main_.stateText(name); };
  const AllRecordsLines listing =
      allRecordsLines(grid(info.grid), grid(info.companion->grid), cashBankTotals(journal_, field));
  const ListingTitles titles = listingTitles(journal_, field);
  runOwnedModal<AllRecordsDialog>(
      *this, [&](AllRecordsDialog& dialog) { dialog.showListing(listing, titles); }, main_);
}

void ListingChooser::Button3Click(Component*) { close(); }

}  // namespace kvelbor
