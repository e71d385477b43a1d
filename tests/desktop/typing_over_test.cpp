// Typing over what a field holds, with real key presses and clicks: a field
// that the focus enters other than by a click (Tab, Shift+Tab, a window that
// opens with the focus there, the program sending it back after a search or
// a refused value) has its whole text selected, so the digits typed replace
// the amount (50 corrected to 80 stores 80, never 8050); a click puts the
// caret where it was clicked; a field that a rule gives the focus with the
// caret at its end keeps that caret.
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/main/journal_switches.h"
#include "exchange/exchange_dialog.h"
#include "exchange/row_pick_dialog.h"
#include "main_window_desktop.h"
#include "message_box_closer.h"
#include "platform/ui/button.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/label.h"
#include "platform/ui/spin_edit.h"
#include "records/entry_form.h"
#include "records/entry_form_tax_base.h"
#include "settings/settings_dialog.h"

namespace kvelbor::desktop {
namespace {

using namespace platform;
using testing::Keyboard;

class TypingOverTest : public testing::MainWindowDesktopTest {
 protected:
  static std::string focusName(Form& form) {
    Control* focus = form.focusedControl();
    return focus ? focus->name() : "nothing";
  }
  void tab(Form& form, bool backward = false) {
    Keyboard::press(keyTarget(form), Qt::Key_Tab, backward ? Qt::ShiftModifier : Qt::KeyboardModifiers{}, "\t", 23);
    settle();
  }
  // Tab (or Shift+Tab) until the focus is on the control named; fails when
  // it never comes.
  void tabTo(Form& form, const std::string& name, bool backward = false) {
    std::string passed;
    for (int i = 0; i < 40 && focusName(form) != name; ++i) {
      tab(form, backward);
      passed += focusName(form) + " ";
    }
    ASSERT_EQ(focusName(form), name) << (backward ? "Shift+Tab" : "Tab") << " passed " << passed;
  }
  void type(Form& form, std::u32string_view text) {
    Keyboard::czech().type(keyTarget(form), text);
    settle();
  }
  // A click in the field at the place before the character at position.
  void clickAt(Control& control, int position) {
    desktop.refresh();
    auto* line = focusWidgetOf<QLineEdit>(control);
    ASSERT_NE(line, nullptr) << control.name();
    std::vector<int> xs;
    for (int x = 0; x < line->width(); ++x)
      if (line->cursorPositionAt(QPoint(x, line->height() / 2)) == position) xs.push_back(x);
    ASSERT_FALSE(xs.empty()) << control.name() << " has no place " << position;
    QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(xs[xs.size() / 2], line->height() / 2));
    settle();
  }

  // The main window showing the set's journal with one record of 50 on the
  // side, the whole of it in cash and in its first category: document "D5",
  // text "Záznam 1".
  TForm1& mainWithRecord(ColumnSet set, Side side) {
    TForm1& main = startMainWindow();
    desktop.userAction([&] { kvelbor::testing::showColumnSet(main, set); });
    const bool income = side == Side::Income;
    const int category = set == ColumnSet::PayerTaxBase && !income ? 9 : 6;
    fillJournal(main, 1, [&](StringGrid& journal, int row) {
      journal.setCell(1, row, "01.02.2026");
      journal.setCell(2, row, "D5");
      for (const AmountColumn& c : columnSetInfo(set).amountColumns) journal.setCell(c.column, row, "0");
      journal.setCell(income ? 4 : 5, row, "50");
      // A non-payer's income has no categories.
      if (!income || set == ColumnSet::PayerTaxBase) journal.setCell(category, row, "50");
    });
    StringGrid& companion = companionOf(main);
    for (int column = 0; column < companion.colCount(); ++column) companion.setCell(column, 0, "0");
    companion.setCell(income ? kCashIncomeColumn : kCashExpenseColumn, 0, "50");
    main.SnapshotRowCounts();  // as after an open
    clickRecord(shownJournal(main), 0);
    settle();
    return main;
  }
  // Runs steps on a main window of its own with that record, which goes with
  // its end.
  void withRecord(ColumnSet set, Side side, const std::function<void(TForm1&)>& steps) {
    TForm1& main = mainWithRecord(set, side);
    const EndsMainWindow ends{main, app};
    steps(main);
  }
  // The main window showing the first journal with records "r1".."r40"
  // (column 3), dated and without amounts; record 1 clicked.
  TForm1& mainWithForty() {
    TForm1& main = startMainWindow();
    const ColumnSetInfo& info = columnSetInfo(*main.activeColumnSet());
    StringGrid& journal = fillJournal(main, 40, [&info](StringGrid& grid, int row) {
      grid.setCell(1, row, "01.02.2026");
      grid.setCell(3, row, "r" + std::to_string(row + 1));
      for (const AmountColumn& c : info.amountColumns) grid.setCell(c.column, row, "0");
    });
    StringGrid& companion = companionOf(main);
    for (int row = 0; row < 40; ++row)
      for (int column = 0; column < companion.colCount(); ++column) companion.setCell(column, row, "0");
    main.zakazClick();  // the record commands follow the records, as after an open
    main.SnapshotRowCounts();
    clickRecord(journal, 0);
    settle();
    return main;
  }
  // The texts (column 3) of the journal's first records.
  static std::vector<std::string> texts(const StringGrid& journal, int records) {
    std::vector<std::string> out;
    for (int row = 0; row < records; ++row) out.emplace_back(journal.cell(3, row));
    return out;
  }
  // A click on a control: on a check box's box, else in the middle.
  void clickOn(Control& control) {
    desktop.refresh();
    QWidget* widget = widgetOf(control);
    ASSERT_NE(widget, nullptr) << control.name();
    QTest::mouseClick(widget, Qt::LeftButton, {}, qobject_cast<QCheckBox*>(widget) ? QPoint(7, 8) : widget->rect().center());
    settle();
  }
  StringGrid& companionOf(TForm1& main) {
    return main.component<StringGrid>(std::string(columnSetInfo(*main.activeColumnSet()).companionGrid));
  }

  // F4 on the current record, steps in its edit form; true when it opened.
  // Steps that leave the form open have it closed.
  bool inEditForm(TForm1& main, const std::function<void(TaxBaseEntryForm&)>& steps) {
    bool opened = false;
    later([&] {
      ClosesOnExit edit(topModal<EntryForm>());
      ASSERT_NE(edit.form, nullptr);
      opened = true;
      desktop.refresh();
      settle();
      steps(dynamic_cast<TaxBaseEntryForm&>(*edit.form));
    });
    Keyboard::press(*windowOf(main), Qt::Key_F4, {}, {}, 70);
    settle();
    return opened && app.modalForms().empty();
  }

  testing::MessageBoxCloser boxes_;  // a message box a refused record shows
};

struct Correction {
  ColumnSet set;
  Side side;
  bool backward;  // Shift+Tab from the date back through the fields
};

// The correction of a record with the keyboard alone: F4, a click on the
// date, Tab (or Shift+Tab) to each field and the new value typed, Enter on
// "Upravit". The record holds what was typed, in its journal and its cash part.
TEST_F(TypingOverTest, AnEditedRecordStoresWhatWasTypedOverItsFields) {
  std::vector<Correction> corrections;
  for (ColumnSet set : {ColumnSet::NonPayerTaxBase3, ColumnSet::PayerTaxBase})
    for (Side side : {Side::Income, Side::Expense})
      for (bool backward : {false, true}) corrections.push_back({set, side, backward});
  for (const Correction& c : corrections) {
    const bool income = c.side == Side::Income;
    const bool payer = c.set == ColumnSet::PayerTaxBase;
    SCOPED_TRACE(std::string(payer ? "payer" : "non-payer") + (income ? " income" : " expense") +
                 (c.backward ? ", Shift+Tab" : ", Tab"));
    boxes_.clear();
    withRecord(c.set, c.side, [&](TForm1& main) {
      const std::string amount = income ? "Prijem" : "Vydaje";
      // Each field with what is typed into it, in tab order.
      std::vector<std::pair<std::string, std::u32string>> fields = {
          {"cdokladu", U"D9"}, {amount, U"80"}, {"Text", U"Oprava"}};
      if (!income || payer) fields.push_back({"Material", U"80"});
      fields.push_back({"hotovost", U"80"});
      if (c.backward) std::reverse(fields.begin(), fields.end());
      const bool applied = inEditForm(main, [&](TaxBaseEntryForm& form) {
        clickAt(*form.datumtext, 0);
        ASSERT_EQ(focusName(form), "datumtext");
        for (const auto& [name, typed] : fields) {
          ASSERT_NO_FATAL_FAILURE(tabTo(form, name, c.backward));
          type(form, typed);
        }
        Keyboard::press(keyTarget(form), Qt::Key_Return, {}, "\r", 36);
        settle();
      });
      EXPECT_TRUE(applied) << "the form stayed open";
      EXPECT_TRUE(boxes_.texts().empty()) << "the form said: " << boxes_.texts().front();
      const StringGrid& journal = shownJournal(main);
      EXPECT_EQ(journal.cell(2, 0), "D9");
      EXPECT_EQ(journal.cell(3, 0), "Oprava");
      EXPECT_EQ(journal.cell(income ? 4 : 5, 0), "80");
      if (!income || payer) {
        EXPECT_EQ(journal.cell(payer && !income ? 9 : 6, 0), "80");
      }
      EXPECT_EQ(companionOf(main).cell(income ? kCashIncomeColumn : kCashExpenseColumn, 0), "80");
      EXPECT_EQ(companionOf(main).cell(income ? kBankIncomeColumn : kBankExpenseColumn, 0), "0");
    });
  }
}

// A click puts the caret where it was clicked, in a field the focus comes
// to by the click and in one whose text Tab selected: what is typed goes
// in there.
TEST_F(TypingOverTest, AClickPutsTheCaretWhereItWasClicked) {
  struct Case {
    const char* field;
    bool tabFirst;  // Tab went to the field, then the click
    int position;
    std::u32string typed;
    const char* expected;
  };
  const Case cases[] = {
      {"Vydaje", false, 1, U"8", "580"},    {"Vydaje", true, 1, U"8", "580"},
      {"cdokladu", false, 0, U"A", "AD5"},  {"cdokladu", true, 2, U"A", "D5A"},
      {"Text", false, 6, U"X", "ZáznamX 1"}, {"Material", true, 0, U"1", "150"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + (c.tabFirst ? ", Tab then a click" : ", a click"));
    std::string text;
    withRecord(ColumnSet::NonPayerTaxBase3, Side::Expense, [&](TForm1& main) {
      EXPECT_TRUE(inEditForm(main, [&](TaxBaseEntryForm& form) {
        auto& field = *dynamic_cast<Edit*>(form.findComponent(c.field));
        if (c.tabFirst) {
          ASSERT_NO_FATAL_FAILURE(tabTo(form, c.field));
          ASSERT_EQ(field.selLength(), field.length()) << "Tab selected the text";
        }
        clickAt(field, c.position);
        ASSERT_EQ(focusName(form), c.field);
        type(form, c.typed);
        text = field.text();
      }));
    });
    EXPECT_EQ(text, c.expected);
  }
}

// A new expense whose cash part the amount filled as the focus left it: Tab
// on to the cash part and the amount typed there replaces the one filled in.
TEST_F(TypingOverTest, ACashPartFilledFromTheAmountIsTypedOver) {
  TForm1& main = startMainWindow();
  main.component<Label>("n2tpn").setCaption("2");  // an expense is paid in cash
  std::string filled;
  std::string typed;
  const bool opened = openNewRecord(main, ChooserKey::ExpenseLetter, [&](EntryForm& entry) {
    auto& form = dynamic_cast<TaxBaseEntryForm&>(entry);
    desktop.refresh();
    settle();
    ASSERT_NO_FATAL_FAILURE(tabTo(form, "Vydaje"));
    type(form, U"1");
    ASSERT_NO_FATAL_FAILURE(tabTo(form, "hotovost"));
    filled = form.hotovost->text();
    type(form, U"6");
    typed = form.hotovost->text();
  });
  EXPECT_TRUE(opened);
  EXPECT_EQ(filled, "1") << "the cash part was filled as the focus left the amount";
  EXPECT_EQ(typed, "6");
}

// The date of an edited record: Tab back to it puts the caret on its first
// place, wherever a click had left it, and the digits typed make the new date.
TEST_F(TypingOverTest, ADateReachedByTabIsTypedOverFromItsStart) {
  TForm1& main = mainWithRecord(ColumnSet::NonPayerTaxBase3, Side::Income);
  std::string date;
  EXPECT_TRUE(inEditForm(main, [&](TaxBaseEntryForm& form) {
    clickAt(*form.datumtext, 7);  // in the year
    tab(form);
    ASSERT_EQ(focusName(form), "cdokladu");
    tab(form, true);
    ASSERT_EQ(focusName(form), "datumtext");
    type(form, U"15032026");
    date = form.datumtext->text();
  }));
  EXPECT_EQ(date, "15.03.2026");
}

// Where the rule that moves the focus puts the caret at the end of the
// field's text, the caret stays there, also when a key chose the radio: a
// bank part of 250 typed, Space on the cash radio sends the focus back into
// it after the 0, and a 5 typed goes on the end.
TEST_F(TypingOverTest, ACaretTheRulePutsAtTheEndStays) {
  TForm1& main = startMainWindow();  // the user chooses the cash or bank part
  std::string bank;
  EXPECT_TRUE(inNewIncome(main, false, [&](EntryForm& entry) {
    auto& form = dynamic_cast<TaxBaseEntryForm&>(entry);
    desktop.refresh();
    settle();
    ASSERT_NO_FATAL_FAILURE(tabTo(form, "banka"));
    type(form, U"250");
    ASSERT_NO_FATAL_FAILURE(tabTo(form, "nevyplnovatvh", true));
    Keyboard::press(keyTarget(form), Qt::Key_Space, {}, " ", 65);
    settle();
    ASSERT_EQ(focusName(form), "banka");
    type(form, U"5");
    bank = form.banka->text();
  }));
  EXPECT_EQ(bank, "2505");
}

// Every window works the same: the program settings' firm details.
TEST_F(TypingOverTest, TabSelectsTheTextInTheSettings) {
  TForm1& main = startMainWindow();
  std::string address;
  std::string name;
  EXPECT_TRUE(inModal<Tnastav>(main, Qt::Key_F9, {}, {}, 75, [&](Tnastav& settings) {
    pickItem(*settings.ListBox1, 7);  // " Nastavení informací"
    settle();
    auto& nazev = namedComponent<Edit>(settings, "nazev");
    auto& adresa = namedComponent<Edit>(settings, "adresa");
    nazev.setText("Jan Novák");
    adresa.setText("Dlouhá 5");
    clickAt(nazev, 0);
    ASSERT_NO_FATAL_FAILURE(tabTo(settings, "adresa"));
    type(settings, U"Krátká 1");
    address = adresa.text();
    ASSERT_NO_FATAL_FAILURE(tabTo(settings, "nazev", true));
    type(settings, U"Eva Malá");
    name = nazev.text();
  }));
  EXPECT_EQ(address, "Krátká 1");
  EXPECT_EQ(name, "Eva Malá");
}

// The search text, and the record number in its spin edit.
TEST_F(TypingOverTest, TabSelectsTheTextInTheSearch) {
  TForm1& main = startMainWindow();
  // A record to search for.
  EXPECT_TRUE(inNewIncome(main, false, [&](EntryForm& form) { storeIncome(form, U"5"); }));
  std::string text;
  EXPECT_TRUE(inSearch(main, 3, [&](SearchWindow& search) {
    type(search, U"Nákup");
    ASSERT_EQ(search.Edit2->text(), "Nákup");
    tab(search);
    ASSERT_NO_FATAL_FAILURE(tabTo(search, "Edit2", true));
    type(search, U"Oprava");
    text = search.Edit2->text();
  }));
  EXPECT_EQ(text, "Oprava");

  std::string number;
  EXPECT_TRUE(inSearch(main, 0, [&](SearchWindow& search) {
    ASSERT_EQ(search.SpinEdit1->text(), "1");
    ASSERT_NO_FATAL_FAILURE(tabTo(search, "SpinEdit1"));
    type(search, U"7");
    number = search.SpinEdit1->text();
  }));
  EXPECT_EQ(number, "7");
}

// F8 and F7 open on "Z řádku" holding the record picked, 1: the numbers
// typed at once replace it. 3, Tab, Tab, 5 and "Přesun" moves r3 to the
// fifth place; "Výměna" with "Text" ticked trades the texts of r3 and r5.
TEST_F(TypingOverTest, RecordNumbersTypedAtOnceInTheMoveAndExchangeDialogsReplaceTheOnesShown) {
  for (const bool move : {true, false}) {
    SCOPED_TRACE(move ? "F8, Přesouvání záznamů" : "F7, Výměna dat mezi záznamy");
    TForm1& main = mainWithForty();
    const EndsMainWindow ends{main, app};
    boxes_.clear();
    std::string from;
    std::string to;
    const bool closed = inModal<RowPickDialog>(
        main, move ? Qt::Key_F8 : Qt::Key_F7, {}, {}, move ? 74 : 73, [&](RowPickDialog& dialog) {
          desktop.refresh();
          settle();
          ASSERT_EQ(focusName(dialog), "SpinEdit1");
          ASSERT_EQ(dialog.SpinEdit1->text(), "1");
          type(dialog, U"3");
          tab(dialog);
          tab(dialog);
          ASSERT_EQ(focusName(dialog), "SpinEdit2");
          type(dialog, U"5");
          from = dialog.SpinEdit1->text();
          to = dialog.SpinEdit2->text();
          if (!move) {
            ASSERT_NO_FATAL_FAILURE(clickOn(dynamic_cast<ExchangeDialog&>(dialog).box(3)));  // "Text"
          }
          ASSERT_NO_FATAL_FAILURE(clickOn(*dialog.Button2));
        });
    EXPECT_TRUE(closed);
    EXPECT_EQ(from, "3");
    EXPECT_EQ(to, "5");
    const std::vector<std::string> expected =
        move ? std::vector<std::string>{"r1", "r2", "r4", "r5", "r3", "r6"}
             : std::vector<std::string>{"r1", "r2", "r5", "r4", "r3", "r6"};
    EXPECT_EQ(texts(shownJournal(main), 6), expected);
    if (move) {
      EXPECT_EQ(boxes_.texts(), std::vector<std::string>{"Přesunutí záznamů je dokončeno"});
    }
  }
}

// "Hledat" runs the search and sends the focus back into the search text:
// the next text typed there replaces the one searched for.
TEST_F(TypingOverTest, ASecondSearchTypedAfterHledatReplacesTheFirst) {
  TForm1& main = mainWithForty();
  const EndsMainWindow ends{main, app};
  std::string first;
  std::string second;
  std::vector<std::string> found;
  EXPECT_TRUE(inSearch(main, 3, [&](SearchWindow& search) {
    settle();
    ASSERT_EQ(focusName(search), "Edit2");
    type(search, U"r2");
    first = search.Edit2->text();
    ASSERT_NO_FATAL_FAILURE(clickOn(*search.Button4));
    ASSERT_EQ(focusName(search), "Edit2");
    type(search, U"r3");
    second = search.Edit2->text();
    ASSERT_NO_FATAL_FAILURE(clickOn(*search.Button4));
    found = search.ListBox2->items().items();
  }));
  EXPECT_EQ(first, "r2");
  EXPECT_EQ(second, "r3");
  EXPECT_NE(std::find(found.begin(), found.end(), "3"), found.end()) << "record 3 is found";
  EXPECT_EQ(std::find(found.begin(), found.end(), "2"), found.end()) << "record 2 is not";
}

// A refused amount: "Upravit" says why and sends the focus back into the
// field, whose text the corrected amount then replaces.
TEST_F(TypingOverTest, AFieldTheProgramFocusesAfterARefusedValueIsTypedOver) {
  boxes_.clear();
  std::string refused;
  std::string corrected;
  withRecord(ColumnSet::NonPayerTaxBase3, Side::Expense, [&](TForm1& main) {
    EXPECT_TRUE(inEditForm(main, [&](TaxBaseEntryForm& form) {
      clickAt(*form.Vydaje, 2);  // after "50"
      type(form, U",5,5");
      refused = form.Vydaje->text();
      ASSERT_NO_FATAL_FAILURE(clickOn(*form.Upravit));
      ASSERT_EQ(boxes_.texts().size(), 1U) << "the amount was refused";
      ASSERT_EQ(focusName(form), "Vydaje");
      type(form, U"80");
      corrected = form.Vydaje->text();
    }));
  });
  EXPECT_EQ(refused, "50,5,5");
  EXPECT_EQ(corrected, "80");
}

}  // namespace
}  // namespace kvelbor::desktop
