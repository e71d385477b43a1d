#include "datafile/document_totals.h"

#include "journal/journal_rows.h"
#include "platform/text/decimal.h"

namespace kvelbor {

using namespace platform;

namespace {

std::string_view journalName(Journal journal) {
  switch (journal) {
    case Journal::NonPayerTaxBase:
      return "Neplátci DPH, Ovlivňující základ daně";
    case Journal::NonPayerNonTax:
      return "Neplátci DPH, Neovlivňující základ daně";
    case Journal::PayerTaxBase:
      return "Plátci DPH, Ovlivňující základ daně";
    case Journal::PayerNonTax:
      return "Plátci DPH, Neovlivňující základ daně";
  }
  return {};
}

}  // namespace

DocumentTotals sumJournalTotals(const std::function<const StringGrid&(Journal)>& grid, ColumnSet taxBaseSet) {
  DocumentTotals result;
  for (const JournalInfo& journal : allJournals()) {
    const ColumnSet set = journal.journal == Journal::NonPayerTaxBase ? taxBaseSet : journal.widestSet;
    const StringGrid& cells = grid(journal.journal);
    const int records = recordCount(cells);
    for (const AmountColumn& column : columnSetInfo(set).amountColumns) {
      // The usual amounts are added up as whole hundredths, the others exactly.
      __int128 hundredths = 0;
      Decimal others;
      int unreadableRow = -1;
      for (int row = 0; row < records && unreadableRow < 0; ++row) {
        const std::string_view text = cells.cell(column.column, row);
        if (const std::optional<long long> quick = parseHundredths(text)) {
          hundredths += *quick;
          continue;
        }
        Decimal amount;
        if (tryParseAmount(text, amount))
          others += amount;
        else
          unreadableRow = row;
      }
      if (unreadableRow < 0)
        result.totals.emplace(std::string(column.totalField), formatAmount(fromHundredths(hundredths) + others));
      else
        result.unreadable.push_back({journal.journal, unreadableRow + 1, column.titleField});
    }
  }
  return result;
}

std::string unreadableAmountsMessage(const std::vector<UnreadableAmount>& cells, const FieldReader& fields) {
  std::string text = "Některé částky nelze přečíst, součty jejich sloupců zůstávají beze změny:";
  for (const UnreadableAmount& cell : cells)
    text += "\r" + std::string(journalName(cell.journal)) + ": záznam " + std::to_string(cell.record) +
            ", sloupec \"" + fields(cell.titleField) + "\"";
  return text;
}

}  // namespace kvelbor
