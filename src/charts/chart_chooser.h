#pragma once

// "Výběr grafu": four tiles, one a chart kind. A click anywhere on a tile
// makes that kind's chart window, hands it the chart input read from the
// main window at that moment, lets it load its look and fill its chart,
// shows it modally and frees it when it closes. A column total that is not
// a number shows one "Chyba" box and opens no chart. Esc closes the
// chooser; closing it runs the main window's command enabling.

#include <array>

#include "charts/chart_settings_file.h"
#include "journal/record_windows.h"
#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace kvelbor {

class MainWindowPort;

class ChartChooser : public platform::Form {
 public:
  explicit ChartChooser(MainWindowPort& main);

  std::array<platform::Panel*, 4> tiles{};   // Panel1..Panel4
  std::array<platform::Label*, 4> captions{};  // Label1..Label4

  // Opens the chart of a kind (the tiles' clicks).
  void openChart(ChartKind kind);

 private:
  void buildWindow();

  MainWindowPort& main_;
  RecordWindows::Enrolment enrolment_;
};

// The window's class name: "T" and its form's name, as the program names its windows.
using Tvybergrafu = ChartChooser;

}  // namespace kvelbor
