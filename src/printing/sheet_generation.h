#pragma once

// The sheet report and the account statement of one window, wired to the
// report engine: each generation asks its sources what to print (journal
// variant, sheet, column page), reads the journal, takes the layout block of
// that sheet or statement, brings the report back to its design, fills and
// styles it and hands out its rows. The print preview and the layout preview
// use this one binding; they differ only in their sources (the saved layout
// or the page layout dialog's values being edited).
//
// What a generation prints is taken when it begins: the choice, the layout
// block, the column titles and totals it reads and the texts of the columns
// it prints, row by row (not the whole journal). They are the generation's
// snapshot and go with its pages, so a page drawn later shows the journal as
// it was when the sheet was picked, whatever happened to it since.

#include <functional>
#include <optional>

#include "journal/layout_block.h"
#include "platform/bands/report.h"
#include "platform/ui/component.h"
#include "printing/sheet_fill.h"
#include "printing/sheet_reports.h"

namespace kvelbor {

// What a generation prints.
struct SheetChoice {
  Journal journal = Journal::NonPayerTaxBase;
  int position = 0;    // sheet position (the sheet report)
  int columnPage = 0;  // column page (the statement)
};

struct SheetSources {
  std::function<SheetChoice()> choice;
  // The journal as it is now; the view's grid must outlive the generation.
  std::function<JournalView(Journal)> journal;
  // The layout block that styles a sheet or statement.
  std::function<LayoutBlock(LayoutBlockId)> layout;
};

class SheetReportPair {
 public:
  // Makes the two reports (`QuickRep1` the sheet, `QuickRep2` the statement) on `owner`.
  SheetReportPair(platform::Component& owner, SheetSources sources);
  SheetReportPair(const SheetReportPair&) = delete;
  SheetReportPair& operator=(const SheetReportPair&) = delete;

  platform::Report& sheet() const { return *sheet_; }
  platform::Report& statement() const { return *statement_; }
  // The records the last generation printed.
  int recordCount() const { return lastFeed_ ? lastFeed_->count : 0; }

 private:
  struct Pick;
  // Fills a report from the fill's inputs.
  using Fill = std::function<void(const Pick& pick, const JournalView& view)>;
  using BlockOf = std::function<std::optional<LayoutBlockId>(const SheetChoice&)>;

  void prepareSheet();
  void prepareStatement();
  // Fills `report` from the snapshot of its generation, or takes one.
  void prepare(platform::Report& report, RowFeed& feed, const BlockOf& blockOf, const Fill& fill);
  static platform::RecordSeek rowSeek(RowFeed& feed);

  SheetSources sources_;
  platform::Report* sheet_ = nullptr;
  platform::Report* statement_ = nullptr;
  SheetReportParts sheetParts_;
  StatementReportParts statementParts_;
  // Each report reads its own rows, so that a page of one can be drawn after
  // the other was generated.
  RowFeed sheetFeed_;
  RowFeed statementFeed_;
  const RowFeed* lastFeed_ = nullptr;
};

}  // namespace kvelbor
