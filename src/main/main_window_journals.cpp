// The journals, their companion grids, the work grids, and the column titles
// and totals of the main window.
#include "main/main_window.h"

#include "journal/column_sets.h"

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

// Builds the four journal grids and seven hidden work grids; each journal gets 9, 8, 16 or 15
// columns, and the work grids get the column and row counts passed here.
void TForm1::buildJournals() {
  // The visible journal fills the journal area below the header strip.
  auto journal = [&](const char* name, int columns, bool visible) {
    StringGrid* g = add<StringGrid>(name, Panel20);
    shapeJournal(*g, columns);
    g->setVisible(visible);
    // All four journals sit in Panel20 with client alignment, so they cover the same area and only
    // the visible one is seen. At start that is prehled.
    g->setAlign(Align::Client);
    return g;
  };
  prehled = journal("prehled", 9, true);
  prehlednd = journal("prehlednd", 8, false);
  prehledpl = journal("prehledpl", 16, false);
  prehledpln = journal("prehledpln", 15, false);

  // Work grids go into hiddenFields_ rather than Panel20 and stay invisible. They are sized by
  // their callers' needs rather than by the journal look.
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

// Creates a title panel, a total edit starting at "0" and a warning label for every amount column
// of each journal's widest column set. Then it binds the window's members to fields by name. The
// name lookups run after the creation loop, so any field the loop added is already in place when
// looked up.
void TForm1::buildColumnTitlesAndTotals() {
  // Each amount column of each journal has a title, a total and an entry
  // warning; the widest column set of a journal has all of its columns.
  for (const JournalInfo& journal : allJournals()) {
    // Reading the widest set means a journal whose narrower sets lack some columns still gets
    // every field it can ever show.
    for (const AmountColumn& column : columnSetInfo(journal.widestSet).amountColumns) {
      add<Panel>(std::string(column.titleField), hiddenFields_)->setCaption(std::string(column.defaultTitle));
      stateEdit(std::string(column.totalField), "0");
      stateLabel(std::string(column.warningField), std::string(column.defaultWarning));
    }
  }
  label7 = named<Panel>("label7");
  label8 = named<Panel>("label8");
  label10 = named<Panel>("label10");
  label11 = named<Panel>("label11");
  label12 = named<Panel>("label12");
  label16 = named<Panel>("label16");
  label17 = named<Panel>("label17");
  label18 = named<Panel>("label18");
  label19 = named<Panel>("label19");
  label20 = named<Panel>("label20");
  // These arrays are filled from index 1. For example, n running from 1 to 4 binds labeln[1] to
  // "labeln1" through labeln[4] to "labeln4", and slot 0 is left untouched.
  for (int n = 1; n <= 4; ++n) labeln[n] = named<Panel>("labeln" + std::to_string(n));
  for (int n = 1; n <= 23; ++n) labelp[n] = named<Panel>("labelp" + std::to_string(n));

  Penize1 = named<Edit>("Penize1");
  penize2 = named<Edit>("penize2");
  penize3 = named<Edit>("penize3");
  penize4 = named<Edit>("penize4");
  penize5 = named<Edit>("penize5");
  for (int n = 1; n <= 5; ++n) penizep[n] = named<Edit>("penizep" + std::to_string(n));
  for (int n = 1; n <= 4; ++n) penizen[n] = named<Edit>("penizen" + std::to_string(n));
  penize1p = named<Edit>("penize1p");
  penize2p = named<Edit>("penize2p");
  penize3p = named<Edit>("penize3p");
  penize4p = named<Edit>("penize4p");
  penize5p = named<Edit>("penize5p");
  penizep1p = named<Edit>("penizep1p");
  penizep2p = named<Edit>("penizep2p");
  penizep3p = named<Edit>("penizep3p");
  penizep4p = named<Edit>("penizep4p");
  penizep5p = named<Edit>("penizep5p");
  penizep6p = named<Edit>("penizep6p");
  penizep7p = named<Edit>("penizep7p");
  for (int n = 1; n <= 11; ++n) penizeppn[n] = named<Edit>("penizeppn" + std::to_string(n));

  // The first warning label has no number suffix. So slot 1 maps to "labelupozorneni", and slots 2
  // to 10 map to "labelupozorneni2" through "labelupozorneni10".
  labelupozorneni[1] = named<Label>("labelupozorneni");
  for (int n = 2; n <= 10; ++n) labelupozorneni[n] = named<Label>("labelupozorneni" + std::to_string(n));
  for (int n = 1; n <= 4; ++n) labelupozornenin[n] = named<Label>("labelupozornenin" + std::to_string(n));
  for (int n = 1; n <= 12; ++n) labelupozornenip[n] = named<Label>("labelupozornenip" + std::to_string(n));
  for (int n = 1; n <= 11; ++n) labelupozornenipn[n] = named<Label>("labelupozornenipn" + std::to_string(n));

  // These totals are created like the column totals, as state edits starting at "0". They are kept
  // in their own members rather than in arrays.
  auto total = [&](std::string name) { return stateEdit(std::move(name), "0"); };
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
