#include "records/record_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "journal/column_totals.h"
#include "journal/running_balances.h"
#include "records/entry_fields.h"

namespace kvelbor {
namespace {

using platform::StringGrid;
using Row = StringGrid::RowTexts;

std::vector<ColumnSet> taxBaseSets() {
  std::vector<ColumnSet> sets;
  for (const ColumnSetInfo& set : allColumnSets())
    if (isTaxBaseSet(set.set)) sets.push_back(set.set);
  return sets;
}

std::vector<Row> rowsOf(const StringGrid& grid) {
  std::vector<Row> rows;
  for (int r = 0; r < grid.rowCount(); ++r) rows.push_back(grid.rowTexts(r));
  return rows;
}

// A tax-base journal with its companion grid and the main window's texts:
// the totals of its set (all "0"), the empty field warnings and the category
// breakdown switch on. Accepted records write their totals back.
struct Book {
  ColumnSet set;
  StringGrid journal;
  StringGrid companion;
  FieldTexts window;

  explicit Book(ColumnSet s) : set(s) {
    journal.setColCount(columnSetInfo(set).columnCount);
    journal.setRowCount(1);
    companion.setColCount(kCompanionColumnCount);
    companion.setRowCount(1);
    for (const AmountColumn& column : columnSetInfo(set).amountColumns) {
      window[std::string(column.totalField)] = "0";
      window[std::string(column.warningField)] = std::string(column.defaultWarning);
    }
    for (std::string_view name : {names().cashIncomeTotal, names().cashExpenseTotal, names().bankIncomeTotal,
                                  names().bankExpenseTotal, names().cashBalance, names().bankBalance})
      window[std::string(name)] = "0";
    window[std::string(kCategoryBreakdownField)] = std::string(kCategoryBreakdownOn);
  }

  const CompanionInfo& names() const { return *journalInfo(columnSetInfo(set).journal).companion; }
  const AmountColumn& mainColumn(Side side) const { return *entryFields(set, side).front().column; }
  std::string total(std::string_view name) const { return window.at(std::string(name)); }

  EntryResult save(const RecordEntry& entry) {
    EntryResult result = saveRecord(entry, journal, companion, fieldReader(window));
    for (const auto& [name, text] : result.totals) window[name] = text;
    return result;
  }

  // A first record as a document read from a file holds it: a cash income of
  // 1000,50 whose totals keep the trailing zero.
  void seedCashIncome() {
    const AmountColumn& income = mainColumn(Side::Income);
    journal.setRowCount(2);
    for (const AmountColumn& column : columnSetInfo(set).amountColumns) journal.setCell(column.column, 0, "0");
    journal.setCell(0, 0, "1");
    journal.setCell(1, 0, "01.01.2024");
    journal.setCell(3, 0, "Vklad");
    journal.setCell(income.column, 0, "1000,50");
    journal.setCell(0, 1, "2");
    companion.setRowCount(2);
    companion.setRowTexts(0, {"1000,50", "0", "", "0", "0", "1000,50", "0"});
    for (std::string_view name : {income.totalField, names().cashIncomeTotal, names().cashBalance})
      window[std::string(name)] = "1000,50";
  }
};

// An entry of `side` whose amount field holds `amount`, whose first category
// fields hold `categories` and whose remaining ones are not filled; the chosen
// account's field holds the amount, the other one "0".
RecordEntry entryOf(ColumnSet set, Side side, std::string amount, const std::vector<std::string>& categories,
                    Account account, std::optional<int> row = std::nullopt) {
  RecordEntry e;
  e.set = set;
  e.side = side;
  e.editedRow = row;
  e.date = "5.1.2024";
  e.documentNumber = "F-2";
  e.text = "Záznam";
  const std::vector<EntryField> fields = entryFields(set, side);
  e.amounts[fields[0].column->column] = {amount, false};
  for (std::size_t i = 1; i < fields.size(); ++i)
    e.amounts[fields[i].column->column] =
        i - 1 < categories.size() ? AmountEntry{categories[i - 1], false} : AmountEntry{"0", true};
  e.account = account;
  (account == Account::Cash ? e.cash : e.bank) = amount;
  (account == Account::Cash ? e.bank : e.cash) = "0";
  return e;
}

// The income of the stored-book story: 200 to the bank, split 50 + 150 where
// the income has categories (the payer journal).
RecordEntry bankIncome(ColumnSet set) { return entryOf(set, Side::Income, "200", {"50", "150"}, Account::Bank); }
// Its expense: 300,3 in cash, split 100,1 + 200,2.
RecordEntry cashExpense(ColumnSet set) {
  RecordEntry e = entryOf(set, Side::Expense, "300,3", {"100,1", "200,2"}, Account::Cash);
  e.date = "06.01.2024";
  e.documentNumber = "V-7";
  e.text = "Nákup";
  return e;
}

// The amount cells a record of `entry` holds: its fields on its side, "0"
// everywhere else.
Row amountCells(const RecordEntry& entry) {
  Row cells;
  for (const AmountColumn& column : columnSetInfo(entry.set).amountColumns) {
    const auto it = entry.amounts.find(column.column);
    const bool own = column.side == entry.side && it != entry.amounts.end();
    cells.push_back(own && !it->second.notFilled ? it->second.text : "0");
  }
  return cells;
}

Row amountCellsOf(const Book& book, int row) {
  Row cells;
  for (const AmountColumn& column : columnSetInfo(book.set).amountColumns)
    cells.emplace_back(book.journal.cell(column.column, row));
  return cells;
}

Row fixedCellsOf(const Book& book, int row) {
  return {std::string(book.journal.cell(0, row)), std::string(book.journal.cell(1, row)),
          std::string(book.journal.cell(2, row)), std::string(book.journal.cell(3, row))};
}

// The totals the window holds agree with the grids: each column total with
// its column's sum, each cash and bank total with its companion column.
void expectTotalsAgreeWithGrids(const Book& book) {
  for (const auto& [name, text] : columnTotals(book.set, book.journal)) EXPECT_EQ(book.total(name), text) << name;
  StringGrid companion;
  companion.setColCount(kCompanionColumnCount);
  companion.setRowCount(book.companion.rowCount());
  for (int r = 0; r < companion.rowCount(); ++r) companion.setRowTexts(r, book.companion.rowTexts(r));
  for (const auto& [name, text] : recomputeCashAndBank(book.names(), book.journal, companion))
    EXPECT_EQ(book.total(name), text) << name;
}

// A book with three records: the seeded cash income, the bank income and the
// cash expense.
struct StoredBook : Book {
  explicit StoredBook(ColumnSet s) : Book(s) {
    seedCashIncome();
    EXPECT_EQ(save(bankIncome(set)).row, 1);
    EXPECT_EQ(save(cashExpense(set)).row, 2);
  }
};

class RecordStore : public ::testing::TestWithParam<ColumnSet> {};

TEST_P(RecordStore, NewIncomeAndExpenseGoIntoTheSpareRowWithTheirCompanionRowsAndTotals) {
  const ColumnSet set = GetParam();
  const StoredBook book(set);

  EXPECT_EQ(book.journal.rowCount(), 4);
  EXPECT_EQ(fixedCellsOf(book, 1), (Row{"2", "05.01.2024", "F-2", "Záznam"}));
  EXPECT_EQ(fixedCellsOf(book, 2), (Row{"3", "06.01.2024", "V-7", "Nákup"}));
  EXPECT_EQ(book.journal.cell(0, 3), "4");  // the new spare row
  EXPECT_EQ(amountCellsOf(book, 1), amountCells(bankIncome(set)));
  EXPECT_EQ(amountCellsOf(book, 2), amountCells(cashExpense(set)));

  EXPECT_EQ(rowsOf(book.companion), (std::vector<Row>{{"1000,50", "0", "", "0", "0", "1000,50", "0"},
                                                      {"0", "0", "", "200", "0", "1000,5", "200"},
                                                      {"0", "300,3", "", "0", "0", "700,2", "200"},
                                                      {"", "", "", "", "", "", ""}}));

  const CompanionInfo& n = book.names();
  EXPECT_EQ(book.total(book.mainColumn(Side::Income).totalField), "1200,5");
  EXPECT_EQ(book.total(book.mainColumn(Side::Expense).totalField), "300,3");
  EXPECT_EQ((Row{book.total(n.cashIncomeTotal), book.total(n.cashExpenseTotal), book.total(n.bankIncomeTotal),
                 book.total(n.bankExpenseTotal), book.total(n.cashBalance), book.total(n.bankBalance)}),
            (Row{"1000,5", "300,3", "200", "0", "700,2", "200"}));
  expectTotalsAgreeWithGrids(book);
}

TEST_P(RecordStore, AnEditRewritesItsRowAndCompanionRowAndRecomputesEveryBalance) {
  const ColumnSet set = GetParam();
  StoredBook book(set);
  const CompanionInfo& n = book.names();
  const auto cashAndBank = [&] {
    return Row{book.total(n.cashIncomeTotal), book.total(n.cashExpenseTotal), book.total(n.bankIncomeTotal),
               book.total(n.bankExpenseTotal), book.total(n.cashBalance), book.total(n.bankBalance)};
  };

  // The bank income of row 1 becomes 180 in cash, split 30 + 150.
  RecordEntry income = entryOf(set, Side::Income, "180", {"30", "150"}, Account::Cash, 1);
  income.date = "07.01.2024";
  income.text = "Opraveno";
  const EntryResult first = book.save(income);
  ASSERT_TRUE(first.accepted());
  EXPECT_EQ(first.row, 1);
  EXPECT_EQ(fixedCellsOf(book, 1), (Row{"2", "07.01.2024", "F-2", "Opraveno"}));
  EXPECT_EQ(amountCellsOf(book, 1), amountCells(income));
  EXPECT_EQ(rowsOf(book.companion), (std::vector<Row>{{"1000,50", "0", "", "0", "0", "1000,5", "0"},
                                                      {"180", "0", "", "0", "0", "1180,5", "0"},
                                                      {"0", "300,3", "", "0", "0", "880,2", "0"},
                                                      {"", "", "", "", "", "", ""}}));
  EXPECT_EQ(cashAndBank(), (Row{"1180,5", "300,3", "0", "0", "880,2", "0"}));
  expectTotalsAgreeWithGrids(book);

  // The cash expense of row 2 becomes 250 from the bank, all of it in its
  // second category.
  RecordEntry expense = entryOf(set, Side::Expense, "250", {"0", "250"}, Account::Bank, 2);
  expense.amounts[entryFields(set, Side::Expense)[1].column->column] = {"0", true};
  const EntryResult second = book.save(expense);
  ASSERT_TRUE(second.accepted());
  EXPECT_EQ(book.journal.rowCount(), 4);
  EXPECT_EQ(fixedCellsOf(book, 2), (Row{"3", "05.01.2024", "F-2", "Záznam"}));
  EXPECT_EQ(amountCellsOf(book, 2), amountCells(expense));
  EXPECT_EQ(book.companion.rowTexts(2), (Row{"0", "0", "", "0", "250", "1180,5", "-250"}));
  EXPECT_EQ(cashAndBank(), (Row{"1180,5", "0", "0", "250", "1180,5", "-250"}));
  EXPECT_EQ(book.total(book.mainColumn(Side::Expense).totalField), "250");
  expectTotalsAgreeWithGrids(book);
}

// Each case spoils one thing of an entry that would be accepted; the record is
// refused with the message and the focus given, and nothing changes.
TEST_P(RecordStore, EveryRefusalNamesItsFieldAndChangesNothing) {
  const ColumnSet set = GetParam();
  struct Case {
    const char* name;
    Side side;
    void (*spoil)(RecordEntry&, Book&);
    std::string message;
    std::string focus;  // "<date>" for the date field of the mode
    bool editOnly = false;  // a new record does not read what it spoils
  };
  const std::vector<Case> cases = {
      {"impossible date", Side::Income, [](RecordEntry& e, Book&) { e.date = "31.02.2024"; },
       "Pole - Datum: \"31.02.2024\" není platné datum.", "<date>"},
      {"cleared date place", Side::Expense, [](RecordEntry& e, Book&) { e.date = "06.  .2024"; },
       "Pole - Datum: \"06.  .2024\" není platné datum.", "<date>"},
      {"empty income", Side::Income, [](RecordEntry& e, Book&) { e.amounts.at(4).text = ""; },
       "Není vyplněno pole - Příjmy", "Prijem"},
      {"empty expense, the window's renamed warning",
       Side::Expense,
       [](RecordEntry& e, Book& b) {
         e.amounts.at(5).text = "";
         b.window[std::string(b.mainColumn(Side::Expense).warningField)] = "Není vyplněno pole - Náklady";
       },
       "Není vyplněno pole - Náklady", "Vydaje"},
      {"first empty category in column order",
       Side::Expense,
       [](RecordEntry& e, Book& b) {
         const std::vector<EntryField> fields = entryFields(e.set, e.side);
         for (const EntryField& f : {fields[2], fields.back()}) {
           e.amounts.at(f.column->column) = {"", false};
           b.window[std::string(f.column->warningField)] = "Není vyplněno pole - " + std::string(f.name);
         }
       },
       "Není vyplněno pole - Spojisteni", "Spojisteni"},
      {"no account", Side::Income, [](RecordEntry& e, Book&) { e.account.reset(); }, "Vyberte jednu z možností",
       ""},
      {"empty cash", Side::Expense, [](RecordEntry& e, Book&) { e.cash = ""; }, "Není vyplněno pole - v hotovosti",
       "hotovost"},
      {"empty bank",
       Side::Income,
       [](RecordEntry& e, Book&) {
         e.account = Account::Bank;
         e.bank = "";
       },
       "Není vyplněno pole - u peněžního ústavu", "banka"},
      {"amount not a number", Side::Expense, [](RecordEntry& e, Book&) { e.amounts.at(5).text = "1,,2"; },
       "Pole - Výdaje: \"1,,2\" není platné číslo.", "Vydaje"},
      {"chosen account not a number",
       Side::Income,
       [](RecordEntry& e, Book&) {
         e.account = Account::Bank;
         e.bank = ",";
       },
       "Pole - u peněžního ústavu: \",\" není platné číslo.", "banka"},
      // What pasting brings in passes the key filter's rules or is refused,
      // never cut: a sign, a blank, an exponent, more than nine characters.
      {"pasted negative amount", Side::Income,
       [](RecordEntry& e, Book&) { e.amounts.at(4).text = e.cash = "-500"; },
       "Pole - Příjmy: \"-500\" není platné číslo.", "Prijem"},
      {"pasted exponent", Side::Expense, [](RecordEntry& e, Book&) { e.amounts.at(5).text = "-5e3"; },
       "Pole - Výdaje: \"-5e3\" není platné číslo.", "Vydaje"},
      {"pasted exponent in the cash part", Side::Income, [](RecordEntry& e, Book&) { e.cash = "1e3"; },
       "Pole - v hotovosti: \"1e3\" není platné číslo.", "hotovost"},
      {"pasted plus sign", Side::Income, [](RecordEntry& e, Book&) { e.amounts.at(4).text = "+100"; },
       "Pole - Příjmy: \"+100\" není platné číslo.", "Prijem"},
      {"pasted leading blank", Side::Income, [](RecordEntry& e, Book&) { e.amounts.at(4).text = " 100"; },
       "Pole - Příjmy: \" 100\" není platné číslo.", "Prijem"},
      {"pasted amount of ten digits", Side::Expense,
       [](RecordEntry& e, Book&) { e.amounts.at(5).text = e.cash = "3000000000"; },
       "Pole - Výdaje: \"3000000000\" není platné číslo.", "Vydaje"},
      {"amount equals only the account not chosen",
       Side::Income,
       [](RecordEntry& e, Book&) {
         e.cash = "199";
         e.bank = e.amounts.at(4).text;
       },
       "Součet hodnot se nerovná", ""},
      {"category not a number, named by the window's title",
       Side::Expense,
       [](RecordEntry& e, Book& b) {
         const AmountColumn& column = *entryFields(e.set, e.side)[2].column;
         e.amounts.at(column.column).text = "1,2,3";
         b.window[std::string(column.titleField)] = "Režie";
       },
       "Pole - Režie: \"1,2,3\" není platné číslo.", "Spojisteni"},
      {"categories do not add up", Side::Expense,
       [](RecordEntry& e, Book&) {
         const int first = entryFields(e.set, e.side)[1].column->column;
         e.amounts.at(first).text = "100";
       },
       "Součet hodnot se nerovná", ""},
      {"a total that is not a number",
       Side::Expense,
       [](RecordEntry&, Book& b) { b.window[std::string(b.names().bankExpenseTotal)] = "x"; },
       "Součet sloupce - Výdaje - u peněžního ústavu: \"x\" není platné číslo.", ""},
      {"an old cell of the record that is not a number", Side::Expense,
       [](RecordEntry&, Book& b) { b.journal.setCell(b.mainColumn(Side::Expense).column, 2, "?"); },
       "Sloupec - Výdaje: \"?\" není platné číslo.", "", true},
      {"a cash expense the balances build on that is not a number", Side::Income,
       [](RecordEntry&, Book& b) { b.companion.setCell(kCashExpenseColumn, 0, "1.5"); },
       "Sloupec - Výdaje - v hotovosti: \"1.5\" není platné číslo.", "", true},
  };

  for (const bool edit : {false, true}) {
    for (const Case& c : cases) {
      if (c.editOnly && !edit) continue;
      SCOPED_TRACE(std::string(c.name) + (edit ? " (edit)" : " (new)"));
      StoredBook book(set);
      // The record of the side: row 1 holds the income, row 2 the expense.
      RecordEntry e = c.side == Side::Income ? bankIncome(set) : cashExpense(set);
      if (edit) e.editedRow = c.side == Side::Income ? 1 : 2;
      if (c.side == Side::Income) {
        e.account = Account::Cash;
        e.cash = "200";
        e.bank = "0";
      }
      c.spoil(e, book);
      const std::vector<Row> journal = rowsOf(book.journal);
      const std::vector<Row> companion = rowsOf(book.companion);

      const EntryResult result = book.save(e);

      ASSERT_FALSE(result.accepted());
      EXPECT_EQ(result.refusal->message, c.message);
      EXPECT_EQ(result.refusal->caption, "Chyba");
      const std::string dateField = edit ? "datumtext" : "datum";
      EXPECT_EQ(result.refusal->focus, c.focus == "<date>" ? dateField : c.focus);
      EXPECT_TRUE(result.totals.empty());
      EXPECT_EQ(rowsOf(book.journal), journal);
      EXPECT_EQ(rowsOf(book.companion), companion);
    }
  }
}

// A companion grid longer than its journal (rows an older file left behind)
// and a companion grid whose current row is another record's do not move the
// split: it goes to the companion row of the record's own row.
TEST_P(RecordStore, TheCompanionRowIsTheRecordsOwnRow) {
  const ColumnSet set = GetParam();
  Book book(set);
  book.seedCashIncome();
  book.companion.setRowCount(4);
  book.companion.setRowTexts(3, {"7", "0", "", "0", "0", "7", "0"});

  ASSERT_TRUE(book.save(bankIncome(set)).accepted());
  EXPECT_EQ(book.companion.rowTexts(1), (Row{"0", "0", "", "200", "0", "1000,5", "200"}));
  EXPECT_EQ(book.companion.rowCount(), 4);

  book.companion.setRow(0);
  ASSERT_TRUE(book.save(entryOf(set, Side::Income, "200", {"50", "150"}, Account::Cash, 1)).accepted());
  EXPECT_EQ(book.companion.rowTexts(0), (Row{"1000,50", "0", "", "0", "0", "1000,5", "0"}));
  EXPECT_EQ(book.companion.rowTexts(1), (Row{"200", "0", "", "0", "0", "1200,5", "0"}));
}

// Categories are added exactly: tenths that binary floating point cannot
// hold add up to the amount they make.
TEST_P(RecordStore, CategoriesAreComparedWithTheAmountExactly) {
  const ColumnSet set = GetParam();
  const struct {
    const char* amount;
    std::vector<std::string> categories;
    bool breakdownOn;
    bool accepted;
  } cases[] = {
      {"3,3", {"1,1", "2,2"}, true, true},
      {"0,3", {"0,1", "0,2"}, true, true},
      {"150", {"100", "50", "0"}, true, true},
      {"150,00", {"100,5", "49,50"}, true, true},
      {"151", {"100", "50", "0"}, true, false},
      {"3,3", {"1,1", "2,19"}, true, false},
      {"5", {"1", "2"}, false, true},  // the breakdown switched off tests nothing
  };
  std::vector<Side> sides = {Side::Expense};
  if (entryFields(set, Side::Income).size() > 1) sides.push_back(Side::Income);
  for (const Side side : sides) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.amount) + (side == Side::Income ? " income" : " expense"));
      Book book(set);
      if (!c.breakdownOn) book.window[std::string(kCategoryBreakdownField)] = "Zrušeno";
      const EntryResult result = book.save(entryOf(set, side, c.amount, c.categories, Account::Bank));
      EXPECT_EQ(result.accepted(), c.accepted);
      if (!c.accepted) {
        EXPECT_EQ(result.refusal->message, "Součet hodnot se nerovná");
      }
    }
  }
}

// A "." typed or pasted into an amount is the decimal comma: the journal,
// the companion row and the totals hold the amount with the comma.
TEST_P(RecordStore, APeriodInAnAmountIsTheDecimalComma) {
  const ColumnSet set = GetParam();
  Book book(set);
  RecordEntry e = entryOf(set, Side::Expense, "100.5", {"100.5"}, Account::Bank);
  e.bank = "100,5";
  ASSERT_TRUE(book.save(e).accepted());
  EXPECT_EQ(book.journal.cell(5, 0), "100,5");
  EXPECT_EQ(book.journal.cell(entryFields(set, Side::Expense)[1].column->column, 0), "100,5");
  EXPECT_EQ(book.companion.rowTexts(0), (Row{"0", "0", "", "0", "100,5", "0", "-100,5"}));
  EXPECT_EQ(book.total(book.mainColumn(Side::Expense).totalField), "100,5");
}

// A record whose amounts are all "0" - an income of 0, or a record that an
// edit opens as an expense because its income is "0" - is accepted, stored
// and applied without moving any total.
TEST_P(RecordStore, ARecordOfNothingButZerosIsStoredAndApplied) {
  const ColumnSet set = GetParam();
  Book book(set);
  const EntryResult stored = book.save(entryOf(set, Side::Income, "0", {}, Account::Cash));
  ASSERT_TRUE(stored.accepted());
  EXPECT_EQ(book.companion.rowTexts(0), (Row{"0", "0", "", "0", "0", "0", "0"}));

  const EntryResult applied = book.save(entryOf(set, Side::Expense, "0", {}, Account::Cash, 0));
  ASSERT_TRUE(applied.accepted());
  EXPECT_EQ(amountCellsOf(book, 0), Row(columnSetInfo(set).amountColumns.size(), "0"));
  for (const auto& [name, text] : applied.totals) EXPECT_EQ(text, "0") << name;
  expectTotalsAgreeWithGrids(book);
}

INSTANTIATE_TEST_SUITE_P(TaxBaseSets, RecordStore, ::testing::ValuesIn(taxBaseSets()),
                         [](const auto& info) { return "Set" + std::to_string(static_cast<int>(info.param)); });

}  // namespace
}  // namespace kvelbor
