/*
 * Holds a table of seven period overview page variants and builds one report page from the variant
 * a column set chooses. PeriodOverviewPage makes hidden input labels named by the variant's rows,
 * plus mesic. It then builds a header band with the heading, the month and a caption and amount
 * label per row, a framed summary band, and a footer with the program name and web address.
 * writeInputs fills the inputs, and the before-print handler copies them into the report labels at
 * every generation, so the inputs must be written before a preview or print.
 */
#include "reports/period_overview_report.h"

#include <stdexcept>

#include "journal/program_links.h"
#include "journal/program_name.h"
#include "platform/bands/report_band.h"
#include "reports/period_sums.h"
#include "reports/report_parts.h"

namespace kvelbor {

using namespace platform;

namespace {

using Rows = std::vector<PeriodReportRow>;

// The five column rows that every page starts with.
const Rows kColumnRows = {
    {"Label8", "Label1"}, {"Label9", "Label2"}, {"Label10", "Label3"}, {"Label11", "Label4"}, {"Label12", "Label5"},
};
// The item rows of the item-count pages, as many as the item count adds.
const Rows kItemRows = {
    {"Label13", "Label7"},  {"Label15", "Label14"}, {"Label17", "Label16"},
    {"Label19", "Label18"}, {"Label21", "Label20"},
};

// For example, itemCountRows(2) gives the five column rows, two item rows and the total row {"",
// Label6}: 8 rows.
Rows itemCountRows(std::size_t items) {
  Rows rows = kColumnRows;
  rows.insert(rows.end(), kItemRows.begin(), kItemRows.begin() + static_cast<long>(items));
  // With no caption input, this row keeps the fixed caption kPeriodFixedTotal.
  rows.push_back({"", "Label6"});
  return rows;
}

// Takes the rows by value so the shared tables stay unchanged.
Rows with(Rows rows, const Rows& more) {
  rows.insert(rows.end(), more.begin(), more.end());
  return rows;
}

// Built once on first use and kept for the program's life, so the references held in variant_ stay
// valid. The payer page has 5 + 8 = 13 rows, as many as kPeriodRowTops has entries.
const std::vector<PeriodReportVariant>& variants() {
  static const std::vector<PeriodReportVariant> all = {
      {"Tkczaobdobi", 72.8, 41.5, 3.4, 10.3, 340, with(kColumnRows, {{"Label13", "Label6"}})},
      {"Tkczaobdobi1p", 78.1, 46.0, 2.6, 10.3, 340, itemCountRows(1)},
      {"Tkczaobdobi2p", 83.3, 51.6, 2.6, 10.3, 364, itemCountRows(2)},
      {"Tkczaobdobi3p", 87.8, 56.4, 2.6, 10.3, 391, itemCountRows(3)},
      {"Tkczaobdobi4p", 93.7, 61.4, 2.6, 10.3, 411, itemCountRows(4)},
      {"Tkczaobdobi5p", 99.0, 66.4, 2.6, 10.3, 435, itemCountRows(5)},
      {"Tkczaobdobipon", 109.0, 76.5, 2.6, 10.6, 473,
       with(kColumnRows, {{"Label13", "Label6"},
                          {"Label15", "Label7"},
                          {"Label17", "Label14"},
                          {"Label19", "Label16"},
                          {"Label21", "Label18"},
                          {"Label24", "Label20"},
                          {"Label25", "Label22"},
                          {"Label26", "Label23"}})},
  };
  return all;
}

ReportWindowDesign pageDesign(const PeriodReportVariant& variant) {
  ReportWindowDesign design;
  design.name = std::string(variant.page).substr(1);  // the class name without its "T"
  design.caption = "Přehled kč za určité období";
  design.border = BorderStyle::ToolWindow;
  design.clientWidth = 455;
  design.clientHeight = variant.windowHeight;
  design.largestZoom = 150;
  design.startZoom = StartZoom::HundredMarked;
  return design;
}

Font arial9(Color color) {
  Font font;
  font.setName("Arial");
  font.setSize(9);
  font.setStyle(fsBold);
  font.setColor(color);
  return font;
}

ReportLabel& addLabel(ReportBand& band, std::string name, std::string caption, double left, double top, double width,
                      double height) {
  ReportLabel& label = band.make<ReportLabel>(std::move(name));
  label.setCaption(std::move(caption));
  label.setBounds(left, top, width, height);
  // Transparent, unwrapped labels; captions longer than the width are not wrapped onto a second
  // line.
  label.setTransparent(true);
  label.setWordWrap(false);
  return label;
}

}  // namespace

std::span<const PeriodReportVariant> periodReportVariants() { return variants(); }

const PeriodReportVariant& periodReportVariant(ColumnSet set) {
  // A layout naming a page missing from the table is a logic error.
  const std::string_view page = periodOverviewLayout(set).reportPage;
  for (const PeriodReportVariant& variant : variants())
    if (variant.page == page) return variant;
  throw std::logic_error("no period overview page " + std::string(page));
}

std::string periodReportAddressLine() {
  std::string_view address = links::kWebSite;
  if (address.starts_with("https://")) address.remove_prefix(8);
  if (address.ends_with('/')) address.remove_suffix(1);
  return "| " + std::string(address) + " |";
}

PeriodOverviewPage::PeriodOverviewPage(ColumnSet set, std::string_view iconSet)
    : ReportPreviewWindow(pageDesign(periodReportVariant(set)), iconSet), variant_(periodReportVariant(set)) {
  // The inputs, hidden.
  for (const PeriodReportRow& row : variant_.rows)
    for (std::string_view name : {row.captionInput, row.valueInput}) {
      // The fixed total row has no caption input, so only its amount input is made.
      if (name.empty()) continue;
      Label& label = make<Label>(std::string(name));
      // Each input shows its own name until writeInputs overwrites it.
      label.setCaption(std::string(name));
      label.setVisible(false);
    }
  mesic = &make<Label>("mesic");
  mesic->setCaption("měsíc");
  mesic->setVisible(false);

  buildReport();
  // This hook makes every generation reread the inputs, so a later writeInputs shows in the next
  // preview or print.
  QuickRep1->onBeforePrint = [this](Component* sender) { QuickRep1BeforePrint(sender); };
}

void PeriodOverviewPage::buildReport() {
  Report& report = *QuickRep1;
  PageSetup& page = report.page();
  page.setCustomPaper(kPeriodPaperWidth, variant_.paperLength);
  page.orientation = Orientation::Portrait;
  page.setMargins(kPeriodMargin);
  setReportDefaults(report);

  const double width = page.bandWidth();

  ReportBand& header = report.make<ReportBand>("PageHeaderBand1", BandType::PageHeader);
  header.setHeight(variant_.headerHeight);
  // The header has frames on the top and both sides, the summary on both sides and the footer on
  // all four, so the page reads as one box.
  header.frame().top = header.frame().left = header.frame().right = true;
  // A rule under the heading: an empty label that draws its bottom side.
  ReportLabel& rule = addLabel(header, "QRLabel1", "", 0, 3.7, 88.4, 5.3);
  rule.frame().bottom = true;
  QRLabel26 = &addLabel(header, "QRLabel26", "Výběr odbobí:", 27.5, 2.9, 22.8, 4.0);
  QRLabel26->setFont(arial9(clNavy));
  QRLabel3 = &addLabel(header, "QRLabel3", "Prosinec", 50.5, 2.9, 19.1, 4.0);
  QRLabel3->setFont(arial9(clRed));
  for (std::size_t i = 0; i < variant_.rows.size(); ++i) {
    // Row i stands at kPeriodRowTops[i].
    const double top = kPeriodRowTops[i];
    const std::string n = std::to_string(i + 1);
    const bool fixed = variant_.rows[i].captionInput.empty();
    // Rows fed by an input start with the placeholder "Label1"; the before-print step replaces it.
    captionLabels.push_back(&addLabel(header, "caption" + n, fixed ? std::string(kPeriodFixedTotal) : "Label1",
                                      kPeriodCaptionLeft, top, kPeriodCaptionWidth, kPeriodRowHeight));
    valueLabels.push_back(
        &addLabel(header, "value" + n, "100000000", kPeriodValueLeft, top, kPeriodValueWidth, kPeriodRowHeight));
  }

  ReportBand& summary = report.make<ReportBand>("SummaryBand1", BandType::Summary);
  summary.setHeight(variant_.summaryHeight);
  summary.frame().left = summary.frame().right = true;

  ReportBand& footer = report.make<ReportBand>("PageFooterBand1", BandType::PageFooter);
  footer.setHeight(variant_.footerHeight);
  footer.frame().setAll(true);
  ReportLabel& name = addLabel(footer, "QRLabel27", std::string(programNameVersion()), 0, 1.1, width, 4.0);
  name.setFont(arial9(clBlack));
  name.setAlignment(Alignment::Center);
  ReportLabel& address = addLabel(footer, "QRLabel28", periodReportAddressLine(), 0, 5.3, width, 4.0);
  address.setFont(arial9(clBlack));
  address.setAlignment(Alignment::Center);
}

// The lookup is by name; the cast gives null for an absent name or a component that is not a
// Label.
Label* PeriodOverviewPage::input(std::string_view name) const {
  return dynamic_cast<Label*>(findComponent(std::string(name)));
}

void PeriodOverviewPage::writeInputs(const std::string& pageCaption, const std::string& monthName,
                                     const std::vector<Row>& rows) {
  // One entry per variant row is required, in the variant's order.
  if (rows.size() != variant_.rows.size())
    throw std::logic_error("the period overview page " + std::string(variant_.page) + " has " +
                           std::to_string(variant_.rows.size()) + " rows");
  setCaption(pageCaption);
  mesic->setCaption(monthName);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const PeriodReportRow& row = variant_.rows[i];
    if (!row.captionInput.empty()) input(row.captionInput)->setCaption(rows[i].caption);
    input(row.valueInput)->setCaption(rows[i].value);
  }
}

void PeriodOverviewPage::QuickRep1BeforePrint(Component*) {
  for (std::size_t i = 0; i < variant_.rows.size(); ++i) {
    const PeriodReportRow& row = variant_.rows[i];
    // Captions and amounts are copied as written; the fixed total caption is left as built.
    if (!row.captionInput.empty()) captionLabels[i]->setCaption(input(row.captionInput)->caption());
    valueLabels[i]->setCaption(input(row.valueInput)->caption());
  }
  // The month name replaces the "Prosinec" placeholder under the heading.
  QRLabel3->setCaption(mesic->caption());
}

}  // namespace kvelbor
