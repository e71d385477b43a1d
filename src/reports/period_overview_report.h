#pragma once

// The printed period overview: one page on paper 108.7 mm wide that lists,
// under the heading "Výběr odbobí:" and the month, one row per result of the
// overview (its caption and its amount) and the totals. Every text comes
// ready-made from the overview form, which writes the page's inputs before
// the page previews or prints; the page computes nothing.
//
// The seven pages differ only in their rows, their paper length and the
// heights of their bands; the variant table below holds what differs and
// one report definition builds every page from it.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "journal/column_sets.h"
#include "platform/bands/report.h"
#include "platform/bands/report_label.h"
#include "platform/ui/label.h"
#include "reports/report_preview_window.h"

namespace kvelbor {

// One row of a page: the input label its caption comes from ("" for the
// fixed total caption "Celkem:" of the item-count pages) and the input label
// its amount comes from.
struct PeriodReportRow {
  std::string_view captionInput;
  std::string_view valueInput;
};

struct PeriodReportVariant {
  std::string_view page;              // "Tkczaobdobi", "Tkczaobdobi1p".."Tkczaobdobi5p", "Tkczaobdobipon"
  double paperLength;                 // mm; the paper is 108.7 mm wide
  double headerHeight;                // mm, the band with the heading and the rows
  double summaryHeight;               // mm
  double footerHeight;                // mm
  int windowHeight;                   // client height of the page's window, in pixels
  std::vector<PeriodReportRow> rows;  // top to bottom
};

// The seven pages, in the order Tkczaobdobi, Tkczaobdobi1p..5p, Tkczaobdobipon.
std::span<const PeriodReportVariant> periodReportVariants();
// The page of a column set's overview.
const PeriodReportVariant& periodReportVariant(ColumnSet set);

// Report geometry, in millimetres.
inline constexpr double kPeriodPaperWidth = 108.7;
inline constexpr double kPeriodMargin = 10.0;
// Where the rows stand in the header band (as many as a page has) and where
// their caption and amount labels lie.
inline constexpr double kPeriodRowTops[] = {11.1, 16.1, 21.2, 25.9, 31.0, 36.0, 41.0,
                                            46.0, 51.1, 56.1, 61.1, 66.1, 71.2};
inline constexpr double kPeriodCaptionLeft = 19.8;
inline constexpr double kPeriodCaptionWidth = 32.3;
inline constexpr double kPeriodValueLeft = 52.7;
inline constexpr double kPeriodValueWidth = 31.0;
inline constexpr double kPeriodRowHeight = 4.5;

// The caption of the total row of the item-count pages, which no input replaces.
inline constexpr std::string_view kPeriodFixedTotal = "Celkem:";
// The footer's second line: the program's web address between "| " and " |".
std::string periodReportAddressLine();

// The window of the period overview page of a column set. Its inputs are hidden labels named
// as the variant's rows say ("Label1".., each showing its own name until the
// overview writes it) and `mesic` (the month name); the caption is the page
// caption, the base of the print title. Before every generation the inputs
// are copied into the report's labels as they are.
class PeriodOverviewPage : public ReportPreviewWindow {
 public:
  PeriodOverviewPage(ColumnSet set, std::string_view iconSet);

  const PeriodReportVariant& variant() const { return variant_; }

  platform::Label* mesic = nullptr;
  // The input label of this name, or null.
  platform::Label* input(std::string_view name) const;

  // Writes the inputs: the page caption, the month and, row by row, each
  // row's caption (not for the fixed total) and amount.
  struct Row {
    std::string caption;
    std::string value;
  };
  void writeInputs(const std::string& pageCaption, const std::string& monthName, const std::vector<Row>& rows);

  // The report's labels: the month under the heading and, per row, the
  // caption and the amount.
  platform::ReportLabel* QRLabel3 = nullptr;
  platform::ReportLabel* QRLabel26 = nullptr;
  std::vector<platform::ReportLabel*> captionLabels;
  std::vector<platform::ReportLabel*> valueLabels;

  // The before-print step.
  void QuickRep1BeforePrint(platform::Component* sender = nullptr);

 private:
  void buildReport();

  const PeriodReportVariant& variant_;
};

// The page class names ("T" and the page's name) are names of the one page;
// the column set chooses the variant.
using Tkczaobdobi = PeriodOverviewPage;
using Tkczaobdobi1p = PeriodOverviewPage;
using Tkczaobdobi2p = PeriodOverviewPage;
using Tkczaobdobi3p = PeriodOverviewPage;
using Tkczaobdobi4p = PeriodOverviewPage;
using Tkczaobdobi5p = PeriodOverviewPage;
using Tkczaobdobipon = PeriodOverviewPage;

}  // namespace kvelbor
