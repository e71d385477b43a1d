// The events of the four journal grids (row selection, click, double click,
// keys), the info strip under the journal and the record numbering.
#include "journal/column_sets.h"
#include "main/info_strip.h"
#include "journal/journal_rows.h"
#include "main/main_window.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/tool_button.h"

namespace kvelbor {

using namespace platform;

void TForm1::connectJournalEvents() {
  for (const JournalInfo& info : allJournals()) {
    const Journal journal = info.journal;
    StringGrid* grid = named<StringGrid>(std::string(info.grid));
    grid->onSelectCell = [this, journal](Component*, int col, int row, bool& canSelect) {
      journalSelectCell(journal, col, row, canSelect);
    };
    grid->onClick = [this, journal](Component*) { journalClick(journal); };
    grid->onDblClick = [this, journal](Component*) { journalDblClick(journal); };
    grid->onKeyDown = [this, journal](Component*, int& key, int shift) { journalKeyDown(journal, key, shift); };
  }
  Timer5->onTimer = [this](Component* sender) { Timer5Timer(sender); };
}

void TForm1::journalSelectCell(Journal journal, int, int row, bool& canSelect) {
  // While blocked the current row stays put, so the companion grid, which
  // only the click moves, stays on the same row.
  if (journalInputBlocked()) {
    canSelect = false;
    return;
  }
  if (!canSelectRow(*named<StringGrid>(std::string(journalInfo(journal).grid)), row)) canSelect = false;
}

void TForm1::journalClick(Journal journal) {
  if (journalInputBlocked()) return;
  const JournalInfo& info = journalInfo(journal);
  StringGrid& grid = *named<StringGrid>(std::string(info.grid));

  // A click never disables the commands that act on the selected record.
  if (hasRecords(grid)) {
    MainWindowCommands& c = commands;
    c.Editovatzaznam->setEnabled(true);
    c.editovatzaznam1->setEnabled(true);
    c.Smazatzaznam->setEnabled(true);
    c.smazatzaznam1->setEnabled(true);
    c.doklad2->setEnabled(true);
    c.Doklad1->setEnabled(true);
    c.popeditovat->setEnabled(true);
    c.popsmazat->setEnabled(true);
    c.popdoklad->setEnabled(true);
  }

  // The journal's column set, of the current width for the non-payer
  // tax-base journal; an item count out of range has none.
  if (const std::optional<ColumnSet> set = columnSetFor(info.ndph, info.danItem, pocetp->caption())) {
    ReopenMoveDialog(*set);
    ReopenExchangeDialog(*set);
  }

  // A dialog shown above may have changed the journal meanwhile: read it now.
  aktual->setCaption(currentRecordCaption(grid));
  if (info.companion) named<StringGrid>(std::string(info.companion->grid))->setRow(grid.row());
}

void TForm1::journalDblClick(Journal) {
  // A double click while a dialog waits for a row only picks the row.
  if (journalInputBlocked() || rowPickWaiting()) return;
  // The click of the double click has enabled the command on a record.
  if (commands.Editovatzaznam->enabled()) commands.Editovatzaznam->click();
}

void TForm1::journalKeyDown(Journal journal, int& key, int) {
  // No record goes while a dialog waits for one to be picked.
  if (journalInputBlocked() || rowPickWaiting() || key != vk::Delete) return;
  // Only a selected record is deleted: not while the command is switched
  // off (before a record was picked, during a row pick), and never the
  // spare row.
  const StringGrid& grid = *named<StringGrid>(std::string(journalInfo(journal).grid));
  if (commands.smazatzaznam1->enabled() && grid.row() < recordCount(grid)) commands.smazatzaznam1->click();
}

void TForm1::RenumberJournals() {
  for (StringGrid* journal : journals()) renumberJournal(*journal);
}

// ---------------------------------------------------------------- info strip

namespace {

std::string fieldText(const Component* c) {
  if (const auto* label = dynamic_cast<const Label*>(c)) return label->caption();
  if (const auto* panel = dynamic_cast<const Panel*>(c)) return panel->caption();
  if (const auto* edit = dynamic_cast<const Edit*>(c)) return edit->text();
  return {};
}

}  // namespace

void TForm1::i1Click(Component*) { refreshInfoStrip(Journal::NonPayerTaxBase); }
void TForm1::I2Click(Component*) { refreshInfoStrip(Journal::NonPayerNonTax); }
void TForm1::i3Click(Component*) { refreshInfoStrip(Journal::PayerTaxBase); }
void TForm1::i4Click(Component*) { refreshInfoStrip(Journal::PayerNonTax); }

void TForm1::refreshInfoStrip(Journal journal) {
  const JournalInfo& info = journalInfo(journal);
  const FieldReader field = [this](std::string_view name) { return fieldText(findComponent(std::string(name))); };
  const InfoStripTexts texts = infoStripTexts(journal, *named<StringGrid>(std::string(info.grid)), field);
  for (std::string_view panel : info.sortPanels) named<Panel>(std::string(panel))->setEnabled(texts.sortPanelsEnabled);
  aktual->setCaption(texts.currentRecord);
  pocetz->setCaption(texts.recordCount);
  serazenopodleinformace->setCaption(texts.sortedBy);
}

}  // namespace kvelbor
