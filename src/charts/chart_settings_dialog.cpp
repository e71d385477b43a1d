/*
 * Builds the chart settings dialog from description tables and moves values between its controls
 * and a chart's look. buildWindow creates every control on the form, moves each page's controls
 * onto its tab sheet, and looks the controls up by name. It then resets all eleven rows to
 * defaults and only after that wires the handlers. runChartSettingsDialog fills the controls from
 * the chart's look before the dialog shows. "Ok" writes them back through applyTo into that same
 * look, while cancel, Esc and the reset buttons change only the controls.
 */
#include "charts/chart_settings_dialog.h"

#include <string>
#include <vector>

#include "charts/chart_window.h"
#include "platform/ui/application.h"
#include "platform/ui/control_builder.h"
#include "platform/ui/events.h"
#include "platform/ui/label.h"
#include "platform/ui/modal_run.h"

namespace kvelbor {

using namespace platform;

namespace {

// The page control takes the client width less 8 and a height of 322. This leaves the strip from
// 332 down for the three form buttons.
constexpr int kClientWidth = 441;
constexpr int kClientHeight = 362;
constexpr FontDescription kHeader{.style = fsBold, .color = clNavy};
constexpr FontDescription kRowCaption{.style = fsBold, .color = clRed};

enum class Page { Legend, Graph };

// A colour row: its swatch, its "Vybrat" and "Výchozí" buttons and its default.
struct ColourRow {
  // Index 1..7 into barva, swatchNames and captionNames. It is also the value kRowSwatch uses to
  // map dialog rows to swatches.
  int swatch;  // barva1..7
  Page page;
  // Top of the row's buttons and swatch; the caption label sits 6 pixels lower.
  int top;
  // Empty for the two plain graph rows, which get no caption label of their own.
  std::string_view caption;
  std::string_view pick;
  std::string_view reset;
  // The swatch's colour when built and after its reset. These values equal ChartSettings' default
  // colours.
  Color initial;
};
constexpr ColourRow kColourRows[] = {
    {1, Page::Legend, 30, "Pozadí:", "Button1", "Button2", clWhite},
    {2, Page::Legend, 62, "Linek:", "Button3", "Button4", clBlack},
    {3, Page::Legend, 94, "Stínu:", "Button5", "Button6", clBlack},
    {4, Page::Graph, 46, "Počáteční ->", "Button7", "Button8", clBlue},
    {5, Page::Graph, 78, "Konečná ->", "Button9", "Button10", clYellow},
    {6, Page::Graph, 132, "", "Button11", "Button12", clBtnFace},
    {7, Page::Graph, 192, "", "Button13", "Button14", clYellow},
};

// The dialog's rows 1..11 in the order "Výchozí nastavení" resets them: the
// swatch of a colour row, 0 for the others.
constexpr int kRowSwatch[12] = {0, 1, 2, 3, 0, 0, 0, 4, 5, 6, 7, 0};

struct PageRows {
  std::vector<ControlDescription> legend;
  std::vector<ControlDescription> graph;
  std::vector<ControlDescription>& of(Page page) { return page == Page::Legend ? legend : graph; }
};

// Lists each page's controls in this order: headers and static labels first; then, for every
// colour row, its caption (if any), "Vybrat" button, swatch panel and "Výchozí" button; then the
// rest of the page. Names must be unique, because buildWindow finds every control by name.
PageRows pageRows() {
  PageRows rows;
  auto header = [](std::string_view name, std::string_view caption, int top) {
    return ControlDescription{.kind = ControlKind::Panel, .name = name, .caption = caption,
                              .bounds = {4, top, 417, 20}, .font = kHeader, .alignment = Alignment::Left};
  };
  auto resetButton = [](std::string_view name, int top) {
    return ControlDescription{.kind = ControlKind::Button, .name = name, .caption = "Výchozí",
                              .bounds = {300, top, 75, 25}, .tabStop = false};
  };
  rows.legend = {header("Panel1", "Barva", 4)};
  rows.graph = {header("Panel5", "Barva pozadí", 4),
                {.kind = ControlKind::Label, .name = "Label4", .caption = "Míchání barev:", .bounds = {8, 30, 120, 13},
                 .font = kRowCaption},
                {.kind = ControlKind::Label, .name = "Label5", .caption = "Obyčejná barva:",
                 .bounds = {8, 114, 120, 13}, .font = kRowCaption},
                header("Panel6", "Barva popisku grafu", 164)};
  // Indexed by swatch; entry 0 is never used because swatches start at 1. captionNames skips
  // Label4 and Label5, which already caption the graph page's blend and plain rows.
  static const std::string swatchNames[8] = {"", "barva1", "barva2", "barva3", "barva4", "barva5", "barva6", "barva7"};
  static const std::string captionNames[8] = {"", "Label1", "Label2", "Label3", "Label6", "Label7", "Label8", "Label9"};
  for (const ColourRow& row : kColourRows) {
    auto& page = rows.of(row.page);
    if (!row.caption.empty())
      page.push_back({.kind = ControlKind::Label, .name = captionNames[row.swatch], .caption = row.caption,
                      .bounds = {8, row.top + 6, 90, 13},
                      .font = row.page == Page::Legend ? kRowCaption : FontDescription{}});
    page.push_back({.kind = ControlKind::Button, .name = row.pick, .caption = "Vybrat",
                    .bounds = {110, row.top, 75, 25}, .tabStop = false});
    page.push_back({.kind = ControlKind::Panel, .name = swatchNames[row.swatch], .bounds = {195, row.top, 49, 25},
                    .color = row.initial, .bevelOuter = Bevel::Lowered});
    page.push_back(resetButton(row.reset, row.top));
  }
  // Legend rows 4..6: the "Linek" and "Legendy" check boxes and the shadow-size spin edit, each
  // with its reset button Button16..Button18.
  const ControlDescription legendRest[] = {
      header("Panel2", "Zobrazení", 128),
      {.kind = ControlKind::CheckBox, .name = "CheckBox1", .caption = "Linek", .bounds = {8, 158, 150, 17},
       .tabStop = true},
      resetButton("Button16", 154),
      {.kind = ControlKind::CheckBox, .name = "CheckBox2", .caption = "Legendy", .bounds = {8, 188, 150, 17},
       .tabStop = true},
      resetButton("Button17", 184),
      header("Panel3", "Další", 218),
      {.kind = ControlKind::Label, .name = "Label10", .caption = "Velikost stínu:", .bounds = {8, 250, 100, 13},
       .font = kRowCaption},
      {.kind = ControlKind::SpinEdit, .name = "SpinEdit1", .bounds = {110, 246, 60, 21}, .tabStop = true},
      resetButton("Button18", 244),
  };
  rows.legend.insert(rows.legend.end(), std::begin(legendRest), std::end(legendRest));
  // Row 11 is the choice between a blended and a plain background; Button19 resets it.
  const ControlDescription graphRest[] = {
      header("Panel7", "Zobrazení", 226),
      {.kind = ControlKind::RadioButton, .name = "RadioButton1", .caption = "Míchání barev",
       .bounds = {8, 256, 130, 17}},
      {.kind = ControlKind::RadioButton, .name = "RadioButton2", .caption = "Obyčejná barva",
       .bounds = {150, 256, 130, 17}},
      resetButton("Button19", 252),
  };
  rows.graph.insert(rows.graph.end(), std::begin(graphRest), std::end(graphRest));
  return rows;
}

// These buttons are placed on the form, not on a sheet, so they stay visible on both pages.
const std::vector<ControlDescription> kButtons = {
    {.kind = ControlKind::Button, .name = "Button20", .caption = "Ok", .bounds = {4, 332, 90, 25}, .tabStop = true},
    {.kind = ControlKind::Button, .name = "Button21", .caption = "Zrušit", .bounds = {100, 332, 90, 25},
     .tabStop = true},
    {.kind = ControlKind::Button, .name = "Button22", .caption = "Výchozí nastavení", .bounds = {290, 332, 147, 25},
     .tabStop = true},
};

}  // namespace

// Key preview is turned on for the Esc handler that buildWindow installs in onKeyDown.
ChartSettingsDialog::ChartSettingsDialog(ChartWindow& chart) : Form("nastavgraf"), chart_(chart) {
  setCaption("Nastavení grafu");
  setBorderStyle(BorderStyle::ToolWindow);
  setPosition(FormPosition::ScreenCenter);
  setClientWidth(kClientWidth);
  setClientHeight(kClientHeight);
  setKeyPreview(true);
  buildWindow();
}

void ChartSettingsDialog::buildWindow() {
  PageControl1 = &make<PageControl>("PageControl1");
  PageControl1->setParent(this);
  PageControl1->setBounds(4, 4, kClientWidth - 8, 322);
  legenda = &PageControl1->addPage("legenda", "Legenda");
  graf = &PageControl1->addPage("graf", "Graf");
  PageRows rows = pageRows();
  // Each page's controls are first created on the form, then moved onto their sheet by name.
  for (auto [sheet, pageRows] : {std::pair{legenda, &rows.legend}, std::pair{graf, &rows.graph}}) {
    buildControls(*this, *pageRows);
    for (const ControlDescription& row : *pageRows) namedComponent<Control>(*this, row.name).setParent(sheet);
  }
  const BuiltControls built = buildControls(*this, kButtons);
  built.bind(Button20, "Button20").bind(Button21, "Button21").bind(Button22, "Button22");
  // barva[0] stays null; swatch numbers index the array directly.
  for (int i = 1; i <= 7; ++i) barva[static_cast<std::size_t>(i)] = &namedComponent<Panel>(*this, "barva" + std::to_string(i));
  CheckBox1 = &namedComponent<CheckBox>(*this, "CheckBox1");
  CheckBox2 = &namedComponent<CheckBox>(*this, "CheckBox2");
  SpinEdit1 = &namedComponent<SpinEdit>(*this, "SpinEdit1");
  RadioButton1 = &namedComponent<RadioButton>(*this, "RadioButton1");
  RadioButton2 = &namedComponent<RadioButton>(*this, "RadioButton2");
  // The spin edit accepts shadow sizes 0..100.
  SpinEdit1->setMinValue(0);
  SpinEdit1->setMaxValue(100);
  ColorDialog1 = &make<ColorDialog>("ColorDialog1");
  // This must follow the lookups above, because defaultRow writes through the check boxes, the
  // spin edit, the radio buttons and barva.
  for (int row = 1; row <= 11; ++row) defaultRow(row);

  for (const ColourRow& row : kColourRows) {
    namedComponent<Button>(*this, row.pick).onClick = [this, swatch = row.swatch](Component*) { pickColour(swatch); };
    // Finds the one dialog row whose swatch matches and resets it. For example, Button7 (swatch 4)
    // resets row 8, the blend start colour, to blue.
    namedComponent<Button>(*this, row.reset).onClick = [this, swatch = row.swatch](Component*) {
      for (int r = 1; r <= 11; ++r)
        if (kRowSwatch[r] == swatch) defaultRow(r);
    };
  }
  // The rows without a swatch: 4 "Linek", 5 "Legendy", 6 the shadow size, 11 the background kind.
  constexpr std::pair<std::string_view, int> kOtherResets[] = {
      {"Button16", 4}, {"Button17", 5}, {"Button18", 6}, {"Button19", 11}};
  for (const auto& [button, row] : kOtherResets)
    namedComponent<Button>(*this, button).onClick = [this, row = row](Component*) { defaultRow(row); };
  Button20->onClick = [this](Component* sender) { Button20Click(sender); };
  // Cancel only closes; nothing reaches the chart's look.
  Button21->onClick = [this](Component*) { close(); };
  Button22->onClick = [this](Component* sender) { Button22Click(sender); };
  onKeyDown = [this](Component*, int& key, int) {
    if (key == vk::Escape) close();
  };
}

// Swatches 1..3 hold the legend colours and 4..7 the graph colours. RadioButton1 is checked when
// the look shows the blend, otherwise RadioButton2.
void ChartSettingsDialog::showLook(const charting::ChartLook& look) {
  barva[1]->setColor(look.legendColor);
  barva[2]->setColor(look.dividingLinesColor);
  barva[3]->setColor(look.legendShadowColor);
  CheckBox1->setChecked(look.dividingLinesVisible);
  CheckBox2->setChecked(look.showInLegend);
  SpinEdit1->setValue(look.legendShadowSize);
  barva[4]->setColor(look.gradientStart);
  barva[5]->setColor(look.gradientEnd);
  barva[6]->setColor(look.panelColor);
  barva[7]->setColor(look.marksBackColor);
  (look.gradientVisible ? RadioButton1 : RadioButton2)->setChecked(true);
}

// The inverse of showLook; gradientVisible is read from RadioButton1 alone.
void ChartSettingsDialog::applyTo(charting::ChartLook& look) const {
  look.legendColor = barva[1]->color();
  look.dividingLinesColor = barva[2]->color();
  look.legendShadowColor = barva[3]->color();
  look.dividingLinesVisible = CheckBox1->checked();
  look.showInLegend = CheckBox2->checked();
  look.legendShadowSize = SpinEdit1->value();
  look.gradientStart = barva[4]->color();
  look.gradientEnd = barva[5]->color();
  look.panelColor = barva[6]->color();
  look.marksBackColor = barva[7]->color();
  look.gradientVisible = RadioButton1->checked();
}

// The colour dialog does not start from the swatch's colour. A cancelled dialog leaves the swatch
// unchanged.
void ChartSettingsDialog::pickColour(int swatch) {
  if (ColorDialog1->execute()) barva[static_cast<std::size_t>(swatch)]->setColor(ColorDialog1->color());
}

// Defaults come from a fresh ChartSettings: lines hidden, legend shown, shadow size 2. Every other
// row resets the swatch that kRowSwatch names, e.g. row 8 maps to swatch 4, which becomes blue. A
// row whose entry is 0 changes nothing.
void ChartSettingsDialog::defaultRow(int row) {
  const ChartSettings defaults;
  switch (row) {
    case 4: CheckBox1->setChecked(defaults.dividingLinesVisible); return;
    case 5: CheckBox2->setChecked(defaults.showInLegend); return;
    case 6: SpinEdit1->setValue(defaults.legendShadowSize); return;
    case 11:
      // Row 11 defaults to the plain colour, which matches the default gradientVisible of false.
      RadioButton2->setChecked(true);
      RadioButton1->setChecked(false);
      return;
    default:
      for (const ColourRow& colour : kColourRows)
        if (colour.swatch == kRowSwatch[row]) barva[static_cast<std::size_t>(colour.swatch)]->setColor(colour.initial);
  }
}

// Nothing is reset without an application object or without a "Yes" answer. After a "Yes", all
// eleven rows are reset and the chart itself is left untouched.
void ChartSettingsDialog::Button22Click(Component*) {
  Application* app = application();
  if (!app || app->messageBox("Opravdu chcete použít výchozí nastavení ?", "Otázka", MessageButtons::YesNo,
                              MessageIcon::Question) != MessageResult::Yes)
    return;
  for (int row = 1; row <= 11; ++row) defaultRow(row);
}

// Writes directly into the chart window's look before closing, so the chart takes the values at
// once.
void ChartSettingsDialog::Button20Click(Component*) {
  applyTo(chart_.chart().look());
  close();
}

void runChartSettingsDialog(ChartWindow& chart) {
  // Copies the chart's current look into the dialog before it is shown.
  auto prepare = [&chart](ChartSettingsDialog& dialog) { dialog.showLook(chart.chart().look()); };
  // The four dialog types differ only in their kind parameter and class name.
  switch (chart.kind()) {
    case ChartKind::Pie: runOwnedModal<Tnastavgrafv>(chart, prepare, chart); break;
    case ChartKind::Column: runOwnedModal<Tnastavgrafs>(chart, prepare, chart); break;
    case ChartKind::Bar: runOwnedModal<Tnastavgrafp>(chart, prepare, chart); break;
    case ChartKind::Line: runOwnedModal<Tnastavgrafsp>(chart, prepare, chart); break;
  }
}

}  // namespace kvelbor
