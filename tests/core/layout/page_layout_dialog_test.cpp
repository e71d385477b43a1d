/*
 * Drives the "Vzhled stránky" dialog (Tvzhled) through the main-window fixture's scripted desktop.
 * Each test starts the program with one journal variant holding a record and opens the dialog from
 * its menu command. Queued steps then run inside the modal dialog, clicking controls and answering
 * the colour, font and message dialogs it raises. The checks read the dialog's layoutSet(), editor
 * controls looked up by name, and the layout file saved by "Ok". The temp folder's file and the
 * desktop's recorded messages persist across restarts within a test, so warnings() shows how many
 * openings found no file.
 */
#include "layout/page_layout_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/main/journal_switches.h"
#include "core/main/main_window_fixture.h"
#include "journal/window_fields.h"
#include "journal/layout_file.h"
#include "platform/io/safe_file.h"
#include "platform/io/temp_folder.h"
#include "platform/text/cp1250.h"
#include "platform/ui/check_box.h"
#include "platform/ui/events.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/slider.h"

namespace kvelbor {
namespace {

using namespace platform;
using platform::testing::TempFolder;
using kvelbor::testing::setJournalSwitches;
using V = LayoutValue;
using Step = std::function<void(Tvzhled&)>;

// This text must match the shown warning exactly, both for runDialog's automatic answer and for
// the count in warnings().
constexpr std::string_view kMissingFile = "Vzhled stránky.ini neexistuje, bude použito výchozí nastavení.";

class PageLayoutDialogTest : public kvelbor::testing::MainWindowTest {
 protected:
  // The layout file sits in the fixture's temp folder under the fixed layout file name.
  std::string layoutPath() const { return folder / std::string(kLayoutFileName); }

  // The program started anew with the journal of the set active and holding
  // one record, so that "Vzhled stránky" is enabled.
  void startWith(ColumnSet set) {
    // On a second start within one test, the running app is dropped and the modal scripts left for
    // it are cleared before the new start.
    if (app) {
      app.reset();
      desktop.clearModalScripts();
    }
    start();
    form->show();
    kvelbor::testing::showColumnSet(*form, set);
    const ColumnSetInfo& info = columnSetInfo(set);
    StringGrid& grid = namedComponent<StringGrid>(*form, info.grid);
    // Row 0 is the record, given a number and a date; row 1 stays the spare row.
    grid.setRowCount(2);
    grid.setCell(0, 0, "1");
    grid.setCell(1, 0, "01.02.2003");
    form->zakazClick();
  }

  // Opens "Vzhled stránky" from the menu and runs the steps in the dialog;
  // the last one must close it. The warning of a missing file is answered.
  void runDialog(std::vector<Step> steps) {
    // The answer is registered before the dialog opens, because the warning is raised while it
    // opens; other messages are left to the steps' own answers.
    desktop.answerMessagesWhere([](const MessageBoxRequest& r) { return r.text == kMissingFile; }, MessageResult::Ok);
    // The steps are queued before the menu pick, since picking the command runs the dialog modally
    // and only queued steps can act inside it.
    desktop.onModal<Tvzhled>(std::move(steps));
    desktop.pick(*form->commands.Vzhledstranky1);
  }

  static std::vector<std::string> entries(const Tvzhled& dialog) {
    // Returns the list box's current entries as shown.
    return dialog.ListBox1->items().items();
  }

  void chooseSheet(Tvzhled& dialog, int position) {
    desktop.input(*dialog.ListBox1, [&] { dialog.ListBox1->userClickItem(position); });
  }

  void pickVariant(Tvzhled& dialog, int dphItem, int danItem) {
    desktop.input(*dialog.dph, [&] { dialog.dph->userPick(dphItem); });
    desktop.input(*dialog.dan, [&] { dialog.dan->userPick(danItem); });
  }

  // The one editor panel shown, or "".
  static std::string shownPanel(const Tvzhled& dialog) {
    std::string shown;
    for (LayoutCategory category : layoutCategories())
      if (dialog.editor(category).panel().visible()) shown += dialog.editor(category).panel().name();
    return shown;
  }

  template <typename T>
  static T& control(Tvzhled& dialog, const std::string& name) {
    return namedComponent<T>(dialog, name);
  }

  int warnings() const {
    int count = 0;
    // Warnings are counted over the whole test, across restarts, because the desktop keeps its
    // message record.
    for (const auto& message : desktop.messages()) count += message.text == kMissingFile;
    return count;
  }
};

TEST_F(PageLayoutDialogTest, OpensForTheActiveVariantWithItsColumnTitles) {
  startWith(ColumnSet::NonPayerTaxBase6);
  // The caption is changed before opening, so the list has to read the current column titles
  // rather than the defaults.
  form->label8->setCaption("Útraty");
  runDialog({[&](Tvzhled& dialog) {
    EXPECT_EQ(dialog.caption(), "Vzhled stránky");
    EXPECT_EQ(dialog.clientWidth(), 589);
    EXPECT_EQ(dialog.clientHeight(), 372);
    // pocetp shows the item count, and the dph and dan indexes 1 and 0 select the non-payer
    // tax-base variant.
    EXPECT_EQ(dialog.pocetp->caption(), "6");
    EXPECT_EQ(dialog.dph->itemIndex(), 1);
    EXPECT_EQ(dialog.dan->itemIndex(), 0);
    EXPECT_EQ(entries(dialog), (std::vector<std::string>{"Příjmy", "Útraty", "Materiál", "S. + Z. pojištění",
                                                         "Provozní režie", "Položka 1", "Položka 2", "Položka 3",
                                                         "Stav na účtě"}));
    EXPECT_EQ(dialog.ListBox1->itemIndex(), 0);
    // The sheet title wraps the entry's text as " < … >".
    EXPECT_EQ(dialog.titulek->caption(), " < Příjmy >");
    EXPECT_EQ(dialog.cislo->caption(), "0");
    for (SpeedButton* button :
         {dialog.SpeedButton1, dialog.SpeedButton2, dialog.SpeedButton3, dialog.SpeedButton4, dialog.SpeedButton5}) {
      EXPECT_TRUE(button->enabled());
      EXPECT_FALSE(button->down());
    }
    // No category button is down at first, so no editor panel shows.
    EXPECT_EQ(shownPanel(dialog), "");
    EXPECT_TRUE(dialog.nahledbutton->enabled());
    // Disabling the command inside the dialog lets the check after closing show that closing
    // enabled it again.
    form->commands.Vzhledstranky1->setEnabled(false);
    desktop.click(*dialog.zrusit);
  }});
  EXPECT_EQ(warnings(), 1);
  // Closing with "Zrušit" writes no file.
  EXPECT_FALSE(fileExists(layoutPath()));
  EXPECT_TRUE(form->commands.Vzhledstranky1->enabled());  // closing ran the command enabling
}

TEST_F(PageLayoutDialogTest, ShowsThePressedCategoryOfEverySheetAndVariant) {
  startWith(ColumnSet::NonPayerTaxBase3);
  runDialog({[&](Tvzhled& dialog) {
    EXPECT_EQ(entries(dialog).size(), 6u);
    // The pressed category stays shown while a different sheet is chosen.
    desktop.click(*dialog.SpeedButton2);
    EXPECT_EQ(shownPanel(dialog), "moznostnnvse2");
    chooseSheet(dialog, 3);
    EXPECT_EQ(dialog.titulek->caption(), " < S. + Z. pojištění >");
    EXPECT_EQ(shownPanel(dialog), "moznostnnvse2");

    // Every variant lists its columns and the statement; the pressed
    // category follows to the first entry.
    pickVariant(dialog, 0, 1);
    EXPECT_EQ(entries(dialog).size(), 12u);
    EXPECT_EQ(entries(dialog).front(), "Peněžní vklady");
    EXPECT_EQ(dialog.ListBox1->itemIndex(), 0);
    EXPECT_EQ(shownPanel(dialog), "moznostnnvse2");
    pickVariant(dialog, 0, 0);
    EXPECT_EQ(entries(dialog).size(), 13u);
    pickVariant(dialog, 1, 1);
    EXPECT_EQ(entries(dialog).size(), 5u);
    desktop.click(*dialog.SpeedButton5);
    // Position 4 is the last of the five entries of the dph 1, dan 1 variant, which is the
    // statement.
    chooseSheet(dialog, 4);
    EXPECT_EQ(dialog.titulek->caption(), " < Stav na účtě >");
    EXPECT_EQ(shownPanel(dialog), "moznostnnvse5");
    // A click beside the entries keeps the sheet.
    desktop.input(*dialog.ListBox1, [&] { dialog.ListBox1->userClickItem(-1); });
    EXPECT_EQ(dialog.ListBox1->itemIndex(), 4);
    EXPECT_EQ(shownPanel(dialog), "moznostnnvse5");
    desktop.pressKey(dialog, vk::Escape);
  }});
}

// The look set for one sheet's column headings and another sheet's footer is
// in the file after "Ok" and in the dialog when it opens again.
TEST_F(PageLayoutDialogTest, OkWritesTheEditsAndTheNextOpeningShowsThem) {
  startWith(ColumnSet::PayerTaxBase);
  Font courier;
  courier.setName("Courier New");
  courier.setSize(14);
  courier.setStyle(fsBold | fsItalic);
  runDialog({[&](Tvzhled& dialog) {
    chooseSheet(dialog, 2);  // "Prodej zboží": payer block 3
    desktop.click(*dialog.SpeedButton1);
    // Each dialog answer is queued before the click that opens that dialog.
    desktop.answerColorDialog(clBlue);
    desktop.click(control<Button>(dialog, "Button440"));
    // The chosen colour shows on the sample panel nnb61 at once.
    EXPECT_EQ(control<Panel>(dialog, "nnb61").color(), clBlue);
    desktop.answerFontDialog(courier);
    desktop.click(control<Button>(dialog, "Button439"));
    ComboBox& alignment = control<ComboBox>(dialog, "nnc11");
    // Alignment item 2 is saved as "Vpravo".
    desktop.input(alignment, [&] { alignment.userPick(2); });
    Slider& width = control<Slider>(dialog, "nnpo26");
    desktop.input(width, [&] { width.userSetValue(3); });

    chooseSheet(dialog, 12);  // "Stav na účtě": payer block 13
    desktop.click(*dialog.SpeedButton5);
    // Unchecking nnp42 while the statement is chosen clears PageFooterShown of payer block 13
    // only.
    desktop.click(control<CheckBox>(dialog, "nnp42"));
    desktop.click(*dialog.ok);
  }});
  // The single warning comes from the first opening, when the file did not exist yet.
  EXPECT_EQ(warnings(), 1);

  const LayoutSet saved = loadLayoutFile(layoutPath());
  const LayoutBlock& sheet = saved.block(LayoutBlockId::payer(3));
  EXPECT_EQ(sheet.number(V::ColumnsFontColor), clBlue);
  EXPECT_EQ(sheet.text(V::ColumnsFontName), "Courier New");
  EXPECT_EQ(sheet.number(V::ColumnsFontSize), 14);
  EXPECT_TRUE(sheet.flag(V::ColumnsBold));
  EXPECT_TRUE(sheet.flag(V::ColumnsItalic));
  EXPECT_EQ(sheet.text(V::ColumnsAlignment), "Vpravo");
  EXPECT_EQ(sheet.number(V::ColumnsHorizontalLineWidth), 3);
  EXPECT_FALSE(saved.block(LayoutBlockId::payer(13)).flag(V::PageFooterShown));
  // Nothing else changed.
  LayoutSet expected;
  expected.block(LayoutBlockId::payer(3)) = sheet;
  expected.block(LayoutBlockId::payer(13)).setFlag(V::PageFooterShown, false);
  EXPECT_TRUE(saved == expected);

  // After a restart the dialog opens with the saved values, without a warning.
  startWith(ColumnSet::PayerTaxBase);
  runDialog({[&](Tvzhled& dialog) {
    // The reopened dialog holds exactly the saved set, with no new warning.
    EXPECT_TRUE(dialog.layoutSet() == saved);
    chooseSheet(dialog, 2);
    desktop.click(*dialog.SpeedButton1);
    EXPECT_EQ(control<Panel>(dialog, "nnb61").color(), clBlue);
    EXPECT_EQ(control<ComboBox>(dialog, "nnc11").itemIndex(), 2);
    EXPECT_EQ(control<Slider>(dialog, "nnpo26").value(), 3);
    // The font dialog opens on the saved font.
    desktop.cancelFontDialog();
    desktop.click(control<Button>(dialog, "Button439"));
    const Font& asked = desktop.fontDialogs().back().font;
    EXPECT_EQ(asked.name(), "Courier New");
    EXPECT_EQ(asked.size(), 14);
    EXPECT_EQ(asked.style(), fsBold | fsItalic);
    chooseSheet(dialog, 1);
    // Sheet 1 still shows the default black, so the colour belongs to payer block 3 only.
    EXPECT_EQ(control<Panel>(dialog, "nnb61").color(), clBlack);
    chooseSheet(dialog, 12);
    desktop.click(*dialog.SpeedButton5);
    EXPECT_FALSE(control<CheckBox>(dialog, "nnp42").checked());
    chooseSheet(dialog, 11);
    // Sheet 11's footer is still checked, so the unchecking applied only to payer block 13.
    EXPECT_TRUE(control<CheckBox>(dialog, "nnp42").checked());
    desktop.click(*dialog.zrusit);
  }});
  EXPECT_EQ(warnings(), 1);
}

TEST_F(PageLayoutDialogTest, CancelEscAndTheCloseBoxDropEveryChange) {
  startWith(ColumnSet::NonPayerNonTax);
  // "Ok" is pressed first so that a file exists to compare against, byte for byte.
  runDialog({[&](Tvzhled& dialog) { desktop.click(*dialog.ok); }});
  const std::string written = TempFolder::read(layoutPath());
  const std::vector<std::function<void(Tvzhled&)>> closers = {
      [&](Tvzhled& dialog) { desktop.click(*dialog.zrusit); },
      [&](Tvzhled& dialog) { desktop.pressKey(dialog, vk::Escape); },
      [&](Tvzhled& dialog) { desktop.closeBox(dialog); },
  };
  for (const auto& closeIt : closers) {
    runDialog({[&](Tvzhled& dialog) {
      desktop.click(*dialog.SpeedButton4);
      desktop.answerColorDialog(clRed);
      // Button463 sets the page-header font colour. Section 12 is the first sheet of this variant.
      desktop.click(control<Button>(dialog, "Button463"));
      EXPECT_EQ(dialog.layoutSet().block(LayoutBlockId::section(12)).number(V::PageHeaderFontColor), clRed);
      // Every question is answered "Yes", so the reset goes ahead and its changes also have to be
      // dropped.
      desktop.answerMessagesWhere([](const MessageBoxRequest&) { return true; }, MessageResult::Yes);
      desktop.click(*dialog.vychozinastaveni);
      form->commands.Vzhledstranky1->setEnabled(false);
      closeIt(dialog);
    }});
    // Neither the colour edit nor the reset reaches the file, whichever way the dialog was closed.
    EXPECT_EQ(TempFolder::read(layoutPath()), written);
    EXPECT_TRUE(form->commands.Vzhledstranky1->enabled());
  }
}

TEST_F(PageLayoutDialogTest, DefaultsAfterTheQuestionOnly) {
  startWith(ColumnSet::PayerNonTax);
  // The file is written after the start and before the dialog opens, so the dialog reads these
  // values.
  TempFolder::write(layoutPath(), toCp1250("[Nastavení PON]\r\nBarvax1=255\r\nZobrazitzč153=0\r\n"
                                           "[Nastavení 2]\r\nStyl10=1\r\n"));
  runDialog({[&](Tvzhled& dialog) {
    desktop.click(*dialog.SpeedButton1);
    EXPECT_EQ(control<Panel>(dialog, "nnb61").color(), clRed);
    const LayoutSet before = dialog.layoutSet();
    // "No" to the question leaves every value as it was.
    desktop.answerNextMessage(MessageResult::No);
    desktop.click(*dialog.vychozinastaveni);
    const auto& question = desktop.messages().back();
    EXPECT_EQ(question.text, "Opravdu chcete použít výchozí nastavení?");
    EXPECT_EQ(question.caption, "Otázka");
    EXPECT_EQ(question.icon, MessageIcon::Question);
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);
    EXPECT_TRUE(dialog.layoutSet() == before);

    desktop.answerNextMessage(MessageResult::Yes);
    desktop.click(*dialog.vychozinastaveni);
    EXPECT_TRUE(dialog.layoutSet() == LayoutSet::defaults());
    EXPECT_EQ(control<Panel>(dialog, "nnb61").color(), clBlack);  // the shown panel follows
    desktop.click(*dialog.ok);
  }});
  // No warning appears, because the file existed when the dialog opened.
  EXPECT_EQ(warnings(), 0);
  // Only the layout's own keys were there, so the file is the default layout.
  EXPECT_TRUE(loadLayoutFile(layoutPath()) == LayoutSet::defaults());
}

// "Stav na účtě" of the non-payer tax-base journal edits section 6 whatever
// the item count; "Položka k" edits its own section.
TEST_F(PageLayoutDialogTest, TheStatementEditsSectionSixAtEveryItemCount) {
  const ColumnSet sets[] = {ColumnSet::NonPayerTaxBase3, ColumnSet::NonPayerTaxBase4, ColumnSet::NonPayerTaxBase5,
                            ColumnSet::NonPayerTaxBase6, ColumnSet::NonPayerTaxBase7, ColumnSet::NonPayerTaxBase8};
  for (ColumnSet set : sets) {
    const int items = columnSetInfo(set).itemCount;
    SCOPED_TRACE(items);
    startWith(set);
    // Removing the file makes each round start from the defaults, which the expected set assumes;
    // each opening then warns once, and that warning is answered.
    std::filesystem::remove(layoutPath());
    runDialog({[&](Tvzhled& dialog) {
      // The list holds the five fixed columns, the item columns and the statement.
      ASSERT_EQ(static_cast<int>(entries(dialog).size()), items + 3);
      chooseSheet(dialog, items + 2);
      EXPECT_EQ(dialog.titulek->caption(), " < Stav na účtě >");
      desktop.click(*dialog.SpeedButton3);
      // Unchecking nnp41 clears TotalLineShown of section 6.
      desktop.click(control<CheckBox>(dialog, "nnp41"));
      // With 3 items there is no item column; position items + 1 would then be "Provozní režie".
      if (items > 3) {
        chooseSheet(dialog, items + 1);  // the last "Položka k"
        desktop.click(*dialog.SpeedButton3);
        Slider& width = control<Slider>(dialog, "nnpo29");
        desktop.input(width, [&] { width.userSetValue(3); });
      }
      desktop.click(*dialog.ok);
    }});
    const LayoutSet saved = loadLayoutFile(layoutPath());
    LayoutSet expected;
    expected.block(LayoutBlockId::section(6)).setFlag(V::TotalLineShown, false);
    // The last item column, at position items + 1, is section items + 3. For example, 8 items map
    // it to section 11.
    if (items > 3) expected.block(LayoutBlockId::section(items + 3)).setNumber(V::TotalLineFrameWidth, 3);
    EXPECT_TRUE(saved == expected);
  }
}

TEST_F(PageLayoutDialogTest, EditorRowsPickResetAndFollowTheirBlock) {
  startWith(ColumnSet::NonPayerTaxBase3);
  // The file is in CP1250 and sets block 2's alignment to "vlevo" along with further values for
  // it.
  TempFolder::write(layoutPath(), toCp1250("[Nastavení 2]\r\nZarovnání textu2=vlevo\r\nBarva5=255\r\n"
                                           "Velikost písma2=12\r\nStyl6=1\r\n"));
  runDialog({[&](Tvzhled& dialog) {
    // A reference to the block is kept, and the checks below read it after each edit, so the edits
    // must land in that same block.
    const LayoutBlock& second = dialog.layoutSet().block(LayoutBlockId::section(2));
    desktop.click(*dialog.SpeedButton2);
    ComboBox& alignment = control<ComboBox>(dialog, "nnc12");
    // Sheet 0 shows alignment item 1, and sheet 1 shows none, as the comment below states.
    EXPECT_EQ(alignment.itemIndex(), 1);
    chooseSheet(dialog, 1);
    EXPECT_EQ(alignment.itemIndex(), -1);  // "vlevo" is none of the three
    // Sample panel nnb65 shows block 2's colour from the file.
    EXPECT_EQ(control<Panel>(dialog, "nnb65").color(), clRed);

    // A chosen font keeps the strike-out it had; its size is cut to the range.
    Font chosen;
    chosen.setName("Times New Roman");
    chosen.setSize(20);
    chosen.setStyle(fsBold);
    desktop.answerFontDialog(chosen);
    desktop.click(control<Button>(dialog, "Button449"));
    // The font dialog was opened with block 2's own strike-out style.
    EXPECT_EQ(desktop.fontDialogs().back().font.style(), fsStrikeOut);
    EXPECT_EQ(second.text(V::RowsFontName), "Times New Roman");
    // The chosen 20 points are stored as 12.
    EXPECT_EQ(second.number(V::RowsFontSize), 12);
    // Bold comes from the chosen font, and the strike-out is kept from before.
    EXPECT_EQ(appliedStyle(second, LayoutCategory::Rows), fsBold | fsStrikeOut);
    // Cancelled dialogs change nothing.
    desktop.cancelFontDialog();
    desktop.click(control<Button>(dialog, "Button449"));
    desktop.cancelColorDialog();
    desktop.click(control<Button>(dialog, "Button448"));
    // The colour dialog opened on the block's red, and cancelling it left the red stored.
    EXPECT_EQ(desktop.colorDialogs().back().color, clRed);
    EXPECT_EQ(second.number(V::RowsHorizontalLineColor), clRed);
    EXPECT_EQ(second.text(V::RowsFontName), "Times New Roman");

    // The separator lines are the block's own.
    desktop.click(control<CheckBox>(dialog, "nnp39"));
    // Unchecking nnp39 clears the vertical line of section 2 only.
    EXPECT_FALSE(second.flag(V::RowsVerticalLine));
    EXPECT_TRUE(dialog.layoutSet().block(LayoutBlockId::section(1)).flag(V::RowsVerticalLine));

    // Each "Výchozí" puts back its own row.
    for (const char* reset : {"Button451", "Button453", "Button455", "Button456"}) desktop.click(control<Button>(dialog, reset));
    // After the four resets, alignment returns to item 1, "Na střed", with Arial 10, no style, the
    // vertical line shown and black line colour.
    EXPECT_EQ(alignment.itemIndex(), 1);
    EXPECT_EQ(second.text(V::RowsAlignment), "Na střed");
    EXPECT_EQ(second.text(V::RowsFontName), "Arial");
    EXPECT_EQ(second.number(V::RowsFontSize), 10);
    EXPECT_EQ(appliedStyle(second, LayoutCategory::Rows), 0);
    EXPECT_TRUE(second.flag(V::RowsVerticalLine));
    EXPECT_TRUE(control<CheckBox>(dialog, "nnp39").checked());
    EXPECT_EQ(second.number(V::RowsHorizontalLineColor), clBlack);
    EXPECT_EQ(control<Panel>(dialog, "nnb65").color(), clBlack);

    // The statement's column headings take at most 12 points.
    chooseSheet(dialog, 5);
    desktop.click(*dialog.SpeedButton1);
    desktop.answerFontDialog(chosen);
    desktop.click(control<Button>(dialog, "Button439"));
    EXPECT_EQ(dialog.layoutSet().block(LayoutBlockId::section(6)).number(V::ColumnsFontSize), 12);
    chooseSheet(dialog, 0);
    desktop.answerFontDialog(chosen);
    desktop.click(control<Button>(dialog, "Button439"));
    // The same 20-point font is cut to 16 on section 1, so the statement's cap of 12 is lower than
    // the first column's.
    EXPECT_EQ(dialog.layoutSet().block(LayoutBlockId::section(1)).number(V::ColumnsFontSize), 16);
    desktop.click(*dialog.zrusit);
  }});
}

// A file that cannot be written: the error is shown, captioned "Chyba", and
// the dialog stays open with its values, to be tried again or left.
TEST_F(PageLayoutDialogTest, AFailedWriteKeepsTheDialogOpen) {
  startWith(ColumnSet::NonPayerTaxBase3);
  // Creating a directory at the file's path makes the save fail.
  std::filesystem::create_directory(layoutPath());  // a folder stands where the file should be
  bool stillOpen = false;
  runDialog({[&](Tvzhled& dialog) {
               desktop.click(*dialog.SpeedButton5);
               desktop.click(control<CheckBox>(dialog, "nnp42"));
               // Only error messages are answered, so the failed save shows its error and the
               // dialog continues.
               desktop.answerMessagesWhere(
                   [](const MessageBoxRequest& r) { return r.icon == MessageIcon::Error; }, MessageResult::Ok);
               desktop.click(*dialog.ok);
             },
             [&](Tvzhled& dialog) {
               stillOpen = true;
               // The second step runs only because the dialog stayed open, and the unchecked
               // footer is still there.
               EXPECT_FALSE(dialog.layoutSet().block(LayoutBlockId::section(1)).flag(V::PageFooterShown));
               desktop.click(*dialog.zrusit);
             }});
  EXPECT_TRUE(stillOpen);
  ASSERT_FALSE(desktop.messages().empty());
  // The error text names the file path and is captioned "Chyba".
  EXPECT_NE(desktop.messages().back().text.find(layoutPath()), std::string::npos);
  EXPECT_EQ(desktop.messages().back().caption, "Chyba");
  // The failed save left the directory in place.
  EXPECT_TRUE(std::filesystem::is_directory(layoutPath()));
}

}  // namespace
}  // namespace kvelbor
