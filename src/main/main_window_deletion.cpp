// The two deletion commands of the main window: the current record of the
// active journal, or all of its records.
#include <optional>

#include <string>
#include <string_view>

#include "journal/column_sets.h"
#include "journal/journal_rows.h"
#include "journal/state_texts.h"
#include "main/main_window.h"
#include "journal/record_deletion.h"
#include "platform/ui/application.h"
#include "platform/ui/menu_item.h"

namespace kvelbor {

using namespace platform;

namespace {

// Both commands ask before they delete; only "Ano" goes on.
bool confirmed(Application& app, const std::string& question) {
  return app.messageBox(question, "Otázka", MessageButtons::YesNo, MessageIcon::Question) == MessageResult::Yes;
}

// The deletion is told the window's totals (edits) and the column titles
// (header panel captions) by name.
std::string totalOrCaption(const Component* component) {
  if (const auto* edit = dynamic_cast<const Edit*>(component)) return edit->text();
  if (const auto* panel = dynamic_cast<const Panel*>(component)) return panel->caption();
  return {};
}

}  // namespace

void TForm1::connectRecordDeletion() {
  commands.Smazatzaznam->onClick = [this](Component* sender) { SmazatzaznamClick(sender); };
  commands.smazatvse->onClick = [this](Component* sender) { smazatvseClick(sender); };
}

void TForm1::SmazatzaznamClick(Component*) {
  const int danItem = commands.dan->itemIndex();
  // An item count out of range deletes nothing; the view is refreshed all the same.
  if (const std::optional<ColumnSet> set = columnSetFor(ndph->caption(), danItem, pocetp->caption()))
    DeleteRecord(*set);
  if (const std::optional<Journal> journal = journalFor(ndph->caption(), danItem)) refreshInfoStrip(*journal);
  krClick();
  danChange();
}

void TForm1::DeleteRecord(ColumnSet set) {
  const ColumnSetInfo& info = columnSetInfo(set);
  StringGrid& journal = *named<StringGrid>(std::string(info.grid));
  StringGrid* companion = info.companionGrid.empty() ? nullptr : named<StringGrid>(std::string(info.companionGrid));
  const int row = journal.row();
  // Without a record there is nothing to delete (the spare row is none).
  if (row >= recordCount(journal)) return;

  // Every amount is converted before the question, so a text that is not a
  // number stops the deletion before anything has changed.
  const FieldReader field = [this](std::string_view name) { return totalOrCaption(findComponent(std::string(name))); };
  const RecordDeletion deletion = planRecordDeletion(set, journal, companion, row, field);
  if (!confirmed(app_, "Opravdu chcete smazat tento záznam ?")) return;

  for (const auto& [name, text] : deletion.totals) named<Edit>(name)->setText(text);
  for (const StatusLinePanel& panel : info.statusPanels) {
    const auto index = static_cast<std::size_t>(panel.panel);
    if (panel.bar == StatusLineBar::Upper) stav->panel(panel.panel).setText(deletion.statusLine.upper[index]);
    else stav2->panel(panel.panel).setText(deletion.statusLine.lower[index]);
  }
  cislos->setCaption(std::to_string(row));
  removeRecord(deletion, journal, companion);
  zakazClick();
  // Selecting a row reports it as a click on the journal.
  if (const std::optional<int> next = rowAfterDeletion(journal, row)) journal.setRow(*next);
  konecse->setCaption(state::kModified);
}

void TForm1::smazatvseClick(Component*) {
  if (!confirmed(app_, "Opravdu chcete smazat všechny záznamy ?")) {
    zakazClick();
    return;
  }
  if (const std::optional<Journal> active = journalFor(ndph->caption(), commands.dan->itemIndex())) {
    const JournalInfo& info = journalInfo(*active);
    StringGrid& journal = *named<StringGrid>(std::string(info.grid));
    emptyToOneRow(journal);
    journal.setRowHeight(0, 0);
    for (const auto& [name, text] : clearedTotals(*active)) named<Edit>(name)->setText(text);
    if (info.companion) emptyToOneRow(*named<StringGrid>(std::string(info.companion->grid)));
    // The grid an older data file is read through holds the same journal.
    if (*active == Journal::NonPayerTaxBase) emptyToOneRow(*prehledcelek);
    konecse->setCaption(state::kModified);
  }
  for (StatusBar* bar : {stav, stav2})
    for (int i = 0; i < bar->panelCount(); ++i) bar->panel(i).setText({});
  zakazClick();
  danChange();
  krClick();
}

}  // namespace kvelbor
