/*
 * Builds, once per column set, the layout of the monthly overview, and fills it for a chosen
 * month. makeLayout turns a set's amount columns into result rows and gives each one a caption
 * label and a result panel from the form's fixed slots. formNames picks the form by journal kind,
 * and layouts() caches the layout of every set for the life of the program. monthSums adds up the
 * amount cells of the records whose date falls in the month and yields one text per layout row, in
 * layout order. periodOverview relies on that order when it pairs the texts with the rows from
 * periodRows.
 */
#include "reports/period_sums.h"

#include <array>
#include <cstddef>
#include <stdexcept>

#include "journal/journal_rows.h"
#include "platform/text/decimal.h"

namespace kvelbor {

namespace {

// Indexed by month minus one; monthName rejects any month outside 1..12 before indexing.
constexpr std::array<std::string_view, 12> kMonthNames = {
    "Leden", "Únor", "Březen", "Duben", "Květen", "Červen",
    "Červenec", "Srpen", "Září", "Říjen", "Listopad", "Prosinec",
};

struct ResultSlot {
  std::string_view captionLabel;
  std::string_view resultPanel;
};

// The result rows of the overview forms in the order they stand, as many as a
// form has: five "castka" rows, five "polozka" rows and three totals.
constexpr std::array<ResultSlot, 13> kSlots = {{
    {"Label2", "castka1"},
    {"Label3", "castka2"},
    {"Label4", "castka3"},
    {"Label5", "castka4"},
    {"Label6", "castka5"},
    {"Label8", "polozka1"},
    {"Label9", "polozka2"},
    {"Label10", "polozka3"},
    {"Label11", "polozka4"},
    {"Label12", "polozka5"},
    {"Label7", "castkacelkem"},
    {"Label13", "celkemx1"},
    {"Label14", "celkemx2"},
}};
// Index into kSlots of the "castkacelkem" entry. The last layout row takes it whenever at most ten
// rows come before it.
constexpr std::size_t kGrandTotalSlot = 10;  // castkacelkem

struct FormNames {
  std::string_view form;
  std::string_view reportPage;
  int clientHeight;
};

FormNames formNames(const ColumnSetInfo& info) {
  switch (info.journal) {
    case Journal::NonPayerTaxBase: {
      constexpr std::array<FormNames, 6> byItemCount = {{
          {"Tobdobibez", "Tkczaobdobi", 219},
          {"Tobdobi1", "Tkczaobdobi1p", 243},
          {"Tobdobi2", "Tkczaobdobi2p", 267},
          {"Tobdobi3", "Tkczaobdobi3p", 291},
          {"Tobdobi4", "Tkczaobdobi4p", 315},
          {"Tobdobi5", "Tkczaobdobi5p", 339},
      }};
      return byItemCount.at(static_cast<std::size_t>(info.itemCount - 3));
    }
    case Journal::NonPayerNonTax:
      return {"Tobdobibez", "Tkczaobdobi", 219};
    case Journal::PayerTaxBase:
    case Journal::PayerNonTax:
      return {"Tobdobipon", "Tkczaobdobipon", 387};
  }
  // Reached only for a journal value outside the listed cases.
  throw std::logic_error("unknown journal");
}

PeriodOverviewLayout makeLayout(const ColumnSetInfo& info) {
  const FormNames names = formNames(info);
  PeriodOverviewLayout layout{info.set, names.form, names.reportPage, names.clientHeight, {}};

  struct Row {
    PeriodResult result;
    int column;
    std::string_view headerPanel;
    std::string_view fixedCaption;
  };
  std::vector<Row> rows;
  // Set when any amount column has the Main role. The set then gets a single difference total;
  // otherwise it gets the two side totals.
  bool hasMainColumns = false;
  for (const AmountColumn& column : info.amountColumns) {
    rows.push_back({PeriodResult::Column, column.column, column.headerPanel, {}});
    hasMainColumns = hasMainColumns || column.role == ColumnRole::Main;
  }
  if (hasMainColumns) {
    rows.push_back({PeriodResult::Difference, -1, {}, "Celkem:"});
  } else {
    rows.push_back({PeriodResult::IncomeTotal, -1, {}, "Celkem - Příjmy:"});
    rows.push_back({PeriodResult::ExpenseTotal, -1, {}, "Celkem - Výdaje:"});
  }

  // The rows take the form's result rows in order; the last one always stands
  // in "castkacelkem" unless an earlier row already holds it.
  std::size_t next = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const bool last = i + 1 == rows.size();
    // Example: two columns plus "Celkem:" make three rows; they take slots 0 and 1, and the last
    // takes slot 10. Two columns with both side totals take slots 0, 1, 2 and 10. Once more than
    // ten rows precede the last, next has passed 10 and the last row takes next++. More than 13
    // rows make at() throw.
    const std::size_t slot = last && next <= kGrandTotalSlot ? kGrandTotalSlot : next++;
    const Row& row = rows[i];
    // Every row except a Column row is marked emphasised.
    layout.rows.push_back({row.result, row.column, kSlots.at(slot).captionLabel, kSlots.at(slot).resultPanel,
                           row.headerPanel, row.fixedCaption, row.result != PeriodResult::Column});
  }
  return layout;
}

const std::vector<PeriodOverviewLayout>& layouts() {
  // Built on the first call and kept; initialising a static local is thread-safe.
  // periodOverviewLayout indexes this vector by the numeric ColumnSet value, so allColumnSets()
  // must list the sets in that order.
  static const std::vector<PeriodOverviewLayout> all = [] {
    std::vector<PeriodOverviewLayout> built;
    for (const ColumnSetInfo& info : allColumnSets()) built.push_back(makeLayout(info));
    return built;
  }();
  return all;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view monthName(int month) {
  if (month < 1 || month > static_cast<int>(kMonthNames.size()))
    throw std::out_of_range("month outside 1..12");
  return kMonthNames[static_cast<std::size_t>(month - 1)];
}

// An empty cell yields a default Decimal without parsing. Any other text goes to parseAmount,
// which can throw.
platform::Decimal amountOf(std::string_view cell) {
  return cell.empty() ? platform::Decimal() : platform::parseAmount(cell);
}

}  // namespace

std::span<const std::string_view> monthNames() { return kMonthNames; }

std::optional<int> monthOfDate(std::string_view date) {
  const std::size_t first = date.find('.');
  if (first == std::string_view::npos) return std::nullopt;
  const std::size_t second = date.find('.', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  std::string_view digits = date.substr(first + 1, second - first - 1);
  if (digits.empty()) return std::nullopt;
  for (char c : digits)
    if (!isDigit(c)) return std::nullopt;
  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  // Keeps the two-digit arithmetic below in range; after stripping, "123" is refused here.
  if (digits.size() > 2) return std::nullopt;
  const int month = digits.size() == 1 ? digits[0] - '0' : (digits[0] - '0') * 10 + (digits[1] - '0');
  if (month < 1 || month > 12) return std::nullopt;
  return month;
}

std::string noRecordsMessage(std::string_view monthName) {
  return "Za měsíc " + std::string(monthName) + " nebyly nalezeny žádné záznamy";
}

std::string periodPageCaption(std::string_view monthName) {
  return "Přehled kč za měsíc " + std::string(monthName);
}

const PeriodOverviewLayout& periodOverviewLayout(ColumnSet set) {
  // at() throws std::out_of_range for a set value past the last built layout.
  return layouts().at(static_cast<std::size_t>(set));
}

std::optional<std::vector<std::string>> monthSums(ColumnSet set, const platform::StringGrid& journal, int month) {
  monthName(month);  // checks the month
  const ColumnSetInfo& info = columnSetInfo(set);
  const int records = recordCount(journal);

  // Column sums over the month's records, indexed by journal column.
  std::vector<platform::Decimal> sums(static_cast<std::size_t>(info.columnCount));
  bool found = false;
  // recordCount decides how many grid rows are read; rows past it are ignored.
  for (int row = 0; row < records; ++row) {
    // Column 1 holds the date. A date that yields no month compares unequal and is skipped.
    if (monthOfDate(journal.cell(1, row)) != month) continue;
    found = true;
    for (const AmountColumn& column : info.amountColumns)
      sums[static_cast<std::size_t>(column.column)] += amountOf(journal.cell(column.column, row));
  }
  // A month with no matching record returns no values at all rather than a row of zeros.
  if (!found) return std::nullopt;

  platform::Decimal mainIncome, mainExpense, income, expense;
  for (const AmountColumn& column : info.amountColumns) {
    const platform::Decimal& sum = sums[static_cast<std::size_t>(column.column)];
    const bool isIncome = column.side == Side::Income;
    (isIncome ? income : expense) += sum;
    // Only Main columns feed the difference, while every column feeds the total of its side.
    if (column.role == ColumnRole::Main) (isIncome ? mainIncome : mainExpense) += sum;
  }

  std::vector<std::string> values;
  // Walks the same layout rows as periodRows, so the i-th text here belongs to the i-th PeriodRow.
  for (const PeriodRowLayout& row : periodOverviewLayout(set).rows) {
    switch (row.result) {
      case PeriodResult::Column:
        values.push_back(platform::formatAmount(sums[static_cast<std::size_t>(row.column)]));
        break;
      case PeriodResult::Difference:
        values.push_back(platform::formatAmount(mainIncome - mainExpense));
        break;
      case PeriodResult::IncomeTotal:
        values.push_back(platform::formatAmount(income));
        break;
      case PeriodResult::ExpenseTotal:
        values.push_back(platform::formatAmount(expense));
        break;
    }
  }
  return values;
}

std::vector<PeriodRow> periodRows(ColumnSet set, const FieldReader& captions) {
  std::vector<PeriodRow> rows;
  for (const PeriodRowLayout& row : periodOverviewLayout(set).rows) {
    std::string caption =
        row.headerPanel.empty() ? std::string(row.fixedCaption) : captions(row.headerPanel) + ":";
    rows.push_back({row.captionLabel, row.resultPanel, std::move(caption), {}, row.emphasised});
  }
  return rows;
}

PeriodOverview periodOverview(ColumnSet set, const platform::StringGrid& journal, int month,
                              const FieldReader& captions) {
  const std::string name(monthName(month));
  // The rows are built before the sums, so a month without records still shows every caption with
  // empty values.
  PeriodOverview overview{month, name, periodPageCaption(name), periodRows(set, captions), std::nullopt};
  const std::optional<std::vector<std::string>> sums = monthSums(set, journal, month);
  if (!sums) {
    overview.message = noRecordsMessage(name);
    return overview;
  }
  // Both vectors come from the same layout, so their sizes match.
  for (std::size_t i = 0; i < overview.rows.size(); ++i) overview.rows[i].value = (*sums)[i];
  return overview;
}

}  // namespace kvelbor
