#pragma once

// The two printed reports of the journals, as designs over the banded report
// engine: the sheet report (one amount column of a journal, A4 portrait) and
// the account statement ("Stav na účtě": up to five amount columns side by
// side, A4 landscape). A design is built into an empty report; building it
// again brings every band and label back to its design state, which is how
// each fill starts.
//
// Geometry is given in report pixels (96 per inch) and converted to
// millimetres; names are the component names of the design, so the fills and
// the layout appliers address the same parts as a reader of the design does.

#include <array>
#include <string>

#include "platform/bands/report.h"
#include "platform/bands/report_band.h"
#include "platform/bands/report_label.h"

namespace kvelbor {

// The address line of the reports' page footer: "| www.… |".
std::string sheetFooterAddressLine();

// The parts of the sheet report that the fill and the layout applier set.
struct SheetReportParts {
  platform::Report* report = nullptr;
  platform::ReportBand* pageHeader = nullptr;    // QRBand6
  platform::ReportBand* headerRule = nullptr;    // ChildBand1
  platform::ReportBand* columnHeader = nullptr;  // QRBand7
  platform::ReportBand* detail = nullptr;        // QRBand8
  platform::ReportBand* summary = nullptr;       // QRBand1
  platform::ReportBand* pageFooter = nullptr;    // QRBand3
  // titulek, QRSysData1, QRSysData2
  std::array<platform::ReportLabel*, 3> headerTexts{};
  // cislo, datum, cd, text, sekcel
  std::array<platform::ReportLabel*, 5> columnTitles{};
  // QRLabel17, QRLabel19, QRLabel21, QRLabel23
  std::array<platform::ReportLabel*, 4> columnSeparators{};
  // q1..q5
  std::array<platform::ReportLabel*, 5> cells{};
  // QRLabel26, QRLabel28, QRLabel30, QRLabel32
  std::array<platform::ReportLabel*, 4> cellSeparators{};
  platform::ReportLabel* total = nullptr;  // celek
  // QRLabel2, QRLabel1
  std::array<platform::ReportLabel*, 2> footerTexts{};

  platform::ReportLabel* title() const { return headerTexts[0]; }
  platform::ReportLabel* sheetTitle() const { return columnTitles[4]; }
};

// The number of amount slots of the statement.
inline constexpr int kStatementSlots = 5;

// The parts of the statement report.
struct StatementReportParts {
  platform::Report* report = nullptr;
  platform::ReportBand* pageHeader = nullptr;    // QRBand27
  platform::ReportBand* headerRule = nullptr;    // ChildBand6
  platform::ReportBand* columnHeader = nullptr;  // QRBand28
  platform::ReportBand* detail = nullptr;        // QRBand29
  platform::ReportBand* summary = nullptr;       // QRBand30
  platform::ReportBand* pageFooter = nullptr;    // QRBand26
  // titulek5, QRSysData11, QRSysData12
  std::array<platform::ReportLabel*, 3> headerTexts{};
  // cislo5, datum5, cd5, text5, then the slot titles sekcel5..sekcel9
  std::array<platform::ReportLabel*, 9> columnTitles{};
  // QRLabel42, QRLabel45, QRLabel49, QRLabel52 (before slot 1), then after
  // slots 1..4: QRLabel68, QRLabel61, QRLabel62, QRLabel67
  std::array<platform::ReportLabel*, 8> columnSeparators{};
  // q26..q29, then the slots q30..q34
  std::array<platform::ReportLabel*, 9> cells{};
  // QRLabel53, QRLabel55, QRLabel57, QRLabel59, then after slots 1..4:
  // QRLabel63, QRLabel64, QRLabel65, QRLabel66
  std::array<platform::ReportLabel*, 8> cellSeparators{};
  // celek5..celek9
  std::array<platform::ReportLabel*, kStatementSlots> totals{};
  platform::ReportLabel* balance = nullptr;        // celkemcelek
  platform::ReportLabel* secondBalance = nullptr;  // celkemcelek1
  // QRLabel24, QRLabel34
  std::array<platform::ReportLabel*, 2> footerTexts{};

  platform::ReportLabel* title() const { return headerTexts[0]; }
  // Slot k (1..5): its title, detail label, total line and the separators
  // after it (k 1..4) in the column header and the detail band.
  platform::ReportLabel* slotTitle(int k) const { return columnTitles[3 + k]; }
  platform::ReportLabel* slotCell(int k) const { return cells[3 + k]; }
  platform::ReportLabel* slotTotal(int k) const { return totals[k - 1]; }
  platform::ReportLabel* headerSeparatorAfter(int k) const { return columnSeparators[3 + k]; }
  platform::ReportLabel* cellSeparatorAfter(int k) const { return cellSeparators[3 + k]; }
};

// Builds the design into the report, replacing every band it had, and sets
// the report's page and font. Returns the parts of the new design.
SheetReportParts designSheetReport(platform::Report& report);
StatementReportParts designStatementReport(platform::Report& report);

}  // namespace kvelbor
