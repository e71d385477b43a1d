#include "records/record_store.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>
#include <vector>

#include "journal/journal_rows.h"
#include "journal/running_balances.h"
#include "platform/errors.h"
#include "platform/text/dates.h"
#include "platform/text/decimal.h"
#include "records/entry_checks.h"
#include "records/entry_fields.h"

namespace kvelbor {

namespace {

using platform::ConversionError;
using platform::Decimal;
using platform::formatAmount;
using platform::StringGrid;

constexpr std::string_view kSumMessage = "Součet hodnot se nerovná";
constexpr std::string_view kEmptyCashMessage = "Není vyplněno pole - v hotovosti";
constexpr std::string_view kEmptyBankMessage = "Není vyplněno pole - u peněžního ústavu";
constexpr std::string_view kCashTitle = "v hotovosti";
constexpr std::string_view kBankTitle = "u peněžního ústavu";

// The companion columns a record's amount goes to, the others getting "0".
constexpr std::array<int, 4> kMovementColumns = {kCashIncomeColumn, kCashExpenseColumn, kBankIncomeColumn,
                                                 kBankExpenseColumn};

// What a refusal calls the companion columns and the cash and bank totals.
std::string_view companionTitle(int column) {
  switch (column) {
    case kCashIncomeColumn: return "Příjmy - v hotovosti";
    case kCashExpenseColumn: return "Výdaje - v hotovosti";
    case kBankIncomeColumn: return "Příjmy - u peněžního ústavu";
    case kBankExpenseColumn: return "Výdaje - u peněžního ústavu";
    case kCashBalanceColumn: return "Zůstatek - v hotovosti";
    default: return "Zůstatek - u peněžního ústavu";
  }
}

// A check that failed; saveRecord turns it into the result.
struct Refused {
  EntryRefusal refusal;
};

[[noreturn]] void refuse(EntryRefusal refusal) { throw Refused{std::move(refusal)}; }

[[noreturn]] void refuse(std::string_view message, std::string_view focus = {}) {
  refuse(entryRefusal(std::string(message), focus));
}

// A value the program stored earlier (a total, a cell): empty counts as 0;
// one that is not a number refuses the record with `refusal`.
template <typename Refusal>
Decimal storedAmount(std::string_view text, Refusal&& refusal) {
  Decimal value;
  if (text.empty()) return value;
  if (!platform::tryParseAmount(text, value)) refuse(refusal(text));
  return value;
}

Decimal storedTotal(const FieldReader& window, std::string_view name, std::string_view title) {
  return storedAmount(window(name), [&](std::string_view text) { return totalNotANumber(title, text); });
}

Decimal storedCell(std::string_view text, std::string_view title) {
  return storedAmount(text, [&](std::string_view t) { return cellNotANumber(title, t); });
}

int movementColumn(Side side, Account account) {
  if (account == Account::Cash) return side == Side::Income ? kCashIncomeColumn : kCashExpenseColumn;
  return side == Side::Income ? kBankIncomeColumn : kBankExpenseColumn;
}

// One field of the record's side, checked and converted.
struct SideAmount {
  const AmountColumn* column;
  std::string text;  // as it goes into the cell; "0" for a field in its not-filled state
  Decimal value;
};

// Everything an accepted record writes, worked out before the first write.
struct Plan {
  int row = 0;
  bool isNew = true;
  std::string date;
  std::vector<std::pair<int, std::string>> amountCells;  // journal column, text
  std::array<std::string, 4> movements;                   // companion cells, as kMovementColumns
  int companionRows = 0;                                  // the companion grid's rows at least
  FieldTexts totals;
  std::optional<RunningBalanceChange> balances;  // an edit: the whole grid recomputed
  std::string cashBalance, bankBalance;          // a new record: its row's running balances
};

// Checks 1..7 of the header, in order; returns the side's amounts and the
// chosen account's text and value.
struct CheckedEntry {
  std::string date;
  std::vector<SideAmount> amounts;  // the amount first, then the categories
  Account account = Account::Cash;
  std::string accountText;
  Decimal accountValue;
};

// The title a refusal gives a column: the window's, else its default one.
std::string titleOf(const AmountColumn& column, const FieldReader& window) {
  std::string title = window(column.titleField);
  return title.empty() ? std::string(column.defaultTitle) : title;
}

CheckedEntry checkEntry(const RecordEntry& entry, const FieldReader& window) {
  CheckedEntry checked;
  const std::string_view dateField = entry.editedRow ? kEditedRecordDateField : kNewRecordDateField;
  platform::Date date;
  if (!platform::tryParseDate(entry.date, date)) refuse(notADate(entry.date, dateField));
  checked.date = platform::formatDate(date);

  const std::vector<EntryField> fields = entryFields(entry.set, entry.side);
  for (const EntryField& field : fields) {
    const auto it = entry.amounts.find(field.column->column);
    const AmountEntry typed = it != entry.amounts.end() ? it->second : AmountEntry{};
    std::string text = typed.notFilled ? "0" : typed.text;
    if (text.empty()) {
      const std::string warning = window(field.column->warningField);
      refuse(warning.empty() ? field.column->defaultWarning : warning, field.name);
    }
    checked.amounts.push_back({field.column, std::move(text), {}});
  }

  if (!entry.account) refuse(kChooseOneOption);
  checked.account = *entry.account;
  const bool cash = checked.account == Account::Cash;
  const std::string_view accountField = cash ? kCashField : kBankField;
  const std::string& accountText = cash ? entry.cash : entry.bank;
  if (accountText.empty()) refuse(cash ? kEmptyCashMessage : kEmptyBankMessage, accountField);

  for (std::size_t i = 0; i < fields.size(); ++i) {
    SideAmount& amount = checked.amounts[i];
    std::optional<EnteredAmount> entered = parseEnteredAmount(amount.text);
    if (!entered) refuse(notANumber(titleOf(*fields[i].column, window), amount.text, fields[i].name));
    amount.text = std::move(entered->text);
    amount.value = entered->value;
  }
  std::optional<EnteredAmount> account = parseEnteredAmount(accountText);
  if (!account) refuse(notANumber(cash ? kCashTitle : kBankTitle, accountText, accountField));
  checked.accountText = std::move(account->text);
  checked.accountValue = account->value;

  const Decimal& recordAmount = checked.amounts.front().value;
  if (checked.amounts.size() > 1 && window(kCategoryBreakdownField) == kCategoryBreakdownOn) {
    Decimal sum;
    for (std::size_t i = 1; i < checked.amounts.size(); ++i) sum += checked.amounts[i].value;
    if (sum != recordAmount) refuse(kSumMessage);
  }
  if (recordAmount != checked.accountValue) refuse(kSumMessage);
  return checked;
}

// With the category breakdown off an expense form holds its categories at
// "0" without showing them: an edit that leaves the expense amount as it was
// keeps the record's category cells.
bool keepsCategories(const RecordEntry& entry, const CheckedEntry& checked, const StringGrid& journal,
                     const FieldReader& window, const Plan& plan) {
  if (plan.isNew || entry.side != Side::Expense || window(kCategoryBreakdownField) != kCategoryBreakdownOff)
    return false;
  const SideAmount& amount = checked.amounts.front();
  return storedCell(journal.cell(amount.column->column, plan.row), titleOf(*amount.column, window)) == amount.value;
}

// The journal cells and column totals: the side's columns take the fields,
// the other side's columns "0" in a new record and stay in an edit. Every
// total of the set is written back.
void planJournalRow(const RecordEntry& entry, const CheckedEntry& checked, const StringGrid& journal,
                    const FieldReader& window, Plan& plan) {
  const bool keepCategories = keepsCategories(entry, checked, journal, window, plan);
  for (const AmountColumn& column : columnSetInfo(entry.set).amountColumns) {
    const std::string title = titleOf(column, window);
    Decimal total = storedTotal(window, column.totalField, title);
    const auto typed = std::find_if(checked.amounts.begin(), checked.amounts.end(),
                                    [&](const SideAmount& a) { return a.column->column == column.column; });
    const bool kept = keepCategories && column.role == ColumnRole::Category;
    if (typed != checked.amounts.end() && !kept) {
      if (!plan.isNew) total -= storedCell(journal.cell(column.column, plan.row), title);
      total += typed->value;
      plan.amountCells.emplace_back(column.column, typed->text);
    } else if (plan.isNew) {
      plan.amountCells.emplace_back(column.column, "0");
    }
    plan.totals.emplace(std::string(column.totalField), formatAmount(total));
  }
}

// The companion row and the six cash and bank totals: each total takes the
// change of its own companion column, each balance the change of income less
// expense, so an edit that moves the record to the other account or changes
// its amount keeps every total equal to its column's sum.
void planCompanionRow(const RecordEntry& entry, const CheckedEntry& checked, const StringGrid& companion,
                      const CompanionInfo& names, const FieldReader& window, Plan& plan) {
  const int target = movementColumn(entry.side, checked.account);
  std::array<Decimal, 4> change;
  for (std::size_t i = 0; i < kMovementColumns.size(); ++i) {
    const int column = kMovementColumns[i];
    plan.movements[i] = column == target ? checked.accountText : "0";
    if (column == target) change[i] += checked.accountValue;
    if (!plan.isNew) change[i] -= storedCell(companion.cell(column, plan.row), companionTitle(column));
  }
  const auto total = [&](std::string_view name, std::string_view title, const Decimal& delta) {
    const Decimal value = storedTotal(window, name, title) + delta;
    plan.totals.emplace(std::string(name), formatAmount(value));
    return formatAmount(value);
  };
  total(names.cashIncomeTotal, companionTitle(kCashIncomeColumn), change[0]);
  total(names.cashExpenseTotal, companionTitle(kCashExpenseColumn), change[1]);
  total(names.bankIncomeTotal, companionTitle(kBankIncomeColumn), change[2]);
  total(names.bankExpenseTotal, companionTitle(kBankExpenseColumn), change[3]);
  plan.cashBalance = total(names.cashBalance, companionTitle(kCashBalanceColumn), change[0] - change[1]);
  plan.bankBalance = total(names.bankBalance, companionTitle(kBankBalanceColumn), change[2] - change[3]);
}

// An edit recomputes the running balances of the whole companion grid as it
// will read once the record's row is written. A cash or bank amount the
// balances build on that is not a number refuses the record, naming its
// column.
void planEditedBalances(const StringGrid& companion, Plan& plan) {
  const CompanionCellReader cell = [&](int column, int row) -> std::string {
    if (row == plan.row) {
      const auto* at = std::find(kMovementColumns.begin(), kMovementColumns.end(), column);
      if (at != kMovementColumns.end()) return plan.movements[static_cast<std::size_t>(at - kMovementColumns.begin())];
    }
    std::string text(companion.cell(column, row));
    if (column != kCashBalanceColumn && column != kBankBalanceColumn) storedCell(text, companionTitle(column));
    return text;
  };
  try {
    plan.balances = planRunningBalances(plan.companionRows, cell);
  } catch (const ConversionError& error) {
    // A balance an older file kept, on which the chain builds.
    refuse(error.what());
  }
}

Plan planEntry(const RecordEntry& entry, const StringGrid& journal, const StringGrid& companion,
               const FieldReader& window) {
  const ColumnSetInfo& set = columnSetInfo(entry.set);
  const std::optional<CompanionInfo>& names = journalInfo(set.journal).companion;
  if (!names) throw std::invalid_argument("a record of a journal without a companion grid");
  if (entry.editedRow && (*entry.editedRow < 0 || *entry.editedRow >= recordCount(journal)))
    throw std::invalid_argument("the edited row is no record of the journal");

  const CheckedEntry checked = checkEntry(entry, window);
  Plan plan;
  plan.isNew = !entry.editedRow;
  plan.row = plan.isNew ? journal.rowCount() - 1 : *entry.editedRow;
  plan.date = checked.date;
  // The companion grid keeps a row for every journal row.
  plan.companionRows = std::max(companion.rowCount(), plan.isNew ? plan.row + 2 : journal.rowCount());
  planJournalRow(entry, checked, journal, window, plan);
  planCompanionRow(entry, checked, companion, *names, window, plan);
  if (!plan.isNew) planEditedBalances(companion, plan);
  return plan;
}

void writePlan(const Plan& plan, const RecordEntry& entry, StringGrid& journal, StringGrid& companion) {
  if (plan.isNew) journal.setRowCount(plan.row + 2);
  journal.setCell(1, plan.row, plan.date);
  journal.setCell(2, plan.row, entry.documentNumber);
  journal.setCell(3, plan.row, entry.text);
  for (const auto& [column, text] : plan.amountCells) journal.setCell(column, plan.row, text);

  if (companion.rowCount() < plan.companionRows) companion.setRowCount(plan.companionRows);
  for (std::size_t i = 0; i < kMovementColumns.size(); ++i)
    companion.setCell(kMovementColumns[i], plan.row, plan.movements[i]);
  if (plan.balances) {
    applyRunningBalances(*plan.balances, companion);
  } else {
    companion.setCell(kCashBalanceColumn, plan.row, plan.cashBalance);
    companion.setCell(kBankBalanceColumn, plan.row, plan.bankBalance);
  }
  if (plan.isNew) renumberJournal(journal);
}

}  // namespace

std::optional<Account> chosenAccount(bool cashNotUsed, bool bankNotUsed) {
  if (cashNotUsed == bankNotUsed) return std::nullopt;
  return bankNotUsed ? Account::Cash : Account::Bank;
}

EntryResult saveRecord(const RecordEntry& entry, StringGrid& journal, StringGrid& companion,
                       const FieldReader& window) {
  EntryResult result;
  Plan plan;
  try {
    plan = planEntry(entry, journal, companion, window);
  } catch (Refused& refused) {
    result.refusal = std::move(refused.refusal);
    return result;
  }
  writePlan(plan, entry, journal, companion);
  result.row = plan.row;
  result.totals = std::move(plan.totals);
  return result;
}

}  // namespace kvelbor
