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
  sheet_->onNeedData = [this](Component*, bool& more) {
    more = feedRow(feed_, sheetParts_.cells);
    sheet_->setProgress(more && feed_.count > 0 ? (feed_.next - 1) * 100 / feed_.count : 100);
  };
  statement_->onNeedData = [this](Component*, bool& more) {
    more = feedRow(feed_, statementParts_.cells);
    statement_->setProgress(more && feed_.count > 0 ? (feed_.next - 1) * 100 / feed_.count : 100);
  };
}

void SheetReportPair::prepareSheet() {
  feed_ = RowFeed{};
  sheetParts_ = designSheetReport(*sheet_);
  const SheetChoice choice = sources_.choice();
  view_ = sources_.journal(choice.journal);
  const auto block = layoutBlockForSheet(choice.journal, choice.position + 1);
  fillSheet(sheetParts_, view_, choice.position, block ? sources_.layout(*block) : LayoutBlock(), feed_);
}

void SheetReportPair::prepareStatement() {
  feed_ = RowFeed{};
  statementParts_ = designStatementReport(*statement_);
  const SheetChoice choice = sources_.choice();
  view_ = sources_.journal(choice.journal);
  fillStatement(statementParts_, view_, choice.columnPage, sources_.layout(layoutBlockForStatement(choice.journal)),
                feed_);
}

}  // namespace kvelbor
