#pragma once

// "Nastavení grafu": edits eleven properties of one chart window's look -
// the legend's background, line and shadow colours, its dividing lines,
// whether it lists the series, its shadow size, the chart's background (a
// blend of two colours or a plain colour) and the background of the point
// labels. It opens with the chart's current look; "Ok" applies the values
// to that chart at once; "Zrušit" and Esc apply nothing. "Výchozí" resets a
// row, "Výchozí nastavení" (after a question) every row; neither touches
// the chart. One class serves the four chart kinds.

#include <array>

#include "charts/chart_settings_file.h"
#include "platform/charting/chart_model.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/page_control.h"
#include "platform/ui/panel.h"
#include "platform/ui/radio_button.h"
#include "platform/ui/spin_edit.h"

namespace kvelbor {

class ChartWindow;

class ChartSettingsDialog : public platform::Form {
 public:
  explicit ChartSettingsDialog(ChartWindow& chart);

  platform::PageControl* PageControl1 = nullptr;
  platform::TabSheet* legenda = nullptr;
  platform::TabSheet* graf = nullptr;
  // barva1..barva7 (index 0 unused): the colour swatches.
  std::array<platform::Panel*, 8> barva{};
  platform::CheckBox* CheckBox1 = nullptr;  // "Linek"
  platform::CheckBox* CheckBox2 = nullptr;  // "Legendy"
  platform::SpinEdit* SpinEdit1 = nullptr;  // the shadow size
  platform::RadioButton* RadioButton1 = nullptr;  // "Míchání barev"
  platform::RadioButton* RadioButton2 = nullptr;  // "Obyčejná barva"
  platform::Button* Button20 = nullptr;  // "Ok"
  platform::Button* Button21 = nullptr;  // "Zrušit"
  platform::Button* Button22 = nullptr;  // "Výchozí nastavení"
  platform::ColorDialog* ColorDialog1 = nullptr;

  // The controls from a look, and a look changed by the controls.
  void showLook(const platform::charting::ChartLook& look);
  void applyTo(platform::charting::ChartLook& look) const;

  // Handlers.
  void pickColour(int swatch);     // "Vybrat"
  void defaultRow(int row);        // "Výchozí" of rows 1..11
  void Button22Click(platform::Component* sender = nullptr);
  void Button20Click(platform::Component* sender = nullptr);

 private:
  void buildWindow();

  ChartWindow& chart_;
};

template <ChartKind K>
class ChartSettingsDialogOf final : public ChartSettingsDialog {
 public:
  explicit ChartSettingsDialogOf(ChartWindow& chart) : ChartSettingsDialog(chart) {}
};

// The dialogs' class names, one per chart kind: "T" and the form's name.
using Tnastavgrafv = ChartSettingsDialogOf<ChartKind::Pie>;
using Tnastavgrafs = ChartSettingsDialogOf<ChartKind::Column>;
using Tnastavgrafp = ChartSettingsDialogOf<ChartKind::Bar>;
using Tnastavgrafsp = ChartSettingsDialogOf<ChartKind::Line>;

// "Nastavení" of a chart window: the dialog of its kind, owned by it, set
// from its look, shown modally and freed.
void runChartSettingsDialog(ChartWindow& chart);

}  // namespace kvelbor
