/*
 * Builds and runs the dialog listing every record with its cash and bank income, expense and
 * balance figures. The constructor lays out the controls from dialogControls, binds them by name
 * and wires the events. showListing fills the visible grid prehled with six figures per record,
 * the hidden grid pomocnyprehled with each record's number and date in the same row, and the
 * status bar with the totals. Selecting a row redraws the heading from the hidden grid, and
 * printValues reads everything back from these controls for preview and printing.
 */
#include "reports/all_records_dialog.h"

#include <algorithm>
#include <stdexcept>

#include "journal/main_window_port.h"
#include "platform/ui/application.h"
#include "platform/ui/control_builder.h"
#include "platform/ui/events.h"

namespace kvelbor {

using namespace platform;

namespace {

constexpr int kClientWidth = 601;
constexpr int kGridLeft = 6;
constexpr int kGridTop = 94;
// Pixel widths of the six figure columns: cash income, expense and balance, then the same three
// for the bank. The grid, its titles and its headings all derive from this table.
constexpr std::array<int, 6> kColumnWidths = {95, 95, 95, 96, 94, 94};
// Beside its width a grid column takes the one-pixel line after it; a
// title stands over both.
constexpr int kGridLine = 1;
// Gives the width of columns [from, to) including their lines. For example, columnsWidth(0, 3) =
// 95 + 95 + 95 + 3 = 288 is the cash heading's width, and the bank heading starts at kGridLeft +
// 288 = 294 and is 96 + 94 + 94 + 3 = 287 wide.
constexpr int columnsWidth(std::size_t from, std::size_t to) {
  int width = 0;
  for (std::size_t i = from; i < to; ++i) width += kColumnWidths[i] + kGridLine;
  return width;
}
// The six totals stand whole inside the dialog: the bank balance takes what
// the first five leave, and the always empty last panel nothing.
constexpr std::array<int, 7> kStatusWidths = {100, 100, 100, 100, 100, kClientWidth - 500, 0};
// The title panels over the grid columns, in figure order.
constexpr std::array<std::string_view, 6> kColumnTitleNames = {"Panel5", "Panel7", "Panel8",
                                                               "Panel1", "Panel2", "Panel3"};

constexpr FontDescription kBoldNavy{.style = fsBold, .color = clNavy};
constexpr FontDescription kBoldRed{.style = fsBold, .color = clRed};

std::vector<ControlDescription> dialogControls() {
  std::vector<ControlDescription> rows = {
      {.kind = ControlKind::Label, .name = "zaznam", .caption = "Záznam číslo: 1", .bounds = {0, 4, kClientWidth, 22},
       .font = {.size = 14, .style = fsBold, .color = clNavy}, .alignment = Alignment::Center, .autoSize = false},
      {.kind = ControlKind::Label, .name = "datum", .caption = "[ Datum: 01.01.2004 ]",
       .bounds = {0, 28, kClientWidth, 22}, .font = {.size = 14, .style = fsBold, .color = clBlack},
       .alignment = Alignment::Center, .autoSize = false},
      {.kind = ControlKind::Panel, .name = "panelhl1", .caption = "- v hotovosti -",
       .bounds = {kGridLeft, 56, columnsWidth(0, 3), 18}, .font = kBoldNavy, .bevelOuter = Bevel::None},
      {.kind = ControlKind::Panel, .name = "panelhl2", .caption = "- u peněžního ústavu-",
       .bounds = {kGridLeft + columnsWidth(0, 3), 56, columnsWidth(3, 6), 18}, .font = kBoldNavy,
       .bevelOuter = Bevel::None},
  };
  // These are design-time captions only; showListing replaces them with the listing's titles.
  const std::array<std::string_view, 6> designTitles = {"Příjmy", "Výdaje", "Zůstatek", "Příjmy", "Výdaje", "Zůstatek"};
  for (std::size_t i = 0; i < kColumnTitleNames.size(); ++i)
    rows.push_back({.kind = ControlKind::Panel, .name = kColumnTitleNames[i], .caption = designTitles[i],
                    .bounds = {kGridLeft + columnsWidth(0, i), 74, columnsWidth(i, i + 1), 18}, .font = kBoldRed});
  // The hidden pomocnyprehled holds each record's number and date in the same row as that record's
  // figures in prehled.
  const ControlDescription rest[] = {
      {.kind = ControlKind::StringGrid, .name = "prehled", .bounds = {kGridLeft, kGridTop, 589, 250},
       .tabStop = true, .alignment = Alignment::Center},
      {.kind = ControlKind::Panel, .name = "panelhl3", .caption = "celkem v hotovosti", .bounds = {0, 350, 300, 16},
       .font = kBoldNavy, .bevelOuter = Bevel::None},
      {.kind = ControlKind::Panel, .name = "Panel10", .caption = "celkem u peněžního ústavu",
       .bounds = {300, 350, 301, 16}, .font = kBoldNavy, .bevelOuter = Bevel::None},
      {.kind = ControlKind::Button, .name = "Button2", .caption = "Náhled", .bounds = {8, 410, 80, 25},
       .tabStop = true},
      {.kind = ControlKind::Button, .name = "Button1", .caption = "Tisk", .bounds = {96, 410, 80, 25}, .tabStop = true},
      {.kind = ControlKind::Button, .name = "Button4", .caption = "Odeslat data do Microsoft Excelu",
       .bounds = {184, 410, 232, 25}, .tabStop = true},
      {.kind = ControlKind::Button, .name = "Button3", .caption = "Ok", .bounds = {513, 410, 80, 25},
       .font = {.style = fsBold}, .tabStop = true},
      {.kind = ControlKind::StringGrid, .name = "pomocnyprehled", .bounds = {0, 0, 100, 50}, .visible = false},
  };
  rows.insert(rows.end(), std::begin(rest), std::end(rest));
  return rows;
}

}  // namespace

AllRecordsDialog::AllRecordsDialog(MainWindowPort& main) : Form("vypisvz"), main_(main) {
  setCaption("Výpis všech záznamů");
  setBorderStyle(BorderStyle::ToolWindow);
  setPosition(FormPosition::ScreenCenter);
  setClientWidth(kClientWidth);
  setClientHeight(449);
  // Key preview passes keys to the form's onKeyDown, which closes the dialog on Escape.
  setKeyPreview(true);

  const BuiltControls built = buildControls(*this, dialogControls());
  built.bind(zaznam, "zaznam").bind(datum, "datum").bind(prehled, "prehled").bind(pomocnyprehled, "pomocnyprehled");
  for (std::size_t i = 0; i < kColumnTitleNames.size(); ++i) built.bind(columnTitles[i], kColumnTitleNames[i]);
  built.bind(Button2, "Button2").bind(Button1, "Button1").bind(Button4, "Button4").bind(Button3, "Button3");

  prehled->setColCount(static_cast<int>(kColumnWidths.size()));
  prehled->setRowCount(1);
  for (std::size_t i = 0; i < kColumnWidths.size(); ++i) prehled->setColWidth(static_cast<int>(i), kColumnWidths[i]);
  prehled->setDefaultRowHeight(19);
  prehled->setRowSelect(true);
  prehled->setScrollBars(ScrollBars::Vertical);
  // Column 0 holds the record number and column 1 the date; prehledClick and printValues read both
  // back.
  pomocnyprehled->setColCount(2);
  pomocnyprehled->setRowCount(1);

  stav = &make<StatusBar>("stav");
  stav->setParent(this);
  stav->setBounds(0, 370, kClientWidth, 20);
  for (int width : kStatusWidths) {
    StatusPanel& panel = stav->addPanel(width);
    panel.setAlignment(Alignment::Center);
  }
  // The last, zero-width panel drops its bevel, so no bevel is drawn for it.
  stav->panel(static_cast<int>(kStatusWidths.size()) - 1).setBevel(Bevel::None);
  PrintDialog1 = &make<PrintDialog>("PrintDialog1");

  prehled->onClick = [this](Component* sender) { prehledClick(sender); };
  Button2->onClick = [this](Component* sender) { Button2Click(sender); };
  Button1->onClick = [this](Component* sender) { Button1Click(sender); };
  Button4->onClick = [this](Component* sender) { Button4Click(sender); };
  Button3->onClick = [this](Component* sender) { Button3Click(sender); };
  onKeyDown = [this](Component*, int& key, int) {
    if (key == vk::Escape) close();
  };
}

void AllRecordsDialog::showListing(const AllRecordsLines& listing, const ListingTitles& titles) {
  // The cash and bank columns share the listing's income and expense titles, and both balance
  // columns take kBalanceTitle.
  const std::array<std::string, 6> captions = {titles.income, titles.expense, std::string(kBalanceTitle),
                                               titles.income, titles.expense, std::string(kBalanceTitle)};
  for (std::size_t i = 0; i < columnTitles.size(); ++i) columnTitles[i]->setCaption(captions[i]);

  records_ = listing.records;
  // A grid keeps one row even without records.
  prehled->setRowCount(std::max(1, records_));
  pomocnyprehled->setRowCount(std::max(1, records_));
  // The totals fill the first listing.totals.size() status panels in order, and the remaining
  // panels keep their text.
  for (std::size_t i = 0; i < listing.totals.size(); ++i) stav->panel(static_cast<int>(i)).setText(listing.totals[i]);
  for (int at = 0; at < records_; ++at) {
    const ListingRow row = listing.line(at);
    pomocnyprehled->setCell(0, at, row.number);
    pomocnyprehled->setCell(1, at, row.date);
    for (std::size_t c = 0; c < row.figures.size(); ++c) prehled->setCell(static_cast<int>(c), at, row.figures[c]);
  }
  prehledClick();
}

AllRecordsPrint AllRecordsDialog::printValues() const {
  AllRecordsPrint print;
  print.titles = {columnTitles[kCashIncome]->caption(), columnTitles[kCashExpense]->caption()};
  print.lines.records = records_;
  // The lambda reads the grid cells only when a line is requested, so the dialog must still exist
  // while the print reads its lines.
  print.lines.line = [this](int r) {
    ListingRow row;
    row.number = pomocnyprehled->cell(0, r);
    row.date = pomocnyprehled->cell(1, r);
    for (std::size_t c = 0; c < row.figures.size(); ++c) row.figures[c] = prehled->cell(static_cast<int>(c), r);
    return row;
  };
  for (std::size_t i = 0; i < print.lines.totals.size(); ++i)
    print.lines.totals[i] = stav->panel(static_cast<int>(i)).text();
  return print;
}

void AllRecordsDialog::prehledClick(Component*) {
  const int row = prehled->row();
  // Keeps the hidden grid's current row on the visible selection, then takes that row's number and
  // date for the heading and the date line.
  pomocnyprehled->setRow(row);
  zaznam->setCaption(recordHeading(pomocnyprehled->cell(0, row)));
  datum->setCaption(recordDateLine(pomocnyprehled->cell(1, row)));
}

void AllRecordsDialog::Button2Click(Component*) {
  // The values are passed as a function, so the preview reads them from the controls when it needs
  // them; the page is enrolled with the main window's record windows.
  openReportPreview<AllRecordsPage>(
      *this, [this](AllRecordsPage& page) { page.enrolWith(main_.recordWindows()); }, main_.stateText("vzhledf"),
      [this] { return printValues(); });
}

void AllRecordsDialog::Button1Click(Component*) {
  // Prints without a preview through PrintDialog1, with the page's nahled caption set to
  // kDirectPrint.
  printReportDirectly<AllRecordsPage>(
      main_.app(), *PrintDialog1, [](AllRecordsPage& page) { page.nahled->setCaption(std::string(kDirectPrint)); },
      main_.stateText("vzhledf"), [this] { return printValues(); });
}

// The export belongs to the main window; this handler only clicks the main window's button named
// MEV.
void AllRecordsDialog::Button4Click(Component*) { main_.component<Button>("MEV").click(); }

void AllRecordsDialog::Button3Click(Component*) { close(); }

}  // namespace kvelbor
