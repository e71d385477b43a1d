/*
 * Drives the cash voucher command through the main window as a user would. Each test fills a
 * journal record, starts the command by menu, pop-up or tool button, then reads or acts on the
 * modal voucher form until Esc closes it. SetUp fills the firm fields once. showRecord then picks
 * the journal through its switches and selects the record. open registers the modal handler before
 * run starts the command. Checks then use the returned Shown, the desktop's message log and its
 * recorded print jobs. Every message box is answered Ok, so errors are only seen through that log.
 */
#include "reports/cash_voucher_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/main/filled_journals.h"
#include "core/main/journal_switches.h"
#include "core/main/main_window_fixture.h"
#include "platform/bands/report_pages.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/tool_button.h"

namespace kvelbor {
namespace {

using namespace platform;

// The three ways of starting the voucher command; run maps each one to its command object, and
// every route is expected to give the same voucher.
enum class Route { Menu, PopUp, ToolButton };

// Journal switches in the form setJournalSwitches takes them; the constants below pair each
// combination with the journal it selects in the tests.
struct Switches {
  const char* ndph;
  int dan;
  const char* pocetp;
};

// What the voucher form showed.
struct Shown {
  std::string caption;
  bool incomeStruck = false, expenseStruck = false;        // "PŘÍJMOVÝ", "VÝDAJOVÝ"
  bool receivedStruck = false, paidOutStruck = false;      // "Přijato od", "vyplaceno komu"
  // Copied from the form's controls the moment it opens, before any action passed to open runs, so
  // price and vat hold what the form showed before a rate was picked.
  std::string number, date, purpose, total, words, price, vat;
  // Firm name, address, town, postcode, company number and tax number, in the order open reads
  // them from the form.
  std::vector<std::string> firm;
};

class CashVoucherForm : public kvelbor::testing::MainWindowTest {
 protected:
  void SetUp() override {
    start();
    form->show();
    // Every message box is answered Ok so an error box never blocks a test; its caption, text and
    // icon stay readable through desktop.messages().
    desktop.answerMessagesWhere([](const MessageBoxRequest&) { return true; }, MessageResult::Ok);
    form->nazev->setText("Truhlářství Novák");
    form->adresa->setText("Dlouhá 5");
    form->mesto->setText("Brno");
    // Index 0 is unused because the postcode digit fields are numbered 1 to 5; these digits make
    // the form show the postcode as "602 00".
    const char* digits[] = {"", "6", "0", "2", "0", "0"};
    for (int n = 1; n <= 5; ++n) form->pscn[static_cast<std::size_t>(n)]->setText(digits[n]);
    form->ico->setText("12345678");
    form->dic->setText("CZ12345678");
  }

  // The journal of the switches shown, holding the record (date, number,
  // text, amounts from column 4) as its second of two records, picked by a
  // click as the user picks it.
  StringGrid& showRecord(const Switches& s, Journal journal, const std::vector<std::string>& amounts) {
    // The switches are set and danChange run on them before fillJournal, so the grid that is
    // filled and returned belongs to the journal the switches select.
    kvelbor::testing::setJournalSwitches(*form, s.ndph, s.dan, s.pocetp);
    form->danChange();
    StringGrid& grid = kvelbor::testing::fillJournal(*form, journal, 2);
    // The grid is widened to the journal's widest column set so every amount listed has a cell;
    // rows 0 to 2 are then set to "0", which holds no amount, so unlisted columns cannot decide
    // the voucher.
    const int width = columnSetInfo(journalInfo(journal).widestSet).columnCount;
    grid.setColCount(width);
    for (int row = 0; row < 3; ++row) grid.setRowTexts(row, StringGrid::RowTexts(static_cast<std::size_t>(width), "0"));
    StringGrid::RowTexts record = {"2", "05.03.2004", "D-17", "Nájem za březen"};
    record.insert(record.end(), amounts.begin(), amounts.end());
    // Row 1 gets the record: number, date, document number and text in columns 0 to 3, then the
    // amounts from column 4 on.
    grid.setRowTexts(1, record);
    form->zakazClick();
    // The click goes through desktop.input so it reaches the grid as user input, and the command
    // then acts on the record in row 1.
    desktop.input(grid, [&] { grid.userClickCell(1, 1); });
    return grid;
  }

  // Menu and pop-up commands are picked, while the tool button is clicked.
  void run(Route route) {
    switch (route) {
      case Route::Menu: desktop.pick(*form->commands.Doklad1); break;
      case Route::PopUp: desktop.pick(*form->commands.popdoklad); break;
      case Route::ToolButton: desktop.click(*form->commands.doklad2); break;
    }
  }

  // Runs the command by the route and reads the form, which Esc then closes.
  Shown open(Route route, const std::function<void(Tdokladform&)>& also = {}) {
    Shown shown;
    int opened = 0;
    // The handler must be registered before run, because the form is modal and run returns only
    // after it closes; opened counts the showings so exactly one can be expected.
    desktop.onModal<Tdokladform>([&](Tdokladform& f) {
      ++opened;
      shown.caption = f.caption();
      shown.incomeStruck = f.prijmy->font().strikeOut();
      shown.expenseStruck = f.vydaje->font().strikeOut();
      shown.receivedStruck = f.Label8->font().strikeOut();
      shown.paidOutStruck = f.Label10->font().strikeOut();
      shown.number = f.cislodokladu->caption();
      shown.date = f.datum->caption();
      shown.purpose = f.polozka2->text();
      shown.total = f.celkemplatba->text();
      shown.words = f.slovytext->text();
      shown.price = f.bezdph->text();
      shown.vat = f.sdph->text();
      shown.firm = {f.nazev->caption(), f.adresa->caption(), f.mesto->caption(),
                    f.psc->caption(),   f.icocislo->caption(), f.diccislo->caption()};
      // Extra actions run after the fields were read and before Esc, so whatever they change is
      // seen only in prints, messages or later checks.
      if (also) also(f);
      desktop.pressKey(f, vk::Escape);
    });
    run(route);
    EXPECT_EQ(opened, 1);
    return shown;
  }
};

// ndph "1" goes with the non-payer journals and "0" with the payer ones, and dan 1 with the
// non-tax journals; kNonPayer8 differs from kNonPayer only in pocetp.
constexpr Switches kNonPayer{"1", 0, "3"};
constexpr Switches kNonPayer8{"1", 0, "8"};
constexpr Switches kNonPayerNonTax{"1", 1, "3"};
constexpr Switches kPayer{"0", 0, "3"};
constexpr Switches kPayerNonTax{"0", 1, "3"};

// A text of a printed page at its place (mm from the paper's corner) and
// whether it is struck out.
void expectText(const ReportPage& page, const std::string& text, double left, double top, bool struck = false) {
  // SCOPED_TRACE names the text in a failure, and an ASSERT here leaves this helper only, so the
  // caller goes on to the next text.
  SCOPED_TRACE(text);
  const TextRun* run = page.findText(text);
  ASSERT_NE(run, nullptr);
  EXPECT_NEAR(run->rect.left, left, 1e-9);
  EXPECT_NEAR(run->rect.top, top, 1e-9);
  EXPECT_EQ(run->font.strikeOut(), struck);
}

TEST_F(CashVoucherForm, IncomeAndExpenseVouchersOfEachJournalByEveryRoute) {
  // Each voucher is printed after a rate was picked (-1: none) and the payer typed.
  const struct {
    const char* name;
    Switches switches;
    Journal journal;
    std::vector<std::string> amounts;
    Route route;
    bool income;
    const char* total;
    const char* words;
    // The combo item picked before printing, or -1 for none, in which case price and vat are not
    // printed and rateLine is the dotted blank.
    int rate;
    const char* price;
    const char* vat;
    const char* rateLine;
    const char* printedTotal;
  } cases[] = {
      {"non-payer income, menu", kNonPayer, Journal::NonPayerTaxBase, {"1234", "0", "0", "0", "0"}, Route::Menu,
       true, "1234", "jedentisícdvěstětřicetčtyřikorun", -1, "", "", "+ ........% DPH", "1234"},
      {"non-payer expense, pop-up", kNonPayer8, Journal::NonPayerTaxBase,
       {"0", "150,50", "0", "0", "0", "0", "0", "0", "0", "150,50"}, Route::PopUp, false, "150,50",
       "jednostopadesátkorunpadesáthaléřu", 1, "126,47", "24,03", "+ ..19..% DPH", "150,5"},
      {"non-payer income, tool button", kNonPayer, Journal::NonPayerTaxBase, {"150,50", "0", "0", "0", "0"},
       Route::ToolButton, true, "150,5", "jednostopadesátkorunpadesáthaléřu", -1, "", "", "+ ........% DPH",
       "150,5"},
      {"non-tax income", kNonPayerNonTax, Journal::NonPayerNonTax, {"0", "1000", "0", "0"}, Route::Menu, true,
       "1000", "jedentisíckorun", 0, "952,38", "47,62", "+ ...5...% DPH", "1000"},
      {"non-tax expense", kNonPayerNonTax, Journal::NonPayerNonTax, {"0", "0", "0", "150"}, Route::ToolButton,
       false, "150", "jednostopadesátkorun", 2, "122,95", "27,05", "+ ..22..% DPH", "150"},
      {"payer income", kPayer, Journal::PayerTaxBase,
       {"1000", "0", "0", "1000", "0", "0", "0", "0", "0", "0", "0", "0"}, Route::PopUp, true, "1000",
       "jedentisíckorun", 1, "840,34", "159,66", "+ ..19..% DPH", "1000"},
      {"payer expense", kPayer, Journal::PayerTaxBase,
       {"0", "150", "0", "0", "0", "0", "0", "0", "0", "0", "0", "150"}, Route::Menu, false, "150",
       "jednostopadesátkorun", 0, "142,86", "7,14", "+ ...5...% DPH", "150"},
      {"payer non-tax income", kPayerNonTax, Journal::PayerNonTax,
       {"0", "0", "1000", "0", "0", "0", "0", "0", "0", "0", "0"}, Route::ToolButton, true, "1000",
       "jedentisíckorun", 2, "819,67", "180,33", "+ ..22..% DPH", "1000"},
      {"payer non-tax expense in column 9", kPayerNonTax, Journal::PayerNonTax,
       {"0", "0", "0", "0", "0", "150", "0", "0", "0", "0", "0"}, Route::Menu, false, "150",
       "jednostopadesátkorun", 1, "126,05", "23,95", "+ ..19..% DPH", "150"},
  };
  // Expected splits are the total divided by one plus the rate, rounded to hundredths, with the
  // VAT as the remainder: 1000 at item 1 (19 %) is 1000 / 1.19 = 840,336, so 840,34 and 1000 −
  // 840,34 = 159,66.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    showRecord(c.switches, c.journal, c.amounts);
    // Print jobs pile up over the loop, so the count is taken before each voucher and exactly one
    // more is expected afterwards.
    const std::size_t jobs = desktop.printJobs().size();
    const Shown shown = open(c.route, [&](Tdokladform& f) {
      if (c.rate >= 0) desktop.input(*f.ComboBox1, [&] { f.ComboBox1->userPick(c.rate); });
      desktop.typeText(*f.polozka1, "Jan Dvořák");
      // The dialog answer is queued before Button3 is clicked, because the click shows the print
      // dialog and waits on it; the argument is the number of copies.
      desktop.answerPrintDialog(1);
      desktop.click(*f.Button3);
    });
    EXPECT_EQ(shown.caption, c.income ? "Příjmový pokladní doklad" : "Výdajový pokladní doklad");
    // The word of the other kind is struck out, the own kind's is not.
    EXPECT_EQ(shown.incomeStruck, !c.income);
    EXPECT_EQ(shown.receivedStruck, !c.income);
    EXPECT_EQ(shown.expenseStruck, c.income);
    EXPECT_EQ(shown.paidOutStruck, c.income);
    // The main form's dokladnahled caption takes the kind code of the voucher just opened, P for
    // income and V for expense.
    EXPECT_EQ(form->dokladnahled->caption(), c.income ? "P" : "V");
    EXPECT_EQ(shown.number, "D-17");
    EXPECT_EQ(shown.date, "05.03.2004");
    EXPECT_EQ(shown.purpose, "Nájem za březen");
    EXPECT_EQ(shown.total, c.total);
    EXPECT_EQ(shown.words, c.words);
    // The VAT fields stay empty until a rate is picked.
    EXPECT_EQ(shown.price, "");
    EXPECT_EQ(shown.vat, "");
    EXPECT_EQ(shown.firm, (std::vector<std::string>{"Truhlářství Novák", "Dlouhá 5", "Brno", "602 00", "12345678",
                                                    "CZ12345678"}));
    // Closing ran command enabling: the record commands wait for the next click.
    EXPECT_FALSE(form->commands.Doklad1->enabled());

    // The printed voucher, one job of one copy under the form's caption.
    ASSERT_EQ(desktop.printJobs().size(), jobs + 1);
    const auto& job = desktop.printJobs().back();
    // The job title is the form's caption followed by the program name and version.
    EXPECT_EQ(job.title, std::string(shown.caption) + " - Kvelbor 1.4");
    EXPECT_EQ(job.copies, 1);
    ASSERT_EQ(job.pages.pageCount(), 1);
    const ReportPage& page = job.pages.pages[0];
    // Positions are in mm on the voucher page, and the strike-out on paper matches the strike-out
    // the form showed.
    expectText(page, "PŘÍJMOVÝ", 12.4, 12.1, !c.income);
    expectText(page, "VÝDAJOVÝ", 33.3, 12.1, c.income);
    expectText(page, "Příjato od", 12.4, 61.6, !c.income);
    expectText(page, "vyplaceno komu", 32.8, 61.6, c.income);
    expectText(page, "D-17", 90.7, 12.1);
    expectText(page, "05.03.2004", 130.7, 12.1);
    expectText(page, "Truhlářství Novák", 26.7, 18.7);
    expectText(page, "Dlouhá 5", 26.7, 23.2);
    expectText(page, "Brno", 26.7, 27.7);
    expectText(page, "602 00", 26.9, 32.2);
    expectText(page, "12345678", 26.9, 39.9);
    expectText(page, "CZ12345678", 26.9, 44.7);
    expectText(page, c.rateLine, 88.6, 35.4);
    // Price and VAT are printed only once a rate was picked; without one, only the blank rate line
    // is checked.
    if (c.rate >= 0) {
      expectText(page, c.price, 113.7, 26.4);
      expectText(page, c.vat, 113.7, 35.4);
    }
    expectText(page, c.printedTotal, 113.7, 44.4);
    expectText(page, c.words, 22.7, 53.1);
    expectText(page, "Jan Dvořák", 12.4, 66.6);
    expectText(page, "Nájem za březen", 12.4, 78.0);
  }
  // Across all cases no message box may appear, not even one answered Ok automatically.
  EXPECT_TRUE(desktop.messages().empty());
}

TEST_F(CashVoucherForm, PreviewsFollowTheFormAndPrintsGoOutOnceWithTheChosenCopies) {
  showRecord(kNonPayer, Journal::NonPayerTaxBase, {"0", "1000", "0", "0", "0"});
  // Watches the preview's pages without keeping them alive, so their release when the form closes
  // can be checked after open returns.
  std::weak_ptr<const ReportDocument> previewed;
  open(Route::Menu, [&](Tdokladform& f) {
    // Each "Náhled" opens one more window beside the form, owned by it.
    desktop.click(*f.Button2);
    desktop.click(*f.Button2);
    std::vector<Tdokladnahled*> windows;
    for (const auto& owned : f.components())
      if (auto* window = dynamic_cast<Tdokladnahled*>(owned.get())) windows.push_back(window);
    ASSERT_EQ(windows.size(), 2u);
    // The first preview was made before any payer or rate was entered, so its page lacks the payer
    // and keeps the blank rate line.
    Tdokladnahled& preview = *windows[0];
    EXPECT_TRUE(preview.showing());
    EXPECT_EQ(preview.caption(), "Výdajový pokladní doklad");
    EXPECT_EQ(preview.markedZoomItem(), preview.Celastranka1);
    EXPECT_EQ(preview.QRPreview1->zoomMode(), PreviewZoom::WholePage);
    const ReportPage* shownPage = preview.QRPreview1->currentPage();
    ASSERT_NE(shownPage, nullptr);
    // The record holds its amount in the expense column, so the income word is struck.
    expectText(*shownPage, "PŘÍJMOVÝ", 12.4, 12.1, true);
    expectText(*shownPage, "+ ........% DPH", 88.6, 35.4);
    EXPECT_EQ(shownPage->findText("Jan Dvořák"), nullptr);
    previewed = preview.QRPreview1->pages();

    // What the user does afterwards reaches the report printed from the preview.
    desktop.typeText(*f.polozka1, "Jan Dvořák");
    desktop.input(*f.ComboBox1, [&] { f.ComboBox1->userPick(1); });
    desktop.answerPrintDialog(2);
    // Printing from the first preview after the form changed must carry the payer and the 19 %
    // split, so the preview's report follows the form's current values rather than those it
    // showed.
    desktop.click(*preview.ToolButton11);
    ASSERT_EQ(desktop.printJobs().size(), 1u);
    EXPECT_EQ(desktop.printJobs()[0].title, "Výdajový pokladní doklad - Kvelbor 1.4");
    const ReportPage& printed = desktop.printJobs()[0].pages.pages.at(0);
    expectText(printed, "Jan Dvořák", 12.4, 66.6);
    expectText(printed, "+ ..19..% DPH", 88.6, 35.4);
    expectText(printed, "840,34", 113.7, 26.4);
    expectText(printed, "159,66", 113.7, 35.4);

    // "Tisk" prints one job with the copies chosen; the copies are made once.
    const std::size_t windowsBefore = app->components().size();
    desktop.answerPrintDialog(3);
    desktop.click(*f.Button3);
    ASSERT_EQ(desktop.printJobs().size(), 2u);
    EXPECT_EQ(desktop.printJobs()[1].copies, 3);
    EXPECT_EQ(desktop.printJobs()[1].title, "Výdajový pokladní doklad - Kvelbor 1.4");

    // Cancelled, nothing prints; failed, the error says so and nothing
    // claims success. No window stays behind either way.
    desktop.cancelPrintDialog();
    desktop.click(*f.Button3);
    desktop.answerPrintDialog(1);
    desktop.failNextPrintJob("Tiskárna neodpovídá.");
    desktop.click(*f.Button3);
    // Still two jobs: neither the cancelled dialog nor the failed job added one.
    EXPECT_EQ(desktop.printJobs().size(), 2u);
    ASSERT_FALSE(desktop.messages().empty());
    EXPECT_EQ(desktop.messages().back().caption, "Chyba");
    EXPECT_NE(desktop.messages().back().text.find("Tiskárna neodpovídá."), std::string::npos);
    EXPECT_EQ(app->components().size(), windowsBefore);
  });
  // The previews closed with the form and let go of their pages.
  EXPECT_TRUE(previewed.expired());
}

TEST_F(CashVoucherForm, APickedRateSplitsTheTotalOfTheCommandAgainEachTime) {
  const struct {
    const char* total;
    int item;
    const char* price;
    const char* vat;
    const char* shownTotal;
  } picks[] = {
      {"1000", 1, "840,34", "159,66", "1000"}, {"1000", 0, "952,38", "47,62", "1000"},
      {"1000", 2, "819,67", "180,33", "1000"}, {"150", 0, "142,86", "7,14", "150"},
      {"150", 1, "126,05", "23,95", "150"},    {"150", 2, "122,95", "27,05", "150"},
      {"150,50", 1, "126,47", "24,03", "150,5"},
  };
  // Each total opens the form once and picks several rates in turn; every split must come from the
  // untouched total in celkemplatba1, not from the figures of the previous pick.
  for (const char* total : {"1000", "150", "150,50"}) {
    SCOPED_TRACE(total);
    showRecord(kNonPayer, Journal::NonPayerTaxBase, {total, "0", "0", "0", "0"});
    open(Route::Menu, [&](Tdokladform& f) {
      for (const auto& p : picks) {
        // Only the picks written for the current total apply to this opening.
        if (std::string(p.total) != total) continue;
        desktop.input(*f.ComboBox1, [&] { f.ComboBox1->userPick(p.item); });
        EXPECT_EQ(f.bezdph->text(), p.price) << "item " << p.item;
        EXPECT_EQ(f.sdph->text(), p.vat) << "item " << p.item;
        // The shown total keeps its shortest form, so 150,50 shows as 150,5, while celkemplatba1
        // holds the cell text unchanged; for example 150 at item 0 (5 %) is 150 / 1.05 = 142,857,
        // so 142,86 and 7,14.
        EXPECT_EQ(f.celkemplatba->text(), p.shownTotal) << "item " << p.item;
        EXPECT_EQ(f.celkemplatba1->text(), total);
      }
    });
  }
}

TEST_F(CashVoucherForm, ARecordWithoutAVoucherReportsTheErrorAndOpensNothing) {
  const struct {
    const char* name;
    Switches switches;
    Journal journal;
    std::vector<std::string> amounts;
  } cases[] = {
      {"payer, both sides", kPayer, Journal::PayerTaxBase,
       {"10", "20", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
      {"non-payer, nothing", kNonPayer, Journal::NonPayerTaxBase, {"0", "0", "0", "0", "0"}},
      {"non-tax, nothing", kNonPayerNonTax, Journal::NonPayerNonTax, {"0", "0", "0", "0"}},
      {"payer non-tax, nothing", kPayerNonTax, Journal::PayerNonTax,
       {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
  };
  // Registered once for the whole test, so any opening of the voucher form in any case fails it.
  desktop.onModal<Tdokladform>([](Tdokladform&) { ADD_FAILURE() << "the voucher form opened"; });
  // A record with both sides filled is rejected just as one with no amount at all, and each is
  // tried by all three routes.
  for (const auto& c : cases)
    for (Route route : {Route::Menu, Route::PopUp, Route::ToolButton}) {
      SCOPED_TRACE(c.name);
      showRecord(c.switches, c.journal, c.amounts);
      // A sentinel caption shows that no kind code is written when the voucher cannot be made.
      form->dokladnahled->setCaption("unchanged");
      const std::size_t before = desktop.messages().size();
      run(route);
      // Exactly one message per attempt: the fixed error text with the error icon.
      ASSERT_EQ(desktop.messages().size(), before + 1);
      EXPECT_EQ(desktop.messages().back().text, "Chyba při vytváření pokladního dokladu");
      EXPECT_EQ(desktop.messages().back().icon, MessageIcon::Error);
      EXPECT_EQ(form->dokladnahled->caption(), "unchanged");
    }
}

TEST_F(CashVoucherForm, CrownsAboveTheWordLimitAreReportedOnceAndTheVoucherStillOpens) {
  // The pop-up route is not tried here; menu and tool button must agree.
  for (Route route : {Route::Menu, Route::ToolButton}) {
    // 123456 crowns exceed the 99 999 that the words can express, so only the haléře part is
    // written out while the total keeps the full amount.
    showRecord(kNonPayer, Journal::NonPayerTaxBase, {"123456,5", "0", "0", "0", "0"});
    const std::size_t before = desktop.messages().size();
    const Shown shown = open(route);
    // The limit is reported in one message per opening, and the form still opens after it.
    ASSERT_EQ(desktop.messages().size(), before + 1);
    const auto& box = desktop.messages().back();
    EXPECT_EQ(box.text, "Částku v záznamu lze slovy převést jen do 99 999 Kč.");
    EXPECT_EQ(box.caption, "Chyba");
    EXPECT_EQ(box.icon, MessageIcon::Error);
    EXPECT_EQ(shown.words, "korunpadesáthaléřu");
    EXPECT_EQ(shown.total, "123456,5");
  }
}

}  // namespace
}  // namespace kvelbor
