// The journals, their companion grids, the work grids, and the column titles
// and totals of the main window.
#include "main/main_window.h"

#include "platform/ui/application.h"

namespace kvelbor {

using namespace platform;

namespace {

// The look every journal grid shares. No header row: row r holds record r + 1.
void shapeJournal(StringGrid& journal, int columns) {
  journal.setColCount(columns);
  journal.setRowCount(1);
  journal.setDefaultRowHeight(19);
  journal.setRowSelect(true);
  journal.setGridLines(true);
  journal.setScrollBars(ScrollBars::Vertical);
  journal.setAlignment(Alignment::Center);
  journal.font().setName("MS Sans Serif");
  journal.font().setSize(8);
  journal.setSelectedColor(clHighlight);
  journal.setColor(clWhite);
  journal.setTabStop(true);
}

void shapeWorkGrid(StringGrid& work, int columns, int rows) {
  work.setColCount(columns);
  work.setRowCount(rows);
  work.setVisible(false);
}

}  // namespace

void TForm1::buildJournals() {
  // The visible journal fills the journal area below the header strip.
  const int top = odcara->height();
  const int height = Panel20->height() - top;
  auto journal = [&](const char* name, int columns, bool visible) {
    StringGrid* g = add<StringGrid>(name, Panel20);
    shapeJournal(*g, columns);
    g->setBounds(0, top, Panel20->width(), height);
    g->setVisible(visible);
    return g;
  };
  prehled = journal("prehled", 9, true);
  prehlednd = journal("prehlednd", 8, false);
  prehledpl = journal("prehledpl", 16, false);
  prehledpln = journal("prehledpln", 15, false);

  auto hidden = [&](const char* name, int columns, int rows) {
    StringGrid* g = add<StringGrid>(name, hiddenFields_);
    shapeWorkGrid(*g, columns, rows);
    return g;
  };
  prehled2 = hidden("prehled2", 7, 1);
  prehled3 = hidden("prehled3", 7, 1);
  prehledcelek = hidden("prehledcelek", 27, 1);
  razeni = hidden("razeni", 26, 1);
  hodnotauloz = hidden("hodnotauloz", 1, 4);
  grid = hidden("grid", 9, 2);
  grid2 = hidden("grid2", 9, 2);
}

void TForm1::buildColumnTitlesAndTotals() {
  auto title = [&](std::string name, std::string caption) {
    Panel* p = add<Panel>(std::move(name), hiddenFields_);
    p->setCaption(std::move(caption));
    return p;
  };
  label7 = title("label7", "Příjmy");
  label8 = title("label8", "Výdaje");
  label10 = title("label10", "Materiál");
  label11 = title("label11", "S. + Z. pojištění");
  label12 = title("label12", "Provozní režie");
  label16 = title("label16", "Položka 1");
  label17 = title("label17", "Položka 2");
  label18 = title("label18", "Položka 3");
  label19 = title("label19", "Položka 4");
  label20 = title("label20", "Položka 5");
  static const char* const nonTaxTitles[] = {"Peněžní vklady", "Ostatní", "Osobní spotřeba", "Ostatní"};
  for (int n = 1; n <= 4; ++n) labeln[n] = title("labeln" + std::to_string(n), nonTaxTitles[n - 1]);
  static const char* const payerTitles[] = {
      "Příjmy",          "Výdaje",          "Prodej zboží",    "Výrobky, služby", "Ostatní",       "Materiál",
      "Zboží",           "Mzdy",            "Srážky z mezd",   "S. + Z. pojištění", "S. + Z. p. p.", "Provozní režie",
      "Peněžní vklady",  "Úvěry, půjčky",   "DPH",             "Peněžní dary",    "Osobní spotřeba", "Daň z příjmu",
      "Úvěry, půjčky",   "DPH",             "Peněžní dary",    "Nákup majetku",   "Nákup finan. m."};
  for (int n = 1; n <= 23; ++n) labelp[n] = title("labelp" + std::to_string(n), payerTitles[n - 1]);

  auto total = [&](std::string name) { return stateEdit(std::move(name), "0"); };
  Penize1 = total("Penize1");
  penize2 = total("penize2");
  penize3 = total("penize3");
  penize4 = total("penize4");
  penize5 = total("penize5");
  for (int n = 1; n <= 5; ++n) penizep[n] = total("penizep" + std::to_string(n));
  for (int n = 1; n <= 4; ++n) penizen[n] = total("penizen" + std::to_string(n));
  penize1p = total("penize1p");
  penize2p = total("penize2p");
  penize3p = total("penize3p");
  penize4p = total("penize4p");
  penize5p = total("penize5p");
  penizep1p = total("penizep1p");
  penizep2p = total("penizep2p");
  penizep3p = total("penizep3p");
  penizep4p = total("penizep4p");
  penizep5p = total("penizep5p");
  penizep6p = total("penizep6p");
  penizep7p = total("penizep7p");
  for (int n = 1; n <= 11; ++n) penizeppn[n] = total("penizeppn" + std::to_string(n));

  p1 = total("p1");
  v1 = total("v1");
  p2 = total("p2");
  v2 = total("v2");
  zustatek1 = total("zustatek1");
  zustatek2 = total("zustatek2");
  p1pp = total("p1pp");
  v1pp = total("v1pp");
  p2pp = total("p2pp");
  v2pp = total("v2pp");
  zustatek3 = total("zustatek3");
  zustatek4 = total("zustatek4");
}

}  // namespace kvelbor
