/*
 * Builds the sheet report (A4 portrait) and the account statement (A4 landscape) from constant
 * tables, then finds their bands and labels by name for the fill and layout code. Each BandRow
 * gives one band's name, type, height, frame sides and label rows. buildDesign first destroys the
 * report's existing bands, sets up the page, and then creates the bands in table order, making
 * each label through makeLabel. designSheetReport and designStatementReport then look up the
 * created components by the same names into the parts structs, so a name in a table and in its
 * lookup must change together. Each call rebuilds from the tables, which brings a report back to
 * its design.
 */
#include "printing/sheet_reports.h"

#include <span>
#include <string_view>
#include <vector>

#include "journal/program_links.h"
#include "journal/program_name.h"
#include "platform/bands/report_units.h"
#include "platform/ui/alignment.h"
#include "platform/ui/color.h"
#include "platform/ui/font.h"

namespace kvelbor {

using namespace platform;

namespace {

// Chooses which component makeLabel creates and how it styles it: PageNumber and Date become
// system fields, and every other piece becomes a plain label.
enum class Piece {
  Text,        // a text label
  Underlined,  // a detail label: its frame's bottom side draws the rule under the row
  Separator,   // a label one pixel wide whose black background draws a vertical rule
  PageNumber,  // "Strana: " and the page number
  Date,        // "Datum: " and today's date
  Total,       // a total line: Arial 11 pt
  Footer,      // a footer line: Arial 9 pt bold, centred on the band and sized to its text
  Address,     // the footer's web address line
};

// Positions and sizes are in pixels and are converted with reportPx. A row without a caption gets
// an empty caption, and a row without an alignment is centred.
struct LabelRow {
  Piece piece;
  std::string_view name;
  int left, top, width, height;
  std::string_view caption = {};
  Alignment alignment = Alignment::Center;
};

// The frame sides a band starts with. Every band frame gets black colour and width 1 in
// buildDesign, whatever sides are chosen.
struct Sides {
  bool top, bottom, left, right;
};
inline constexpr Sides kAll{true, true, true, true};
inline constexpr Sides kOpenTop{false, true, true, true};
inline constexpr Sides kNone{false, false, false, false};

// An empty label span is allowed; the child bands that draw the rule under the page header have no
// labels.
struct BandRow {
  std::string_view name;
  BandType type;
  int height;
  Sides frame;
  std::span<const LabelRow> labels;
};

constexpr auto L = Alignment::Left;

// ---------------------------------------------------------------- sheet report (A4 portrait)

constexpr LabelRow kSheetHeader[] = {
    {Piece::Text, "titulek", 3, 4, 582, 17, "TEST.ucet", L},
    {Piece::PageNumber, "QRSysData1", 592, 4, 121, 17, "Strana: ", L},
    {Piece::Date, "QRSysData2", 592, 20, 121, 17, "Datum: ", L},
};
// Each separator sits two pixels after its title's right edge, and the next title starts three
// pixels later. For example, cislo covers 3 to 66, its rule is at 68, and datum starts at 71. The
// detail rows below reuse these x positions so the vertical rules line up across both bands.
constexpr LabelRow kSheetColumns[] = {
    {Piece::Text, "cislo", 3, 2, 63, 20, "Číslo"},
    {Piece::Separator, "QRLabel17", 68, 0, 1, 41},
    {Piece::Text, "datum", 71, 2, 116, 20, "Datum"},
    {Piece::Separator, "QRLabel19", 189, 0, 1, 41},
    {Piece::Text, "cd", 192, 2, 134, 20, "Číslo dokladu"},
    {Piece::Separator, "QRLabel21", 328, 0, 1, 41},
    {Piece::Text, "text", 331, 2, 203, 20, "Text"},
    {Piece::Separator, "QRLabel23", 536, 0, 1, 41},
    {Piece::Text, "sekcel", 539, 2, 176, 20, "Sekce"},
};
constexpr LabelRow kSheetDetail[] = {
    {Piece::Underlined, "q1", 3, 1, 63, 17, "Číslo"},
    {Piece::Separator, "QRLabel26", 68, 0, 1, 18},
    {Piece::Underlined, "q2", 71, 1, 116, 17, "Datum"},
    {Piece::Separator, "QRLabel28", 189, 0, 1, 18},
    {Piece::Underlined, "q3", 192, 1, 134, 17, "Číslo dokladu"},
    {Piece::Separator, "QRLabel30", 328, 0, 1, 18},
    {Piece::Underlined, "q4", 331, 1, 203, 17, "Text"},
    {Piece::Separator, "QRLabel32", 536, 0, 1, 18},
    {Piece::Underlined, "q5", 539, 1, 176, 17, "Příjmy"},
};
// The one total label, styled at Arial 11 pt by makeLabel.
constexpr LabelRow kSheetSummary[] = {
    {Piece::Total, "celek", 8, 5, 697, 18, "Celkem:"},
};
// Left and width are 0 because makeLabel sizes these lines to their text and centres them on the
// band. Only top and height take effect, and the captions come from makeLabel as well.
constexpr LabelRow kSheetFooter[] = {
    {Piece::Footer, "QRLabel2", 0, 3, 0, 15},
    {Piece::Address, "QRLabel1", 0, 19, 0, 15},
};
// Order matters: a Child row takes the band made just before it as its parent, so ChildBand1 hangs
// under the page header QRBand6.
constexpr BandRow kSheetBands[] = {
    {"QRBand6", BandType::PageHeader, 42, kAll, kSheetHeader},
    {"ChildBand1", BandType::Child, 1, kAll, {}},
    {"QRBand7", BandType::ColumnHeader, 27, kOpenTop, kSheetColumns},
    {"QRBand8", BandType::Detail, 21, kNone, kSheetDetail},
    {"QRBand1", BandType::Summary, 30, kAll, kSheetSummary},
    {"QRBand3", BandType::PageFooter, 39, kAll, kSheetFooter},
};

// ---------------------------------------------------------------- statement report (A4 landscape)

constexpr LabelRow kStatementHeader[] = {
    {Piece::Text, "titulek5", 3, 4, 950, 17, "TEST.ucet", L},
    {Piece::PageNumber, "QRSysData11", 960, 4, 121, 17, "Strana: ", L},
    {Piece::Date, "QRSysData12", 960, 20, 121, 17, "Datum: ", L},
};
// Nine columns: four fixed ones and five section columns of about 114 px. This is the same order
// as the names designStatementReport reads back.
constexpr LabelRow kStatementColumns[] = {
    {Piece::Text, "cislo5", 3, 2, 46, 20, "Číslo"},
    {Piece::Separator, "QRLabel42", 51, 0, 1, 41},
    {Piece::Text, "datum5", 54, 2, 91, 20, "Datum"},
    {Piece::Separator, "QRLabel45", 147, 0, 1, 41},
    {Piece::Text, "cd5", 150, 2, 134, 20, "Číslo dokladu"},
    {Piece::Separator, "QRLabel49", 286, 0, 1, 41},
    {Piece::Text, "text5", 289, 2, 203, 20, "Text"},
    {Piece::Separator, "QRLabel52", 494, 0, 1, 41},
    {Piece::Text, "sekcel5", 496, 2, 114, 20, "Sekce"},
    {Piece::Separator, "QRLabel68", 613, 0, 1, 41},
    {Piece::Text, "sekcel6", 616, 2, 114, 20, "Sekce"},
    {Piece::Separator, "QRLabel61", 732, 0, 1, 41},
    {Piece::Text, "sekcel7", 735, 2, 114, 20, "Sekce"},
    {Piece::Separator, "QRLabel62", 851, 0, 1, 41},
    {Piece::Text, "sekcel8", 854, 2, 114, 20, "Sekce"},
    {Piece::Separator, "QRLabel67", 970, 0, 1, 41},
    {Piece::Text, "sekcel9", 973, 2, 112, 20, "Sekce"},
};
constexpr LabelRow kStatementDetail[] = {
    {Piece::Underlined, "q26", 3, 1, 46, 17, "Číslo"},
    {Piece::Separator, "QRLabel53", 51, 0, 1, 18},
    {Piece::Underlined, "q27", 54, 1, 91, 17, "Datum"},
    {Piece::Separator, "QRLabel55", 147, 0, 1, 18},
    {Piece::Underlined, "q28", 150, 1, 134, 17, "Číslo dokladu"},
    {Piece::Separator, "QRLabel57", 286, 0, 1, 18},
    {Piece::Underlined, "q29", 289, 1, 203, 17, "Text"},
    {Piece::Separator, "QRLabel59", 494, 0, 1, 18},
    {Piece::Underlined, "q30", 497, 1, 114, 17, "Příjmy"},
    {Piece::Separator, "QRLabel63", 613, 0, 1, 18},
    {Piece::Underlined, "q31", 616, 1, 114, 17, "Výdaje"},
    {Piece::Separator, "QRLabel64", 732, 0, 1, 18},
    {Piece::Underlined, "q32", 735, 1, 114, 17, "Materiál"},
    {Piece::Separator, "QRLabel65", 851, 0, 1, 18},
    {Piece::Underlined, "q33", 854, 1, 114, 17, "S. + Z. pojištění"},
    {Piece::Separator, "QRLabel66", 970, 0, 1, 18},
    {Piece::Underlined, "q34", 973, 1, 112, 17, "Sekce"},
};
// Seven lines stacked 19 px apart, from top 5 to top 119. The first five are the section totals;
// the last two are the balance lines, as wide as the table. The last line ends at 137, inside the
// band's designed height of 144.
constexpr LabelRow kStatementSummary[] = {
    {Piece::Total, "celek5", 20, 5, 446, 18, "Celkem:", L},
    {Piece::Total, "celek6", 20, 24, 446, 18, "Celkem:", L},
    {Piece::Total, "celek7", 20, 43, 446, 18, "Celkem:", L},
    {Piece::Total, "celek8", 20, 62, 446, 18, "Celkem:", L},
    {Piece::Total, "celek9", 20, 81, 446, 18, "Celkem:", L},
    {Piece::Total, "celkemcelek", 5, 100, 1055, 18, "Celkem:"},
    {Piece::Total, "celkemcelek1", 5, 119, 1055, 18, "Celkem:"},
};
constexpr LabelRow kStatementFooter[] = {
    {Piece::Footer, "QRLabel24", 0, 3, 0, 15},
    {Piece::Address, "QRLabel34", 0, 19, 0, 15},
};
// Unlike the sheet, the statement's child band starts with its top side open.
constexpr BandRow kStatementBands[] = {
    {"QRBand27", BandType::PageHeader, 42, kAll, kStatementHeader},
    {"ChildBand6", BandType::Child, 2, kOpenTop, {}},
    {"QRBand28", BandType::ColumnHeader, 27, kOpenTop, kStatementColumns},
    {"QRBand29", BandType::Detail, 21, kNone, kStatementDetail},
    {"QRBand30", BandType::Summary, 144, kAll, kStatementSummary},
    {"QRBand26", BandType::PageFooter, 39, kAll, kStatementFooter},
};

// Charset 238 lets the Czech captions, such as "Číslo" and "Příjmy", print with their accented
// letters.
Font reportFontOf(int points, int style) {
  Font font;
  font.setName("Arial");
  font.setSize(points);
  font.setStyle(style);
  font.setColor(clWindowText);
  font.setCharset(238);  // Central European
  return font;
}

// Every label starts on a white background with its row's bounds, alignment and caption. The
// switch below then adds what its piece needs.
void makeLabel(ReportBand& band, const LabelRow& row) {
  ReportLabel* label = nullptr;
  switch (row.piece) {
    // System fields print their caption followed by the engine's page number or date.
    case Piece::PageNumber: label = &band.make<ReportSystemField>(std::string(row.name), SystemData::PageNumber); break;
    case Piece::Date: label = &band.make<ReportSystemField>(std::string(row.name), SystemData::Date); break;
    default: label = &band.make<ReportLabel>(std::string(row.name)); break;
  }
  label->setBounds(reportPx(row.left), reportPx(row.top), reportPx(row.width), reportPx(row.height));
  label->setAlignment(row.alignment);
  label->setCaption(std::string(row.caption));
  label->setColor(clWhite);
  switch (row.piece) {
    case Piece::Underlined:
      // The bottom side of a detail cell's frame is the horizontal rule under each record.
      // applyTable later switches it on or off and recolours it.
      label->frame().bottom = true;
      label->frame().color = clBlack;
      break;
    // A one-pixel-wide label with a black background draws the vertical rule.
    case Piece::Separator: label->setColor(clBlack); break;
    case Piece::Total: label->setFont(reportFontOf(11, 0)); break;
    case Piece::Footer:
    case Piece::Address:
      label->setFont(reportFontOf(9, fsBold));
      label->setAutoSize(true);
      label->setAlignToBand(true);
      // Replaces the table's empty caption: the first footer line shows the program name and
      // version, and the second shows the web address.
      label->setCaption(row.piece == Piece::Footer ? std::string(programNameVersion()) : sheetFooterAddressLine());
      break;
    default: break;
  }
}

// Replaces the report's bands by the design's and returns them by name.
void buildDesign(Report& report, std::span<const BandRow> design, Orientation orientation, double top,
                 double bottom, double left, double right) {
  // Removing the old bands first keeps a second call from adding a second set of bands with the
  // same names.
  for (ReportBand* band : report.bands()) report.destroyOwned(*band);
  PageSetup& page = report.page();
  page.paper = PaperSize::A4;
  page.orientation = orientation;
  page.topMargin = top;
  page.bottomMargin = bottom;
  page.leftMargin = left;
  page.rightMargin = right;
  // Every page is drawn inside a black one-pixel frame on all four sides.
  page.frame.setAll(true);
  page.frame.color = clBlack;
  page.frame.width = 1;
  report.setFont(reportFontOf(10, 0));
  // The page header and footer also print on the first and last pages, and a report with no
  // records still prints a page.
  report.setFirstPageHeader(true);
  report.setLastPageFooter(true);
  report.setPrintIfEmpty(true);
  ReportBand* previous = nullptr;
  for (const BandRow& row : design) {
    ReportBand& band = report.make<ReportBand>(std::string(row.name), row.type);
    band.setHeight(reportPx(row.height));
    band.setColor(clWhite);
    band.frame() = ReportFrame{row.frame.top, row.frame.bottom, row.frame.left, row.frame.right, clBlack, 1};
    // previous is the band made just before this one, which is why a child row must follow the
    // band it belongs to.
    if (row.type == BandType::Child) band.setParentBand(previous);
    for (const LabelRow& label : row.labels) makeLabel(band, label);
    previous = &band;
  }
}

// Finds a component of type T by name under owner, through namedComponent.
template <typename T>
T& part(const Component& owner, std::string_view name) {
  return namedComponent<T>(owner, name);
}

ReportLabel* label(const ReportBand& band, std::string_view name) { return &part<ReportLabel>(band, name); }

// Fills out[i] from names[i]. The name lists are written left to right, so index i of the titles,
// cells and separators is the i-th column or rule on the page.
template <std::size_t N>
void labels(const ReportBand& band, std::array<ReportLabel*, N>& out, const std::array<std::string_view, N>& names) {
  for (std::size_t i = 0; i < N; ++i) out[i] = label(band, names[i]);
}

}  // namespace

std::string sheetFooterAddressLine() {
  std::string_view address = links::kWebSite;
  if (address.starts_with("https://")) address.remove_prefix(8);
  if (address.ends_with('/')) address.remove_suffix(1);
  return "| " + std::string(address) + " |";
}

// Portrait sheet with 10 mm margins on every side, assuming the page's margin unit is millimetres.
// The column spans are filled with five titles and cells and four separators.
SheetReportParts designSheetReport(Report& report) {
  buildDesign(report, kSheetBands, Orientation::Portrait, 10, 10, 10, 10);
  SheetReportParts p;
  p.report = &report;
  p.pageHeader = &part<ReportBand>(report, "QRBand6");
  p.headerRule = &part<ReportBand>(report, "ChildBand1");
  p.columnHeader = &part<ReportBand>(report, "QRBand7");
  p.detail = &part<ReportBand>(report, "QRBand8");
  p.summary = &part<ReportBand>(report, "QRBand1");
  p.pageFooter = &part<ReportBand>(report, "QRBand3");
  labels<3>(*p.pageHeader, p.headerTexts, {"titulek", "QRSysData1", "QRSysData2"});
  labels<5>(*p.columnHeader, p.columnTitles, {"cislo", "datum", "cd", "text", "sekcel"});
  labels<4>(*p.columnHeader, p.columnSeparators, {"QRLabel17", "QRLabel19", "QRLabel21", "QRLabel23"});
  labels<5>(*p.detail, p.cells, {"q1", "q2", "q3", "q4", "q5"});
  labels<4>(*p.detail, p.cellSeparators, {"QRLabel26", "QRLabel28", "QRLabel30", "QRLabel32"});
  p.total = label(*p.summary, "celek");
  labels<2>(*p.pageFooter, p.footerTexts, {"QRLabel2", "QRLabel1"});
  return p;
}

StatementReportParts designStatementReport(Report& report) {
  // Landscape with 5 on the top, left and right and 10 at the bottom, giving the nine columns
  // about 1085 px of width.
  buildDesign(report, kStatementBands, Orientation::Landscape, 5, 10, 5, 5);
  StatementReportParts p;
  p.report = &report;
  p.pageHeader = &part<ReportBand>(report, "QRBand27");
  p.headerRule = &part<ReportBand>(report, "ChildBand6");
  p.columnHeader = &part<ReportBand>(report, "QRBand28");
  p.detail = &part<ReportBand>(report, "QRBand29");
  p.summary = &part<ReportBand>(report, "QRBand30");
  p.pageFooter = &part<ReportBand>(report, "QRBand26");
  labels<3>(*p.pageHeader, p.headerTexts, {"titulek5", "QRSysData11", "QRSysData12"});
  labels<9>(*p.columnHeader, p.columnTitles,
            {"cislo5", "datum5", "cd5", "text5", "sekcel5", "sekcel6", "sekcel7", "sekcel8", "sekcel9"});
  labels<8>(*p.columnHeader, p.columnSeparators,
            {"QRLabel42", "QRLabel45", "QRLabel49", "QRLabel52", "QRLabel68", "QRLabel61", "QRLabel62", "QRLabel67"});
  labels<9>(*p.detail, p.cells, {"q26", "q27", "q28", "q29", "q30", "q31", "q32", "q33", "q34"});
  labels<8>(*p.detail, p.cellSeparators,
            {"QRLabel53", "QRLabel55", "QRLabel57", "QRLabel59", "QRLabel63", "QRLabel64", "QRLabel65", "QRLabel66"});
  // The five section totals fill the totals slots in order. The two balance lines are kept apart,
  // so the layout can style the second one separately.
  labels<kStatementSlots>(*p.summary, p.totals, {"celek5", "celek6", "celek7", "celek8", "celek9"});
  p.balance = label(*p.summary, "celkemcelek");
  p.secondBalance = label(*p.summary, "celkemcelek1");
  labels<2>(*p.pageFooter, p.footerTexts, {"QRLabel24", "QRLabel34"});
  return p;
}

}  // namespace kvelbor
