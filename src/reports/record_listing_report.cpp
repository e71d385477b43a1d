/*
 * Lays out the one-record report once, in the constructor. It has a page header with two ruled
 * lines and the number and date headings, a summary band with one framed box per side, and the
 * shared footer. The text labels are kept in members. Before each print, QuickRep1BeforePrint asks
 * source_ for the dialog's current texts and writes them into those labels and the window caption,
 * so the page holds no record data of its own.
 */
#include "reports/record_listing_report.h"

#include <utility>

#include "reports/report_parts.h"

namespace kvelbor {

using namespace platform;

namespace {

// Paper size and margin, in the same units as every position below.
constexpr double kPaperWidth = 168.0;
constexpr double kPaperLength = 92.0;
constexpr double kMargin = 10.0;

constexpr double kHeaderHeight = 19.8;
constexpr double kSummaryHeight = 40.2;
constexpr double kFooterHeight = 10.3;

// The two boxes of the summary: where each stands and where its captions
// and values start.
struct BoxPlace {
  const char* name;
  double left;
  double captionLeft;
  double valueLeft;
  std::string title;
};
constexpr double kBoxTop = 2.1;
constexpr double kBoxWidth = 70.1;
constexpr double kBoxHeight = 36.2;
constexpr double kTitleTop = 2.9;
constexpr double kIncomeTop = 10.3;
constexpr double kExpenseTop = 18.8;
constexpr double kBalanceCaptionTop = 27.3;
constexpr double kBalanceTop = 31.5;
constexpr double kLineHeight = 4.5;
constexpr double kShortWidth = 31.2;
constexpr double kBalanceWidth = 65.1;

// Puts the same number of spaces on both sides; "ab" with 2 gives "  ab  ".
std::string padded(std::string_view text, int spaces) {
  const std::string blanks(static_cast<std::size_t>(spaces), ' ');
  return blanks + std::string(text) + blanks;
}

ReportWindowDesign pageDesign() {
  return {.name = "vypis1nahled",
          .caption = "Výpis záznamu",
          .border = BorderStyle::ToolWindow,
          .clientWidth = 660,
          .clientHeight = 396,
          .largestZoom = 200,
          .startZoom = StartZoom::Unmarked,
          .printTitle = {}};  // the caption followed by " - Kvelbor 1.4"
}

}  // namespace

RecordListingPage::RecordListingPage(std::string_view iconSet, std::function<RecordListingPrint()> source)
    : ReportPreviewWindow(pageDesign(), iconSet), source_(std::move(source)) {
  buildReport();
  QuickRep1->onBeforePrint = [this](Component* sender) { QuickRep1BeforePrint(sender); };
}

void RecordListingPage::buildReport() {
  Report& report = *QuickRep1;
  report.page().setCustomPaper(kPaperWidth, kPaperLength);
  report.page().orientation = Orientation::Portrait;
  report.page().setMargins(kMargin);
  setReportDefaults(report);

  ReportBand& header =
      listingBand(report, "PageHeaderBand1", BandType::PageHeader, kHeaderHeight, true, false, true, true);
  // Two rules under the headings: empty labels that draw their bottom side.
  for (const auto& [name, top] : {std::pair{"QRLabel1", 0.8}, std::pair{"QRLabel4", 10.6}}) {
    ReportLabel& rule = reportText(header, name, "", 2.4, top, 142.9, 7.9, {});
    rule.frame().bottom = true;
  }
  const TextLook heading{.size = 12, .color = clRed, .alignment = Alignment::Center};
  QRLabel2 = &reportText(header, "QRLabel2", "Záznam číslo:", 4.2, 1.9, 137.8, 5.5, heading);
  QRLabel3 = &reportText(header, "QRLabel3", "[ Datum: ]", 4.2, 11.1, 137.8, 5.5,
                         {.size = 12, .color = clNavy, .alignment = Alignment::Center});

  ReportBand& summary =
      listingBand(report, "SummaryBand1", BandType::Summary, kSummaryHeight, false, false, true, true);
  // The cash title gets 23 spaces on each side and the bank title 15. The bank box starts 72.8 to
  // the right of the cash box (74.9 - 2.1).
  const BoxPlace boxes[] = {
      {"cash", 2.1, 5.0, 38.4, padded(kCashSection, 23)},
      {"bank", 74.9, 77.8, 111.1, padded(kBankSection, 15)},
  };
  const TextLook caption{.color = clRed};
  const TextLook balanceCaption{.color = clRed, .alignment = Alignment::Center};
  for (std::size_t i = 0; i < 2; ++i) {
    const BoxPlace& box = boxes[i];
    // Prefix for the box, title and balance-caption label names, for example "cashBox" and
    // "bankTitle".
    const std::string side = box.name;
    ReportLabel& frame = reportText(summary, side + "Box", "", box.left, kBoxTop, kBoxWidth, kBoxHeight, {});
    frame.frame().setAll(true);
    ReportLabel& title = reportText(summary, side + "Title", box.title, box.left, kTitleTop, kBoxWidth, 5.5,
                                    {.size = 12, .alignment = Alignment::Center});
    title.frame().bottom = true;

    // Binds a reference to this side's member pointer, so the assignment below fills prijmy1 or
    // prijmy2.
    ReportLabel*& income = i == 0 ? prijmy1 : prijmy2;
    ReportLabel*& expense = i == 0 ? vydaje1 : vydaje2;
    income = &reportText(summary, i == 0 ? "prijmy1" : "prijmy2", "Příjmy:", box.captionLeft, kIncomeTop, kShortWidth,
                         kLineHeight, caption);
    expense = &reportText(summary, i == 0 ? "vydaje1" : "vydaje2", "Výdaje:", box.captionLeft, kExpenseTop, kShortWidth,
                          kLineHeight, caption);
    // Centres the balance row in the box: (70.1 - 65.1) / 2 = 2.5, so the cash row starts at 4.6
    // and the bank row at 77.4.
    const double balanceLeft = box.left + (kBoxWidth - kBalanceWidth) / 2;
    reportText(summary, side + "BalanceCaption", "Zůstatek ze všech záznamů:", balanceLeft, kBalanceCaptionTop,
               kBalanceWidth, kLineHeight, balanceCaption);

    // Cash values fill hodnota[0..2], named hodnota1..3, and bank values fill hodnota[3..5], named
    // hodnota4..6.
    const int first = static_cast<int>(i) * 3;
    const struct {
      double left, top, width;
      Alignment alignment;
    } values[] = {
        {box.valueLeft, kIncomeTop, kShortWidth, Alignment::Left},
        {box.valueLeft, kExpenseTop, kShortWidth, Alignment::Left},
        {balanceLeft, kBalanceTop, kBalanceWidth, Alignment::Center},
    };
    for (int v = 0; v < 3; ++v) {
      // Made directly rather than through reportText, so these labels take none of its font or
      // transparency settings and have no caption until before print.
      ReportLabel& value = summary.make<ReportLabel>("hodnota" + std::to_string(first + v + 1));
      value.setBounds(values[v].left, values[v].top, values[v].width, kLineHeight);
      value.setAlignment(values[v].alignment);
      value.setColor(clScrollBar);
      value.setWordWrap(false);
      hodnota[static_cast<std::size_t>(first + v)] = &value;
    }
  }

  // Closes the page with the footer band shared by the listing reports.
  listingFooter(report, kFooterHeight);
}

void RecordListingPage::QuickRep1BeforePrint(Component*) {
  // source_ is called once per generation, so edits made in the dialog between previews show on
  // the next one.
  const RecordListingPrint print = source_();
  prijmy1->setCaption(print.incomeCaption);
  prijmy2->setCaption(print.incomeCaption);
  vydaje1->setCaption(print.expenseCaption);
  vydaje2->setCaption(print.expenseCaption);
  // The figures run cash income, expense, balance, bank income, expense,
  // balance, as the value labels do.
  for (std::size_t i = 0; i < hodnota.size(); ++i) hodnota[i]->setCaption(print.listing.values[i]);
  QRLabel2->setCaption(print.listing.heading);
  QRLabel3->setCaption(print.listing.dateLine);
  // The window caption follows the dialog's caption.
  setCaption(print.listing.caption);
}

}  // namespace kvelbor
