#pragma once

// The chart window: the active journal's column totals as one series of a
// chart, in one of four kinds (pie, column, bar, line), with the options to
// change its look, recolour single points, open its settings dialog, print
// it, copy it to the clipboard and save it as a picture. One class serves
// the four kinds; each kind's class name ("T" and its form's name) is a
// thin type over it.
//
// - The chooser makes it, writes the chart input into the hidden labels
//   n1..n37, h1..h43 and clicks the hidden Button5: the window loads its
//   settings file (or tells that it is missing and takes the defaults),
//   fills the series and shows its options and the chart.
// - Every close ("Výběr grafu", Esc, the close box) writes the settings file,
//   the point colours of the active column set into their slots first.
// - While it is open it is enrolled among the windows that show records, so
//   locking the program closes it.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "charts/chart_settings_file.h"
#include "journal/record_windows.h"
#include "platform/charting/chart.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/radio_button.h"
#include "platform/ui/shape.h"

namespace kvelbor {

class MainWindowPort;

// What differs between the four kinds.
struct ChartKindInfo {
  ChartKind kind;
  std::string_view formName;
  std::string_view caption;
  std::string_view tileCaption;  // the chooser's tile
  int windowWidth;
  platform::charting::SeriesKind series;
  std::string_view fourthOption;  // CheckBox4's caption
  std::string_view copyMessage;
  platform::Color commandFontColor;  // "Výběr grafu", "Nastavení", "Tisk"
};
const ChartKindInfo& chartKindInfo(ChartKind kind);

class ChartWindow : public platform::Form {
 public:
  static constexpr int kWindowHeight = 480;
  static constexpr int kSideWidth = 121;
  static constexpr int kTopHeight = 33;

  ChartWindow(MainWindowPort& main, ChartKind kind);
  ~ChartWindow() override;

  ChartKind kind() const { return kind_; }
  platform::charting::ChartModel& chart() { return Chart1->model(); }
  const platform::charting::ChartModel& chart() const { return Chart1->model(); }

  platform::Panel* Panel1 = nullptr;
  platform::Button* Button1 = nullptr;  // "Výběr grafu"
  platform::charting::Chart* Chart1 = nullptr;
  platform::Panel* Panel2 = nullptr;  // the options
  platform::Panel* barvapanel = nullptr;
  platform::Shape* Shape1 = nullptr;  // the colour under the mouse
  platform::CheckBox* CheckBox1 = nullptr;  // "3D  zobrazení"
  platform::CheckBox* CheckBox2 = nullptr;  // "Popis grafu"
  platform::CheckBox* CheckBox3 = nullptr;  // "Další popis"
  platform::CheckBox* CheckBox4 = nullptr;  // "Použití vzoru" / "Tmavá 3D strana"
  platform::CheckBox* CheckBox5 = nullptr;  // "Kruh" (pie only, else null)
  std::array<platform::RadioButton*, 4> legendRadios{};  // RadioButton1..4: top, bottom, right, left
  platform::Panel* Panel6 = nullptr;
  platform::Panel* Panel3 = nullptr;  // printing
  platform::RadioButton* vyska = nullptr;
  platform::RadioButton* sirka = nullptr;
  platform::CheckBox* bezpozadi = nullptr;
  platform::Button* tisk = nullptr;
  platform::Label* StaticText1 = nullptr;  // "Schránky Windows"
  platform::Label* StaticText2 = nullptr;  // "Souboru"
  platform::Button* Button2 = nullptr;     // "Nastavení"
  platform::Button* Button3 = nullptr;     // hidden: LoadChartSettings
  platform::Button* Button4 = nullptr;     // hidden: ApplyChartDefaults
  platform::Button* Button5 = nullptr;     // hidden: LoadChartSettingsOrDefaults
  platform::ColorDialog* ColorDialog1 = nullptr;
  platform::SaveDialog* SaveDialog1 = nullptr;
  platform::PrinterSetupDialog* PrinterSetupDialog1 = nullptr;
  // The chart input (index 0 unused) and the colour slots b1..b43.
  std::array<platform::Label*, kChartTitleSlots + 1> n{};
  std::array<platform::Label*, kChartValueSlots + 1> h{};
  std::array<platform::Label*, 4> c{};
  std::array<platform::Shape*, kChartColourSlots + 1> b{};

  // Writes the chart input into n1..n37 and h1..h43.
  void setChartInput(const ChartInput& input);
  ChartInput chartInput() const;
  ColourSlots colourSlots() const;
  void setColourSlots(const ColourSlots& slots);
  // The window's settings as the file keeps them.
  ChartSettings currentSettings() const;
  std::string settingsPath() const;

  // Handlers.
  void FormCreate(platform::Component* sender = nullptr);
  void Button5Click(platform::Component* sender = nullptr);  // LoadChartSettingsOrDefaults
  void LoadChartSettings(platform::Component* sender = nullptr);
  void ApplyChartDefaults(platform::Component* sender = nullptr);
  void DispatchChartFill();
  void DispatchStoredChartFill();
  void FormClose(platform::Component* sender, platform::CloseAction& action);
  void Chart1MouseMove(platform::Component* sender, int shift, int x, int y);
  void Chart1ClickSeries(platform::Component* sender, int pointIndex);
  void Button2Click(platform::Component* sender = nullptr);  // "Nastavení"
  void tiskClick(platform::Component* sender = nullptr);
  void StaticText1Click(platform::Component* sender = nullptr);  // the clipboard
  void StaticText2Click(platform::Component* sender = nullptr);  // a file

 private:
  void buildWindow();
  void connectHandlers();
  std::optional<ColumnSet> activeColumnSet() const;
  void applyOptionsToChart();
  void showChart();
  void setLegend(platform::charting::LegendAlignment alignment, platform::RadioButton* clicked);
  // The chart as printed: "Bez pozadí" takes the background away.
  platform::charting::ChartModel printedChart() const;

  MainWindowPort& main_;
  ChartKind kind_;
  RecordWindows::Enrolment enrolment_;
};

template <ChartKind K>
class ChartWindowOf final : public ChartWindow {
 public:
  explicit ChartWindowOf(MainWindowPort& main) : ChartWindow(main, K) {}
};

// The window class names, one per kind: "T" and the form's name.
using Tvysecovygraf = ChartWindowOf<ChartKind::Pie>;
using Tsloupcovygraf = ChartWindowOf<ChartKind::Column>;
using Tpruhovygraf = ChartWindowOf<ChartKind::Bar>;
using Tspojnicovygraf = ChartWindowOf<ChartKind::Line>;

}  // namespace kvelbor
