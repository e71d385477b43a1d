/*
 * Checks how the main window's journal grids handle clicks, double clicks, keys and moves made by
 * code. It covers which row becomes current, when the selected-record commands come on, how the
 * companion grid follows, and how the info strip and header panels are refreshed. showJournal
 * starts a BlockableWindow on first use, then gives every case the same start: one filled journal
 * visible, command enabling run, and edit and delete counters at zero. The blocked flag stands in
 * for the program lock, so one test can show that each grid event is refused while it is set.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "filled_journals.h"
#include "main_window_fixture.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/tool_button.h"

namespace kvelbor {
namespace {

using namespace platform;
using kvelbor::testing::fillJournal;

// The four journals, in the order the tests loop over them.
constexpr Journal kJournals[] = {Journal::NonPayerTaxBase, Journal::NonPayerNonTax, Journal::PayerTaxBase,
                                 Journal::PayerNonTax};

// A main window whose journals can be blocked, as the program lock blocks them.
class BlockableWindow : public TForm1 {
 public:
  using TForm1::TForm1;
  bool blocked = false;
  // Reports the test's flag, so the grid handlers see the lock exactly when a test sets it.
  bool journalInputBlocked() const override { return blocked; }
};

class JournalGridEvents : public kvelbor::testing::MainWindowTest {
 protected:
  // The window shown with one journal of `records` records in view, the
  // commands as command enabling leaves them, and counters on the edit and
  // delete commands.
  StringGrid& showJournal(Journal journal, int records) {
    // The window is started only on the first call; later calls reuse it, so the counting handlers
    // are installed once.
    if (!form) {
      start<BlockableWindow>();
      form->show();
      // Replacing the commands' click handlers counts what would run, without opening dialogs or
      // removing rows.
      form->commands.Editovatzaznam->onClick = [this](Component*) { ++edits; };
      form->commands.Smazatzaznam->onClick = [this](Component*) { ++deletes; };
    }
    // Hiding every journal first leaves the filled one as the only visible grid.
    for (StringGrid* grid : form->journals()) grid->setVisible(false);
    StringGrid& grid = fillJournal(*form, journal, records);
    grid.setVisible(true);
    // Row 0 is current when command enabling runs, so the selected-record commands start off until
    // a click.
    grid.setRow(0);
    form->zakazClick();
    // Cleared after command enabling, so only what a test does afterward is counted.
    edits = deletes = 0;
    return grid;
  }
  BlockableWindow& window() { return static_cast<BlockableWindow&>(*form); }

  // Goes through the desktop's input path, as a user click would, so the grid's event handlers
  // run.
  void clickCell(StringGrid& grid, int row) {
    desktop.input(grid, [&] { grid.userClickCell(1, row); });
  }
  void doubleClickCell(StringGrid& grid, int row) {
    // A real double click delivers its first click as well, so both are sent.
    desktop.input(grid, [&] {
      grid.userClickCell(1, row);
      grid.userDblClickCell(1, row);
    });
  }
  void pressInGrid(StringGrid& grid, int key, int shift = 0) {
    // The grid is focused first so the key arrives as a key pressed in the journal.
    desktop.focus(grid);
    desktop.pressKey(*form, key, shift);
  }

  // The nine places of the commands that act on the selected record.
  std::vector<bool> selectedRecordCommands() const {
    const MainWindowCommands& c = form->commands;
    return {c.Editovatzaznam->enabled(), c.editovatzaznam1->enabled(), c.Smazatzaznam->enabled(),
            c.smazatzaznam1->enabled(),  c.doklad2->enabled(),         c.Doklad1->enabled(),
            c.popeditovat->enabled(),    c.popsmazat->enabled(),       c.popdoklad->enabled()};
  }

  int edits = 0;
  int deletes = 0;
};

// Expected states for the nine places returned by selectedRecordCommands.
const std::vector<bool> kAllOn(9, true);
const std::vector<bool> kAllOff(9, false);

TEST_F(JournalGridEvents, TheSpareRowNeverBecomesCurrentAndEveryMoveIsReportedAsAClick) {
  // With two records the grid has three rows, the last a spare. A changed current-record label is
  // taken as the sign that a click was reported. Only the move made by code (setRow(2)) is not
  // reported, and it is refused too, leaving row 1.
  const struct {
    const char* step;
    std::function<void(StringGrid&)> act;
    int row;
    bool clickReported;
  } steps[] = {
      {"click on the second record", [this](StringGrid& g) { clickCell(g, 1); }, 1, true},
      {"click on the spare row", [this](StringGrid& g) { clickCell(g, 2); }, 1, true},
      {"down on the last record", [this](StringGrid& g) { pressInGrid(g, vk::Down); }, 1, true},
      {"end", [this](StringGrid& g) { pressInGrid(g, vk::End); }, 1, true},
      {"home", [this](StringGrid& g) { pressInGrid(g, vk::Home); }, 0, true},
      {"up on the first record", [this](StringGrid& g) { pressInGrid(g, vk::Up); }, 0, true},
      // A page past the last record of so short a journal stops on it.
      {"page down", [this](StringGrid& g) { pressInGrid(g, vk::Next); }, 1, true},
      {"code moving to the spare row", [](StringGrid& g) { g.setRow(2); }, 1, false},
  };
  for (Journal journal : kJournals) {
    SCOPED_TRACE(std::string(journalInfo(journal).grid));
    StringGrid& grid = showJournal(journal, 2);
    for (const auto& s : steps) {
      SCOPED_TRACE(s.step);
      // Resetting the label to "-" before each step makes any click report visible.
      form->aktual->setCaption("-");
      s.act(grid);
      EXPECT_EQ(grid.row(), s.row);
      EXPECT_EQ(form->aktual->caption() != "-", s.clickReported);
    }
  }
}

TEST_F(JournalGridEvents, AClickSelectsTheRecordAndMovesTheCompanionGrid) {
  const struct {
    Journal journal;
    int records;
    // Member pointer to the grid that must follow the journal's current row.
    StringGrid* TForm1::*companion;  // null: the journal has none
  } cases[] = {
      {Journal::NonPayerTaxBase, 3, &TForm1::prehled2}, {Journal::NonPayerNonTax, 3, nullptr},
      {Journal::PayerTaxBase, 3, &TForm1::prehled3},    {Journal::PayerNonTax, 3, nullptr},
      {Journal::NonPayerTaxBase, 0, &TForm1::prehled2}, {Journal::PayerNonTax, 0, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(journalInfo(c.journal).grid) + " with " + std::to_string(c.records));
    StringGrid& grid = showJournal(c.journal, c.records);
    // Both companions get four rows and start on row 0, so a companion that moves, and one that
    // must not, can both be seen.
    for (StringGrid* companion : {form->prehled2, form->prehled3}) {
      companion->setRowCount(4);
      companion->setRow(0);
    }
    // The clicked row's number cell is set to "07". The label then shows "7", so the number is
    // read as a number, not copied as text. With no records, row 0 is the spare row and the label
    // shows no number.
    grid.setCell(0, c.records > 0 ? 2 : 0, "07");
    // Marker captions that a click must leave untouched.
    form->pocetz->setCaption("count");
    form->serazenopodleinformace->setCaption("sort");

    clickCell(grid, c.records > 0 ? 2 : 0);
    EXPECT_EQ(selectedRecordCommands(), c.records > 0 ? kAllOn : kAllOff);
    EXPECT_EQ(form->aktual->caption(), c.records > 0 ? "Aktuální záznam: 7" : "Aktuální záznam: ");
    for (StringGrid* TForm1::*companion : {&TForm1::prehled2, &TForm1::prehled3})
      EXPECT_EQ((form->*companion)->row(), companion == c.companion ? grid.row() : 0);
    EXPECT_EQ(form->pocetz->caption(), "count");
    EXPECT_EQ(form->serazenopodleinformace->caption(), "sort");

    // A later click never takes the commands back.
    if (c.records > 0) {
      clickCell(grid, 0);
      EXPECT_EQ(selectedRecordCommands(), kAllOn);
    }
  }
}

TEST_F(JournalGridEvents, ADoubleClickEditsARecordAndNothingElse) {
  for (Journal journal : kJournals) {
    SCOPED_TRACE(std::string(journalInfo(journal).grid));
    // With zero records row 0 is the spare row and nothing is edited; with one record it is edited
    // once, so edits equals records.
    for (int records : {0, 1}) {
      // The command is off before: the first click of the double click enables it.
      StringGrid& grid = showJournal(journal, records);
      doubleClickCell(grid, 0);
      EXPECT_EQ(edits, records);
    }
  }
}

TEST_F(JournalGridEvents, DeleteRemovesOnlyAPickedRecord) {
  // Delete acts with or without Shift and Ctrl, other keys do nothing, and a record must have been
  // picked by a click since command enabling. On an empty journal, even with every command on,
  // Delete on the spare row deletes nothing.
  const struct {
    const char* what;
    int records;
    std::function<void(StringGrid&)> before;
    int key;
    int shift;
    int deletes;
  } cases[] = {
      {"a picked record", 2, [this](StringGrid& g) { clickCell(g, 1); }, vk::Delete, 0, 1},
      {"with shift", 2, [this](StringGrid& g) { clickCell(g, 1); }, vk::Delete, ssShift | ssCtrl, 1},
      {"another key", 2, [this](StringGrid& g) { clickCell(g, 1); }, vk::Insert, 0, 0},
      {"nothing picked since command enabling", 2, [](StringGrid&) {}, vk::Delete, 0, 0},
      {"while a row pick waits",
       2,
       [this](StringGrid& g) {
         clickCell(g, 1);
         // The whole-window disable after the pick leaves Delete doing nothing.
         form->zakazatbClick();
       },
       vk::Delete, 0, 0},
      {"the spare row with every command on", 0, [this](StringGrid&) { form->povolitbClick(); }, vk::Delete,
       0, 0},
  };
  for (Journal journal : kJournals) {
    SCOPED_TRACE(std::string(journalInfo(journal).grid));
    for (const auto& c : cases) {
      SCOPED_TRACE(c.what);
      StringGrid& grid = showJournal(journal, c.records);
      c.before(grid);
      pressInGrid(grid, c.key, c.shift);
      EXPECT_EQ(deletes, c.deletes);
    }
  }
}

TEST_F(JournalGridEvents, ABlockedJournalTakesNoInputAndAsksOnEveryEvent) {
  for (Journal journal : kJournals) {
    SCOPED_TRACE(std::string(journalInfo(journal).grid));
    StringGrid& grid = showJournal(journal, 3);
    form->povolitbClick();  // every command on, so only the block can stop them
    // From here on each handler must refuse its event: the row stays 0, the label keeps "-" and
    // neither counter moves.
    window().blocked = true;
    form->aktual->setCaption("-");
    clickCell(grid, 1);
    doubleClickCell(grid, 2);
    pressInGrid(grid, vk::Down);
    pressInGrid(grid, vk::Delete);
    EXPECT_EQ(grid.row(), 0);
    EXPECT_EQ(form->aktual->caption(), "-");
    EXPECT_EQ(edits + deletes, 0);

    window().blocked = false;
    // After unblocking, command enabling and one click must behave normally again, showing the
    // block left no lasting state.
    form->zakazClick();
    clickCell(grid, 1);
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(selectedRecordCommands(), kAllOn);
  }
}

TEST_F(JournalGridEvents, TheInfoStripShowsTheRefreshedJournalAndSwitchesItsHeaderPanels) {
  const struct {
    // Member pointer to the info strip button of the journal. The expected sort caption follows
    // from the code and direction labels, or from a renamed panel caption. With no records, every
    // caption part is empty.
    Button* TForm1::*button;
    Journal journal;
    int records;
    const char* code;
    const char* direction;
    const char* current;
    const char* count;
    const char* sortedBy;
  } cases[] = {
      {&TForm1::i1, Journal::NonPayerTaxBase, 0, "1", "0", "", "", ""},
      {&TForm1::i1, Journal::NonPayerTaxBase, 1, "0", "0", "1", "1", "Datum ( Rok, měsíc, den )"},
      {&TForm1::i1, Journal::NonPayerTaxBase, 2, "13", "0", "2", "2", ""},
      {&TForm1::I2, Journal::NonPayerNonTax, 2, "14", "0", "2", "2", "Výdaje druhé"},
      {&TForm1::I2, Journal::NonPayerNonTax, 0, "14", "0", "", "", ""},
      {&TForm1::i3, Journal::PayerTaxBase, 3, "17", "0", "3", "3", "Zálohy"},
      {&TForm1::i3, Journal::PayerTaxBase, 3, "18", "0", "3", "3", "Ostatní"},
      {&TForm1::i4, Journal::PayerNonTax, 2, "0", "1", "2", "2", "Datum ( Nejnovější > nejstarší )"},
      {&TForm1::i4, Journal::PayerNonTax, 2, "2", "0", "2", "2", "Text"},
  };
  for (const auto& c : cases) {
    const JournalInfo& info = journalInfo(c.journal);
    SCOPED_TRACE(std::string(info.grid) + " with " + std::to_string(c.records) + ", code " + c.code);
    StringGrid& grid = showJournal(c.journal, c.records);
    // The last record becomes current, so the current-record caption equals the record count; an
    // empty journal uses row 0.
    grid.setRow(std::max(0, c.records - 1));
    // The sort code and date direction labels are found by the names in the journal's info, so
    // each journal uses its own pair.
    dynamic_cast<Label&>(field(std::string(info.sortCodeField))).setCaption(c.code);
    dynamic_cast<Label&>(field(std::string(info.dateDirectionField))).setCaption(c.direction);
    // Captions as the user renamed them, read when the strip is refreshed.
    form->paneln2->setCaption("Výdaje druhé");
    form->Panel28->setCaption("Zálohy");
    form->Panel29->setCaption("Ostatní");
    // Header panels start in the opposite state. The journal's own sort panels must end up on
    // exactly when it has records, and every other panel must keep the opposite state.
    const bool panelsOn = c.records > 0;
    for (Panel* panel : form->headerPanels()) panel->setEnabled(!panelsOn);

    (form->*c.button)->click();
    EXPECT_EQ(form->aktual->caption(), std::string("Aktuální záznam: ") + c.current);
    EXPECT_EQ(form->pocetz->caption(), std::string("Počet záznamů: ") + c.count);
    EXPECT_EQ(form->serazenopodleinformace->caption(), std::string("Seřazeno podle sloupce: ") + c.sortedBy);
    const std::set<std::string_view> own(info.sortPanels.begin(), info.sortPanels.end());
    for (const Panel* panel : form->headerPanels())
      EXPECT_EQ(panel->enabled(), own.contains(panel->name()) ? panelsOn : !panelsOn) << panel->name();
  }
}

TEST_F(JournalGridEvents, RenumberingRewritesTheNumbersOfEveryJournal) {
  // No journal needs showing, so the window is started directly.
  start();
  for (Journal journal : kJournals) {
    StringGrid& grid = fillJournal(*form, journal, 3);
    // Three records plus the spare row make four rows, each given the wrong number 9.
    for (int row = 0; row < 4; ++row) {
      grid.setCell(0, row, "9");
      grid.setCell(1, row, "text " + std::to_string(row));
    }
  }
  // Must write 1-based numbers into column 0 of every row, the spare row included, of all four
  // journals, leaving column 1 as it was.
  form->RenumberJournals();
  for (Journal journal : kJournals) {
    const StringGrid& grid = kvelbor::testing::journalGrid(*form, journal);
    for (int row = 0; row < 4; ++row) {
      EXPECT_EQ(grid.cell(0, row), std::to_string(row + 1)) << journalInfo(journal).grid;
      EXPECT_EQ(grid.cell(1, row), "text " + std::to_string(row));
    }
  }
}

}  // namespace
}  // namespace kvelbor
