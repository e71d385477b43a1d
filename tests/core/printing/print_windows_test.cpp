/*
 * Drives the print preview window and the print sheet dialog of the main window against a scripted
 * desktop. Each test builds a fresh main window through window(), then either works the preview
 * (Tsekce) through its combo box and toolbar handlers or works PrintSheetDialog through a
 * desktop.onModal script. Assertions read back what the desktop recorded: print dialogs, print
 * jobs, messages and modal forms. Every scripted desktop answer, such as print dialog copies, a
 * cancel or a message result, is queued before the action that consumes it, and queued answers are
 * used in order.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/main/filled_journals.h"
#include "core/main/journal_switches.h"
#include "core/main/main_window_fixture.h"
#include "journal/layout_file.h"
#include "platform/bands/report_preview.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/spin_edit.h"
#include "printing/print_preview_window.h"
#include "printing/print_sheet_dialog.h"

namespace kvelbor {
namespace {

using namespace platform;
using kvelbor::testing::fillJournal;
using kvelbor::testing::showColumnSet;

// A main window that the program lock can block.
class LockableWindow : public TForm1 {
 public:
  using TForm1::TForm1;
  // Read by journalInputBlocked, so setting it to true makes the window report that the program
  // lock holds.
  bool locked = false;
  bool journalInputBlocked() const override { return locked; }
};

class PrintWindows : public kvelbor::testing::MainWindowTest {
 protected:
  // A second call first drains the previous app's posted work and destroys it, and clears the
  // onModal scripts so an old script cannot fire in the new window. Only then does it start, show
  // and fill the new window, calling zakazClick last.
  LockableWindow& window(ColumnSet set, int records) {
    if (app) {
      app->runPosted();
      app.reset();
      desktop.clearModalScripts();
    }
    auto& w = start<LockableWindow>();
    w.show();
    showColumnSet(w, set);
    fillJournal(w, columnSetInfo(set).journal, records);
    w.zakazClick();
    return w;
  }
  // Returns null when no component named "sekce" exists after the click or it is not a Tsekce; the
  // lock test relies on that null.
  Tsekce* openPreview() {
    form->commands.Nahledbutton1->click();
    return dynamic_cast<Tsekce*>(form->findComponent("sekce"));
  }
  // The change handler is called explicitly after the index is set, and the tests rely on that
  // call to prepare the picked report.
  void choose(Tsekce& preview, int index) {
    preview.ComboBox1->setItemIndex(index);
    preview.ComboBox1Change();
  }
};

// The four-item set lists 7 entries, its columns then the statement, so index 5 is its last column
// and 6 the statement. With no pick, the index is -1, and there is no page counter, no pages and
// no enabled column arrow.
TEST_F(PrintWindows, ThePreviewListsTheVariantsSheetsAndShowsNothingUntilOneIsPicked) {
  window(ColumnSet::NonPayerTaxBase4, 3);
  form->krizek->setCaption("Ne");
  Tsekce* preview = openPreview();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->caption(), "Náhled před tiskem");
  ASSERT_EQ(preview->ComboBox1->items().count(), 7);
  EXPECT_EQ(preview->ComboBox1->items().item(5), "Položka 1");
  EXPECT_EQ(preview->ComboBox1->items().item(6), "Stav na účtě");
  EXPECT_EQ(preview->ComboBox1->itemIndex(), -1);
  EXPECT_EQ(preview->stranky->caption(), "");
  EXPECT_FALSE(preview->Imagen1->enabled());
  EXPECT_FALSE(preview->QRPreview1->pages());
  // Page and print commands do nothing before a report is prepared.
  preview->ToolButton3Click();
  preview->ToolButton11Click();
  // No print dialog was opened at all, so no copies answer was consumed.
  EXPECT_TRUE(desktop.printDialogs().empty());

  // okno names the preview that shows: "1" for QRPreview1, which holds sheets, and "0" for
  // QRPreview2, which holds the statement. pc holds the picked entry.
  choose(*preview, 5);
  EXPECT_EQ(preview->okno->caption(), "1");
  EXPECT_EQ(preview->pc->caption(), "5");
  EXPECT_EQ(preview->stranky->caption(), "1 / 1");
  EXPECT_TRUE(preview->sirka1->checked());
  EXPECT_TRUE(preview->QRPreview1->currentPage()->findText("Položka 1"));
}

// The payer set lists 13 entries, so 12 is the statement. Picking it shows QRPreview2 and enables
// the forward arrow Imagen1.
TEST_F(PrintWindows, TheColumnPageArrowsFollowThePreviewsOwnVariantAndStopAtItsEnds) {
  window(ColumnSet::PayerTaxBase, 2);
  form->krizek->setCaption("Ne");
  Tsekce* preview = openPreview();
  ASSERT_NE(preview, nullptr);
  choose(*preview, 12);
  EXPECT_EQ(preview->okno->caption(), "0");
  EXPECT_TRUE(preview->Imagen1->enabled());
  // The main window switching to a journal of one column page changes nothing here.
  showColumnSet(*form, ColumnSet::NonPayerNonTax);
  // ds goes 1, 2, 2: this variant has three column pages (0 to 2), and the arrow does nothing past
  // the last one.
  for (int expected : {1, 2, 2}) {
    preview->Imagen1Click();
    EXPECT_EQ(preview->ds->value(), expected);
  }
  EXPECT_TRUE(preview->QRPreview2->currentPage()->findText("Provozní režie"));
  // Going back runs 1, 0, 0 and stops at the first page.
  for (int expected : {1, 0, 0}) {
    preview->Imagen2Click();
    EXPECT_EQ(preview->ds->value(), expected);
  }
  EXPECT_TRUE(preview->Imagen2->enabled());
  // The column page survives a detour through a sheet.
  preview->Imagen1Click();
  choose(*preview, 0);
  EXPECT_FALSE(preview->Imagen1->enabled());
  choose(*preview, 12);
  EXPECT_EQ(preview->ds->value(), 1);
  EXPECT_TRUE(preview->QRPreview2->currentPage()->findText("Materiál"));
}

// Two previews can be open at once, and recordWindows counts them. closeAll only takes effect once
// runPosted drains the posted work.
TEST_F(PrintWindows, PreviewsCloseWithTheLockAndDoNotOpenWhileItHolds) {
  auto& w = window(ColumnSet::NonPayerNonTax, 1);
  form->krizek->setCaption("Ne");
  ASSERT_NE(openPreview(), nullptr);
  ASSERT_NE(openPreview(), nullptr);
  EXPECT_EQ(w.recordWindows().openCount(), 2u);
  w.recordWindows().closeAll();
  app->runPosted();
  EXPECT_EQ(form->findComponent("sekce"), nullptr);
  w.locked = true;
  // While locked, the preview command creates no "sekce" component.
  EXPECT_EQ(openPreview(), nullptr);
  form->commands.Tisk->click();
  // Passes if no modal form was opened or the last one opened is not the print form.
  EXPECT_TRUE(desktop.modalForms().empty() || desktop.modalForms().back().caption != "Tisk");
}

// The copies answer of 3 is queued before the print button. runPosted lets the job complete before
// the job list is read.
TEST_F(PrintWindows, PrintingFromThePreviewPrintsTheShownReportOnceUnderItsTitleWithTheCopiesChosen) {
  window(ColumnSet::NonPayerTaxBase3, 2);
  form->krizek->setCaption("Ne");
  Tsekce* preview = openPreview();
  choose(*preview, 5);
  desktop.answerPrintDialog(3);
  preview->ToolButton11Click();
  app->runPosted();
  ASSERT_EQ(desktop.printJobs().size(), 1u);
  // The job is named after the shown report's title, followed by the program suffix.
  EXPECT_EQ(desktop.printJobs()[0].title, "Stav na účtě - Kvelbor 1.4");
  EXPECT_EQ(desktop.printJobs()[0].copies, 3);
  EXPECT_EQ(desktop.printJobs()[0].pages.orientation, Orientation::Landscape);
  // Printing leaves the preview's page counter as it was.
  EXPECT_EQ(preview->stranky->caption(), "1 / 1");
}

// The message answer is queued before the pick, because preparing the statement with a non-numeric
// total raises exactly one error message.
TEST_F(PrintWindows, AStatementWhoseBalanceCannotBeComputedShowsOneErrorAndNoPages) {
  window(ColumnSet::NonPayerTaxBase3, 2);
  form->krizek->setCaption("Ne");
  namedComponent<Edit>(*form, "Penize1").setText("sto");
  Tsekce* preview = openPreview();
  desktop.answerNextMessage(MessageResult::Ok);
  choose(*preview, 5);
  ASSERT_EQ(desktop.messages().size(), 1u);
  EXPECT_EQ(desktop.messages()[0].caption, "Chyba");
  // After the error, the statement preview holds no pages and the counter stays empty.
  EXPECT_FALSE(preview->QRPreview2->pages());
  EXPECT_EQ(preview->stranky->caption(), "");
  // A sheet prints the unreadable total as it stands.
  choose(*preview, 0);
  EXPECT_TRUE(preview->QRPreview1->currentPage()->findText("Celkem Příjmy: sto"));
}

// The chooser keeps the columns the journal had when the preview opened. A
// column that the item count has dropped since is not picked: a warning names
// it, the chooser goes back to what is shown and those pages stay. A column
// that is still there shows its own title and total, and the statement its
// one column page; no page ever shows the report's design texts.
TEST_F(PrintWindows, AColumnTheItemCountDroppedIsNotPickedAndEveryPageShowsItsColumn) {
  // Marks a case that picks nothing before the item count falls.
  constexpr int kNone = -1;
  const struct {
    const char* what;
    int before;         // the entry shown before the item count fell
    int entry;          // the entry picked after it fell
    std::string title;  // the column shown; empty: the pick is not taken
  } cases[] = {
      {"Položka 1, nothing shown", kNone, 5, ""},
      {"Položka 5, a sheet shown", 2, 9, ""},
      {"Položka 1, the statement shown", 10, 5, ""},
      {"a column still there", 7, 4, "Provozní režie"},
      {"the statement", 9, 10, "Provozní režie"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts over with the eight-item set, which lists 11 entries, and with enough
    // records to fill several pages.
    window(ColumnSet::NonPayerTaxBase8, 50);
    form->krizek->setCaption("Ne");
    Tsekce* preview = openPreview();
    ASSERT_EQ(preview->ComboBox1->items().count(), 11);
    if (c.before != kNone) choose(*preview, c.before);
    // The statement (entry 10) lives in QRPreview2 and every sheet in QRPreview1. The pointer is
    // kept so the check below can prove that a refused pick rebuilt nothing.
    const ReportDocument* shownBefore =
        c.before == kNone ? nullptr : (c.before == 10 ? preview->QRPreview2 : preview->QRPreview1)->pages().get();
    const std::string counterBefore = preview->stranky->caption();
    const std::size_t messages = desktop.messages().size();

    // Switching to the three-item set lowers the item count, while the chooser keeps its 11
    // entries.
    showColumnSet(*form, ColumnSet::NonPayerTaxBase3);
    desktop.answerNextMessage(MessageResult::Ok);
    choose(*preview, c.entry);

    // The okno caption picks the preview to inspect.
    ReportPreview* shown = preview->okno->caption() == "0" ? preview->QRPreview2 : preview->QRPreview1;
    if (c.title.empty()) {
      ASSERT_EQ(desktop.messages().size(), messages + 1);
      EXPECT_EQ(desktop.messages().back().caption, "Upozornění");
      // The warning quotes the dropped entry's title between Czech quotation marks.
      EXPECT_NE(desktop.messages().back().text.find("„" + preview->ComboBox1->items().item(c.entry) + "“"),
                std::string::npos);
      // The chooser returns to the earlier entry, or to -1 when nothing was picked.
      EXPECT_EQ(preview->ComboBox1->itemIndex(), c.before);
      EXPECT_EQ(preview->stranky->caption(), counterBefore);
      EXPECT_EQ(shown->pages().get(), shownBefore);
    } else {
      EXPECT_EQ(desktop.messages().size(), messages);
      ASSERT_NE(shown->currentPage(), nullptr);
      EXPECT_TRUE(shown->currentPage()->findText(c.title));
      EXPECT_FALSE(preview->Imagen1->enabled());
    }
    // Every page of both previews is checked, including pages left over from before the switch.
    for (ReportPreview* pages : {preview->QRPreview1, preview->QRPreview2})
      for (int page = 1; page <= pages->pageCount(); ++page) {
        pages->setPageNumber(page);
        EXPECT_FALSE(pages->currentPage()->findText("Sekce"));
        EXPECT_FALSE(pages->currentPage()->findText("Celkem:"));
      }
  }
}

// What the print dialog of a column set prints for one button.
struct DialogCase {
  // The column set whose print dialog is opened.
  ColumnSet set;
  // The number of entry rows the dialog shows; it matches the set's entry count.
  std::size_t rows;
  // The dialog's client height, 24 per row plus 31: for 6 rows, 6 × 24 + 31 = 175.
  int clientHeight;
  // The name of the button that prints the statement; it differs between the payer and non-payer
  // sets.
  std::string statementButton;
  // How many jobs the statement button must print, one per column page.
  int statementJobs;
};

TEST_F(PrintWindows, TheStatementButtonPrintsEveryColumnPageWithTheCopiesChosenOnce) {
  const DialogCase cases[] = {
      {ColumnSet::NonPayerTaxBase3, 6, 175, "Button6", 1}, {ColumnSet::NonPayerTaxBase4, 7, 199, "Button6", 2},
      {ColumnSet::NonPayerTaxBase8, 11, 295, "Button6", 2}, {ColumnSet::NonPayerNonTax, 5, 151, "Button6", 1},
      {ColumnSet::PayerTaxBase, 13, 343, "Button14", 3},    {ColumnSet::PayerNonTax, 12, 319, "Button14", 3},
  };
  for (const DialogCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.set));
    window(c.set, 2);
    // Copies are answered once per set, yet one set prints up to three jobs, each with 2 copies.
    // So the single copies answer covers all column pages of one click.
    desktop.answerPrintDialog(2);
    // Jobs are counted from here because the desktop keeps the jobs of earlier cases.
    const std::size_t before = desktop.printJobs().size();
    std::size_t rows = 0;
    int height = 0;
    // Runs while the Tisk click shows the dialog modally. It records the sizes, prints the
    // statement, and closes the dialog with Button7, so the click returns.
    desktop.onModal<PrintSheetDialog>([&](PrintSheetDialog& dialog) {
      rows = dialog.rows().size();
      height = dialog.clientHeight();
      dialog.button(c.statementButton).click();
      dialog.Button7->click();
    });
    form->commands.Tisk->click();
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(height, c.clientHeight);
    ASSERT_EQ(desktop.printJobs().size() - before, static_cast<std::size_t>(c.statementJobs));
    for (std::size_t i = before; i < desktop.printJobs().size(); ++i) {
      EXPECT_EQ(desktop.printJobs()[i].title, "Stav na účtě - Kvelbor 1.4");
      EXPECT_EQ(desktop.printJobs()[i].copies, 2);
    }
  }
}

// The queued answers are used in order. The cancel goes to Button1, one copy goes to Button2, and
// one copy goes to the first page of Button14; the Ok answers the error message.
TEST_F(PrintWindows, ASheetButtonPrintsItsSheetACancelPrintsNothingAndAFailureStopsThePages) {
  window(ColumnSet::PayerTaxBase, 3);
  form->findComponent("Panel6");
  // Button2's caption is expected to follow this panel's caption.
  dynamic_cast<Panel*>(form->findComponent("Panel6"))->setCaption("Náklady");
  desktop.cancelPrintDialog();
  desktop.answerPrintDialog(1);
  desktop.answerPrintDialog(1);
  desktop.answerNextMessage(MessageResult::Ok);
  std::string caption;
  desktop.onModal<PrintSheetDialog>([&](PrintSheetDialog& dialog) {
    caption = dialog.button("Button2").caption();
    dialog.button("Button1").click();   // cancelled
    dialog.button("Button2").click();   // printed
    // Armed inside the script, so only the statement's first page fails. The pages after it are
    // not printed, which leaves the sheet job from Button2 as the only job.
    desktop.failNextPrintJob("Tiskárna je odpojena.");
    dialog.button("Button14").click();  // the first page fails
    dialog.Button7->click();
  });
  form->commands.Tisk->click();
  EXPECT_EQ(caption, "Náklady");
  ASSERT_EQ(desktop.printJobs().size(), 1u);
  EXPECT_EQ(desktop.printJobs()[0].title, "Výdaje - Kvelbor 1.4");
  EXPECT_EQ(desktop.printJobs()[0].pages.orientation, Orientation::Portrait);
  ASSERT_FALSE(desktop.messages().empty());
  EXPECT_EQ(desktop.messages().back().caption, "Chyba");
  EXPECT_NE(desktop.messages().back().text.find("Tiskárna je odpojena."), std::string::npos);
}

// Button1 is clicked twice with a different layout file saved between the clicks, so each print
// uses the file as it is at its own click.
TEST_F(PrintWindows, PrintsTheLayoutSavedWhenTheClickCame) {
  window(ColumnSet::NonPayerTaxBase3, 1);
  LayoutSet layouts;
  // Section 1's total line is hidden for the first print.
  layouts.block(LayoutBlockId::section(1)).setFlag(LayoutValue::TotalLineShown, false);
  saveLayoutFile(folder / std::string(kLayoutFileName), layouts);
  desktop.answerPrintDialog(1);
  desktop.answerPrintDialog(1);
  desktop.onModal<PrintSheetDialog>([&](PrintSheetDialog& dialog) {
    dialog.button("Button1").click();
    LayoutSet shown;
    // A default layout replaces the file before the second click.
    saveLayoutFile(folder / std::string(kLayoutFileName), shown);
    dialog.button("Button1").click();
    dialog.Button7->click();
  });
  form->commands.Tisk->click();
  ASSERT_EQ(desktop.printJobs().size(), 2u);
  const TextRun* hidden = desktop.printJobs()[0].pages.pages[0].findText("Celkem Příjmy: 0");
  const TextRun* shown = desktop.printJobs()[1].pages.pages[0].findText("Celkem Příjmy: 0");
  EXPECT_EQ(hidden, nullptr);  // the total band shrank to one unit
  ASSERT_NE(shown, nullptr);
  // The total is printed in a font colour other than white; white is how a hidden part is painted.
  EXPECT_NE(shown->font.color(), clWhite);
}

}  // namespace
}  // namespace kvelbor
