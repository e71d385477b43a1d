/*
 * Checks the main window's "Výpis" command through a scripted desktop. The fixture fills the
 * non-payer tax-base journal and its companion grid of movements, and each test queues scripts for
 * the chooser and the listing dialog it opens. The tests then check the recomputed balances and
 * totals, the dialog captions, the previews, the print jobs, the workbook export and the main
 * window's state after closing. A modal window's steps run inside the click or menu pick that
 * opens it, so each script is queued with onModal before that action.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/main/journal_switches.h"
#include "core/main/main_window_fixture.h"
#include "journal/window_fields.h"
#include "platform/io/temp_folder.h"
#include "platform/ui/events.h"
#include "platform/ui/menu_item.h"
#include "platform/workbook/spreadsheet_program.h"
#include "platform/workbook/xlsx_reader.h"
#include "reports/all_records_dialog.h"
#include "reports/listing_chooser.h"
#include "reports/record_listing_dialog.h"

namespace kvelbor {
namespace {

using namespace platform;
using Texts = std::vector<std::string>;

// Every test starts from three records whose companion rows are columns 0 to 6: cash income, cash
// expense, an empty text, bank income, bank expense, then the cash and bank running balances,
// which are seeded with a stale "7".
class ListingWindowsTest : public kvelbor::testing::MainWindowTest {
 protected:
  // The non-payer tax-base journal with three records - a cash income of
  // 1500, a bank expense of 300, an income split into 200 in cash and 1100
  // at the bank - whose running balances and totals are stale.
  void SetUp() override {
    // The main window must be started and shown before the column set is switched, so that prehled
    // and prehled2 are the journal on screen when fill writes into them.
    start();
    form->show();
    kvelbor::testing::showColumnSet(*form, ColumnSet::NonPayerTaxBase3);
    // The movements are cash and bank amounts only; the two trailing "7" texts stand for stale
    // balances, which opening the chooser has to replace.
    fill(*form->prehled, *form->prehled2,
         {{"1500", "0", "", "0", "0", "7", "7"},
          {"0", "0", "", "0", "300", "7", "7"},
          {"200", "0", "", "1100", "0", "7", "7"}});
    form->zakazClick();
    desktop.advance(50);  // the mirror timer: no record is selected
  }

  // Writes the journal as records 1 to n plus one spare row that holds only its number. For three
  // movements the grids get four rows: rows 0 to 2 are dated 01.02.2005, 02.02.2005 and 03.02.2005
  // and carry "záznam 1" to "záznam 3", and row 3 holds just "4".
  static void fill(StringGrid& journal, StringGrid& companion, const std::vector<Texts>& movements) {
    const int records = static_cast<int>(movements.size());
    journal.setRowCount(records + 1);
    companion.setRowCount(records + 1);
    for (int r = 0; r <= records; ++r) {
      // Clearing every row first, the spare row included, leaves no text from an earlier journal
      // behind.
      journal.clearRow(r);
      companion.clearRow(r);
      journal.setCell(0, r, std::to_string(r + 1));
      // The spare row stops here, so it keeps its number but gets no date, text or movements.
      if (r == records) break;
      // The date is built by prefixing "0" to the record number, so row 2 becomes "03.02.2005".
      journal.setCell(1, r, "0" + std::to_string(r + 1) + ".02.2005");
      journal.setCell(3, r, "záznam " + std::to_string(r + 1));
      companion.setRowTexts(r, movements[static_cast<std::size_t>(r)]);
    }
  }

  // Clicks a record of the journal as the user does; the mirror timer then
  // tells the windows that a record is selected.
  void selectRecord(StringGrid& journal, int row) {
    // Column 1 is clicked; input() delivers the click as user input, so the grid's own selection
    // handlers run.
    desktop.input(journal, [&] { journal.userClickCell(1, row); });
    desktop.advance(50);
  }

  // Runs "Výpis" with these steps in the chooser; the last must close it.
  void runListing(std::vector<std::function<void(ListingChooser&)>> steps) {
    // The chooser's steps must be registered before the menu pick, because the pick opens the
    // chooser modally and only returns once the last step has closed it.
    desktop.onModal<ListingChooser>(std::move(steps));
    desktop.pick(*form->commands.vypismenu);
  }

  static Texts gridRow(const StringGrid& grid, int row) { return grid.rowTexts(row); }
  // Collects every panel's text in order, the trailing empty panel included, so the tests can
  // compare the whole status bar at once.
  static Texts statusTexts(const StatusBar& bar) {
    Texts texts;
    for (int i = 0; i < bar.panelCount(); ++i) texts.push_back(bar.panel(i).text());
    return texts;
  }
};

TEST_F(ListingWindowsTest, OneRecordListingShowsTheRecordsMovementsAndBothBalances) {
  selectRecord(*form->prehled, 2);
  // The selected row and the konecse caption are captured before the listing, so the end of the
  // test can show that the listing left both unchanged.
  const Texts record = form->prehled->rowTexts(2);
  const std::string modified = form->konecse->caption();
  runListing({[&](ListingChooser& chooser) {
    // Opening recomputed the running balances and the totals.
    EXPECT_EQ(gridRow(*form->prehled2, 2), (Texts{"200", "0", "", "1100", "0", "1700", "800"}));
    // The cash balance is 1500 + 200 = 1700 and the bank balance is -300 + 1100 = 800; both come
    // from the movements, not from the stale "7".
    EXPECT_EQ(form->zustatek1->text(), "1700");
    EXPECT_EQ(form->zustatek2->text(), "800");
    // "Záznam" is enabled only because a record was selected; the all-records test checks the
    // disabled case.
    EXPECT_TRUE(chooser.Button1->enabled());

    // Queued before Button1 is clicked, for the same modal reason as in runListing.
    desktop.onModal<RecordListingDialog>([&](RecordListingDialog& dialog) {
      EXPECT_EQ(dialog.caption(), "Výpis záznamu číslo: 3");
      EXPECT_EQ(dialog.zaznam->caption(), "Záznam číslo: 3");
      EXPECT_EQ(dialog.datum->caption(), "[ Datum: 03.02.2005 ]");
      EXPECT_EQ(dialog.prijmy1->caption(), "Příjmy:");
      EXPECT_EQ(dialog.vydaje2->caption(), "Výdaje:");
      Texts values;
      // Slots 1 to 6 are cash income, cash expense, cash balance, bank income, bank expense and
      // bank balance; a zero amount is shown as "/".
      for (int i = 1; i <= 6; ++i) values.push_back(dialog.udaje[static_cast<std::size_t>(i)]->caption());
      EXPECT_EQ(values, (Texts{"200", "/", "1700", "1100", "/", "800"}));

      // Each message box is modal inside the click, so its answer is queued before the button is
      // pressed.
      desktop.answerNextMessage(MessageResult::Ok);
      desktop.click(*dialog.Button4);
      EXPECT_EQ(desktop.messages().back().text, "Zůstatek v hotovosti je: 1700");
      EXPECT_EQ(desktop.messages().back().caption, "Informace");
      desktop.answerNextMessage(MessageResult::Ok);
      desktop.click(*dialog.Button5);
      EXPECT_EQ(desktop.messages().back().text, "Zůstatek u peněžního ústavu je: 800");

      // The preview belongs to the dialog and shows its texts.
      desktop.click(*dialog.Button2);
      // The preview is looked up among the dialog's own components by name, which shows the dialog
      // owns it.
      auto* page = dynamic_cast<RecordListingPage*>(dialog.findComponent("vypis1nahled"));
      ASSERT_NE(page, nullptr);
      EXPECT_TRUE(page->showing());
      EXPECT_EQ(page->caption(), "Výpis záznamu číslo: 3");
      EXPECT_EQ(page->markedZoomItem(), nullptr);
      const ReportPage* shown = page->QRPreview1->currentPage();
      ASSERT_NE(shown, nullptr);
      for (const char* text : {"Záznam číslo: 3", "[ Datum: 03.02.2005 ]", "Příjmy:", "Výdaje:", "200", "1100", "1700",
                               "800", "Zůstatek ze všech záznamů:", "Kvelbor 1.4"})
        EXPECT_NE(shown->findText(text), nullptr) << text;
      // One copy is chosen for the preview's print button before it is clicked; the job title is
      // the page caption with a suffix.
      desktop.answerPrintDialog(1);
      desktop.click(*page->ToolButton11);
      ASSERT_FALSE(desktop.printJobs().empty());
      EXPECT_EQ(desktop.printJobs().back().title, "Výpis záznamu číslo: 3 - Kvelbor 1.4");

      // "Tisk": the chosen copies, under no title of its own.
      desktop.answerPrintDialog(2);
      desktop.click(*dialog.Button1);
      // Two jobs in total: the one from the preview and the one from "Tisk".
      ASSERT_EQ(desktop.printJobs().size(), 2u);
      EXPECT_EQ(desktop.printJobs().back().title, "");
      EXPECT_EQ(desktop.printJobs().back().copies, 2);
      EXPECT_NE(desktop.printJobs().back().pages.pages.at(0).findText("1100"), nullptr);
      // A cancelled print dialog prints nothing and leaves no window behind.
      const std::size_t windows = app->components().size();
      desktop.cancelPrintDialog();
      desktop.click(*dialog.Button1);
      EXPECT_EQ(desktop.printJobs().size(), 2u);
      EXPECT_EQ(app->components().size(), windows);
      // Escape closes the dialog, which ends its script and lets the click on Button1 return.
      desktop.pressKey(dialog, vk::Escape);
    });
    desktop.click(*chooser.Button1);
    // Escape closes the chooser as its last step, as runListing requires.
    desktop.pressKey(chooser, vk::Escape);
  }});
  // Closing the chooser: the selection marker off, the commands recomputed.
  EXPECT_FALSE(form->klikbutton->enabled());
  EXPECT_FALSE(form->commands.Editovatzaznam->enabled());
  EXPECT_EQ(form->prehled->rowTexts(2), record);
  EXPECT_EQ(form->konecse->caption(), modified);
}

// No record is selected here, because SetUp only let the mirror timer run without a click.
TEST_F(ListingWindowsTest, AllRecordsListingShowsEveryRecordWithTheTotals) {
  runListing({[&](ListingChooser& chooser) {
    // No record was selected.
    EXPECT_FALSE(chooser.Button1->enabled());
    desktop.onModal<AllRecordsDialog>([&](AllRecordsDialog& dialog) {
      EXPECT_EQ(dialog.prehled->rowCount(), 3);
      // A balance is shown only in rows where its side moves. Row 0 shows cash 1500 with no bank
      // balance, row 1 shows bank 0 - 300 = -300 with no cash balance, and row 2 shows both, 1700
      // and 800.
      EXPECT_EQ(gridRow(*dialog.prehled, 0), (Texts{"1500", "/", "1500", "/", "/", "/"}));
      EXPECT_EQ(gridRow(*dialog.prehled, 1), (Texts{"/", "/", "/", "/", "300", "-300"}));
      EXPECT_EQ(gridRow(*dialog.prehled, 2), (Texts{"200", "/", "1700", "1100", "/", "800"}));
      // The status bar reads cash income 1500 + 200 = 1700, cash expense 0 (written as "0" here,
      // not "/"), cash balance 1700, bank income 1100, bank expense 300 and bank balance 800,
      // followed by one empty panel.
      EXPECT_EQ(statusTexts(*dialog.stav), (Texts{"1700", "0", "1700", "1100", "300", "800", ""}));
      // The six totals, the bank balance last, stand whole inside the dialog.
      int right = dialog.stav->left();
      // The bar's left edge plus the widths of the six total panels must fit within the client
      // width, so no total is cut off.
      for (int i = 0; i < 6; ++i) right += dialog.stav->panel(i).width();
      EXPECT_LE(right, dialog.clientWidth());
      EXPECT_GE(dialog.stav->panel(5).width(), 100);
      Texts titles;
      for (const Panel* title : dialog.columnTitles) titles.push_back(title->caption());
      EXPECT_EQ(titles, (Texts{"Příjmy", "Výdaje", "Zůstatek", "Příjmy", "Výdaje", "Zůstatek"}));
      EXPECT_EQ(dialog.zaznam->caption(), "Záznam číslo: 1");
      // Clicking a cell in row 1 moves the record heading and the date to the second record.
      desktop.input(*dialog.prehled, [&] { dialog.prehled->userClickCell(3, 1); });
      EXPECT_EQ(dialog.zaznam->caption(), "Záznam číslo: 2");
      EXPECT_EQ(dialog.datum->caption(), "[ Datum: 02.02.2005 ]");

      desktop.click(*dialog.Button2);
      // The all-records preview is found by its own name among the dialog's components; its single
      // page shows "1 / 1".
      auto* page = dynamic_cast<AllRecordsPage*>(dialog.findComponent("vypis2nahled"));
      ASSERT_NE(page, nullptr);
      EXPECT_EQ(page->stranky->caption(), "1 / 1");
      EXPECT_NE(page->QRPreview1->currentPage()->findText("-300"), nullptr);

      desktop.answerPrintDialog(4);
      desktop.click(*dialog.Button1);
      ASSERT_EQ(desktop.printJobs().size(), 1u);
      EXPECT_EQ(desktop.printJobs()[0].title, "Výpis všech záznamů - Kvelbor 1.4");
      EXPECT_EQ(desktop.printJobs()[0].copies, 4);

      // The listing's export sends it to a workbook; the dialog stays open.
      platform::testing::TempFolder exports;
      std::vector<std::string> opened;
      // The factory is replaced so the export opens no real program: the callback only records the
      // path of the workbook that was written into the temporary folder.
      form->setSpreadsheetFactory([&] {
        return std::make_unique<SpreadsheetProgram>(
            [&](const std::string& path, std::function<void()>) { opened.push_back(path); },
            exports.path());
      });
      const std::size_t messagesBefore = desktop.messages().size();
      desktop.click(*dialog.Button4);
      ASSERT_EQ(opened.size(), 1u);
      // The saved workbook holds the second record's bank balance, -300, in the cell the reader
      // returns for text(4, 8).
      EXPECT_EQ(platform::testing::XlsxReader(opened[0]).text(4, 8), "-300");
      // The export adds no message box, and the dialog stays open afterwards.
      EXPECT_EQ(desktop.messages().size(), messagesBefore);
      EXPECT_TRUE(dialog.showing());
      desktop.click(*dialog.Button3);
    });
    // Button2 opens the all-records dialog, whose script closes it, and Button3 then closes the
    // chooser.
    desktop.click(*chooser.Button2);
    desktop.click(*chooser.Button3);
  }});
}

TEST_F(ListingWindowsTest, APayerListsThePayersJournal) {
  // Payer journal totals: cash income 10 + 2 = 12, cash expense 4, cash balance 8, bank income 5,
  // bank expense 1, bank balance 4.
  fill(*form->prehledpl, *form->prehled3,
       {{"10", "0", "", "0", "0", "0", "0"},
        {"0", "4", "", "0", "0", "0", "0"},
        {"0", "0", "", "5", "0", "0", "0"},
        {"0", "0", "", "0", "1", "0", "0"},
        {"2", "0", "", "0", "0", "0", "0"}});
  // With ndph set to "0" and danChange run, the chooser reports the payer tax-base journal instead
  // of the non-payer one.
  form->ndph->setCaption("0");
  form->danChange();
  form->zakazClick();
  runListing({[&](ListingChooser& chooser) {
    EXPECT_EQ(chooser.journal(), Journal::PayerTaxBase);
    desktop.onModal<AllRecordsDialog>([&](AllRecordsDialog& dialog) {
      ASSERT_EQ(dialog.prehled->rowCount(), 5);
      // The helper grid keeps the record number in column 0, so its row 4 holds "5".
      EXPECT_EQ(dialog.pomocnyprehled->cell(0, 4), "5");
      // The last record's cash balance is 10 - 4 + 2 = 8.
      EXPECT_EQ(gridRow(*dialog.prehled, 4), (Texts{"2", "/", "8", "/", "/", "/"}));
      EXPECT_EQ(statusTexts(*dialog.stav), (Texts{"12", "4", "8", "5", "1", "4", ""}));
      desktop.click(*dialog.Button3);
    });
    desktop.click(*chooser.Button2);
    desktop.click(*chooser.Button3);
  }});
}

}  // namespace
}  // namespace kvelbor
