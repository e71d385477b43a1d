#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../main/filled_journals.h"
#include "../main/journal_switches.h"
#include "../main/main_window_fixture.h"
#include "journal/window_fields.h"
#include "platform/ui/label.h"
#include "records/entry_form.h"

namespace kvelbor::testing {

// A stand-in for the record chooser: the window the entry form of a new
// record is opened from, and which its close closes.
class TestChooser : public platform::Form {
 public:
  TestChooser() : Form("vyber") {
    auto& flag = make<platform::Label>("kontrola");
    flag.setCaption("K");
  }
};

// How each of the seven column sets is chosen, and what its entry form holds.
struct EntryFormCase {
  ColumnSet set;
  const char* ndph;
  const char* pocetp;
  const char* formName;
  Journal journal;
  std::vector<int> incomeCategories;   // journal columns of the category fields on an income record
  std::vector<int> expenseCategories;  // ... and on an expense record
  int incomeHeight;
  int expenseHeight;
  bool (*isOwnClass)(const platform::Form&);
};

template <typename F>
bool isA(const platform::Form& form) {
  return dynamic_cast<const F*>(&form) != nullptr;
}

inline const std::vector<EntryFormCase>& entryFormCases() {
  static const std::vector<EntryFormCase> cases = {
      {ColumnSet::NonPayerTaxBase3, "1", "3", "hlavnizaznam", Journal::NonPayerTaxBase, {}, {6, 7, 8}, 217, 281,
       isA<Thlavnizaznam>},
      {ColumnSet::NonPayerTaxBase4, "1", "4", "hlavnizaznamp1", Journal::NonPayerTaxBase, {}, {6, 7, 8, 9}, 217, 345,
       isA<Thlavnizaznamp1>},
      {ColumnSet::NonPayerTaxBase5, "1", "5", "hlavnizaznamp2", Journal::NonPayerTaxBase, {}, {6, 7, 8, 9, 10}, 217,
       345, isA<Thlavnizaznamp2>},
      {ColumnSet::NonPayerTaxBase6, "1", "6", "hlavnizaznamp3", Journal::NonPayerTaxBase, {}, {6, 7, 8, 9, 10, 11},
       217, 345, isA<Thlavnizaznamp3>},
      {ColumnSet::NonPayerTaxBase7, "1", "7", "hlavnizaznamp4", Journal::NonPayerTaxBase, {},
       {6, 7, 8, 9, 10, 11, 12}, 217, 409, isA<Thlavnizaznamp4>},
      {ColumnSet::NonPayerTaxBase8, "1", "8", "hlavnizaznamp5", Journal::NonPayerTaxBase, {},
       {6, 7, 8, 9, 10, 11, 12, 13}, 217, 409, isA<Thlavnizaznamp5>},
      {ColumnSet::PayerTaxBase, "0", "3", "hlavnizaznampo", Journal::PayerTaxBase, {6, 7, 8},
       {9, 10, 11, 12, 13, 14, 15}, 281, 409, isA<Thlavnizaznampo>},
  };
  return cases;
}

inline void PrintTo(const EntryFormCase& c, std::ostream* out) { *out << c.formName; }

inline std::string caseName(const ::testing::TestParamInfo<EntryFormCase>& info) { return info.param.formName; }

// The main window with one column set active, and the entry form opened the
// way the chooser and the edit command open it.
class EntryFormTest : public MainWindowTest, public ::testing::WithParamInterface<EntryFormCase> {
 protected:
  void SetUp() override {
    start();
    const EntryFormCase& c = GetParam();
    setJournalSwitches(*form, c.ndph, 0, c.pocetp);
  }

  const EntryFormCase& variant() const { return GetParam(); }

  platform::StringGrid& journal() const { return journalGrid(*form, variant().journal); }
  platform::StringGrid& companion() const {
    return namedComponent<platform::StringGrid>(*form, journalInfo(variant().journal).companion->grid);
  }
  template <typename T>
  T& mainField(std::string_view name) const {
    return namedComponent<T>(*form, name);
  }
  const AmountColumn& amountColumn(int column) const {
    return *findAmountColumn(columnSetInfo(variant().set), column);
  }

  // Opens the entry form of a new record from a chooser; `inside` runs while
  // it is shown and must close it (or leave it to a later step).
  void openNew(Side side, std::vector<std::function<void(TaxBaseEntryForm&)>> inside) {
    TestChooser& chooser = form->make<TestChooser>();
    const ColumnSet set = variant().set;
    desktop.onModal<TestChooser>(
        [this, set, side](TestChooser& c) { setupNewRecordForm(*form, c, set, side, setup); });
    desktop.onModal<TaxBaseEntryForm>(std::move(inside));
    chooser.showModal();
    chooserClosed = !chooser.showing();
    form->destroyOwned(chooser);
  }
  void openNew(Side side, std::function<void(TaxBaseEntryForm&)> inside) {
    openNew(side, std::vector<std::function<void(TaxBaseEntryForm&)>>{std::move(inside)});
  }

  // Opens the journal's current record for editing, as the edit command does.
  void openEdit(std::vector<std::function<void(TaxBaseEntryForm&)>> inside) {
    desktop.onModal<TaxBaseEntryForm>(std::move(inside));
    const ColumnSet set = variant().set;
    app->dispatch([this, set] { openEditRecordForm(*form, set, setup); });
  }
  void openEdit(std::function<void(TaxBaseEntryForm&)> inside) {
    openEdit(std::vector<std::function<void(TaxBaseEntryForm&)>>{std::move(inside)});
  }

  // A journal of `records` records whose amount cells all hold "0", with
  // companion rows of "0" amounts; the current row is the first record.
  void fillRecords(int records) {
    platform::StringGrid& grid = fillJournal(*form, variant().journal, records);
    grid.setColCount(columnSetInfo(variant().set).columnCount);
    for (int row = 0; row < records; ++row) {
      grid.setCell(1, row, "01.02.2024");
      for (const AmountColumn& c : columnSetInfo(variant().set).amountColumns) grid.setCell(c.column, row, "0");
      companion().setRowTexts(row, {"0", "0", "", "0", "0", "0", "0"});
    }
  }

  // Writes one record into row `row`: its amount cells by column, and its
  // companion row.
  void setRecord(int row, const std::map<int, std::string>& amounts, std::vector<std::string> companionRow,
                 const std::string& date = "03.04.2024") {
    platform::StringGrid& grid = journal();
    grid.setCell(1, row, date);
    grid.setCell(2, row, "D-" + std::to_string(row + 1));
    grid.setCell(3, row, "záznam " + std::to_string(row + 1));
    for (const auto& [column, text] : amounts) grid.setCell(column, row, text);
    companion().setRowTexts(row, companionRow);
  }

  bool chooserClosed = false;
  // What the openers set up on every form they open.
  TaxBaseEntryFormSetup setup;
};

}  // namespace kvelbor::testing
