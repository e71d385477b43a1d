/*
 * Checks the file information window that the main window's information command opens modally.
 * Each test sets the main window's journals, payer switch or file captions, then registers a
 * handler that reads the window while it is up, and then picks the command. The ten list rows hold
 * two stamps, heading rows with no value, and record counts. The counts come from the journals of
 * the payer kind the switch names, and an empty journal shows "-". Headings are drawn bold red
 * whatever their letter case, and the two edit boxes show the file name and full path, with hints.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "main/file_info_window.h"
#include "main_window_fixture.h"
#include "platform/ui/menu_item.h"

namespace kvelbor {
namespace {

using namespace platform;
using RowTexts = StringGrid::RowTexts;

// Gives a grid these record rows and a spare row of zeros, which is never counted.
void setRecords(StringGrid& grid, const std::vector<RowTexts>& records) {
  // One row more than there are records, because the last row is the spare: four records give a
  // grid of five rows.
  grid.setRowCount(static_cast<int>(records.size()) + 1);
  for (std::size_t row = 0; row < records.size(); ++row) grid.setRowTexts(static_cast<int>(row), records[row]);
  // The spare row has "0" in every column, which would make it count as income and expense alike.
  // The expected counts, such as 3 tax-base incomes from four records, show that it is left out.
  grid.setRowTexts(static_cast<int>(records.size()), RowTexts(static_cast<std::size_t>(grid.colCount()), "0"));
}

using Values = std::array<std::string, 10>;

class FileInformation : public kvelbor::testing::MainWindowTest {
 protected:
  // Opens the window through its menu command and reads its rows.
  struct Shown {
    std::vector<std::string> captions;
    Values values;
    std::string fileName, fullPath;
  };
  // The handler is registered before the command is picked because it runs while the window is
  // modal. It fills shown and clicks Button3, and the caller reads the result once pick returns.
  Shown show() {
    Shown shown;
    desktop.onModal<Tinformaceos>([&](Tinformaceos& info) {
      for (int row = 0; row < info.ListView1->count(); ++row) {
        const ListItem& item = info.ListView1->item(row);
        shown.captions.push_back(item.caption);
        EXPECT_EQ(item.subItems.size(), 1u);
        // The bound keeps a longer list from writing past the ten slots. The empty check skips a
        // row that has already failed the one-sub-item expectation.
        if (row < 10 && !item.subItems.empty()) shown.values[static_cast<std::size_t>(row)] = item.subItems[0];
      }
      shown.fileName = info.Edit1->text();
      shown.fullPath = info.Edit2->text();
      desktop.click(*info.Button3);
    });
    desktop.pick(*form->commands.infoosouboru);
    return shown;
  }
};

TEST_F(FileInformation, CountsTheRecordsOfTheDocumentsPayerKind) {
  // Tax-base rows: columns 4 (income) and 5 (expense); companion rows:
  // cash 0 and 1, bank 3 and 4. Only the text "0" is zero.
  const std::vector<RowTexts> taxBase = {
      {"1", "", "", "", "100", "0"},  // income
      {"2", "", "", "", "0", "50"},   // expense
      {"3", "", "", "", "0", "0"},    // both
      {"4", "", "", "", "0,0", "0"},  // income only: "0,0" is not "0"
  };
  const std::vector<RowTexts> companion = {
      {"100", "0", "", "0", "0"},  // cash
      {"0", "0", "", "0", "50"},   // bank
      {"0", "0", "", "0", "0"},    // both
      {"0,0", "0", "", "0", "0"},  // cash only
  };
  const std::vector<RowTexts> nonPayerNonTax = {
      {"1", "", "", "", "10", "0", "0", "0"},  // income: 6 and 7 zero
      {"2", "", "", "", "0", "0", "0", "5"},   // expense: 4 and 5 zero
      {"3", "", "", "", "0", "0", "0", "0"},   // both
  };
  const std::vector<RowTexts> payerNonTax = {
      {"1", "", "", "", "0", "0", "0", "3", "0", "0", "0", "0", "0", "0", "0"},  // income: 8..14 zero
      {"2", "", "", "", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "2"},  // expense: 4..7 zero
      {"3", "", "", "", "1", "0", "0", "0", "1", "0", "0", "0", "0", "0", "0"},  // neither
  };
  const struct {
    const char* name;
    const char* ndph;
    bool fill;
    Values expected;
  } cases[] = {
      {"empty non-payer document", "1", false, {"?", "?", "", "-", "-", "-", "-", "", "-", "-"}},
      {"empty payer document", "0", false, {"?", "?", "", "-", "-", "-", "-", "", "-", "-"}},
      {"non-payer journals", "1", true, {"?", "?", "", "3", "2", "3", "2", "", "2", "2"}},
      {"payer journals", "0", true, {"?", "?", "", "-", "-", "-", "-", "", "1", "1"}},
  };
  // Each case starts its own application and resets it at the end, so journals filled by one case
  // do not reach the next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    start();
    form->show();
    form->ndph->setCaption(c.ndph);
    if (c.fill) {
      // Each kind finds the other kind's journals filled, and ignores them.
      setRecords(*form->prehled, taxBase);
      setRecords(*form->prehled2, companion);
      setRecords(*form->prehlednd, nonPayerNonTax);
      setRecords(*form->prehledpln, payerNonTax);
    }
    const Shown shown = show();
    EXPECT_EQ(shown.captions, (std::vector<std::string>{
                                  "Soubor byl vytvořen", "Poslední změna", "Ovlivňující základ daně >",
                                  "Počet záznamů - Příjmy", "Počet záznamů - Výdaje", "Počet záznamů - v hotovosti",
                                  "Počet záznamů - u peněžního ústavu", "Neovlivňující základ daně >",
                                  "Počet záznamů - Příjmy", "Počet záznamů - Výdaje"}));
    // Worked example for the non-payer journals. Tax-base income counts rows whose column 5 is "0"
    // (rows 1, 3 and 4, so 3), and expense counts rows whose column 4 is "0" (rows 2 and 3, so 2).
    // Cash counts companion rows with columns 3 and 4 zero (3), and bank counts rows with columns
    // 0 and 1 zero (2). In the payer case only the non-tax grid is filled: row 1 is income, row 2
    // expense and row 3 neither, giving 1 and 1.
    EXPECT_EQ(shown.values, c.expected);
    EXPECT_EQ(shown.fileName, "Nový.ucet");
    // A new document shows the new-document name inside the fixture's folder.
    EXPECT_EQ(shown.fullPath, folder / "Nový.ucet");
    app.reset();
  }
}

TEST_F(FileInformation, ShowsTheDocumentsNamesAndStamps) {
  start();
  form->show();
  // The four captions are shown as they are: the stamps in rows 0 and 1, and the names in the two
  // edit boxes.
  form->zcesta->setCaption("kniha.ucet");
  form->ccesta->setCaption("/home/uzivatel/doklady/kniha.ucet");
  form->sv->setCaption("2.1.2025 v 9:05:00");
  form->pz->setCaption("31.3.2025 v 17:45:10");
  const Shown shown = show();
  EXPECT_EQ(shown.values[0], "2.1.2025 v 9:05:00");
  EXPECT_EQ(shown.values[1], "31.3.2025 v 17:45:10");
  EXPECT_EQ(shown.fileName, "kniha.ucet");
  EXPECT_EQ(shown.fullPath, "/home/uzivatel/doklady/kniha.ucet");
}

TEST_F(FileInformation, DrawsHeadingsInBoldRedAndShowsLongPathsAsHints) {
  start();
  form->show();
  form->ccesta->setCaption("/home/uzivatel/velmi/dlouha/cesta/ke/slozce/s/doklady/za/rok/2025/kniha.ucet");
  desktop.onModal<Tinformaceos>([&](Tinformaceos& info) {
    EXPECT_EQ(info.ListView1->itemIndex(), 0);
    EXPECT_FALSE(info.ListView1->showColumnHeaders());
    ASSERT_EQ(info.ListView1->columns().size(), 2u);
    EXPECT_EQ(info.ListView1->columns()[0].width, 190);
    EXPECT_EQ(info.ListView1->columns()[1].width, 115);

    // A caption that differs from a heading only in letter case is a heading too.
    info.ListView1->item(4).caption = "neOVLIVŇUJÍCÍ ZÁKLAD DANĚ >";
    for (int row = 0; row < info.ListView1->count(); ++row) {
      const ListItemDrawState state = info.ListView1->drawState(row);
      const bool heading = row == 2 || row == 4 || row == 7;
      EXPECT_EQ(state.font.bold(), heading) << row;
      EXPECT_EQ(state.font.color() == clRed, heading) << row;
    }
    EXPECT_EQ(info.ListView1->drawState(2).font.size(), 8);

    // The hints are checked only after the desktop clock passes the minimum timer interval, since
    // they are expected once a timer has run.
    desktop.advance(Timer::minimumInterval);
    EXPECT_EQ(info.Edit1->hint(), "Nový.ucet");
    EXPECT_EQ(info.Edit2->hint(), form->ccesta->caption());
    EXPECT_TRUE(info.Edit2->readOnly());
    // Escape closes the modal window so that the pick below returns.
    desktop.pressKey(info, vk::Escape);
  });
  desktop.pick(*form->commands.infoosouboru);
}

}  // namespace
}  // namespace kvelbor
