#pragma once

// The chart settings files "Výsečový graf.ini", "Sloupcový graf.ini",
// "Pruhový graf.ini" and "Spojnicový graf.ini": one chart kind's look, its
// window's options and the 43 colour slots. One key table drives the reader
// and the writer; keys the program does not know stay in the file.

#include <string>
#include <string_view>

#include "charts/chart_series.h"
#include "platform/io/ini_file.h"
#include "platform/ui/color.h"

namespace kvelbor {

enum class ChartKind { Pie, Column, Bar, Line };

// The file name of a kind's settings.
std::string_view chartSettingsFileName(ChartKind kind);

// Everything a settings file holds, as the window has it.
struct ChartSettings {
  // "Legenda"
  platform::Color legendColor = platform::clWhite;
  platform::Color dividingLinesColor = platform::clBlack;
  platform::Color legendShadowColor = platform::clBlack;
  bool dividingLinesVisible = false;
  bool showInLegend = true;
  int legendShadowSize = 2;
  // "Graf"
  platform::Color gradientStart = platform::clBlue;
  platform::Color gradientEnd = platform::clYellow;
  platform::Color panelColor = platform::clBtnFace;
  platform::Color marksBackColor = platform::clYellow;
  bool gradientVisible = false;
  // "Další nastavení"
  ColourSlots slots = defaultColourSlots();
  // "Nastavení grafu": the window's check boxes.
  bool view3D = true;
  bool marksVisible = true;
  bool marksWithValue = false;
  bool fourthOption = false;  // pie "Použití vzoru", the others "Tmavá 3D strana"
  bool circled = false;       // pie only
  // "Pozice legendy": the four radio buttons.
  bool legendTop = false;
  bool legendBottom = false;
  bool legendRight = true;
  bool legendLeft = false;
  // "Tisk"
  bool printPortrait = false;
  bool printLandscape = true;
  bool printWithoutBackground = false;

  friend bool operator==(const ChartSettings&, const ChartSettings&) = default;
};

// Reads every key of the kind; a missing key or one that is no whole number
// takes the table's reader default (the current shadow size for
// "Velikost stínu"); a file that ticks neither print orientation reads as
// landscape.
ChartSettings readChartSettings(const platform::IniFile& file, ChartKind kind, const ChartSettings& current);
// Writes every key of the kind in the table's order (commit is the caller's).
void writeChartSettings(platform::IniFile& file, ChartKind kind, const ChartSettings& settings);

}  // namespace kvelbor
