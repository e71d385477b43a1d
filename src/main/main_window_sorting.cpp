// Sorting the journals: the header panel commands, the date sort in both
// directions with its chooser, and the stored sort of each journal applied
// again after a change.
//
// Every sort converts all of its keys before it writes anything: a key that
// does not convert raises SortError ("Při řazení záznamů nastala chyba"),
// which the application's error report shows, and leaves the records, the
// stored sort and the info strip as they were.
#include <optional>
#include <string>

#include "journal/column_sets.h"
#include "main/date_order_chooser.h"
#include "journal/journal_rows.h"
#include "journal/journal_sort.h"
#include "journal/running_balances.h"
#include "main/main_window.h"
#include "platform/errors.h"
#include "platform/memory/freed_memory.h"
#include "platform/ui/modal_run.h"

namespace kvelbor {

using namespace platform;

namespace {

Label& fieldLabel(const TForm1& form, std::string_view name) {
  return *dynamic_cast<Label*>(form.findComponent(std::string(name)));
}

StringGrid& gridNamed(const TForm1& form, std::string_view name) {
  return *dynamic_cast<StringGrid*>(form.findComponent(std::string(name)));
}

// The journal whose number `cm` holds ("0".."3"), or none.
std::optional<Journal> journalNumbered(std::string_view number) {
  for (const JournalInfo& info : allJournals())
    if (info.dateSortNumber == number) return info.journal;
  return std::nullopt;
}

// The info strip shows the active journal: a journal that is not in view
// leaves it alone.
void refreshIfActive(TForm1& form, Journal journal) {
  if (form.activeJournal() == journal) form.refreshInfoStrip(journal);
}

// Sorts the journal's records with their companion rows; throws SortError
// before anything changes. Once a record has moved the running balances
// follow the new order; a companion grid whose amounts are not all numbers (a
// damaged file) keeps its balances as they stand, for a sort must not fail
// on them.
void sortRecords(TForm1& form, Journal journal, const SortKey& key) {
  const JournalInfo& info = journalInfo(journal);
  StringGrid* companion = info.companion ? &gridNamed(form, info.companion->grid) : nullptr;
  if (!sortJournal(gridNamed(form, info.grid), companion, key) || !companion) return;
  try {
    recomputeRunningBalances(*companion);
  } catch (const ConversionError&) {
  }
}

// The header panel command of a sort code on a journal.
void sortByColumn(TForm1& form, Journal journal, const std::string& code) {
  const JournalInfo& info = journalInfo(journal);
  // The date has its own command; a code the journal lacks sorts nothing.
  const std::optional<SortKey> key = storedSortKey(journal, code, "0");
  if (!key || key->kind == SortKeyKind::Date) return;
  sortRecords(form, journal, *key);
  fieldLabel(form, info.sortCodeField).setCaption(code);
  refreshIfActive(form, journal);
  form.RenumberJournals();
  form.danChange();
  // The keys and the order were needed only while the records moved.
  returnFreedMemory();
}

// md1Click and md2Click on a journal.
void sortByDate(TForm1& form, Journal journal, SortDirection direction) {
  const JournalInfo& info = journalInfo(journal);
  form.cm->setCaption(std::string(info.dateSortNumber));
  const std::optional<Journal> target = journalNumbered(form.cm->caption());
  if (!target) return;
  sortRecords(form, *target, SortKey{1, SortKeyKind::Date, direction});
  fieldLabel(form, info.sortCodeField).setCaption("0");
  fieldLabel(form, info.dateDirectionField).setCaption(std::string(dateDirectionText(direction)));
  refreshIfActive(form, journal);
  form.RenumberJournals();
  form.danChange();
  returnFreedMemory();
}

// a1Click .. a4Click: the journal's stored sort once more.
void applyStoredSort(TForm1& form, Journal journal) {
  const JournalInfo& info = journalInfo(journal);
  const std::string code = fieldLabel(form, info.sortCodeField).caption();
  const std::string direction = fieldLabel(form, info.dateDirectionField).caption();
  if (const std::optional<SortKey> key = storedSortKey(journal, code, direction)) {
    if (key->kind == SortKeyKind::Date)
      sortByDate(form, journal, key->direction);
    else
      sortByColumn(form, journal, code);
  }
  refreshIfActive(form, journal);
}

}  // namespace

void TForm1::connectJournalSorting() {
  Panel2->onClick = [this](Component* sender) { Panel2Click(sender); };
  Panel2->setCursor(Cursor::Hand);
  for (Panel* panel : headerPanels()) {
    const std::optional<int> code = headerPanelSortCode(panel->name());
    if (!code || *code == 0) continue;
    panel->onClick = [this, code = *code](Component*) { sortPanelClick(code); };
    panel->setCursor(Cursor::Hand);
  }
}

void TForm1::Panel2Click(Component*) {
  // While the program is locked the header panels leave the records alone.
  if (journalInputBlocked()) return;
  // Created for this use only and freed when it closes.
  showModalThenFree(make<Tmoznostidatumu>(*this));
}

void TForm1::sortPanelClick(int code) {
  if (journalInputBlocked()) return;
  if (const std::optional<Journal> journal = activeJournal()) sortByColumn(*this, *journal, std::to_string(code));
}

void TForm1::md1Click(Component*) {
  if (const std::optional<Journal> journal = activeJournal()) sortByDate(*this, *journal, SortDirection::Ascending);
}

void TForm1::md2Click(Component*) {
  if (const std::optional<Journal> journal = activeJournal()) sortByDate(*this, *journal, SortDirection::Descending);
}

void TForm1::a1Click(Component*) { applyStoredSort(*this, Journal::NonPayerTaxBase); }
void TForm1::a2Click(Component*) { applyStoredSort(*this, Journal::NonPayerNonTax); }
void TForm1::a3Click(Component*) { applyStoredSort(*this, Journal::PayerTaxBase); }
void TForm1::a4Click(Component*) { applyStoredSort(*this, Journal::PayerNonTax); }

void TForm1::krClick(Component*) {
  if (const std::optional<Journal> journal = activeJournal()) {
    switch (*journal) {
      case Journal::NonPayerTaxBase:
        // The non-payer tax-base journal is sorted only while it holds a record.
        if (hasRecords(*prehled)) a1Click();
        break;
      case Journal::NonPayerNonTax:
        a2Click();
        break;
      case Journal::PayerTaxBase:
        a3Click();
        break;
      case Journal::PayerNonTax:
        a4Click();
        break;
    }
  }
  scrollToLeftEdge();
}

}  // namespace kvelbor
