/*
 * Lays out the all-records report as bands and feeds it the listing's rows. When a generation
 * starts, QuickRep1BeforePrint gets a snapshot from keptForGeneration, which reuses the one the
 * report already keeps or else calls source_ once and copies the titles, totals and every row's
 * eight texts into a flat table. It then sets the column titles and totals and rewinds cursor_.
 * Each QuickRep1NeedData call then moves one row into the detail labels. recordSeek exposes
 * cursor_ to the report so that a page can be redrawn from its own first row.
 */
#include "reports/all_records_report.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "platform/bands/report_label.h"
#include "platform/text/text_cells.h"
#include "reports/report_parts.h"

namespace kvelbor {

using namespace platform;

namespace {

// The first column, the record number, is narrower than the date and figure columns. Each column
// starts at the matching kListingColumnLefts entry: 0.3 + 22.0 ends the number column at 22.3, and
// its rule in kRules sits at 22.8.
constexpr std::array<double, 8> kColumnWidths = {22.0, 36.5, 36.5, 36.5, 36.5, 36.5, 36.5, 36.5};
// The rules between the columns.
constexpr std::array<double, 7> kRules = {22.8, 60.6, 98.4, 136.3, 174.1, 211.9, 249.8};
// The rule between the cash and the bank side.
constexpr double kSideRule = 174.1;

constexpr double kHeaderHeight = 18.5;
constexpr double kChildHeight = 0.5;
constexpr double kColumnHeaderHeight = 6.9;
constexpr double kDetailHeight = 5.8;
constexpr double kDetailLineHeight = 5.3;
constexpr double kSummaryHeight = 11.9;
constexpr double kFooterHeight = 10.3;

// The section titles: cash over the first three figures, bank over the last three.
constexpr double kCashSectionLeft = 60.3;
// 60.3 + 113.8 = 174.1, so the cash title ends on kSideRule and spans the three cash figure
// columns. The bank title runs from 174.4 to 286.8.
constexpr double kCashSectionWidth = 113.8;
constexpr double kBankSectionLeft = 174.4;
constexpr double kBankSectionWidth = 112.4;

constexpr TextLook kSectionLook{.font = "MS Sans Serif", .size = 14, .color = clNavy, .alignment = Alignment::Center};
constexpr TextLook kCentred{.alignment = Alignment::Center};
constexpr TextLook kRowLook{.font = "Times New Roman", .size = 11, .alignment = Alignment::Center};

constexpr const char* kDetailNames[] = {"cislo", "datum", "p1", "v1", "z1", "p2", "v2", "z2"};

ReportWindowDesign pageDesign() {
  constexpr std::string_view caption = "Výpis všech záznamů";
  // The outer size 861 × 666 less the frame and title bar of a sizeable window.
  return {.name = "vypis2nahled",
          .caption = std::string(caption),
          .border = BorderStyle::Sizeable,
          .clientWidth = 853,
          .clientHeight = 639,
          .pageWidthZoom = true,
          .largestZoom = 200,
          .startZoom = StartZoom::Unmarked,
          .pageButtons = true,
          .printTitle = reportPrintTitle(caption),
          .printsShownPages = true};
}

// The side alone picks the left edge and the width, so each cash or bank title in the header and
// in the summary lines up with its three columns.
ReportLabel& sectionTitle(ReportBand& band, std::string name, std::string caption, bool cash, double top,
                          double height) {
  ReportLabel& title = reportText(band, std::move(name), std::move(caption), cash ? kCashSectionLeft : kBankSectionLeft,
                                  top, cash ? kCashSectionWidth : kBankSectionWidth, height, kSectionLook);
  return title;
}

}  // namespace

// The label starts hidden with the preview text; the report compares its caption with kPreviewing
// to tell a preview from a direct print.
AllRecordsPage::AllRecordsPage(std::string_view iconSet, std::function<AllRecordsPrint()> source)
    : ReportPreviewWindow(pageDesign(), iconSet), source_(std::move(source)) {
  nahled = &make<Label>("nahled");
  nahled->setCaption(std::string(kPreviewing));
  nahled->setVisible(false);
  // The bands and labels have to exist before the handlers that fill sekce, detail and totals are
  // attached.
  buildReport();
  QuickRep1->onBeforePrint = [this](Component* sender) { QuickRep1BeforePrint(sender); };
  QuickRep1->onNeedData = [this](Component* sender, bool& more) { QuickRep1NeedData(sender, more); };
  // The rows are read by number: a page is drawn from its first row on.
  QuickRep1->recordSeek = {[this] { return static_cast<std::int64_t>(cursor_); },
                           [this](std::int64_t row) { cursor_ = static_cast<std::size_t>(row); }};
}

void AllRecordsPage::buildReport() {
  Report& report = *QuickRep1;
  PageSetup& page = report.page();
  page.paper = PaperSize::A4;
  page.orientation = Orientation::Landscape;
  page.topMargin = kListingMarginTop;
  page.leftMargin = page.rightMargin = kListingMarginSide;
  page.bottomMargin = kListingMarginBottom;
  setReportDefaults(report);

  // Page header: page number and date at the right, the two section titles.
  ReportBand& header =
      listingBand(report, "PageHeaderBand1", BandType::PageHeader, kHeaderHeight, true, true, true, true);
  // The page number and the date share one right-hand column, stacked 4.7 apart at tops 1.1 and
  // 5.8.
  for (const auto& [name, caption, data, top] : {std::tuple{"QRSysData1", "Strana: ", SystemData::PageNumber, 1.1},
                                                 std::tuple{"QRSysData2", "Datum: ", SystemData::Date, 5.8}}) {
    ReportSystemField& field = header.make<ReportSystemField>(name, data);
    field.setCaption(caption);
    field.setBounds(248.7, top, 37.3, 4.5);
    field.setTransparent(true);
    field.setWordWrap(false);
  }
  const double sectionTop = 11.1;
  // 18.5 − 11.1 = 7.4, so the section titles fill the header from 11.1 down to its bottom edge.
  const double sectionHeight = kHeaderHeight - sectionTop;
  ReportLabel& cash = sectionTitle(header, "QRLabel1", "- v hotovosti -", true, sectionTop, sectionHeight);
  cash.frame().top = cash.frame().left = true;
  // Only the cash title has a left frame; the vertical rule at kSideRule closes the cash title on
  // the right and the bank title on the left.
  ReportLabel& bank = sectionTitle(header, "QRLabel2", "- u peněžního ústavu -", false, sectionTop, sectionHeight);
  bank.frame().top = true;
  verticalRule(header, "QRShape1", kSideRule, sectionTop, sectionHeight);

  ReportBand& child = listingBand(report, "ChildBand1", BandType::Child, kChildHeight, false, true, true, true);
  child.setParentBand(&header);

  // Column header: "Číslo", "Datum" and the six figure titles.
  ReportBand& columns =
      listingBand(report, "ColumnHeaderBand1", BandType::ColumnHeader, kColumnHeaderHeight, false, true, true, true);
  reportText(columns, "QRLabel3", "Číslo", kListingColumnLefts[0], 1.0, kColumnWidths[0], 4.5, kCentred);
  reportText(columns, "QRLabel4", "Datum", kListingColumnLefts[1], 1.0, kColumnWidths[1], 4.5, kCentred);
  // Title i goes over figure column i + 2, because columns 0 and 1 hold the number and the date.
  for (std::size_t i = 0; i < sekce.size(); ++i)
    sekce[i] = &reportText(columns, "sekce" + std::to_string(i + 1), "", kListingColumnLefts[i + 2], 1.0,
                           kColumnWidths[i + 2], 4.5, kCentred);
  for (std::size_t i = 0; i < kRules.size(); ++i)
    verticalRule(columns, "columnRule" + std::to_string(i + 1), kRules[i], 0, kColumnHeaderHeight);

  // Detail: one record a line.
  ReportBand& rows = listingBand(report, "DetailBand1", BandType::Detail, kDetailHeight, false, false, false, false);
  // Label i takes the name kDetailNames[i] and column i; QuickRep1NeedData fills it from position
  // i of each kept row. The bottom frame draws the line under every record.
  for (std::size_t i = 0; i < detail.size(); ++i) {
    detail[i] = &reportText(rows, kDetailNames[i], "", kListingColumnLefts[i], 0, kColumnWidths[i], kDetailLineHeight,
                            kRowLook);
    detail[i]->frame().bottom = true;
  }
  for (std::size_t i = 0; i < kRules.size(); ++i)
    verticalRule(rows, "rowRule" + std::to_string(i + 1), kRules[i], 0, kDetailLineHeight);

  // Summary: the two total titles and the six totals under the figures.
  ReportBand& summary = listingBand(report, "SummaryBand1", BandType::Summary, kSummaryHeight, true, true, true, true);
  const double titleTop = 0.3;
  const double totalsTop = 6.9;
  // The total titles fill 0.3 to 6.9 (6.6 high), and the totals take 5.3 of the 5.0 left below
  // them in the 11.9 band.
  ReportLabel& cashTotal =
      sectionTitle(summary, "QRLabel5", "- celkem v hotovosti -", true, titleTop, totalsTop - titleTop);
  cashTotal.frame().bottom = cashTotal.frame().left = true;
  ReportLabel& bankTotal =
      sectionTitle(summary, "QRLabel6", "- celkem u peněžního ústavu -", false, titleTop, totalsTop - titleTop);
  bankTotal.frame().bottom = true;
  for (std::size_t i = 0; i < totals.size(); ++i)
    totals[i] = &reportText(summary, "c" + std::to_string(i + 1), "", kListingColumnLefts[i + 2], totalsTop,
                            kColumnWidths[i + 2], kDetailLineHeight, kRowLook);
  for (std::size_t i = 1; i < kRules.size(); ++i)
    if (kRules[i] != kSideRule)
      verticalRule(summary, "totalRule" + std::to_string(i), kRules[i], totalsTop, kSummaryHeight - totalsTop);
  verticalRule(summary, "sideRule", kSideRule, 0, kSummaryHeight);

  listingFooter(report, kFooterHeight);
}

// The titles, totals and rows' texts of one generation, as the dialog held them.
struct AllRecordsPage::Kept : ReportSnapshot {
  static constexpr std::size_t kWidth = 8;  // number, date and the six figures
  std::array<std::string, 6> titles;
  CashBankFigures totals;
  std::size_t rows = 0;
  TextCells texts;  // kWidth a row
};

std::shared_ptr<const AllRecordsPage::Kept> AllRecordsPage::keptForGeneration() {
  // A snapshot the report already keeps is reused, so pages redrawn later show what was read when
  // the generation began, not the dialog's current grids.
  if (auto kept = std::dynamic_pointer_cast<const Kept>(QuickRep1->snapshot())) return kept;
  const AllRecordsPrint print = source_();
  auto kept = std::make_shared<Kept>();
  // Both sides share the dialog's income and expense titles; the balance title is the same fixed
  // text for cash and bank.
  kept->titles = {print.titles.income, print.titles.expense, std::string(kBalanceTitle),
                  print.titles.income, print.titles.expense, std::string(kBalanceTitle)};
  kept->totals = print.lines.totals;
  // A negative record count gives no rows.
  kept->rows = static_cast<std::size_t>(std::max(0, print.lines.records));
  kept->texts.resize(kept->rows * Kept::kWidth);
  for (std::size_t r = 0; r < kept->rows; ++r) {
    const ListingRow row = print.lines.line(static_cast<int>(r));
    // Row r occupies texts r × 8 to r × 8 + 7: number, date, then the six figures in column order.
    const std::size_t at = r * Kept::kWidth;
    kept->texts.set(at, row.number);
    kept->texts.set(at + 1, row.date);
    for (std::size_t i = 0; i < row.figures.size(); ++i) kept->texts.set(at + 2 + i, row.figures[i]);
  }
  QuickRep1->keepSnapshot(kept);
  return kept;
}

void AllRecordsPage::QuickRep1BeforePrint(Component*) {
  const std::shared_ptr<const Kept> kept = keptForGeneration();
  kept_ = kept.get();
  // Rewinding on every generation makes a print or a re-preview start at the first row again.
  cursor_ = 0;
  for (std::size_t i = 0; i < sekce.size(); ++i) sekce[i]->setCaption(kept->titles[i]);
  for (std::size_t i = 0; i < totals.size(); ++i) totals[i]->setCaption(kept->totals[i]);
  // A preview opens at the page width, with that item marked; a print from
  // it keeps the zoom the user chose.
  if (nahled->caption() == kPreviewing && !previewing()) sirka1Click();
}

void AllRecordsPage::QuickRep1NeedData(Component*, bool& more) {
  // With no snapshot there are no rows, so the report gets no data and its progress is set to 100.
  const std::size_t rows = kept_ ? kept_->rows : 0;
  more = cursor_ < rows;
  if (more) {
    for (std::size_t i = 0; i < Kept::kWidth; ++i) {
      const std::string_view text = kept_->texts[cursor_ * Kept::kWidth + i];
      // A caption is set only when its text changes from the previous row.
      if (detail[i]->caption() != text) detail[i]->setCaption(std::string(text));
    }
    // Progress is the share of rows already passed: row 5 of 20 gives 5 × 100 / 20 = 25.
    QuickRep1->setProgress(static_cast<int>(cursor_ * 100 / rows));
  } else {
    QuickRep1->setProgress(100);
  }
  // The cursor moves on whether or not a row was given; recordSeek later sets it directly when the
  // report goes back to a page.
  ++cursor_;
  // During a preview the page display reads, for example, "3 / 10". The current page is shown as
  // at least 1 while none is displayed yet.
  if (nahled->caption() == kPreviewing && stranky)
    stranky->setCaption(std::to_string(std::max(QRPreview1->pageNumber(), 1)) + " / " +
                        std::to_string(QuickRep1->pageCount()));
}

}  // namespace kvelbor
