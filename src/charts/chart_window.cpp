/*
 * Builds and runs one chart window for any of four chart kinds, each driven by its row of kKinds.
 * The constructor lays out the controls from windowControls, binds them to members, connects the
 * handlers, enrols a close callback with the main window and fires FormCreate, which hides the
 * options panel, the print panel and the chart. Hidden labels n, h and c and hidden shapes b hold
 * the chart input and the point colours. Button5Click then either loads the settings file or
 * applies the defaults, fills the series and shows the chart. Closing stores the point colours
 * into the slots and writes the settings file; the side labels copy or save the chart, and tisk
 * prints it.
 */
#include "charts/chart_window.h"

#include <cctype>
#include <filesystem>
#include <iterator>
#include <vector>

#include "charts/chart_settings_dialog.h"
#include "journal/main_window_port.h"
#include "platform/charting/metafile.h"
#include "platform/errors.h"
#include "platform/io/safe_file.h"
#include "platform/ui/application.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/control_builder.h"
#include "platform/ui/events.h"

namespace kvelbor {

using namespace platform;
using charting::LegendAlignment;
using charting::MarksStyle;
using charting::SeriesKind;

namespace {

// chartKindInfo indexes this table by the ChartKind value, so the rows must stay in the
// enumerators' order, Pie first and Line last. Each row gives the form name, caption, tile
// caption, window width, series kind, CheckBox4 caption, copy message and button font colour.
constexpr ChartKindInfo kKinds[] = {
    {ChartKind::Pie, "vysecovygraf", "Výsečový Graf", "Výsečový graf", 927, SeriesKind::Pie, "Použití vzoru",
     "Graf byl úspěšně zkopírován", clNavy},
    {ChartKind::Column, "sloupcovygraf", "Sloupcový graf", "Sloupcový graf", 910, SeriesKind::Bar, "Tmavá 3D strana",
     "Graf byl úspěšně zkopírován.", clWindowText},
    {ChartKind::Bar, "pruhovygraf", "Pruhový graf", "Pruhový graf", 893, SeriesKind::HorizontalBar,
     "Tmavá 3D strana", "Graf byl úspěšně zkopírován.", clNavy},
    {ChartKind::Line, "spojnicovygraf", "Spojnicový graf", "Spojnicový graf", 910, SeriesKind::Line,
     "Tmavá 3D strana", "Graf byl úspěšně zkopírován.", clNavy},
};

// With kWindowHeight at 480 this is 446. The side panels and the chart all take their height as
// this minus kTopHeight, which gives 413.
constexpr int kClientHeight = ChartWindow::kWindowHeight - 34;
constexpr FontDescription kBoldRed{.style = fsBold, .color = clRed};
constexpr FontDescription kBoldNavy{.style = fsBold, .color = clNavy};
// The entries are description and pattern pairs. StaticText2Click picks the format from the chosen
// name's extension, not from the selected filter.
constexpr std::string_view kSaveFilter = "BMP - Windows bitmap|.bmp|WMF - Windows MetaFile|.wmf";

// The order matches RadioButton1..4 and their captions, so legendRadios[i] maps to
// kLegendPositions[i]; connectHandlers relies on this.
constexpr LegendAlignment kLegendPositions[4] = {LegendAlignment::Top, LegendAlignment::Bottom, LegendAlignment::Right,
                                                 LegendAlignment::Left};

// Returns the layout as a flat list, in which each parent comes before its children and is named
// by its name. buildWindow binds members by these same names, so a renamed row must also be
// renamed there.
std::vector<ControlDescription> windowControls(const ChartKindInfo& info) {
  // This is the client width, the same value the constructor passes to setClientWidth; for the pie
  // it is 927 - 8 = 919.
  const int width = info.windowWidth - 8;
  const bool pie = info.kind == ChartKind::Pie;
  // The pie has a fifth check box at y 116, so its options group is 24 pixels taller.
  const int optionsHeight = pie ? 145 : 121;
  const FontDescription command{.style = fsBold, .color = info.commandFontColor};
  std::vector<ControlDescription> rows = {
      {.kind = ControlKind::Panel, .name = "Panel1", .bounds = {0, 0, width, ChartWindow::kTopHeight}},
      {.kind = ControlKind::Button, .name = "Button1", .caption = "Výběr grafu", .bounds = {6, 4, 120, 25},
       .font = command, .parent = "Panel1", .tabStop = false},
      {.kind = ControlKind::Panel, .name = "Panel2",
       .bounds = {0, ChartWindow::kTopHeight, ChartWindow::kSideWidth, kClientHeight - ChartWindow::kTopHeight}},
      {.kind = ControlKind::Panel, .name = "barvapanel", .bounds = {4, 4, 113, 52}, .parent = "Panel2",
       .bevelOuter = Bevel::Lowered},
      {.kind = ControlKind::Label, .name = "Label7", .caption = "- Barva -", .bounds = {4, 4, 105, 13},
       .font = kBoldNavy, .parent = "barvapanel", .alignment = Alignment::Center},
      {.kind = ControlKind::Shape, .name = "Shape1", .bounds = {31, 22, 50, 24}, .parent = "barvapanel",
       .visible = false},
      {.kind = ControlKind::RadioGroup, .name = "RadioGroup1", .caption = "Nastavení grafu",
       .bounds = {4, 62, 113, optionsHeight}, .font = kBoldRed, .parent = "Panel2"},
      {.kind = ControlKind::CheckBox, .name = "CheckBox1", .caption = "3D  zobrazení", .bounds = {8, 20, 100, 17},
       .parent = "RadioGroup1", .tabStop = false},
      {.kind = ControlKind::CheckBox, .name = "CheckBox2", .caption = "Popis grafu", .bounds = {8, 44, 100, 17},
       .parent = "RadioGroup1", .tabStop = false},
      {.kind = ControlKind::CheckBox, .name = "CheckBox3", .caption = "Další popis", .bounds = {8, 68, 100, 17},
       .parent = "RadioGroup1", .tabStop = false},
      {.kind = ControlKind::CheckBox, .name = "CheckBox4", .caption = info.fourthOption, .bounds = {8, 92, 102, 17},
       .parent = "RadioGroup1", .tabStop = false},
  };
  if (pie)
    rows.push_back({.kind = ControlKind::CheckBox, .name = "CheckBox5", .caption = "Kruh",
                    .bounds = {8, 116, 100, 17}, .parent = "RadioGroup1", .tabStop = false});
  // The legend group sits six pixels under the options group: 62 + 145 + 6 = 213 for the pie, and
  // 62 + 121 + 6 = 189 for the other kinds.
  const int legendTop = 62 + optionsHeight + 6;
  rows.push_back({.kind = ControlKind::RadioGroup, .name = "RadioGroup3", .caption = "Pozice legendy",
                  .bounds = {4, legendTop, 113, 104}, .font = kBoldRed, .parent = "Panel2"});
  constexpr std::string_view kLegendNames[4] = {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4"};
  constexpr std::string_view kLegendCaptions[4] = {"Nahoře", "Dole", "Vpravo", "Vlevo"};
  // The legend radios stack 20 pixels apart, at y 20, 40, 60 and 80 inside RadioGroup3.
  for (int i = 0; i < 4; ++i)
    rows.push_back({.kind = ControlKind::RadioButton, .name = kLegendNames[i], .caption = kLegendCaptions[i],
                    .bounds = {8, 20 + 20 * i, 100, 17}, .parent = "RadioGroup3"});
  // The right column mirrors Panel2 at x = width - kSideWidth, for example 902 - 121 = 781 for the
  // column chart. Button3..Button5 are invisible, and their handlers run only when something
  // clicks them.
  const ControlDescription right[] = {
      {.kind = ControlKind::Panel, .name = "Panel6",
       .bounds = {width - ChartWindow::kSideWidth, ChartWindow::kTopHeight, ChartWindow::kSideWidth,
                  kClientHeight - ChartWindow::kTopHeight}},
      {.kind = ControlKind::Panel, .name = "Panel3", .bounds = {4, 4, 113, 124}, .parent = "Panel6"},
      {.kind = ControlKind::RadioGroup, .name = "RadioGroup4", .caption = "Tisk", .bounds = {4, 4, 105, 62},
       .font = kBoldRed, .parent = "Panel3"},
      {.kind = ControlKind::RadioButton, .name = "vyska", .caption = "Tisk na výšku", .bounds = {8, 18, 95, 17},
       .parent = "RadioGroup4"},
      {.kind = ControlKind::RadioButton, .name = "sirka", .caption = "Tisk na šířku", .bounds = {8, 38, 95, 17},
       .parent = "RadioGroup4"},
      {.kind = ControlKind::Panel, .name = "Panel5", .bounds = {4, 68, 105, 22}, .parent = "Panel3",
       .bevelOuter = Bevel::None},
      {.kind = ControlKind::CheckBox, .name = "bezpozadi", .caption = "Bez pozadí", .bounds = {4, 2, 95, 17},
       .parent = "Panel5"},
      {.kind = ControlKind::Button, .name = "tisk", .caption = "Tisk", .bounds = {4, 94, 105, 25},
       .font = {.color = info.commandFontColor}, .parent = "Panel3", .tabStop = false},
      {.kind = ControlKind::RadioGroup, .name = "RadioGroup2", .caption = "Uložit graf do:",
       .bounds = {4, 134, 113, 62}, .font = kBoldRed, .parent = "Panel6"},
      {.kind = ControlKind::Label, .name = "StaticText1", .caption = "Schránky Windows", .bounds = {8, 20, 100, 13},
       .font = {.color = clNavy}, .parent = "RadioGroup2", .cursor = Cursor::Hand},
      {.kind = ControlKind::Label, .name = "StaticText2", .caption = "Souboru", .bounds = {8, 40, 100, 13},
       .font = {.color = clNavy}, .parent = "RadioGroup2", .cursor = Cursor::Hand},
      {.kind = ControlKind::Button, .name = "Button2", .caption = "Nastavení", .bounds = {8, 206, 105, 25},
       .font = command, .parent = "Panel6", .tabStop = true},
      {.kind = ControlKind::Button, .name = "Button3", .caption = "Button3", .visible = false},
      {.kind = ControlKind::Button, .name = "Button4", .caption = "Button4", .visible = false},
      {.kind = ControlKind::Button, .name = "Button5", .caption = "Button5", .visible = false},
  };
  rows.insert(rows.end(), std::begin(right), std::end(right));
  return rows;
}

// The extension of a file name from its last point, in upper case.
std::string upperExtension(const std::string& path) {
  // The last slash and the last point are found separately, and a point before the last slash
  // belongs to a folder. So "out.d/chart" yields an empty string, while "a/b.c.bmp" yields ".BMP".
  const std::size_t slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string ext = path.substr(dot);
  for (char& ch : ext) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return ext;
}

}  // namespace

// There is no range check, so kind must be one of the four enumerators that index kKinds.
const ChartKindInfo& chartKindInfo(ChartKind kind) { return kKinds[static_cast<int>(kind)]; }

// The steps run in a fixed order. Controls are built before the handlers are connected, so the
// initial setChecked calls in buildWindow meet no handler. onCreate fires last, so FormCreate
// finds every control bound.
ChartWindow::ChartWindow(MainWindowPort& main, ChartKind kind)
    : Form(std::string(chartKindInfo(kind).formName)), main_(main), kind_(kind) {
  const ChartKindInfo& info = chartKindInfo(kind);
  setCaption(std::string(info.caption));
  setBorderStyle(BorderStyle::Dialog);
  setPosition(FormPosition::ScreenCenter);
  setClientWidth(info.windowWidth - 8);
  setClientHeight(kClientHeight);
  setKeyPreview(true);
  buildWindow();
  connectHandlers();
  // The enrolled callback closes the window, and FormClose releases this enrolment as its first
  // step.
  enrolment_ = main_.recordWindows().enrol([this] { close(); });
  onCreate = [this](Component* sender) { FormCreate(sender); };
  fire(onCreate, this);
}

ChartWindow::~ChartWindow() = default;

void ChartWindow::buildWindow() {
  const ChartKindInfo& info = chartKindInfo(kind_);
  const BuiltControls built = buildControls(*this, windowControls(info));
  // Each name must match a row of windowControls. CheckBox5 is bound only for the pie and stays
  // null for the other kinds, so every use of it either checks for null or runs only for the pie.
  built.bind(Panel1, "Panel1").bind(Button1, "Button1").bind(Panel2, "Panel2").bind(barvapanel, "barvapanel");
  built.bind(Shape1, "Shape1").bind(CheckBox1, "CheckBox1").bind(CheckBox2, "CheckBox2");
  built.bind(CheckBox3, "CheckBox3").bind(CheckBox4, "CheckBox4");
  if (kind_ == ChartKind::Pie) built.bind(CheckBox5, "CheckBox5");
  built.bind(legendRadios[0], "RadioButton1").bind(legendRadios[1], "RadioButton2");
  built.bind(legendRadios[2], "RadioButton3").bind(legendRadios[3], "RadioButton4");
  built.bind(Panel6, "Panel6").bind(Panel3, "Panel3").bind(vyska, "vyska").bind(sirka, "sirka");
  built.bind(bezpozadi, "bezpozadi").bind(tisk, "tisk").bind(StaticText1, "StaticText1");
  built.bind(StaticText2, "StaticText2").bind(Button2, "Button2");
  built.bind(Button3, "Button3").bind(Button4, "Button4").bind(Button5, "Button5");

  const int width = info.windowWidth - 8;
  Chart1 = &make<charting::Chart>("Chart1", info.series);
  Chart1->setParent(this);
  // The chart fills the space between the two side panels. For the pie it sits at x 121 and is 919
  // - 242 = 677 wide and 446 - 33 = 413 high.
  Chart1->setBounds(kSideWidth, kTopHeight, width - 2 * kSideWidth, kClientHeight - kTopHeight);
  Chart1->setColor(clBtnFace);

  // The design states, before any handler is connected.
  CheckBox1->setChecked(true);
  CheckBox2->setChecked(true);
  // The fourth option starts on only for kinds other than the pie, where it means dark 3D sides;
  // ApplyChartDefaults sets the same states again.
  CheckBox4->setChecked(kind_ != ChartKind::Pie);
  legendRadios[2]->setChecked(true);
  sirka->setChecked(true);

  ColorDialog1 = &make<ColorDialog>("ColorDialog1");
  SaveDialog1 = &make<SaveDialog>("SaveDialog1");
  SaveDialog1->setTitle("Uložit graf");
  SaveDialog1->setFilter(std::string(kSaveFilter));
  SaveDialog1->setDefaultExt("wmf");
  SaveDialog1->setOverwritePrompt(true);
  PrinterSetupDialog1 = &make<PrinterSetupDialog>("PrinterSetupDialog1");

  // These labels and shapes are never shown. They serve as value stores that chartInput and
  // colourSlots read back, and each array leaves index 0 unused.
  auto hidden = [this](const std::string& name) -> Label& {
    Label& label = make<Label>(name);
    label.setVisible(false);
    return label;
  };
  for (int i = 1; i <= kChartTitleSlots; ++i) n[static_cast<std::size_t>(i)] = &hidden("n" + std::to_string(i));
  for (int i = 1; i <= kChartValueSlots; ++i) {
    h[static_cast<std::size_t>(i)] = &hidden("h" + std::to_string(i));
    // Values start as "0", so a slot that setChartInput never writes still reads back as zero.
    h[static_cast<std::size_t>(i)]->setCaption("0");
  }
  for (int i = 1; i <= 3; ++i) {
    c[static_cast<std::size_t>(i)] = &hidden("c" + std::to_string(i));
    // kTotalLabels needs at least three entries, which go into c1..c3.
    c[static_cast<std::size_t>(i)]->setCaption(std::string(kTotalLabels[i - 1]));
  }
  // Slot b[i] takes palette entry i - 1, so the palette's first colour lands in b1.
  const ColourSlots palette = defaultColourSlots();
  for (int i = 1; i <= kChartColourSlots; ++i) {
    Shape& slot = make<Shape>("b" + std::to_string(i));
    slot.setVisible(false);
    slot.setBrushColor(palette[static_cast<std::size_t>(i - 1)]);
    b[static_cast<std::size_t>(i)] = &slot;
  }
}

void ChartWindow::connectHandlers() {
  Button1->onClick = [this](Component*) { close(); };
  Button2->onClick = [this](Component* sender) { Button2Click(sender); };
  Button3->onClick = [this](Component* sender) { LoadChartSettings(sender); };
  Button4->onClick = [this](Component* sender) { ApplyChartDefaults(sender); };
  Button5->onClick = [this](Component* sender) { Button5Click(sender); };
  tisk->onClick = [this](Component* sender) { tiskClick(sender); };
  StaticText1->onClick = [this](Component* sender) { StaticText1Click(sender); };
  StaticText2->onClick = [this](Component* sender) { StaticText2Click(sender); };

  // Each option box writes straight into the chart's look when clicked; applyOptionsToChart
  // applies all of them at once.
  CheckBox1->onClick = [this](Component*) { chart().look().view3D = CheckBox1->checked(); };
  CheckBox2->onClick = [this](Component*) { chart().look().marksVisible = CheckBox2->checked(); };
  CheckBox3->onClick = [this](Component*) {
    chart().look().marksStyle = CheckBox3->checked() ? MarksStyle::LabelAndValue : MarksStyle::Label;
  };
  // The same box turns on patterns for the pie and dark 3D sides for the other kinds, matching its
  // kind-dependent caption.
  CheckBox4->onClick = [this](Component*) {
    if (kind_ == ChartKind::Pie)
      chart().look().usePatterns = CheckBox4->checked();
    else
      chart().look().dark3D = CheckBox4->checked();
  };
  if (CheckBox5) CheckBox5->onClick = [this](Component*) { chart().look().circled = CheckBox5->checked(); };
  // i is captured by value, so each radio keeps its own position. setLegend also drops the tab
  // stop of the clicked radio and of both print radios.
  for (std::size_t i = 0; i < legendRadios.size(); ++i)
    legendRadios[i]->onClick = [this, i](Component*) { setLegend(kLegendPositions[i], legendRadios[i]); };
  // Clicking these three only removes their tab stop. Their checked states are read when printing
  // and when the settings are saved.
  for (Control* own : std::initializer_list<Control*>{vyska, sirka, bezpozadi})
    own->onClick = [own](Component*) { own->setTabStop(false); };

  Chart1->onMouseMove = [this](Component* sender, int shift, int x, int y) { Chart1MouseMove(sender, shift, x, y); };
  Chart1->onClickSeries = [this](Component* sender, int index, int, int) { Chart1ClickSeries(sender, index); };
  // The key preview turned on in the constructor lets the form see Escape before the focused
  // control does.
  onKeyDown = [this](Component*, int& key, int) {
    if (key == vk::Escape) close();
  };
  // Every close path, including Button1, Escape and the enrolment callback, goes through close()
  // and therefore through FormClose.
  onClose = [this](Component* sender, CloseAction& action) { FormClose(sender, action); };
}

void ChartWindow::setLegend(LegendAlignment alignment, RadioButton* clicked) {
  chart().look().legendAlignment = alignment;
  clicked->setTabStop(false);
  sirka->setTabStop(false);
  vyska->setTabStop(false);
}

// ---------------------------------------------------------------- the chart input

void ChartWindow::setChartInput(const ChartInput& input) {
  // Title i goes into n[i + 1] and value i into h[i + 1]. The input's array sizes must not exceed
  // the label arrays minus their unused index 0.
  for (std::size_t i = 0; i < input.titles.size(); ++i) n[i + 1]->setCaption(input.titles[i]);
  for (std::size_t i = 0; i < input.values.size(); ++i) h[i + 1]->setCaption(input.values[i]);
}

ChartInput ChartWindow::chartInput() const {
  ChartInput input;
  // This is the inverse of setChartInput, and it also reads the three total labels from c1..c3.
  for (std::size_t i = 0; i < input.titles.size(); ++i) input.titles[i] = n[i + 1]->caption();
  for (std::size_t i = 0; i < input.values.size(); ++i) input.values[i] = h[i + 1]->caption();
  for (std::size_t i = 0; i < input.totalLabels.size(); ++i) input.totalLabels[i] = c[i + 1]->caption();
  return input;
}

ColourSlots ChartWindow::colourSlots() const {
  ColourSlots slots{};
  // Slot i is read from shape b[i + 1].
  for (std::size_t i = 0; i < slots.size(); ++i) slots[i] = b[i + 1]->brushColor();
  return slots;
}

void ChartWindow::setColourSlots(const ColourSlots& slots) {
  for (std::size_t i = 0; i < slots.size(); ++i) b[i + 1]->setBrushColor(slots[i]);
}

std::optional<ColumnSet> ChartWindow::activeColumnSet() const {
  // The column set comes from the main window's current state. When chartColumnSet yields none,
  // both fill dispatchers do nothing and FormClose skips storing the point colours.
  return chartColumnSet(main_.stateText("ndph"), main_.component<ComboBox>("dan").itemIndex(),
                        main_.stateText("pocetp"));
}

void ChartWindow::DispatchChartFill() {
  // Fills the series without passing the colour slots.
  if (const std::optional<ColumnSet> set = activeColumnSet()) fillChartSeries(chart(), *set, chartInput());
}

void ChartWindow::DispatchStoredChartFill() {
  // Passes the colour slots as well, so colours loaded from the settings file reach the points.
  if (const std::optional<ColumnSet> set = activeColumnSet())
    fillChartSeriesStored(chart(), *set, chartInput(), colourSlots());
}

// ---------------------------------------------------------------- settings

std::string ChartWindow::settingsPath() const {
  // The folder and the file name are joined by plain concatenation, so programFolder must already
  // end with a separator.
  return main_.programFolder() + std::string(chartSettingsFileName(kind_));
}

// Look fields come from the chart model, and option and print states come from the controls.
// circled stays false when there is no CheckBox5.
ChartSettings ChartWindow::currentSettings() const {
  const charting::ChartLook& look = chart().look();
  ChartSettings s;
  s.legendColor = look.legendColor;
  s.dividingLinesColor = look.dividingLinesColor;
  s.legendShadowColor = look.legendShadowColor;
  s.dividingLinesVisible = look.dividingLinesVisible;
  s.showInLegend = look.showInLegend;
  s.legendShadowSize = look.legendShadowSize;
  s.gradientStart = look.gradientStart;
  s.gradientEnd = look.gradientEnd;
  s.panelColor = look.panelColor;
  s.marksBackColor = look.marksBackColor;
  s.gradientVisible = look.gradientVisible;
  s.slots = colourSlots();
  s.view3D = CheckBox1->checked();
  s.marksVisible = CheckBox2->checked();
  s.marksWithValue = CheckBox3->checked();
  s.fourthOption = CheckBox4->checked();
  s.circled = CheckBox5 && CheckBox5->checked();
  s.legendTop = legendRadios[0]->checked();
  s.legendBottom = legendRadios[1]->checked();
  s.legendRight = legendRadios[2]->checked();
  s.legendLeft = legendRadios[3]->checked();
  s.printPortrait = vyska->checked();
  s.printLandscape = sirka->checked();
  s.printWithoutBackground = bezpozadi->checked();
  return s;
}

// Drops the tab stops of the initially checked radios and of bezpozadi. The option panel, the
// print panel and the chart stay hidden until showChart.
void ChartWindow::FormCreate(Component*) {
  legendRadios[2]->setTabStop(false);
  sirka->setTabStop(false);
  vyska->setTabStop(false);
  bezpozadi->setTabStop(false);
  Panel2->setVisible(false);
  Panel3->setVisible(false);
  Chart1->setVisible(false);
}

void ChartWindow::Button5Click(Component*) {
  std::error_code error;
  // The error_code overload returns false instead of throwing when the path cannot be checked, so
  // such a failure also leads to the defaults.
  if (std::filesystem::exists(settingsPath(), error))
    LoadChartSettings();
  else
    ApplyChartDefaults();
}

void ChartWindow::LoadChartSettings(Component*) {
  const IniFile file(settingsPath());
  const ChartSettings s = readChartSettings(file, kind_, currentSettings());
  charting::ChartLook& look = chart().look();
  look.legendColor = s.legendColor;
  look.dividingLinesColor = s.dividingLinesColor;
  look.legendShadowColor = s.legendShadowColor;
  look.dividingLinesVisible = s.dividingLinesVisible;
  // The slots must be written before the stored fill, because the fill reads them back through
  // colourSlots().
  setColourSlots(s.slots);
  DispatchStoredChartFill();
  look.showInLegend = s.showInLegend;
  look.legendShadowSize = s.legendShadowSize;
  look.gradientStart = s.gradientStart;
  look.gradientEnd = s.gradientEnd;
  look.panelColor = s.panelColor;
  look.marksBackColor = s.marksBackColor;
  look.gradientVisible = s.gradientVisible;
  CheckBox1->setChecked(s.view3D);
  CheckBox2->setChecked(s.marksVisible);
  CheckBox3->setChecked(s.marksWithValue);
  CheckBox4->setChecked(s.fourthOption);
  if (CheckBox5) CheckBox5->setChecked(s.circled);
  // A position that becomes checked moves the legend; the last one wins.
  const bool positions[4] = {s.legendTop, s.legendBottom, s.legendRight, s.legendLeft};
  for (std::size_t i = 0; i < legendRadios.size(); ++i) legendRadios[i]->setChecked(positions[i]);
  vyska->setChecked(s.printPortrait);
  sirka->setChecked(s.printLandscape);
  bezpozadi->setChecked(s.printWithoutBackground);
  // After all the setChecked calls, the look is set once more from the check boxes so that it
  // matches them. For the pie this dereferences CheckBox5, which is bound for that kind.
  applyOptionsToChart();
  // Reveals the controls hidden by FormCreate.
  showChart();
}

// Reports the settings file as missing every time it runs, including when it is reached through
// Button4.
void ChartWindow::ApplyChartDefaults(Component*) {
  main_.app().messageBox(std::string(chartSettingsFileName(kind_)) + " neexistuje. Bude použito výchozí nastavení.",
                         "Chyba", MessageButtons::Ok, MessageIcon::Error);
  // Fills without the stored colours and shows the chart before the look defaults are applied.
  DispatchChartFill();
  charting::ChartLook& look = chart().look();
  look.marksStyle = MarksStyle::Label;
  showChart();
  // A default-constructed ChartSettings supplies the look defaults, while CheckBox3 and CheckBox5
  // keep their current states.
  const ChartSettings defaults;
  look.legendColor = defaults.legendColor;
  look.dividingLinesColor = defaults.dividingLinesColor;
  look.legendShadowColor = defaults.legendShadowColor;
  look.dividingLinesVisible = defaults.dividingLinesVisible;
  look.showInLegend = defaults.showInLegend;
  look.legendShadowSize = defaults.legendShadowSize;
  look.gradientStart = defaults.gradientStart;
  look.gradientEnd = defaults.gradientEnd;
  look.view3D = true;
  CheckBox1->setChecked(true);
  look.marksVisible = true;
  CheckBox2->setChecked(true);
  // For the pie, the fourth option, which means patterns there, is left as it is.
  if (kind_ != ChartKind::Pie) {
    look.dark3D = true;
    CheckBox4->setChecked(true);
  }
  legendRadios[2]->setChecked(true);
  look.legendAlignment = LegendAlignment::Right;
  legendRadios[2]->setTabStop(false);
  sirka->setTabStop(false);
  vyska->setTabStop(false);
  sirka->setChecked(true);
  look.panelColor = defaults.panelColor;
  look.marksBackColor = defaults.marksBackColor;
  // The gradient is turned off whatever defaults.gradientVisible holds.
  look.gradientVisible = false;
}

void ChartWindow::applyOptionsToChart() {
  charting::ChartLook& look = chart().look();
  look.view3D = CheckBox1->checked();
  look.marksVisible = CheckBox2->checked();
  look.marksStyle = CheckBox3->checked() ? MarksStyle::LabelAndValue : MarksStyle::Label;
  if (kind_ == ChartKind::Pie) {
    look.usePatterns = CheckBox4->checked();
    look.circled = CheckBox5->checked();
  } else {
    look.dark3D = CheckBox4->checked();
  }
}

void ChartWindow::showChart() {
  Panel2->setVisible(true);
  Panel3->setVisible(true);
  Chart1->setVisible(true);
}

void ChartWindow::FormClose(Component*, CloseAction&) {
  // Releases the enrolment before the settings work starts.
  enrolment_.reset();
  if (const std::optional<ColumnSet> set = activeColumnSet()) {
    // storePointColours receives the slots by non-const reference. The result is written back into
    // the b shapes before currentSettings reads them through colourSlots().
    ColourSlots slots = colourSlots();
    storePointColours(chart(), *set, slots);
    setColourSlots(slots);
  }
  const std::string path = settingsPath();
  // Only IniWriteError is caught here; any other exception propagates out of FormClose.
  try {
    IniFile file(path);
    writeChartSettings(file, kind_, currentSettings());
    file.commit();
  } catch (const IniWriteError& e) {
    // The window closes all the same.
    main_.app().messageBox(e.what(), "Chyba", MessageButtons::Ok, MessageIcon::Error);
  }
}

// ---------------------------------------------------------------- the user's commands

void ChartWindow::Chart1MouseMove(Component*, int, int x, int y) {
  // Sets the hand cursor over the series on every mouse move.
  Chart1->setSeriesCursor(Cursor::Hand);
  // A negative index means the mouse is over no point, which hides the swatch; otherwise Shape1
  // shows that point's colour.
  const int index = Chart1->pointAt(x, y);
  if (index < 0) {
    Shape1->setVisible(false);
    return;
  }
  Shape1->setVisible(true);
  Shape1->setBrushColor(chart().pointColor(index));
}

void ChartWindow::Chart1ClickSeries(Component*, int pointIndex) {
  // Cancelling the colour dialog leaves the point unchanged. A chosen colour goes only into the
  // model and reaches the slots when the window closes.
  if (!ColorDialog1->execute()) return;
  chart().setPointColor(pointIndex, ColorDialog1->color());
}

void ChartWindow::Button2Click(Component*) { runChartSettingsDialog(*this); }

charting::ChartModel ChartWindow::printedChart() const {
  // This is a copy, so the background changes below never affect the chart on screen.
  charting::ChartModel printed = chart();
  if (bezpozadi->checked()) {
    printed.look().gradientVisible = false;
    printed.look().panelColor = clWhite;
  }
  return printed;
}

void ChartWindow::tiskClick(Component*) {
  if (!PrinterSetupDialog1->execute()) return;
  ChartPrintJob job;
  // If neither print radio is checked, the method returns silently after the printer dialog,
  // without printing.
  if (sirka->checked())
    job.orientation = Orientation::Landscape;
  else if (vyska->checked())
    job.orientation = Orientation::Portrait;
  else
    return;
  job.title = caption();
  job.width = Chart1->width();
  job.height = Chart1->height();
  // The printed size is the on-screen chart size. A failed print raises PlatformError with the
  // desktop's error text.
  const PrintResult result = main_.app().desktop().printChart(printedChart(), job);
  if (!result.ok) throw PlatformError(result.error);
}

void ChartWindow::StaticText1Click(Component*) {
  // A failed copy throws instead of showing a message box; a successful copy shows the kind's copy
  // message.
  if (!main_.app().desktop().copyChartToClipboard(chart(), Chart1->width(), Chart1->height()))
    throw PlatformError("Graf se nepodařilo zkopírovat do schránky.");
  main_.app().showMessage(std::string(chartKindInfo(kind_).copyMessage));
}

void ChartWindow::StaticText2Click(Component*) {
  if (!SaveDialog1->execute()) return;
  const std::string path = SaveDialog1->fileName();
  Desktop& desktop = main_.app().desktop();
  try {
    // Only ".BMP", in any letter case, selects a bitmap. Any other extension, or none, writes a
    // placeable metafile built from a raster rendering of the chart.
    if (upperExtension(path) == ".BMP") {
      if (!desktop.saveChartBitmap(chart(), Chart1->width(), Chart1->height(), path))
        throw FileWriteError(fileWriteErrorText(path));
      return;
    }
    const charting::RasterImage image = desktop.renderChart(chart(), Chart1->width(), Chart1->height());
    writeFileReplacing(path, charting::placeableMetafile(image));
  } catch (const FileWriteError& error) {
    // The message names the file and why it could not be written; the
    // window stays open.
    main_.app().messageBox(error.what(), "Chyba", MessageButtons::Ok, MessageIcon::Error);
  }
}

}  // namespace kvelbor
