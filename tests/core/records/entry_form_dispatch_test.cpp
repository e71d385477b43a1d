// The entry form of every column set reached from the main window: a new
// record through the record chooser, an edit of the current record, and the
// text presets of the forms.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/main/filled_journals.h"
#include "core/main/journal_switches.h"
#include "core/main/main_window_fixture.h"
#include "journal/window_fields.h"
#include "platform/ui/button.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/menu_item.h"
#include "records/preset_picker.h"
#include "records/record_chooser.h"
#include "records/text_presets.h"

namespace kvelbor {
namespace {

using namespace platform;
using kvelbor::testing::fillJournal;
using platform::testing::TempFolder;

// A column set, the switches that make it active and the entry form it opens.
struct SetCase {
  // In kSets, ndph is "1" for the non-payer sets and "0" for the payer ones, dan is 1 only for the
  // non-tax sets, and pocetp runs "3" to "8" for the non-payer tax-base sets.
  ColumnSet set;
  const char* ndph;
  int dan;
  const char* pocetp;
  const char* formName;
};

// Every column set with the switch values handed to setJournalSwitches and the name its entry form
// must carry.
const SetCase kSets[] = {
    {ColumnSet::NonPayerTaxBase3, "1", 0, "3", "hlavnizaznam"},
    {ColumnSet::NonPayerTaxBase4, "1", 0, "4", "hlavnizaznamp1"},
    {ColumnSet::NonPayerTaxBase5, "1", 0, "5", "hlavnizaznamp2"},
    {ColumnSet::NonPayerTaxBase6, "1", 0, "6", "hlavnizaznamp3"},
    {ColumnSet::NonPayerTaxBase7, "1", 0, "7", "hlavnizaznamp4"},
    {ColumnSet::NonPayerTaxBase8, "1", 0, "8", "hlavnizaznamp5"},
    {ColumnSet::PayerTaxBase, "0", 0, "3", "hlavnizaznampo"},
    {ColumnSet::NonPayerNonTax, "1", 1, "3", "hlavnizaznamnd"},
    {ColumnSet::PayerNonTax, "0", 1, "3", "hlavnizaznampn"},
};

// What an entry form showed when it was opened.
struct Shown {
  std::string name;
  std::string caption;
  std::string cislo;
  std::string date;
  std::string cdokladu;
  std::string text;
  std::string prijem;
  // Whether the Upravit button was visible, that is, whether the form offers to write the record
  // back.
  bool upravit = false;
};

class EntryFormDispatch : public kvelbor::testing::MainWindowTest {
 protected:
  void SetUp() override {
    start();
    // The main window is shown first, because the tests press keys on it and double-click its
    // journal.
    form->show();
  }

  void activate(const SetCase& c) {
    kvelbor::testing::setJournalSwitches(*form, c.ndph, c.dan, c.pocetp);
    // Runs the main window's reaction to the switches after setting them, as a user change would.
    form->danChange();
  }

  // Two records; the second, on row 1, is an income of 250 in column 4
  // (cash 250 in its companion row), dated `date`, the current record.
  StringGrid& seed(const SetCase& c, const std::string& date = "02.06.2024", const char* amount = "250") {
    activate(c);
    const ColumnSetInfo& info = columnSetInfo(c.set);
    StringGrid& journal = fillJournal(*form, info.journal, 2);
    // The grid gets the set's full column count, so every amount column exists before it is
    // zeroed.
    journal.setColCount(info.columnCount);
    // Three rows (the two records and the row after them) get "0" in every amount cell, so only
    // column 4 carries money.
    for (int row = 0; row < 3; ++row)
      for (const AmountColumn& a : info.amountColumns) journal.setCell(a.column, row, "0");
    journal.setRowTexts(0, {"1", "01.06.2024", "A-1", "první", "100"});
    // Row 1 is filled cell by cell so callers can vary it: "31.02.2024" for the date refusal, "0"
    // for the all-zero record.
    journal.setCell(1, 1, date);
    journal.setCell(2, 1, "B-2");
    journal.setCell(3, 1, "druhý");
    journal.setCell(4, 1, amount);
    // Only sets with a companion grid get companion rows, and row 1 there repeats the record's
    // amount.
    if (!info.companionGrid.empty()) {
      auto& companion = namedComponent<StringGrid>(*form, info.companionGrid);
      companion.setRowTexts(0, {"100", "0", "", "0", "0", "100", "0"});
      companion.setRowTexts(1, {amount, "0", "", "0", "0", "350", "0"});
    }
    // Selected as by a click, which enables the edit command.
    journal.setRow(0);
    // Row 0 is selected first, so the move to row 1 is a change of row.
    journal.setRow(1);
    return journal;
  }

  // Records what the entry form shows, then leaves it with Esc.
  std::function<void(Form&)> look(Shown& shown) {
    // shown is captured by reference; each test reads it right after the command that shows the
    // form returns.
    return [this, &shown](Form& f) {
      shown.name = f.name();
      shown.caption = f.caption();
      shown.cislo = windowFieldReader(f)("cislo");
      shown.date = namedComponent<DateEdit>(f, "datumtext").text();
      shown.cdokladu = namedComponent<Edit>(f, "cdokladu").text();
      shown.text = namedComponent<Edit>(f, "Text").text();
      shown.prijem = namedComponent<Edit>(f, "Prijem").text();
      shown.upravit = namedComponent<Button>(f, "Upravit").visible();
      // Esc leaves without storing, so the modal form closes and the command returns.
      desktop.pressKey(f, vk::Escape);
    };
  }

  int entryFormsShown(std::size_t since) const {
    int count = 0;
    // rfind at position 0 is a starts-with test on the "hlavnizaznam" prefix, which every form
    // name in kSets has; forms shown before index since are skipped.
    for (std::size_t i = since; i < desktop.modalForms().size(); ++i)
      if (desktop.modalForms()[i].name.rfind("hlavnizaznam", 0) == 0) ++count;
    return count;
  }
};

// For each set and side, the chooser script clicks the income or expense button and the form
// script records and escapes. cislo "3" is one past the two seeded records.
TEST_F(EntryFormDispatch, TheChooserOpensTheFormOfTheActiveColumnSetForEachSide) {
  for (const SetCase& c : kSets) {
    for (const Side side : {Side::Income, Side::Expense}) {
      const bool income = side == Side::Income;
      seed(c);
      Shown shown;
      // Registered before the TVyber script; the later script answers the chooser, and this one
      // answers the entry form opened from it.
      desktop.onModal<Form>([&](Form& f) {
        shown.name = f.name();
        shown.caption = f.caption();
        shown.cislo = windowFieldReader(f)("cislo");
        desktop.pressKey(f, vk::Escape);
      });
      desktop.onModal<TVyber>([&](TVyber& chooser) { desktop.click(income ? *chooser.prijembutton : *chooser.vydajebutton); });
      form->commands.Novyzaznam->userClick();

      const std::string what = std::string(c.formName) + (income ? " income" : " expense");
      EXPECT_EQ(shown.name, c.formName) << what;
      EXPECT_EQ(shown.caption, income ? "Nový záznam - Příjmy" : "Nový záznam - Výdaje") << what;
      EXPECT_EQ(shown.cislo, "3") << what << ": the number the new record gets";
      EXPECT_EQ(form->findComponent("Vyber"), nullptr) << what << ": the chooser closed with the form and is freed";
    }
  }
}

TEST_F(EntryFormDispatch, TheEditCommandOpensTheCurrentRecordInTheFormOfItsJournal) {
  int n = 0;
  for (const SetCase& c : kSets) {
    StringGrid& journal = seed(c);
    Shown shown;
    desktop.onModal<Form>(look(shown));
    // F4 and the double click on the journal alike.
    if (n++ % 2 == 0) desktop.pressKey(*form, vk::F1 + 3);
    else desktop.doubleClick(journal);

    EXPECT_EQ(shown.name, c.formName);
    // The caption says Příjmy because the seeded current record is an income in column 4.
    EXPECT_EQ(shown.caption, "Editace záznamu - Příjmy") << c.formName;
    // "2" is the number of the record on row 1, the current one.
    EXPECT_EQ(shown.cislo, "2") << c.formName;
    EXPECT_EQ(shown.date, "02.06.2024") << c.formName;
    EXPECT_EQ(shown.cdokladu, "B-2") << c.formName;
    EXPECT_EQ(shown.text, "druhý") << c.formName;
    EXPECT_EQ(shown.prijem, "250") << c.formName;
    EXPECT_TRUE(shown.upravit) << c.formName;
    // A null findComponent shows the edit form was destroyed, not only hidden.
    EXPECT_EQ(form->findComponent(c.formName), nullptr) << c.formName << ": freed after it closed";
  }
}

TEST_F(EntryFormDispatch, ARecordWhoseDateIsNotADateIsReportedAndNoFormOpens) {
  for (const SetCase& c : kSets) {
    // The date "31.02.2024" has the right shape but names no calendar day; every set must report
    // it in an error box and open no entry form.
    seed(c, "31.02.2024");
    const std::size_t shownBefore = desktop.modalForms().size();
    const std::size_t messagesBefore = desktop.messages().size();
    // The answer is queued before the click, because the message box is modal and the command
    // waits on it.
    desktop.answerNextMessage(MessageResult::Ok);
    form->commands.Editovatzaznam->userClick();

    // Counting from the index taken before the click leaves out forms shown by earlier cases.
    EXPECT_EQ(entryFormsShown(shownBefore), 0) << c.formName;
    ASSERT_EQ(desktop.messages().size(), messagesBefore + 1) << c.formName;
    EXPECT_EQ(desktop.messages().back().text, "\"31.02.2024\" není platné datum.") << c.formName;
    EXPECT_EQ(desktop.messages().back().icon, MessageIcon::Error) << c.formName;
    EXPECT_EQ(form->findComponent(c.formName), nullptr) << c.formName << ": no half-open form is left";
  }
}

TEST_F(EntryFormDispatch, ARecordWhoseAmountsAreAllZeroOpensForEditing) {
  for (const SetCase& c : kSets) {
    // Amount "0" leaves the record with no amount on either side, yet it must still open with
    // Upravit visible.
    seed(c, "02.06.2024", "0");
    Shown shown;
    desktop.onModal<Form>(look(shown));
    form->commands.Editovatzaznam->userClick();
    EXPECT_EQ(shown.name, c.formName);
    EXPECT_EQ(shown.cislo, "2") << c.formName;
    EXPECT_TRUE(shown.upravit) << c.formName << ": the record can be written back";
  }
}

// Two calls that must not show an entry form: first with width "9", which selects no column set,
// then with the set active again but the journal cut to one row.
TEST_F(EntryFormDispatch, EditIsNoCommandWithoutARecordOrAColumnSet) {
  const SetCase& c = kSets[0];
  StringGrid& journal = seed(c);
  // This call sets the switches without danChange; activate below sets them back to the case's
  // width and runs danChange.
  kvelbor::testing::setJournalSwitches(*form, "1", 0, "9");  // the non-payer tax-base journal at no width
  const std::size_t shownBefore = desktop.modalForms().size();
  form->EditovatzaznamClick();
  activate(c);
  journal.setRowCount(1);
  form->EditovatzaznamClick();
  EXPECT_EQ(entryFormsShown(shownBefore), 0);
}

// Stores a new income record of 100 in cash with the form's text.
void storeIncome(ScriptedDesktop& desktop, Form& f) {
  const auto click = [&](const char* name) {
    // Clicks only a control that exists and is visible, so the same helper runs on every form
    // whether or not it has that radio.
    if (auto* c = dynamic_cast<Control*>(f.findComponent(name)); c && c->visible()) desktop.click(*c);
  };
  // The two non-tax forms are told apart by name; every other form gets the tax-base steps with a
  // hotovost field.
  if (f.name() == "hlavnizaznamnd") {
    click("nevyplnovatv2");  // the second field stays "0"
  } else if (f.name() == "hlavnizaznampn") {
    click("nevyplnovatpr");  // the first category
  } else {
    click("nevyplnovatvb");  // no bank part
    // The payer's income categories: all of it in the first.
    if (namedComponent<Edit>(f, "Material").visible()) {
      desktop.typeText(namedComponent<Edit>(f, "Material"), "100");
      for (const char* box : {"nevyplnovats", "nevyplnovatp"}) click(box);
    }
    desktop.typeText(namedComponent<Edit>(f, "hotovost"), "100");
  }
  desktop.typeText(namedComponent<Edit>(f, "Prijem"), "100");
  // Hotovop confirms the income record and stores it.
  desktop.click(namedComponent<Button>(f, "Hotovop"));
}

// For every set, the volba button must fill Text from the preset file, and storing the record must
// append the edited text to the insertion presets file.
TEST_F(EntryFormDispatch, ThePresetButtonAndTheStoredTextsReachTheTextPresets) {
  for (const SetCase& c : kSets) {
    // Both files are rewritten for every set, so each case starts from the same one-line files.
    TempFolder::write(folder / kSortedPresetsFile, "N\xE1jem\r\n");
    TempFolder::write(folder / kInsertionPresetsFile, "N\xE1jem\r\n");
    StringGrid& journal = seed(c);
    std::string picked;
    // The latest script that fits a form answers it.
    desktop.onModal<Form>([&](Form& f) {
      desktop.click(namedComponent<Button>(f, "volba"));
      picked = namedComponent<Edit>(f, "Text").text();
      desktop.typeText(namedComponent<Edit>(f, "Text"), " bytu");
      storeIncome(desktop, f);
    });
    desktop.onModal<Teditor>([&](Teditor& picker) {
      // Item 0 is chosen inside desktop.input, as a user selection, before Button1 confirms the
      // pick.
      desktop.input(*picker.ListBox1, [&] { picker.ListBox1->userClickItem(0); });
      desktop.click(*picker.Button1);
    });
    desktop.onModal<TVyber>([&](TVyber& chooser) { desktop.click(*chooser.prijembutton); });
    form->commands.Novyzaznam->userClick();

    EXPECT_EQ(picked, "Nájem") << c.formName;
    // Four rows: the two seeded records, the new one and the row after it.
    EXPECT_EQ(journal.rowCount(), 4) << c.formName << ": the record was stored";
    // The insertion file keeps its first line, and the edited text follows with the same CR LF
    // ending.
    EXPECT_EQ(TempFolder::read(folder / kInsertionPresetsFile), "N\xE1jem\r\nN\xE1jem bytu\r\n") << c.formName;
  }
}

TEST_F(EntryFormDispatch, APresetFileThatCannotBeWrittenIsReportedAfterTheRecordIsStored) {
  // A directory at the insertion file's path makes writing that file fail.
  std::filesystem::create_directory(folder / kInsertionPresetsFile);
  for (const SetCase& c : kSets) {
    StringGrid& journal = seed(c);
    const std::size_t messagesBefore = desktop.messages().size();
    int rowsWhenReported = 0;
    // The predicate runs on every message asked and records the row count at that moment; only a
    // text starting "Záznam je uložen" is answered Ok.
    desktop.answerMessagesWhere(
        [&](const MessageBoxRequest& r) {
          rowsWhenReported = journal.rowCount();
          return r.text.rfind("Záznam je uložen", 0) == 0;
        },
        MessageResult::Ok);
    desktop.onModal<Form>([&](Form& f) {
      desktop.typeText(namedComponent<Edit>(f, "Text"), "Nájem");
      storeIncome(desktop, f);
    });
    desktop.onModal<TVyber>([&](TVyber& chooser) { desktop.click(*chooser.prijembutton); });
    form->commands.Novyzaznam->userClick();

    // Four rows again shows the record went in once, even though the text write failed.
    EXPECT_EQ(journal.rowCount(), 4) << c.formName << ": stored once";
    ASSERT_EQ(desktop.messages().size(), messagesBefore + 1) << c.formName;
    // A count of 4 at the message shows the record was already in the journal when the failure was
    // reported.
    EXPECT_EQ(rowsWhenReported, 4) << c.formName << ": reported after the store";
    EXPECT_EQ(form->findComponent("Vyber"), nullptr) << c.formName;
  }
}

}  // namespace
}  // namespace kvelbor
