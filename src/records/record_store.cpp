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
#include "records/entry_fields.h"

namespace kvelbor {

namespace {

using platform::ConversionError;
using platform::Decimal;
using platform::formatAmount;
using platform::parseAmount;
using platform::StringGrid;

constexpr std::string_view kErrorCaption = "Chyba";
constexpr std::string_view kChooseOneMessage = "Vyberte jednu z možností";
constexpr std::string_view kSumMessage = "Součet hodnot se nerovná";
constexpr std::string_view kEmptyCashMessage = "Není vyplněno pole - v hotovosti";
constexpr std::string_view kEmptyBankMessage = "Není vyplněno pole - u peněžního ústavu";

// The companion columns a record's amount goes to, the others getting "0".
constexpr std::array<int, 4> kMovementColumns = {kCashIncomeColumn, kCashExpenseColumn, kBankIncomeColumn,
                                                 kBankExpenseColumn};

// A check that failed; saveRecord turns it into the result.
struct Refused {
  EntryRefusal refusal;
};

[[noreturn]] void refuse(std::string_view message, std::string_view focus = {}) {
  throw Refused{{std::string(message), std::string(kErrorCaption), focus}};
}

// Runs a conversion; a text that is not a number or a date refuses the record
// with the conversion's message and the focus on `focus`.
template <typename Convert>
auto converted(std::string_view focus, Convert&& convert) {
  try {
    return convert();
  } catch (const ConversionError& error) {
    refuse(error.what(), focus);
  }
}

// A value the program stored earlier (a total, a cell): empty counts as 0.
Decimal storedAmount(std::string_view text) { return text.empty() ? Decimal() : parseAmount(text); }

int movementColumn(Side side, Account account) {
  if (account == Account::Cash) return side == Side::Income ? kCashIncomeColumn : kCashExpenseColumn;
  return side == Side::Income ? kBankIncomeColumn : kBankExpenseColumn;
}

// One field of the record's side, checked and converted.
struct SideAmount {
  const AmountColumn* column;
  std::string text;  // as typed; "0" for a field in its not-filled state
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

CheckedEntry checkEntry(const RecordEntry& entry, const FieldReader& window) {
  CheckedEntry checked;
  const std::string_view dateField = entry.editedRow ? kEditedRecordDateField : kNewRecordDateField;
  checked.date = platform::formatDate(converted(dateField, [&] { return platform::parseDate(entry.date); }));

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

  if (!entry.account) refuse(kChooseOneMessage);
  checked.account = *entry.account;
  const bool cash = checked.account == Account::Cash;
  const std::string_view accountField = cash ? kCashField : kBankField;
  checked.accountText = cash ? entry.cash : entry.bank;
  if (checked.accountText.empty()) refuse(cash ? kEmptyCashMessage : kEmptyBankMessage, accountField);

  for (std::size_t i = 0; i < fields.size(); ++i) {
    SideAmount& amount = checked.amounts[i];
    amount.value = converted(fields[i].name, [&] { return parseAmount(amount.text); });
  }
  checked.accountValue = converted(accountField, [&] { return parseAmount(checked.accountText); });

  const Decimal& recordAmount = checked.amounts.front().value;
  if (checked.amounts.size() > 1 && window(kCategoryBreakdownField) == kCategoryBreakdownOn) {
    Decimal sum;
    for (std::size_t i = 1; i < checked.amounts.size(); ++i) sum += checked.amounts[i].value;
    if (sum != recordAmount) refuse(kSumMessage);
  }
  if (recordAmount != checked.accountValue) refuse(kSumMessage);
  return checked;
}

// The journal cells and column totals: the side's columns take the fields,
// the other side's columns "0" in a new record and stay in an edit. Every
// total of the set is written back.
void planJournalRow(const RecordEntry& entry, const CheckedEntry& checked, const StringGrid& journal,
                    const FieldReader& window, Plan& plan) {
  for (const AmountColumn& column : columnSetInfo(entry.set).amountColumns) {
    Decimal total = storedAmount(window(column.totalField));
    const auto typed = std::find_if(checked.amounts.begin(), checked.amounts.end(),
                                    [&](const SideAmount& a) { return a.column->column == column.column; });
    if (typed != checked.amounts.end()) {
      if (!plan.isNew) total -= storedAmount(journal.cell(column.column, plan.row));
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
    if (!plan.isNew) change[i] -= storedAmount(companion.cell(column, plan.row));
  }
  const auto total = [&](std::string_view name, const Decimal& delta) {
    const Decimal value = storedAmount(window(name)) + delta;
    plan.totals.emplace(std::string(name), formatAmount(value));
    return formatAmount(value);
  };
  total(names.cashIncomeTotal, change[0]);
  total(names.cashExpenseTotal, change[1]);
  total(names.bankIncomeTotal, change[2]);
  total(names.bankExpenseTotal, change[3]);
  plan.cashBalance = total(names.cashBalance, change[0] - change[1]);
  plan.bankBalance = total(names.bankBalance, change[2] - change[3]);
}

// An edit recomputes the running balances of the whole companion grid as it
// will read once the record's row is written.
void planEditedBalances(const StringGrid& companion, Plan& plan) {
  const CompanionCellReader cell = [&](int column, int row) -> std::string {
    if (row == plan.row) {
      const auto* at = std::find(kMovementColumns.begin(), kMovementColumns.end(), column);
      if (at != kMovementColumns.end()) return plan.movements[static_cast<std::size_t>(at - kMovementColumns.begin())];
    }
    return companion.cell(column, row);
  };
  plan.balances = planRunningBalances(plan.companionRows, cell);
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
  try {
    planJournalRow(entry, checked, journal, window, plan);
    planCompanionRow(entry, checked, companion, *names, window, plan);
    if (!plan.isNew) planEditedBalances(companion, plan);
  } catch (const ConversionError& error) {
    refuse(error.what());
  }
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
