/*
 * Turns a journal view into the texts, row feed and table shape of the sheet report and the
 * account statement. JournalView reads either the live grid or a KeptRows snapshot, which keepRows
 * packs into one byte block with end offsets. fillSheet and fillStatement reset a RowFeed, write
 * captions and totals, choose the detail band type and apply the layout block; feedRow later hands
 * out one row per call. The column sets, the column pages and their widths follow from the journal
 * and its item count.
 */
#include "printing/sheet_fill.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/bands/report_units.h"
#include "platform/text/decimal.h"
#include "platform/ui/color.h"
#include "printing/sheet_layout.h"

namespace kvelbor {

using namespace platform;

namespace {

// The first grid column of the amounts and the slots of a column page.
constexpr int kFirstAmountColumn = 4;

const ColumnSetInfo& widestSet(Journal journal) { return columnSetInfo(journalInfo(journal).widestSet); }

Decimal totalOf(const JournalView& view, std::string_view field) { return parseAmount(view.fields(field)); }

// Copies the texts every report shares into the first four detail columns.
void startFeed(RowFeed& feed, const JournalView& view) {
  feed.view = &view;
  // Detail labels 0 to 3 read grid columns 0 to 3. Each fill appends its amount columns after
  // them, so the i-th label passed to feedRow reads feed.columns[i].
  feed.columns = {0, 1, 2, 3};
  feed.count = view.recordCount();
  feed.next = 0;
}

// An empty journal prints no detail band.
void followRows(ReportBand& detail, const RowFeed& feed) {
  detail.setType(feed.count > 0 ? BandType::Detail : BandType::GroupFooter);
}

void setTop(ReportLabel& label, int px) { label.setTop(reportPx(px)); }
// Rounds the label's millimetre top back to whole pixels, the unit setTop takes.
int topPx(const ReportLabel& label) { return static_cast<int>(std::lround(mmToReportPx(label.top()))); }

}  // namespace

int JournalView::recordCount() const {
  // A snapshot takes precedence over the grid. A grid holding only the spare row, or no grid,
  // counts 0 records.
  if (kept) return kept->count;
  return grid ? std::max(0, grid->rowCount() - 1) : 0;
}

std::string JournalView::cell(int column, int row) const { return std::string(cellText(column, row)); }

std::string_view JournalView::cellText(int column, int row) const {
  if (kept) return kept->cell(column, row);
  return grid ? grid->cell(column, row) : std::string_view();
}

std::string_view KeptRows::cell(int column, int row) const {
  // Negative, out-of-range or unkept rows and columns read as an empty view rather than failing.
  if (column < 0 || row < 0 || row >= count) return {};
  const auto at = std::find(columns.begin(), columns.end(), column);
  if (at == columns.end()) return {};
  // Texts are stored row by row, in the order of columns. With five kept columns, row 2's fourth
  // column is text 2·5+3 = 13, which runs from ends[12] up to ends[13].
  const std::size_t i = static_cast<std::size_t>(row) * columns.size() + static_cast<std::size_t>(at - columns.begin());
  const std::uint32_t begin = i == 0 ? 0 : ends[i - 1];
  return std::string_view(bytes).substr(begin, ends[i] - begin);
}

KeptRows keepRows(const JournalView& view, const std::vector<int>& columns) {
  KeptRows rows;
  rows.columns = columns;
  rows.count = view.recordCount();
  // Sized exactly before anything is copied: the block holds no spare room.
  std::size_t total = 0;
  for (int row = 0; row < rows.count; ++row)
    for (const int column : columns) total += view.cellText(column, row).size();
  // The end offsets are 32-bit, so a total past their range throws length_error before anything is
  // copied.
  if (total > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("Příliš mnoho textů.");
  rows.bytes.reserve(total);
  rows.ends.reserve(static_cast<std::size_t>(rows.count) * columns.size());
  for (int row = 0; row < rows.count; ++row)
    for (const int column : columns) {
      rows.bytes += view.cellText(column, row);  // -1 reads ""
      rows.ends.push_back(static_cast<std::uint32_t>(rows.bytes.size()));
    }
  return rows;
}

const ColumnSetInfo& JournalView::columnSet() const { return journalColumnSet(journal, itemCount); }

const ColumnSetInfo& journalColumnSet(Journal journal, int itemCount) {
  if (journal == Journal::NonPayerTaxBase) {
    // Item counts outside 3..8 are clamped, and the set is found by its offset from
    // NonPayerTaxBase3. So 5 gives NonPayerTaxBase5, 11 gives NonPayerTaxBase8 and 0 gives
    // NonPayerTaxBase3. This relies on those six enum values being consecutive.
    const int n = std::clamp(itemCount, 3, 8);
    return columnSetInfo(static_cast<ColumnSet>(static_cast<int>(ColumnSet::NonPayerTaxBase3) + n - 3));
  }
  // The other journals ignore the item count and always use their widest set.
  return widestSet(journal);
}

std::vector<std::string> sheetEntries(const ColumnSetInfo& set, const FieldReader& fields) {
  std::vector<std::string> entries;
  // Entry i is sheet position i, so the statement, appended last, sits at the position equal to
  // the column count.
  for (const AmountColumn& column : set.amountColumns) entries.push_back(fields(column.titleField));
  entries.emplace_back(kStatementEntry);
  return entries;
}

int statementColumnPages(Journal journal, int itemCount) {
  switch (journal) {
    // Three items give one statement page and four to eight give two. The payer journals always
    // have three.
    case Journal::NonPayerTaxBase: return itemCount >= 4 ? 2 : 1;
    case Journal::NonPayerNonTax: return 1;
    case Journal::PayerTaxBase:
    case Journal::PayerNonTax: return 3;
  }
  return 1;
}

int statementColumnsOnPage(Journal journal, int itemCount, int page) {
  if (page < 0 || page >= statementColumnPages(journal, itemCount)) return 0;
  // The second page of this journal holds the items past the third, clamped to 1..5, so an item
  // count of 6 gives 3. Other pages hold up to five slots of the widest set; twelve columns would
  // give 5, 5 and 2.
  if (journal == Journal::NonPayerTaxBase && page == 1) return std::clamp(itemCount - 3, 1, kStatementSlots);
  const int columns = static_cast<int>(widestSet(journal).amountColumns.size());
  return std::min(kStatementSlots, columns - kStatementSlots * page);
}

std::string totalText(const std::string& text) {
  Decimal value;
  return tryParseAmount(text, value) ? formatAmount(value) : text;
}

std::string totalLine(const std::string& title, const std::string& total) {
  return "Celkem " + title + ": " + totalText(total);
}

std::vector<std::string> balanceLines(const JournalView& view) {
  const ColumnSetInfo& set = widestSet(view.journal);
  // The tax-base balance uses only the totals of the first two columns. The non-tax journals add
  // every column of the widest set to its side.
  if (view.journal == Journal::NonPayerTaxBase || view.journal == Journal::PayerTaxBase) {
    // Income minus expense: the journal's first two amount columns.
    const Decimal balance =
        totalOf(view, set.amountColumns[0].totalField) - totalOf(view, set.amountColumns[1].totalField);
    return {"Celkem: " + formatAmount(balance)};
  }
  Decimal income, expense;
  for (const AmountColumn& column : set.amountColumns)
    (column.side == Side::Income ? income : expense) += totalOf(view, column.totalField);
  return {"Celkem - Příjmy: " + formatAmount(income), "Celkem - Výdaje: " + formatAmount(expense)};
}

bool feedRow(RowFeed& feed, std::span<ReportLabel* const> labels) {
  // A feed left empty by a failed fill, or one already finished, returns false at once.
  if (!feed.view || feed.next >= feed.count) return false;
  // Labels past the fed columns, and columns past the labels, are left untouched.
  for (std::size_t i = 0; i < labels.size() && i < feed.columns.size(); ++i) {
    const std::string_view text = feed.view->cellText(feed.columns[i], feed.next);  // -1 reads ""
    // A column often repeats its text row after row: the label keeps it.
    if (labels[i]->caption() != text) labels[i]->setCaption(std::string(text));
  }
  ++feed.next;
  return true;
}

bool fillSheet(const SheetReportParts& sheet, const JournalView& view, int position, const LayoutBlock& block,
               RowFeed& feed) {
  // The feed is reset first, so a position the journal lacks leaves no rows to hand out.
  feed = RowFeed{};
  sheet.title()->setCaption(view.documentName);
  const ColumnSetInfo& set = view.columnSet();
  if (position < 0 || position >= static_cast<int>(set.amountColumns.size())) return false;
  const AmountColumn& column = set.amountColumns[static_cast<std::size_t>(position)];
  startFeed(feed, view);
  // A sheet feeds five columns: the four shared ones and this sheet's amount column.
  feed.columns.push_back(column.column);
  sheet.sheetTitle()->setCaption(view.fields(column.titleField));
  // Reuses the caption just written: a title "X" with the total "12,50" reads "Celkem X: 12,5".
  sheet.total->setCaption(totalLine(sheet.sheetTitle()->caption(), view.fields(column.totalField)));
  followRows(*sheet.detail, feed);
  applySheetLayout(sheet, block);
  return true;
}

void sizeStatementColumns(const StatementReportParts& s, int n) {
  n = std::clamp(n, 1, kStatementSlots);
  // Columns: the slots beyond n print nothing, their separators go.
  if (n == kStatementSlots) {
    for (int k = 1; k <= kStatementSlots; ++k) s.slotTitle(k)->setEnabled(true);
    for (int k = 2; k <= 4; ++k) s.slotCell(k)->setWidth(reportPx(114));
    s.slotCell(5)->setWidth(reportPx(112));
    for (int k = 1; k <= 4; ++k)
      for (ReportLabel* separator : {s.headerSeparatorAfter(k), s.cellSeparatorAfter(k)}) {
        separator->setWidth(reportPx(1));
        separator->setColor(clBlack);
      }
  } else {
    // Fewer columns clear the totals of the slots past n and set their widths to zero. They also
    // whiten the separators after slots n+1 to 4 and set their widths to zero.
    for (int k = n + 1; k <= kStatementSlots; ++k) {
      s.slotTotal(k)->setCaption({});
      s.slotTitle(k)->setEnabled(false);
      s.slotCell(k)->setWidth(0);
    }
    for (int k = n + 1; k <= 4; ++k)
      for (ReportLabel* separator : {s.headerSeparatorAfter(k), s.cellSeparatorAfter(k)}) {
        separator->setWidth(0);
        separator->setColor(clWhite);
      }
  }
  // What shows: slots 2..n and the separators between them. A slot or
  // separator that does not show does not print.
  if (n > 1) {
    for (int k = 1; k <= 4; ++k)
      for (ReportLabel* separator : {s.headerSeparatorAfter(k), s.cellSeparatorAfter(k)})
        separator->setEnabled(k < n);
    for (int k = n == kStatementSlots ? 1 : 2; k <= kStatementSlots; ++k) {
      for (ReportLabel* part : {s.slotTitle(k), s.slotCell(k)}) part->setEnabled(k <= n);
      // A total that the layout hides stays hidden.
      s.slotTotal(k)->setEnabled(k <= n && s.slotTotal(k)->enabled());
    }
  }
  // Places the balance under the title rows at 5 + 19·n px: 62 px for n = 3, 100 px for five.
  setTop(*s.balance, 5 + 19 * n);
}

void fillStatement(const StatementReportParts& s, const JournalView& view, int page, const LayoutBlock& block,
                   RowFeed& feed) {
  feed = RowFeed{};
  s.title()->setCaption(view.documentName);
  const Journal journal = view.journal;
  const int n = statementColumnsOnPage(journal, view.itemCount, page);
  if (n > 0) {
    // The page's columns: the widest set's, five to a page; the non-payer
    // tax-base journal's second page always takes five (missing ones read empty).
    const auto& columns = widestSet(journal).amountColumns;
    const int first = kStatementSlots * page;
    const int filled = journal == Journal::NonPayerTaxBase ? kStatementSlots : n;
    startFeed(feed, view);
    for (int k = 1; k <= kStatementSlots; ++k) {
      const std::size_t i = static_cast<std::size_t>(first + k - 1);
      // Every page feeds nine columns: the four shared ones and five slots. An unused slot feeds
      // -1, which reads as an empty text.
      const bool used = k <= filled && i < columns.size();
      feed.columns.push_back(used ? columns[i].column : -1);
      if (!used) continue;
      s.slotTitle(k)->setCaption(view.fields(columns[i].titleField));
      s.slotTotal(k)->setCaption(totalLine(s.slotTitle(k)->caption(), view.fields(columns[i].totalField)));
    }
    followRows(*s.detail, feed);
  }
  // Computed even when n is 0, and always one or two lines long, so lines[0] exists below.
  const std::vector<std::string> lines = balanceLines(view);
  ReportLabel& balance = *s.balance;
  ReportLabel& second = *s.secondBalance;
  // The summary band ends 25 px below the top of the given line.
  auto heightBelow = [&](const ReportLabel& last) { s.summary->setHeight(reportPx(topPx(last) + 25)); };
  // A second line that does not show is not drawn.
  auto hideSecond = [&] {
    Font font = second.font();
    font.setColor(clWhite);
    second.setFont(font);
    second.setEnabled(false);
  };
  auto secondLikeFirst = [&] {
    Font font = second.font();
    font.setColor(balance.font().color());
    second.setFont(font);
    second.setEnabled(balance.enabled());
  };
  const LayoutBlock& b = block;
  switch (journal) {
    case Journal::PayerTaxBase:
      if (n > 0) {
        applyStatementLayout(s, b, journal);
        sizeStatementColumns(s, n);
        hideSecond();
        heightBelow(balance);
      }
      break;
    case Journal::PayerNonTax:
      if (n > 0) {
        applyStatementLayout(s, b, journal);
        sizeStatementColumns(s, n);
        // Traced for n = 2: sizing puts the balance at 43 px, the second line at 62 px and the
        // summary band at 87 px high.
        setTop(second, topPx(balance) + 19);
        heightBelow(second);
        secondLikeFirst();
      }
      break;
    case Journal::NonPayerTaxBase:
      // Page 0 is sized to five slots before the layout is applied, so the layout's settings win
      // there. Later pages are sized after the layout, and the second heightBelow follows the
      // balance to the top that sizing gave it.
      if (page == 0) {
        sizeStatementColumns(s, kStatementSlots);
        applyStatementLayout(s, b, journal);
        heightBelow(balance);
        hideSecond();
      } else if (n > 0) {
        hideSecond();
        heightBelow(balance);
        applyStatementLayout(s, b, journal);
        sizeStatementColumns(s, n);
        heightBelow(balance);
      }
      break;
    case Journal::NonPayerNonTax:
      if (n > 0) {
        applyStatementLayout(s, b, journal);
        // This journal's single page is always sized to four slots, whatever n is.
        sizeStatementColumns(s, 4);
        secondLikeFirst();
        setTop(second, topPx(balance) + 19);
        heightBelow(second);
      }
      break;
  }
  balance.setCaption(lines[0]);
  if (lines.size() > 1) second.setCaption(lines[1]);
}

}  // namespace kvelbor
