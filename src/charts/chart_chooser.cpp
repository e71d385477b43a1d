/*
 * Builds the chart chooser as four tiles laid out two by two, each a caption and a small sample
 * chart of one kind, and opens the chart of a tile's kind when any part of it is clicked.
 * openChart reads the chart input from the main window's fields at click time, then runs that
 * kind's window modally through runChart, and a ConversionError from either step shows one message
 * box. The enrolment made in the constructor lets the main window's record windows close the
 * chooser; closing drops it and calls the main window's zakazClick.
 */
#include "charts/chart_chooser.h"

#include <string>

#include "charts/chart_series.h"
#include "charts/chart_window.h"
#include "journal/main_window_port.h"
#include "journal/window_fields.h"
#include "platform/charting/chart.h"
#include "platform/errors.h"
#include "platform/ui/application.h"
#include "platform/ui/events.h"
#include "platform/ui/modal_run.h"

namespace kvelbor {

using namespace platform;

namespace {

constexpr int kTileWidth = 129;
constexpr int kTileHeight = 105;
constexpr ChartKind kTileKinds[4] = {ChartKind::Pie, ChartKind::Column, ChartKind::Bar, ChartKind::Line};

// The small picture of a tile: a chart of its kind over a few made-up values.
void drawTilePicture(charting::ChartModel& picture) {
  // Fixed sample values, coloured by palette entries 1 to 4; legend and marks stay off, so the
  // small picture shows only the shapes.
  constexpr double kValues[] = {3, 5, 2, 4};
  for (int i = 0; i < 4; ++i) picture.append(kValues[i], {}, paletteColour(i + 1));
  charting::ChartLook& look = picture.look();
  look.showInLegend = false;
  look.marksVisible = false;
  look.panelColor = clBtnFace;
}

template <typename W>
void runChart(Component& owner, MainWindowPort& main, const ChartInput& input) {
  runOwnedModal<W>(
      owner,
      [&input](W& window) {
        // The input is handed over before the Button5 click, so that click works on the values
        // just read.
        window.setChartInput(input);
        window.Button5->click();
      },
      main);
}

}  // namespace

ChartChooser::ChartChooser(MainWindowPort& main) : Form("vybergrafu"), main_(main) {
  setCaption("Výběr grafu");
  setBorderStyle(BorderStyle::ToolWindow);
  setPosition(FormPosition::ScreenCenter);
  setClientWidth(259);
  setClientHeight(210);
  setKeyPreview(true);
  font().setName("MS Sans Serif");
  buildWindow();
  enrolment_ = main_.recordWindows().enrol([this] { close(); });
  onKeyDown = [this](Component*, int& key, int) {
    if (key == vk::Escape) close();
  };
  onClose = [this](Component*, CloseAction&) {
    enrolment_.reset();
    main_.zakazClick(this);
  };
}

void ChartChooser::buildWindow() {
  for (int i = 0; i < 4; ++i) {
    const auto index = static_cast<std::size_t>(i);
    const ChartKind kind = kTileKinds[i];
    const std::string number = std::to_string(i + 1);
    Panel& tile = make<Panel>("Panel" + number);
    tile.setParent(this);
    // Neighbours overlap by one pixel: tile i = 3 sits at x = 128, y = 104 and ends at 257 and
    // 209.
    tile.setBounds((i % 2) * (kTileWidth - 1), (i / 2) * (kTileHeight - 1), kTileWidth, kTileHeight);
    tile.setBevelInner(Bevel::Lowered);
    tile.setCursor(Cursor::Hand);
    Label& caption = make<Label>("Label" + number);
    caption.setParent(&tile);
    caption.setBounds(4, 8, kTileWidth - 8, 13);
    caption.setCaption(std::string(chartKindInfo(kind).tileCaption));
    caption.setAlignment(Alignment::Center);
    caption.font().setStyle(fsBold);
    caption.font().setSize(10);  // 13 pixels high
    caption.setCursor(Cursor::Hand);
    auto& picture = make<charting::Chart>("Image" + number, chartKindInfo(kind).series);
    picture.setParent(&tile);
    picture.setBounds(16, 30, 97, 65);
    picture.setCursor(Cursor::Hand);
    drawTilePicture(picture.model());
    tiles[index] = &tile;
    captions[index] = &caption;
    // All three parts carry the same handler, so a click on the caption or the picture opens the
    // chart just as a click on the tile does.
    for (Control* part : std::initializer_list<Control*>{&tile, &caption, &picture})
      part->onClick = [this, kind](Component*) { openChart(kind); };
  }
}

void ChartChooser::openChart(ChartKind kind) {
  // While the program is locked, a click does nothing.
  if (main_.programLocked()) return;
  ChartInput input;
  try {
    input = chartInput(windowFieldReader(main_.form()));
  } catch (const ConversionError& e) {
    // A total that cannot be read: one box, and no chart.
    main_.app().messageBox(e.what(), "Chyba", MessageButtons::Ok, MessageIcon::Error);
    return;
  }
  try {
    switch (kind) {
      case ChartKind::Pie: runChart<Tvysecovygraf>(*this, main_, input); break;
      case ChartKind::Column: runChart<Tsloupcovygraf>(*this, main_, input); break;
      case ChartKind::Bar: runChart<Tpruhovygraf>(*this, main_, input); break;
      case ChartKind::Line: runChart<Tspojnicovygraf>(*this, main_, input); break;
    }
  } catch (const ConversionError& e) {
    main_.app().messageBox(e.what(), "Chyba", MessageButtons::Ok, MessageIcon::Error);
  }
}

}  // namespace kvelbor
