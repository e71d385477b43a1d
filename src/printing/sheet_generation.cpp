#include "printing/sheet_generation.h"

#include <memory>
#include <utility>

namespace kvelbor {

using namespace platform;

// What one generation prints, as it was when the generation began.
struct SheetReportPair::Pick : ReportSnapshot {
  SheetChoice choice;
  LayoutBlock block;
  FieldTexts fields;  // the fields the fill read
  KeptRows rows;      // the columns it prints
  JournalView view;   // reads the above
};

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

void SheetReportPair::prepare(Report& report, RowFeed& feed, const BlockOf& blockOf, const Fill& fill) {
  feed = RowFeed{};
  lastFeed_ = &feed;
  if (const auto kept = std::dynamic_pointer_cast<const Pick>(report.snapshot())) {
    fill(*kept, kept->view);
    return;
  }
  auto pick = std::make_shared<Pick>();
  pick->choice = sources_.choice();
  const std::optional<LayoutBlockId> block = blockOf(pick->choice);
  pick->block = block ? sources_.layout(*block) : LayoutBlock();
  JournalView live = sources_.journal(pick->choice.journal);
  // The fields are kept as the fill reads them.
  live.fields = [fields = &pick->fields, read = std::move(live.fields)](std::string_view name) {
    std::string text = read(name);
    fields->insert_or_assign(std::string(name), text);
    return text;
  };
  fill(*pick, live);
  pick->rows = keepRows(live, feed.columns);
  pick->view = std::move(live);
  pick->view.grid = nullptr;
  pick->view.kept = &pick->rows;
  pick->view.fields = fieldReader(pick->fields);
  feed.view = &pick->view;
  report.keepSnapshot(std::move(pick));
}

void SheetReportPair::prepareSheet() {
  sheetParts_ = designSheetReport(*sheet_);
  prepare(
      *sheet_, sheetFeed_,
      [](const SheetChoice& choice) { return layoutBlockForSheet(choice.journal, choice.position + 1); },
      [this](const Pick& pick, const JournalView& view) {
        fillSheet(sheetParts_, view, pick.choice.position, pick.block, sheetFeed_);
      });
}

void SheetReportPair::prepareStatement() {
  statementParts_ = designStatementReport(*statement_);
  prepare(
      *statement_, statementFeed_,
      [](const SheetChoice& choice) { return std::optional(layoutBlockForStatement(choice.journal)); },
      [this](const Pick& pick, const JournalView& view) {
        fillStatement(statementParts_, view, pick.choice.columnPage, pick.block, statementFeed_);
      });
}

}  // namespace kvelbor
