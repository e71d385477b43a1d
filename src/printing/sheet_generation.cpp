#include "printing/sheet_generation.h"

#include <utility>

namespace kvelbor {

using namespace platform;

SheetReportPair::SheetReportPair(Component& owner, SheetSources sources) : sources_(std::move(sources)) {
  sheet_ = &owner.make<Report>("QuickRep1");
  statement_ = &owner.make<Report>("QuickRep2");
  sheetParts_ = designSheetReport(*sheet_);
  statementParts_ = designStatementReport(*statement_);
  sheet_->onBeforePrint = [this](Component*) { prepareSheet(); };
  statement_->onBeforePrint = [this](Component*) { prepareStatement(); };
  // Each report takes the rows of its own feed and shows how far it got.
  const auto feedEach = [](Report& report, RowFeed& feed, const auto& cells) {
    report.onNeedData = [&report, &feed, &cells](Component*, bool& more) {
      more = feedRow(feed, cells);
      report.setProgress(more && feed.count > 0 ? (feed.next - 1) * 100 / feed.count : 100);
    };
  };
  feedEach(*sheet_, sheetFeed_, sheetParts_.cells);
  feedEach(*statement_, statementFeed_, statementParts_.cells);
  // The rows are read by number: a page is drawn from its first row on.
  sheet_->recordSeek = rowSeek(sheetFeed_);
  statement_->recordSeek = rowSeek(statementFeed_);
}

RecordSeek SheetReportPair::rowSeek(RowFeed& feed) {
  return {[&feed] { return static_cast<std::int64_t>(feed.next); },
          [&feed](std::int64_t row) { feed.next = static_cast<int>(row); }};
}

void SheetReportPair::prepareSheet() {
  sheetFeed_ = RowFeed{};
  lastFeed_ = &sheetFeed_;
  sheetParts_ = designSheetReport(*sheet_);
  const SheetChoice choice = sources_.choice();
  sheetView_ = sources_.journal(choice.journal);
  const auto block = layoutBlockForSheet(choice.journal, choice.position + 1);
  fillSheet(sheetParts_, sheetView_, choice.position, block ? sources_.layout(*block) : LayoutBlock(), sheetFeed_);
}

void SheetReportPair::prepareStatement() {
  statementFeed_ = RowFeed{};
  lastFeed_ = &statementFeed_;
  statementParts_ = designStatementReport(*statement_);
  const SheetChoice choice = sources_.choice();
  statementView_ = sources_.journal(choice.journal);
  fillStatement(statementParts_, statementView_, choice.columnPage,
                sources_.layout(layoutBlockForStatement(choice.journal)), statementFeed_);
}

}  // namespace kvelbor
