/*
 * Checks and writes records of the non-payer and payer non-tax journals into a journal grid,
 * appending at the spare last row or overwriting an edited row, and returns the new column totals
 * keyed by their main-window fields. The public store and apply functions go through a side check,
 * build a Record of one Amount per written column, then the shared writeRecord. writeRecord parses
 * every amount, runs the optional value check and parses every stored total and old cell before it
 * sets any cell, so a refusal leaves the grid as it was. The side helpers read a stored row back
 * to choose the side an edit opens on.
 */
#include "records/nontax_records.h"

#include <algorithm>
#include <functional>
#include <map>

#include "journal/journal_rows.h"
#include "platform/text/dates.h"
#include "platform/text/decimal.h"

namespace kvelbor {

namespace {

using platform::Decimal;

// amountsOf pairs fields[i] with the i-th column of the side, so these lists follow the column
// order of sideAmountColumns and must be at least as long.
constexpr std::string_view kPayerIncomeFields[] = {"Prijem", "Material", "Spojisteni", "Prezie"};
constexpr std::string_view kPayerExpenseFields[] = {"Vydaje",   "Material", "Spojisteni", "Prezie",
                                                    "polozka1", "polozka2", "polozka3"};

// One amount of a record: the column it fills, the text written into the
// cell and the form field it comes from (empty for a literal "0").
struct Amount {
  const AmountColumn* column;
  std::string text;
  std::string_view field;
};

// A record as both journals write it.
struct Record {
  ColumnSet set;
  // The strings are references into the entry, so a Record must not outlive the entry it was built
  // from; both writers use it within the same call.
  const std::string& date;
  const std::string& documentNumber;
  const std::string& text;
  std::vector<Amount> amounts;  // the columns written, each once
};

// A check that needs the converted amounts (in the order of Record::amounts).
using ValueCheck = std::function<EntryCheck(const std::vector<Decimal>&)>;

Side otherSide(Side side) { return side == Side::Income ? Side::Expense : Side::Income; }

// The side's columns with the texts of its fields, then (when asked) the
// other side's columns with "0".
std::vector<Amount> amountsOf(ColumnSet set, Side side, const std::vector<std::string>& texts,
                              std::span<const std::string_view> fields, bool zeroOtherSide) {
  std::vector<Amount> amounts;
  const std::vector<const AmountColumn*> columns = sideAmountColumns(set, side);
  for (std::size_t i = 0; i < columns.size(); ++i)
    amounts.push_back({columns[i], i < texts.size() ? texts[i] : std::string(), fields[i]});
  // The other side's columns are overwritten with "0": always for the non-payer journal, for the
  // payer journal only on a new record, so an edit leaves the other side's cells as stored.
  if (zeroOtherSide)
    for (const AmountColumn* column : sideAmountColumns(set, otherSide(side))) amounts.push_back({column, "0", {}});
  return amounts;
}

// A refusal: nothing was written.
EntryResult refused(EntryCheck refusal) {
  EntryResult result;
  result.refusal = std::move(refusal);
  return result;
}

// A value the program stored (a total, a cell of the record): empty counts as 0.
bool parseStored(std::string_view text, Decimal& value) {
  // An empty stored text counts as zero, so a missing total or empty cell does not refuse the
  // record.
  if (text.empty()) {
    value = Decimal();
    return true;
  }
  return platform::tryParseAmount(text, value);
}

// The date of a record, checked before anything else.
EntryCheck checkDate(const std::string& text, std::optional<int> editRow) {
  platform::Date date;
  if (platform::tryParseDate(text, date)) return std::nullopt;
  // The refusal names the date field of the edit or of the new record.
  return notADate(text, editRow ? kEditedRecordDateField : kNewRecordDateField);
}

// The refusal of an empty field: the warning of its column.
EntryRefusal emptyField(const AmountColumn& column, std::string_view field, const FieldReader& window) {
  const std::string warning = window(column.warningField);
  // The column's warning text comes from the main window; an empty one falls back to the column's
  // default.
  return entryRefusal(warning.empty() ? std::string(column.defaultWarning) : warning, field);
}

// Checks what every record needs and then writes it: into the spare row
// (editRow none), or over the record in editRow.
EntryResult writeRecord(const Record& record, platform::StringGrid& journal, std::optional<int> editRow,
                         const FieldReader& window, const ValueCheck& valueCheck) {
  const auto title = [&](const AmountColumn& column) { return window(column.titleField); };

  std::vector<Decimal> values(record.amounts.size());
  std::vector<std::string> cells(record.amounts.size());
  for (std::size_t i = 0; i < record.amounts.size(); ++i) {
    const Amount& amount = record.amounts[i];
    // First pass: any amount that fails to parse refuses the record before anything is written;
    // cells keep the texts parseEnteredAmount returns, not the raw input.
    std::optional<EnteredAmount> entered = parseEnteredAmount(amount.text);
    if (!entered) return refused(notANumber(title(*amount.column), amount.text, amount.field));
    values[i] = entered->value;
    cells[i] = std::move(entered->text);
  }
  // An empty valueCheck means no check on the values.
  if (valueCheck)
    if (EntryCheck refusal = valueCheck(values)) return refused(std::move(refusal));

  const ColumnSetInfo& info = columnSetInfo(record.set);
  std::map<int, Decimal> totals;
  // Every amount column of the set is totalled, not only the ones written, so the result carries
  // every total.
  for (const AmountColumn& column : info.amountColumns) {
    const std::string text = window(column.totalField);
    if (!parseStored(text, totals[column.column])) return refused(totalNotANumber(title(column), text));
  }

  // A new record goes into the last row, the spare one; the grid then grows by one so a new spare
  // row follows (rowCount 5: writes row 4, then rowCount becomes 6).
  const int row = editRow.value_or(journal.rowCount() - 1);
  for (std::size_t i = 0; i < record.amounts.size(); ++i) {
    const AmountColumn& column = *record.amounts[i].column;
    Decimal old;
    if (editRow) {
      const std::string cell(journal.cell(column.column, row));
      if (!parseStored(cell, old)) return refused(cellNotANumber(title(column), cell));
    }
    // For an edit the old cell is taken out of the total: total 1000, old cell 200, new 350 gives
    // 1150; for a new record old stays zero.
    totals[column.column] += values[i] - old;
  }

  // Everything is known to be sound: write.
  journal.setCell(1, row, platform::formatDate(platform::parseDate(record.date)));
  journal.setCell(2, row, record.documentNumber);
  journal.setCell(3, row, record.text);
  for (std::size_t i = 0; i < record.amounts.size(); ++i) journal.setCell(record.amounts[i].column->column, row, cells[i]);
  // Only an appended row shifts the numbering, so an edit does not renumber.
  if (!editRow) {
    journal.setRowCount(journal.rowCount() + 1);
    renumberJournal(journal);
  }

  EntryResult outcome;
  outcome.row = row;
  for (const AmountColumn& column : info.amountColumns)
    outcome.totals.emplace(std::string(column.totalField), platform::formatAmount(totals[column.column]));
  return outcome;
}

// ------------------------------------------------------------ non-payer

EntryCheck checkNonPayerNonTax(const NonPayerNonTaxEntry& entry, std::optional<int> editRow,
                               const FieldReader& window) {
  // Checks run in this order and the first refusal is returned: date, a chosen option, then the
  // two fields in order.
  if (EntryCheck refusal = checkDate(entry.date, editRow)) return refusal;
  if (entry.notFilled == NotFilled::None) return entryRefusal(std::string(kChooseOneOption));
  const std::vector<const AmountColumn*> columns = sideAmountColumns(ColumnSet::NonPayerNonTax, entry.side);
  const std::string* texts[] = {&entry.first, &entry.second};
  for (std::size_t i = 0; i < 2; ++i)
    if (texts[i]->empty()) return emptyField(*columns[i], kNonPayerNonTaxFields[i], window);
  return std::nullopt;
}

EntryResult writeNonPayerNonTax(const NonPayerNonTaxEntry& entry, platform::StringGrid& journal,
                                 std::optional<int> editRow, const FieldReader& window) {
  if (EntryCheck refusal = checkNonPayerNonTax(entry, editRow, window)) return refused(std::move(refusal));
  // The field chosen as not filled is written as "0" whatever it holds, though the check above
  // still requires its text to be non-empty.
  const std::vector<std::string> texts = {entry.notFilled == NotFilled::First ? "0" : entry.first,
                                          entry.notFilled == NotFilled::Second ? "0" : entry.second};
  const Record record{ColumnSet::NonPayerNonTax, entry.date, entry.documentNumber, entry.text,
                      amountsOf(ColumnSet::NonPayerNonTax, entry.side, texts, kNonPayerNonTaxFields, true)};
  return writeRecord(record, journal, editRow, window, {});
}

// ------------------------------------------------------------ payer

EntryResult writePayerNonTax(const PayerNonTaxEntry& entry, platform::StringGrid& journal,
                              std::optional<int> editRow, const FieldReader& window) {
  if (EntryCheck refusal = checkDate(entry.date, editRow)) return refused(std::move(refusal));
  const std::span<const std::string_view> fields = payerNonTaxFields(entry.side);
  const std::vector<const AmountColumn*> columns = sideAmountColumns(ColumnSet::PayerNonTax, entry.side);
  // Every column of the side needs non-empty text; fewer texts than columns are refused at the
  // first missing one.
  for (std::size_t i = 0; i < columns.size(); ++i)
    if (i >= entry.amounts.size() || entry.amounts[i].empty()) return refused(emptyField(*columns[i], fields[i], window));

  const Record record{ColumnSet::PayerNonTax, entry.date, entry.documentNumber, entry.text,
                      amountsOf(ColumnSet::PayerNonTax, entry.side, entry.amounts, fields, !editRow)};
  const std::size_t sideCount = columns.size();
  // Only the first sideCount values are the side's own (the other side's zeros follow them); a
  // record whose side amounts are all zero is refused.
  const ValueCheck someAmount = [sideCount](const std::vector<Decimal>& values) -> EntryCheck {
    const auto side = std::span(values).first(sideCount);
    if (std::all_of(side.begin(), side.end(), [](const Decimal& v) { return v.isZero(); }))
      return entryRefusal(std::string(kRecordNotFilled));
    return std::nullopt;
  };
  return writeRecord(record, journal, editRow, window, someAmount);
}

}  // namespace

std::vector<const AmountColumn*> sideAmountColumns(ColumnSet set, Side side) {
  std::vector<const AmountColumn*> columns;
  // Columns come in the order of the set's table, which the field lists above follow.
  for (const AmountColumn& column : columnSetInfo(set).amountColumns)
    if (column.side == side) columns.push_back(&column);
  return columns;
}

std::optional<Side> nonPayerNonTaxSide(const platform::StringGrid& journal, int row) {
  const auto zero = [&](int column) { return journal.cell(column, row) == "0"; };
  // Both expense cells "0" means income, else both income cells "0" means expense; a row all "0"
  // reads as income since that test comes first, and a row with amounts on both sides gives no
  // side.
  if (zero(6) && zero(7)) return Side::Income;
  if (zero(4) && zero(5)) return Side::Expense;
  return std::nullopt;
}

EntryResult storeNonPayerNonTaxRecord(const NonPayerNonTaxEntry& entry, platform::StringGrid& journal,
                                       const FieldReader& window) {
  return writeNonPayerNonTax(entry, journal, std::nullopt, window);
}

EntryResult applyNonPayerNonTaxRecord(const NonPayerNonTaxEntry& entry, platform::StringGrid& journal, int row,
                                       const FieldReader& window) {
  return writeNonPayerNonTax(entry, journal, row, window);
}

std::span<const std::string_view> payerNonTaxFields(Side side) {
  if (side == Side::Income) return kPayerIncomeFields;
  return kPayerExpenseFields;
}

Side payerNonTaxSide(const platform::StringGrid& journal, int row) {
  // Any of columns 4 to 7 that is not exactly "0" makes the record income; a record all "0" opens
  // as expense.
  for (int column = 4; column <= 7; ++column)
    if (journal.cell(column, row) != "0") return Side::Income;
  return Side::Expense;
}

EntryResult storePayerNonTaxRecord(const PayerNonTaxEntry& entry, platform::StringGrid& journal,
                                    const FieldReader& window) {
  return writePayerNonTax(entry, journal, std::nullopt, window);
}

EntryResult applyPayerNonTaxRecord(const PayerNonTaxEntry& entry, platform::StringGrid& journal, int row,
                                    const FieldReader& window) {
  return writePayerNonTax(entry, journal, row, window);
}

}  // namespace kvelbor
