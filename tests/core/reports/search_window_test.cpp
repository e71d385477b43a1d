/*
 * Tests the modal search window started by the main window's "Hledat..." command. startWith fills
 * the shown column set's journal grid, runSearch scripts steps for the window and picks the menu
 * item, and search chooses a column, fills the field its kind calls for and presses Enter. Found
 * record numbers appear in ListBox2. Picking one selects that record in the journal as a click
 * would, and the journal rows stay unchanged.
 */
#include "reports/search_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/main/journal_switches.h"
#include "core/main/main_window_fixture.h"
#include "journal/window_fields.h"
#include "platform/ui/events.h"
#include "platform/ui/menu_item.h"

namespace kvelbor {
namespace {

using namespace platform;
using Texts = std::vector<std::string>;

Texts itemsOf(const ListBox& list) { return list.items().items(); }

class SearchWindowTest : public kvelbor::testing::MainWindowTest {
 protected:
  // The main window showing the journal of the set with four records:
  //   1  05.03.2004  AB-1  NÁJEM           every amount 150
  //   2  06.03.2004  ab-1  Nájem za leden  every amount 150,00
  //   3  05.03.2004  X     nájem           every amount 150,5
  //   4  07.03.2004  Y     jiný            every amount 150
  StringGrid& startWith(ColumnSet set) {
    // The application starts only once, and later calls just switch the column set, so one test
    // can walk every set.
    if (!app) {
      start();
      form->show();
    }
    kvelbor::testing::showColumnSet(*form, set);
    const ColumnSetInfo& info = columnSetInfo(set);
    StringGrid& grid = namedComponent<StringGrid>(*form, info.grid);
    const Texts rows[] = {{"1", "05.03.2004", "AB-1", "NÁJEM", "150"},
                          {"2", "06.03.2004", "ab-1", "Nájem za leden", "150,00"},
                          {"3", "05.03.2004", "X", "nájem", "150,5"},
                          {"4", "07.03.2004", "Y", "jiný", "150"}};
    grid.setRowCount(5);
    // Cleared first, so nothing left by a previously shown set remains in the grid.
    for (int row = 0; row < 5; ++row) grid.clearRow(row);
    for (int row = 0; row < 4; ++row) {
      const Texts& cells = rows[row];
      for (int col = 0; col < 4; ++col) grid.setCell(col, row, cells[static_cast<std::size_t>(col)]);
      // Every amount column of the set gets the record's amount, so any amount column finds the
      // same records.
      for (const AmountColumn& column : info.amountColumns) grid.setCell(column.column, row, cells[4]);
    }
    // Record number 5 with NÁJEM as its text; the searches for nájem still find only records 1 and
    // 3.
    grid.setCell(0, 4, "5");
    grid.setCell(3, 4, "NÁJEM");  // the spare row is never searched
    // The companion grid, where a set has one, gets the same five rows.
    if (!info.companionGrid.empty()) namedComponent<StringGrid>(*form, info.companionGrid).setRowCount(5);
    form->zakazClick();
    return grid;
  }

  // Runs "Hledat..." from its menu item with these steps in the window; the
  // last one must close it.
  void runSearch(std::vector<std::function<void(SearchWindow&)>> steps) {
    // The steps run in order against the SearchWindow once it goes modal. The scripts are cleared
    // afterwards so a later modal window is not driven by them.
    desktop.onModal<SearchWindow>(std::move(steps));
    desktop.pick(*form->commands.Hledatbutton1);
    desktop.clearModalScripts();
  }

  void chooseColumn(SearchWindow& search, int column) {
    // Done as user input, so the list's click handling runs as it would for a real click.
    desktop.input(*search.ListBox1, [&] { search.ListBox1->userClickItem(column); });
  }

  // Gives the column's field the value and presses Enter.
  void search(SearchWindow& window, int column, const std::string& value) {
    chooseColumn(window, column);
    // The field is chosen by searchKindOf(column). A Number value goes through std::stoi, so it
    // must start with digits.
    switch (searchKindOf(column)) {
      case SearchKind::Number:
        window.SpinEdit1->setValue(std::stoi(value));
        break;
      case SearchKind::Date:
        window.datum->setText(value);
        break;
      case SearchKind::DocumentNumber:
        desktop.typeText(*window.Edit1, value);
        break;
      case SearchKind::Text:
        desktop.typeText(*window.Edit2, value);
        break;
      case SearchKind::Amount:
        desktop.typeText(*window.Edit3, value);
        break;
    }
    desktop.pressKey(window, vk::Return);
  }
};

TEST_F(SearchWindowTest, FindsByEveryColumnOfEveryColumnSet) {
  for (const ColumnSetInfo& info : allColumnSets()) {
    SCOPED_TRACE(std::string(info.grid) + " " + std::to_string(info.itemCount));
    const StringGrid& journal = startWith(info.set);
    const Texts before = journal.rowTexts(1);
    const std::size_t messages = desktop.messages().size();
    runSearch({[&](SearchWindow& window) {
      EXPECT_EQ(window.columnSet(), info.set);
      // The spin edit tops out at 4, the record count, leaving out the spare row.
      EXPECT_EQ(window.SpinEdit1->maxValue(), 4);
      Texts titles = {"Číslo", "Datum", "Číslo dokladu", "Text"};
      for (const AmountColumn& column : info.amountColumns) titles.emplace_back(column.defaultTitle);
      EXPECT_EQ(itemsOf(*window.ListBox1), titles);
      // The first column is chosen at the start.
      EXPECT_EQ(window.ListBox1->itemIndex(), 0);
      EXPECT_TRUE(window.p1->visible());
      EXPECT_EQ(window.titulek->caption(), " < Hledat podle sloupce: Číslo >");
      EXPECT_EQ(window.activeControl(), window.ListBox1);

      // Text matches ignore case, also for Á: Ab-1 finds AB-1 and ab-1, and nájem finds NÁJEM and
      // nájem but not Nájem za leden, so the whole text has to match.
      const struct {
        int column;
        const char* value;
        Texts found;
      } searches[] = {
          {0, "2", {"2"}}, {1, "05.03.2004", {"1", "3"}}, {2, "Ab-1", {"1", "2"}}, {3, "nájem", {"1", "3"}}};
      for (const auto& s : searches) {
        search(window, s.column, s.value);
        EXPECT_EQ(itemsOf(*window.ListBox2), s.found) << s.column;
      }
      // Amounts compare as written: 150 finds records 1 and 4 but not 150,00 or 150,5. Choosing an
      // amount column shows panel p5 and focuses Edit3.
      for (const AmountColumn& column : info.amountColumns) {
        search(window, column.column, "150");
        EXPECT_EQ(itemsOf(*window.ListBox2), (Texts{"1", "4"})) << column.column;
        EXPECT_TRUE(window.p5->visible());
        EXPECT_EQ(window.activeControl(), window.Edit3);
      }
      desktop.click(*window.Button17);
    }});
    // A search that finds something leaves the journal untouched and shows no message.
    EXPECT_EQ(journal.rowTexts(1), before);
    EXPECT_EQ(desktop.messages().size(), messages);
  }
}

TEST_F(SearchWindowTest, NoMatchIsReportedAndTheFieldsRefuseWhatTheyCannotHold) {
  startWith(ColumnSet::NonPayerNonTax);
  const std::size_t messages = desktop.messages().size();
  runSearch({[&](SearchWindow& window) {
    // Nothing is found for Z, for nájem za (the start of a text is not enough) or for 15 (nor the
    // start of an amount). Each shows one Informace box and leaves the results empty.
    for (const auto& [column, value] : {std::pair{2, "Z"}, std::pair{3, "nájem za"}, std::pair{5, "15"}}) {
      desktop.answerNextMessage(MessageResult::Ok);
      search(window, column, value);
      EXPECT_TRUE(itemsOf(*window.ListBox2).empty());
      ASSERT_FALSE(desktop.messages().empty());
      const auto& message = desktop.messages().back();
      EXPECT_EQ(message.text, "Žádný záznam nebyl nalezen");
      EXPECT_EQ(message.caption, "Informace");
      EXPECT_EQ(message.icon, MessageIcon::Information);
    }
    EXPECT_EQ(desktop.messages().size(), messages + 3);

    // The amount field takes digits and the comma only; "Smazat" empties it.
    chooseColumn(window, 4);
    EXPECT_EQ(window.Panel1->caption(), "Zadejte Peněžní vklady a stiskněte \"Hledat\"");
    // Letters, the dot and the minus are dropped as typed, while digits and the comma stay.
    desktop.typeText(*window.Edit3, "1a5.0,-5");
    EXPECT_EQ(window.Edit3->text(), "150,5");
    desktop.click(*window.Button9);
    EXPECT_EQ(window.Edit3->text(), "");

    // "Aktuální datum" brings back today and empties the results.
    search(window, 1, "05.03.2004");
    EXPECT_EQ(itemsOf(*window.ListBox2), (Texts{"1", "3"}));
    // Button3 resets the date field to the application's today and clears the results.
    desktop.click(*window.Button3);
    EXPECT_TRUE(itemsOf(*window.ListBox2).empty());
    EXPECT_EQ(window.datum->date(), app->today());
    desktop.pressKey(window, vk::Escape);
  }});
  // Escape closed the window without another message.
  EXPECT_EQ(desktop.messages().size(), messages + 3);
}

TEST_F(SearchWindowTest, TheColumnListShowsTheTitlesTheHeaderPanelsShow) {
  startWith(ColumnSet::NonPayerTaxBase4);
  const AmountColumn& item1 = columnSetInfo(ColumnSet::NonPayerTaxBase4).amountColumns.back();
  // Renaming the header panel of the last amount column renames its list entry, the title and the
  // prompt.
  namedComponent<Panel>(*form, item1.headerPanel).setCaption("Nájem");
  runSearch({[&](SearchWindow& window) {
    EXPECT_EQ(window.ListBox1->items().item(item1.column), "Nájem");
    chooseColumn(window, item1.column);
    EXPECT_EQ(window.titulek->caption(), " < Hledat podle sloupce: Nájem >");
    EXPECT_EQ(window.Panel1->caption(), "Zadejte Nájem a stiskněte \"Hledat\"");
    desktop.click(*window.Button17);
  }});
}

TEST_F(SearchWindowTest, PickingAFoundNumberSelectsItsRecordAsAClickWould) {
  StringGrid& journal = startWith(ColumnSet::PayerTaxBase);
  const StringGrid& companion = *form->prehled3;
  // Kept to check that the search does not change the konecse caption.
  const std::string modified = form->konecse->caption();
  EXPECT_FALSE(form->commands.Editovatzaznam->enabled());
  runSearch({[&](SearchWindow& window) {
    search(window, 3, "NÁJEM");
    // The results stand beside the search once shown.
    EXPECT_FALSE(window.vysledky->visible());
    // Showing the results widens the window to 679, and hiding them returns it to 480.
    desktop.click(*window.zobrazskryj);
    EXPECT_TRUE(window.vysledky->visible());
    EXPECT_TRUE(window.Panel2->visible());
    EXPECT_EQ(window.clientWidth(), 679);
    EXPECT_EQ(window.zobrazskryj->caption(), "< &Skrýt výsledky hledání");

    // Item 1 is record 3, so journal and companion both move to grid row 2 and the record commands
    // are enabled.
    desktop.input(*window.ListBox2, [&] { window.ListBox2->userClickItem(1); });
    EXPECT_EQ(journal.row(), 2);
    EXPECT_EQ(companion.row(), 2);
    EXPECT_TRUE(form->commands.Editovatzaznam->enabled());
    EXPECT_EQ(form->aktual->caption(), "Aktuální záznam: 3");

    // The record that is current already: the click's consequences follow all the same.
    form->commands.Editovatzaznam->setEnabled(false);
    desktop.input(*window.ListBox2, [&] { window.ListBox2->userClickItem(1); });
    EXPECT_EQ(journal.row(), 2);
    EXPECT_TRUE(form->commands.Editovatzaznam->enabled());

    // A click below the numbers.
    desktop.answerNextMessage(MessageResult::Ok);
    // Index 7 lies beyond the two numbers, so a Kliknuto mimo box shows and the row stays where it
    // was.
    desktop.input(*window.ListBox2, [&] { window.ListBox2->userClickItem(7); });
    ASSERT_FALSE(desktop.messages().empty());
    EXPECT_EQ(desktop.messages().back().text, "Kliknuto mimo");
    EXPECT_EQ(journal.row(), 2);

    desktop.click(*window.zobrazskryj);
    EXPECT_EQ(window.clientWidth(), 480);
    EXPECT_EQ(window.zobrazskryj->caption(), "&Zobrazit výsledky hledání >");
    desktop.closeBox(window);
  }});
  // Closing ran the command enabling: the record commands wait for a click again.
  EXPECT_FALSE(form->commands.Editovatzaznam->enabled());
  EXPECT_EQ(form->konecse->caption(), modified);
  // Record 3 keeps all sixteen cells: the four fixed columns and twelve amount columns, each
  // 150,5.
  EXPECT_EQ(journal.rowTexts(2), (Texts{"3", "05.03.2004", "X", "nájem", "150,5", "150,5", "150,5", "150,5", "150,5",
                                        "150,5", "150,5", "150,5", "150,5", "150,5", "150,5", "150,5"}));
}

}  // namespace
}  // namespace kvelbor
