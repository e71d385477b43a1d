/*
 * Tests the page layout dialog's preview against printing. For several column sets a layout change
 * made in the dialog but not yet saved must show in the preview exactly as the print dialog prints
 * it after OK, page for page and primitive for primitive. Further tests check the preview's arrows
 * across its variants, that cancelling the dialog closes every preview it opened, and that a
 * journal with no records gets a message instead of a preview.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/main/filled_journals.h"
#include "core/main/journal_switches.h"
#include "core/main/main_window_fixture.h"
#include "journal/layout_file.h"
#include "layout/page_layout_dialog.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/spin_edit.h"
#include "printing/print_preview_window.h"
#include "printing/print_sheet_dialog.h"

namespace kvelbor {
namespace {

using namespace platform;

class LayoutPreview : public kvelbor::testing::MainWindowTest {
 protected:
  // A window from the previous case is torn down first: its posted work runs, then the modal
  // scripts are dropped so they cannot answer this case's dialogs.
  void startWith(ColumnSet set, int records) {
    if (app) {
      app->runPosted();
      app.reset();
      desktop.clearModalScripts();
    }
    start();
    form->show();
    kvelbor::testing::showColumnSet(*form, set);
    StringGrid& grid = kvelbor::testing::fillJournal(*form, columnSetInfo(set).journal, records);
    // Every cell past column 0 reads "column,row", so each record differs; column 3 of row 5 reads
    // "3,5".
    for (int r = 0; r < records; ++r)
      for (int c = 1; c < grid.colCount(); ++c) grid.setCell(c, r, std::to_string(c) + "," + std::to_string(r));
    // Called after the fill so the commands follow the records.
    form->zakazClick();
    LayoutSet saved;
    // A default-constructed layout set is saved first, so every case starts from the same file and
    // only the dialog's change differs.
    saveLayoutFile(folder / std::string(kLayoutFileName), saved);
  }
  // Runs "Vzhled stránky" with the steps; the last must close the dialog.
  void runDialog(std::function<void(Tvzhled&)> steps) {
    // The steps are registered before the click because the dialog runs modally inside that click.
    desktop.onModal<Tvzhled>(std::move(steps));
    form->commands.Vzhledstranky1->click();
  }
  static Tsekce& openPreview(Tvzhled& dialog) {
    dialog.nahledbuttonClick();
    // The newest of the dialog's previews.
    Tsekce* preview = nullptr;
    // The loop runs to the end rather than stopping at the first match, because earlier previews
    // stay owned by the dialog.
    for (const auto& owned : dialog.components())
      if (auto* found = dynamic_cast<Tsekce*>(owned.get())) preview = found;
    if (!preview) throw std::runtime_error("no layout preview");
    return *preview;
  }
  static void choose(Tsekce& preview, int index) {
    preview.ComboBox1->setItemIndex(index);
    // The change handler is called after setting the index, as a pick by the user would run it.
    preview.ComboBox1Change();
  }
  // What the print dialog prints for a button: the pages of its jobs.
  std::vector<std::vector<ReportPage>> printed(const std::string& button) {
    const std::size_t before = desktop.printJobs().size();
    // One copy is answered for the system print dialog that the print sheet dialog leads to.
    desktop.answerPrintDialog(1);
    desktop.onModal<PrintSheetDialog>([&](PrintSheetDialog& dialog) {
      dialog.button(button).click();
      dialog.Button7->click();
    });
    form->commands.Tisk->click();
    std::vector<std::vector<ReportPage>> out;
    // Only jobs added after `before` are taken, each as its own list of pages.
    for (std::size_t i = before; i < desktop.printJobs().size(); ++i) out.push_back(desktop.printJobs()[i].pages.pages);
    return out;
  }
};

using Change = std::function<void(LayoutBlock&)>;

// Two runs of pages draw the same: page for page, primitive for primitive.
bool samePages(const std::vector<std::vector<ReportPage>>& a, const std::vector<std::vector<ReportPage>>& b) {
  // Run counts, then page counts per run, must match before any page is compared.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].size() != b[i].size()) return false;
    for (std::size_t p = 0; p < a[i].size(); ++p)
      if (a[i][p].number != b[i][p].number || a[i][p].width != b[i][p].width || a[i][p].height != b[i][p].height ||
          a[i][p].items != b[i][p].items)
        return false;
  }
  return true;
}

TEST_F(LayoutPreview, ShowsTheDialogsUnsavedValuesAsPrintingShowsThemAfterOk) {
  const struct {
    ColumnSet set;
    int entry;          // the sheet or statement picked
    std::string button; // the print dialog's button for it
    LayoutBlockId block;
    Change change;
  } cases[] = {
      {ColumnSet::NonPayerTaxBase3, 1, "Button2", LayoutBlockId::section(2),
       [](LayoutBlock& b) { b.setNumber(LayoutValue::ColumnsFontSize, 14); }},
      {ColumnSet::NonPayerTaxBase6, 5, "Button8", LayoutBlockId::section(7),
       [](LayoutBlock& b) { b.setFlag(LayoutValue::PageHeaderShown, false); }},
      {ColumnSet::NonPayerTaxBase8, 10, "Button6", LayoutBlockId::section(6),
       [](LayoutBlock& b) {
         b.setNumber(LayoutValue::TotalLineFontColor, 0x0000FF);
         b.setNumber(LayoutValue::TotalLineFrameWidth, 3);
       }},
      {ColumnSet::PayerNonTax, 11, "Button14", LayoutBlockId::payer(25),
       [](LayoutBlock& b) { b.setFlag(LayoutValue::TotalLineShown, false); }},
      {ColumnSet::PayerTaxBase, 3, "Button4", LayoutBlockId::payer(4),
       [](LayoutBlock& b) { b.setText(LayoutValue::RowsAlignment, "Vpravo"); }},
  };
  for (const auto& c : cases) {
    // The trace packs set and entry into one number: a set valued 3 with entry 10 shows as 310.
    SCOPED_TRACE(static_cast<int>(c.set) * 100 + c.entry);
    startWith(c.set, 60);
    std::vector<std::vector<ReportPage>> shown;
    runDialog([&](Tvzhled& dialog) {
      // The change goes into the dialog's working layout set, not the saved file, so the preview
      // must read unsaved values.
      c.change(dialog.layoutSet().block(c.block));
      Tsekce& preview = openPreview(dialog);
      choose(preview, c.entry);
      // A caption of "1" is drawn whole from QRPreview1; otherwise each column page is selected
      // through ds and drawn from QRPreview2 as a run of its own.
      if (preview.okno->caption() == "1") {
        shown.push_back(preview.QRPreview1->pages()->drawAll()->pages);
      } else {
        for (int page = 0; page < statementColumnPages(preview.journal(), preview.itemCount()); ++page) {
          preview.ds->setValue(page);
          preview.ShowStatementReport();
          shown.push_back(preview.QRPreview2->pages()->drawAll()->pages);
        }
      }
      EXPECT_FALSE(shown.front().empty());
      dialog.okClick();
    });
    const auto jobs = printed(c.button);
    // One print job per shown run: a statement drawn over three column pages must print as three
    // jobs matching those three runs.
    EXPECT_EQ(jobs.size(), shown.size());
    EXPECT_TRUE(samePages(jobs, shown));
  }
}

TEST_F(LayoutPreview, TheArrowsFollowThePreviewsVariantAndTheDialogClosesEveryPreview) {
  startWith(ColumnSet::NonPayerTaxBase4, 2);
  // The non-tax journal gets records of its own so the second preview has something to show.
  kvelbor::testing::fillJournal(*form, Journal::NonPayerNonTax, 2);
  runDialog([&](Tvzhled& dialog) {
    Tsekce& first = openPreview(dialog);
    EXPECT_EQ(first.caption(), "Vzhled stránky - Náhled před tiskem");
    EXPECT_FALSE(first.ToolButton11->visible());
    choose(first, 6);
    EXPECT_TRUE(first.Imagen1->enabled());
    // Two clicks on the arrow leave ds at 1 while the preview still counts one page.
    first.Imagen1Click();
    first.Imagen1Click();
    EXPECT_EQ(first.ds->value(), 1);
    EXPECT_EQ(first.stranky->caption(), "1 / 1");
    // The dialog switched to the non-tax journal: a preview of one column page.
    dialog.dan->setItemIndex(1);
    dialog.danClick();
    Tsekce& second = openPreview(dialog);
    // The non-tax journal offers five entries, so index 4 is the last.
    ASSERT_EQ(second.ComboBox1->items().count(), 5);
    choose(second, 4);
    EXPECT_FALSE(second.Imagen1->enabled());
    // Both previews count as open record windows until the dialog closes.
    EXPECT_EQ(form->recordWindows().openCount(), 2u);
    dialog.zrusitClick();
  });
  // The previews close through posted work, which must run before the count drops to 0.
  app->runPosted();
  EXPECT_EQ(form->recordWindows().openCount(), 0u);
}

TEST_F(LayoutPreview, AJournalWithoutRecordsIsRefused) {
  startWith(ColumnSet::PayerTaxBase, 1);
  // Zero records leaves the non-tax journal empty; the OK for the refusal is queued before the
  // dialog opens.
  kvelbor::testing::fillJournal(*form, Journal::PayerNonTax, 0);
  desktop.answerNextMessage(MessageResult::Ok);
  runDialog([&](Tvzhled& dialog) {
    dialog.dan->setItemIndex(1);
    dialog.danClick();
    dialog.nahledbuttonClick();
    // No component named "nahled" was made, so no preview opened.
    EXPECT_EQ(dialog.findComponent("nahled"), nullptr);
    dialog.zrusitClick();
  });
  ASSERT_FALSE(desktop.messages().empty());
  EXPECT_EQ(desktop.messages().back().text, kNoRecordToPreview);
}

}  // namespace
}  // namespace kvelbor
