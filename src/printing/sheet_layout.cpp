#include "printing/sheet_layout.h"

#include <span>
#include <vector>

#include "platform/bands/report_units.h"
#include "platform/ui/color.h"

namespace kvelbor {

using namespace platform;
using F = LayoutField;
using C = LayoutCategory;

namespace {

std::int32_t number(const LayoutBlock& block, C category, F field) {
  return block.number(layoutValue(category, field));
}
bool flag(const LayoutBlock& block, C category, F field) { return block.flag(layoutValue(category, field)); }

void setHeight(ReportBand& band, int px) { band.setHeight(reportPx(px)); }

void setFontColor(ReportLabel& label, Color color) {
  Font font = label.font();
  font.setColor(color);
  label.setFont(font);
}

// Name, style and size of the category's font; the colour stays.
void setFontFace(ReportLabel& label, const LayoutBlock& block, C category) {
  const Font face = layoutFont(block, category);
  Font font = label.font();
  font.setName(face.name());
  font.setStyle(face.style());
  font.setSize(face.size());
  label.setFont(font);
}

void setAlignment(std::span<ReportLabel* const> labels, const std::string& text) {
  Alignment alignment;
  if (text == kAlignLeft) alignment = Alignment::Left;
  else if (text == kAlignCentre) alignment = Alignment::Center;
  else if (text == kAlignRight) alignment = Alignment::Right;
  else return;  // any other text aligns nothing
  for (ReportLabel* label : labels) label->setAlignment(alignment);
}

void setFontColors(std::span<ReportLabel* const> labels, Color color) {
  for (ReportLabel* label : labels) setFontColor(*label, color);
}
// A hidden text is white and not drawn at all, so that a page holds no
// trace of it.
void hideTexts(std::span<ReportLabel* const> labels) {
  setFontColors(labels, clWhite);
  for (ReportLabel* label : labels) label->setEnabled(false);
}
void setFontFaces(std::span<ReportLabel* const> labels, const LayoutBlock& block, C category) {
  for (ReportLabel* label : labels) setFontFace(*label, block, category);
}
void setBackgrounds(std::span<ReportLabel* const> labels, Color color) {
  for (ReportLabel* label : labels) label->setColor(color);
}

// What the table steps of both reports style.
struct TableParts {
  ReportBand& columnHeader;
  std::span<ReportLabel* const> columnTitles;
  std::span<ReportLabel* const> columnSeparators;
  std::span<ReportLabel* const> cells;
  std::span<ReportLabel* const> cellSeparators;
};

// The column heading line and the record lines.
void applyTable(const TableParts& t, const LayoutBlock& block) {
  // Sloupce: alignment, colour, the band's rule, the separators, the font.
  setAlignment(t.columnTitles, block.text(layoutValue(C::Columns, F::Alignment)));
  setFontColors(t.columnTitles, number(block, C::Columns, F::FontColor));
  ReportFrame& frame = t.columnHeader.frame();
  if (flag(block, C::Columns, F::HorizontalLine)) {
    frame.setAll(false);
    frame.color = number(block, C::Columns, F::HorizontalLineColor);
    frame.width = number(block, C::Columns, F::HorizontalLineWidth);
  } else {
    frame.color = clWhite;
    frame.setAll(false);
  }
  if (flag(block, C::Columns, F::VerticalLine)) {
    frame.top = false;
    frame.bottom = true;
    frame.left = frame.right = false;
    setBackgrounds(t.columnSeparators, number(block, C::Columns, F::VerticalLineColor));
  } else {
    setBackgrounds(t.columnSeparators, clWhite);
  }
  setFontFaces(t.columnTitles, block, C::Columns);

  // Řádky: alignment, colour, the rule under each cell, the separators, the font.
  setAlignment(t.cells, block.text(layoutValue(C::Rows, F::Alignment)));
  setFontColors(t.cells, number(block, C::Rows, F::FontColor));
  if (flag(block, C::Rows, F::HorizontalLine)) {
    for (ReportLabel* cell : t.cells) {
      cell->frame().bottom = true;
      cell->frame().color = number(block, C::Rows, F::HorizontalLineColor);
      cell->frame().width = number(block, C::Rows, F::HorizontalLineWidth);
    }
  } else {
    for (ReportLabel* cell : t.cells) cell->frame().bottom = false;
  }
  setBackgrounds(t.cellSeparators,
                 flag(block, C::Rows, F::VerticalLine) ? number(block, C::Rows, F::VerticalLineColor) : clWhite);
  setFontFaces(t.cells, block, C::Rows);
}

void setSides(ReportFrame& frame, bool top, bool bottom, bool left, bool right, bool on) {
  if (top) frame.top = on;
  if (bottom) frame.bottom = on;
  if (left) frame.left = on;
  if (right) frame.right = on;
}

// Frame colour of a shown footer or total band: black at width 1.
Color frameColorAt(const LayoutBlock& block, C category) {
  return number(block, category, F::FrameWidth) == 1 ? clBlack : number(block, category, F::FrameColor);
}

// The page footer: its texts black and its frame while shown, else hidden
// texts and no height. Returns whether it shows.
bool applyFooter(ReportBand& band, std::span<ReportLabel* const> texts, const LayoutBlock& block) {
  ReportFrame& footer = band.frame();
  const bool shown = flag(block, C::PageFooter, F::Shown);
  if (shown) {
    setFontColors(texts, clBlack);
    setSides(footer, true, false, true, true, true);
    footer.width = number(block, C::PageFooter, F::FrameWidth);
    setHeight(band, 39);
    footer.color = frameColorAt(block, C::PageFooter);
  } else {
    hideTexts(texts);
    footer.top = true;
    footer.left = footer.right = false;
    setHeight(band, 0);
  }
  return shown;
}

// The statement's members differ in a few points, by journal.
struct StatementMember {
  Journal journal;
  int headerHeight;           // the page header's height while shown
  bool headerKeepsBottomRule; // hidden header: the bottom side stays on
  bool totalBandFullFrame;    // shown totals: the bottom side is switched on too
  bool secondBalanceStyled;   // the second balance line is styled with the totals
};
constexpr StatementMember kStatementMembers[] = {
    {Journal::NonPayerTaxBase, 42, false, false, false},
    {Journal::NonPayerNonTax, 42, false, false, true},
    {Journal::PayerTaxBase, 39, true, true, false},
    {Journal::PayerNonTax, 39, true, true, true},
};

const StatementMember& statementMember(Journal journal) {
  for (const StatementMember& m : kStatementMembers)
    if (m.journal == journal) return m;
  return kStatementMembers[0];
}

}  // namespace

void applySheetLayout(const SheetReportParts& s, const LayoutBlock& block) {
  applyTable({*s.columnHeader, s.columnTitles, s.columnSeparators, s.cells, s.cellSeparators}, block);

  // Záhlaví.
  ReportFrame& header = s.pageHeader->frame();
  if (flag(block, C::PageHeader, F::Shown)) {
    setFontColors(s.headerTexts, number(block, C::PageHeader, F::FontColor));
    header.setAll(true);
    header.width = number(block, C::PageHeader, F::FrameWidth);
    header.color = number(block, C::PageHeader, F::FrameColor);
    setHeight(*s.pageHeader, 42);
    setHeight(*s.headerRule, 1);
    if (header.width == 1) header.bottom = false;
  } else {
    hideTexts(s.headerTexts);
    header.setAll(false);
    setHeight(*s.pageHeader, 1);
    setHeight(*s.headerRule, 0);
    s.headerRule->frame().top = false;
  }
  setFontFaces(s.headerTexts, block, C::PageHeader);

  // Zápatí.
  applyFooter(*s.pageFooter, s.footerTexts, block);

  // Položka Celkem.
  ReportFrame& total = s.summary->frame();
  if (flag(block, C::TotalLine, F::Shown)) {
    setFontColor(*s.total, number(block, C::TotalLine, F::FontColor));
    total.setAll(true);
    total.width = number(block, C::TotalLine, F::FrameWidth);
    total.color = frameColorAt(block, C::TotalLine);
    setHeight(*s.summary, 28);
  } else {
    hideTexts(std::span(&s.total, 1));
    total = ReportFrame{true, false, false, false, clBlack, 1};
    setHeight(*s.summary, 1);
  }
  setFontFace(*s.total, block, C::TotalLine);
}

void applyStatementLayout(const StatementReportParts& s, const LayoutBlock& block, Journal journal) {
  const StatementMember& member = statementMember(journal);
  applyTable({*s.columnHeader, s.columnTitles, s.columnSeparators, s.cells, s.cellSeparators}, block);

  // Záhlaví, which also closes the table at the top and the total band at the bottom.
  ReportFrame& header = s.pageHeader->frame();
  if (flag(block, C::PageHeader, F::Shown)) {
    setFontColors(s.headerTexts, number(block, C::PageHeader, F::FontColor));
    setSides(header, true, false, true, true, true);
    header.width = number(block, C::PageHeader, F::FrameWidth);
    header.color = number(block, C::PageHeader, F::FrameColor);
    s.columnHeader->frame().top = false;
    setHeight(*s.pageHeader, member.headerHeight);
    setHeight(*s.headerRule, 1);
    if (header.width == 1) header.bottom = false;
  } else {
    hideTexts(s.headerTexts);
    setSides(header, true, !member.headerKeepsBottomRule, true, true, false);
    setHeight(*s.pageHeader, 1);
    setHeight(*s.headerRule, 0);
    if (!member.headerKeepsBottomRule) s.headerRule->frame().top = false;
    s.summary->frame().bottom = true;
  }
  setFontFaces(s.headerTexts, block, C::PageHeader);

  // Zápatí, which also closes the total band at the top or, hidden, at the bottom.
  if (applyFooter(*s.pageFooter, s.footerTexts, block)) s.summary->frame().top = true;
  else s.summary->frame().bottom = true;

  // Položka Celkem.
  std::vector<ReportLabel*> totals(s.totals.begin(), s.totals.end());
  totals.push_back(s.balance);
  if (member.secondBalanceStyled) totals.push_back(s.secondBalance);
  ReportFrame& band = s.summary->frame();
  const bool shown = flag(block, C::TotalLine, F::Shown);
  if (shown) {
    setFontColors(totals, number(block, C::TotalLine, F::FontColor));
    setSides(band, true, member.totalBandFullFrame, true, true, true);
    band.width = number(block, C::TotalLine, F::FrameWidth);
    band.color = frameColorAt(block, C::TotalLine);
    setHeight(*s.summary, 125);
  } else {
    hideTexts(totals);
    band.top = band.bottom = true;
    band.left = band.right = false;
    setHeight(*s.summary, 1);
  }
  setFontFaces(totals, block, C::TotalLine);
  if (!shown) band.bottom = false;
}

}  // namespace kvelbor
