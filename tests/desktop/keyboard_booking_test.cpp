// A record booked with the keyboard alone in every entry form, as a user
// without a mouse does it: F3, the chooser's key, Tab through the form's
// stops in its tab order, typing into the fields, Space on a radio where
// none of its group is checked (its rule then moves the focus into the field
// that remains to be filled), Enter to store.
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "core/main/journal_switches.h"
#include "main_window_desktop.h"
#include "message_box_closer.h"
#include "platform/ui/label.h"
#include "platform/ui/radio_button.h"
#include "records/entry_form.h"
#include "tab_orders.h"

namespace kvelbor::desktop {
namespace {

using namespace platform;
using testing::Keyboard;
using testing::utf8;


// One booking: the journal of a column set, the side, and the entry default
// that decides which field the form leaves to be filled: the cash/bank
// default of the tax-base forms ("1": no cash part, "2": no bank part, "3":
// the user chooses), the default of the two fields of the non-payer non-tax
// form (the same meaning for its two fields), the category of the payer
// non-tax form ("4" income, "7" expense: none chosen).
struct Booking {
  ColumnSet set;
  Side side;
  const char* entryDefault;
};

std::string describe(const Booking& b) {
  const ColumnSetInfo& info = columnSetInfo(b.set);
  return std::string(info.grid) + (info.itemCount ? " " + std::to_string(info.itemCount) + " items" : "") +
         (b.side == Side::Income ? ", income" : ", expense") + ", default " + b.entryDefault;
}

bool taxBase(ColumnSet set) { return set != ColumnSet::NonPayerNonTax && set != ColumnSet::PayerNonTax; }

std::vector<Booking> bookings() {
  std::vector<Booking> all;
  for (ColumnSet set : {ColumnSet::NonPayerTaxBase3, ColumnSet::NonPayerTaxBase4, ColumnSet::NonPayerTaxBase5,
                        ColumnSet::NonPayerTaxBase6, ColumnSet::NonPayerTaxBase7, ColumnSet::NonPayerTaxBase8,
                        ColumnSet::PayerTaxBase, ColumnSet::NonPayerNonTax})
    for (Side side : {Side::Income, Side::Expense})
      for (const char* d : {"1", "2", "3"}) all.push_back({set, side, d});
  all.push_back({ColumnSet::PayerNonTax, Side::Income, "4"});
  all.push_back({ColumnSet::PayerNonTax, Side::Income, "1"});
  all.push_back({ColumnSet::PayerNonTax, Side::Expense, "7"});
  all.push_back({ColumnSet::PayerNonTax, Side::Expense, "5"});
  return all;
}

constexpr std::u32string_view kAmount = U"150";
constexpr std::u32string_view kDocument = U"D7";
constexpr std::u32string_view kText = U"Nákup";

class KeyboardBookingTest : public testing::MainWindowDesktopTest {
 protected:
  // The main window showing the set's journal with two records, the entry
  // default set.
  TForm1& mainWindowFor(const Booking& b) {
    TForm1& main = startMainWindow();
    desktop.userAction([&] { kvelbor::testing::showColumnSet(main, b.set); });
    fillJournal(main, 2, [&](StringGrid& journal, int row) {
      journal.setCell(1, row, "01.02.2026");
      for (const AmountColumn& column : columnSetInfo(b.set).amountColumns) journal.setCell(column.column, row, "0");
    });
    std::string label;
    if (taxBase(b.set)) {
      const bool payer = b.set == ColumnSet::PayerTaxBase;
      label = b.side == Side::Income ? (payer ? "n1tpp" : "n1tpn") : (payer ? "n2tpp" : "n2tpn");
    } else if (b.set == ColumnSet::NonPayerNonTax) {
      label = b.side == Side::Income ? "nz16" : "nz17";
    } else {
      label = b.side == Side::Income ? "nz18" : "nz19";
    }
    main.component<Label>(label).setCaption(b.entryDefault);
    return main;
  }

  // The control of the entry form with the focus, by name; "nothing".
  static std::string focusName(Form& form) {
    Control* focus = form.focusedControl();
    return focus ? focus->name() : "nothing";
  }

  // The widget Qt sends the next key to.
  QWidget& keys(Form& form) { return keyTarget(form); }

  // Tab through the form's stops from where the focus is to `to`, checking
  // each stop against the stops the form has with the radio `checked_`
  // checked; fails when `to` never comes.
  void tabTo(EntryForm& form, const std::string& to) {
    const testing::TabStops stops = testing::entryFormStops(form.columnSet(), side_, checked_);
    for (std::size_t i = 0; i <= stops.size() && focusName(form) != to; ++i) {
      const std::string expected = testing::nextStop(stops, focusName(form), true);
      ASSERT_FALSE(expected.empty()) << "the focus is on " << focusName(form) << ", which is no stop";
      Keyboard::press(keys(form), Qt::Key_Tab, {}, "\t", 23);
      settle();
      ASSERT_EQ(focusName(form), expected) << "Tab";
      ASSERT_EQ(desktop.windowOf(form)->mirrorAt(QApplication::focusWidget()), desktop.windowOf(form)->mirrorOf(*form.focusedControl()))
          << "Qt's focus is not on " << expected;
    }
    ASSERT_EQ(focusName(form), to);
  }
  // Tab once round the form from its first stop, then Shift+Tab back: each
  // stop comes once, in the order written, and after the last the first.
  void tabRound(EntryForm& form) {
    const testing::TabStops stops = testing::entryFormStops(form.columnSet(), side_, checked_);
    ASSERT_FALSE(stops.empty());
    for (const bool forward : {true, false}) {
      std::vector<std::string> visited;
      for (std::size_t i = 0; i < stops.size(); ++i) {
        Keyboard::press(keys(form), Qt::Key_Tab, forward ? Qt::KeyboardModifiers{} : Qt::ShiftModifier, "\t", 23);
        settle();
        visited.push_back(focusName(form));
      }
      std::vector<std::string> expected(stops.begin() + 1, stops.end());
      expected.push_back(stops.front());
      if (!forward) std::reverse(expected.begin(), expected.end() - 1);
      ASSERT_EQ(visited, expected) << (forward ? "Tab" : "Shift+Tab");
    }
  }
  void type(EntryForm& form, std::u32string_view text) {
    Keyboard::czech().type(keys(form), text);
    settle();
  }
  // Space on the focused radio: it is checked, and the focus goes into the
  // field that remains to be filled.
  void space(EntryForm& form, const std::string& focusAfter) {
    const std::string radio = focusName(form);
    Keyboard::press(keys(form), Qt::Key_Space, {}, " ", 65);
    settle();
    checked_ = radio;
    ASSERT_EQ(focusName(form), focusAfter) << "after Space";
  }

  // The keys of a booking in the open entry form, up to Enter; whether they
  // went as planned.
  bool walk(const Booking& b, EntryForm& form) {
    bool done = false;
    keysOf(b, form, done);
    return done;
  }
  void keysOf(const Booking& b, EntryForm& form, bool& done) {
    side_ = b.side;
    checked_ = testing::radioCheckedByDefault(b.set, b.side, b.entryDefault);
    ASSERT_EQ(focusName(form), "datum") << "the first stop has the focus";
    ASSERT_NO_FATAL_FAILURE(tabRound(form));
    const bool income = b.side == Side::Income;
    const std::string d = b.entryDefault;
    if (b.set == ColumnSet::NonPayerNonTax) {
      ASSERT_NO_FATAL_FAILURE(tabTo(form, "cdokladu"));
      type(form, kDocument);
      ASSERT_NO_FATAL_FAILURE(tabTo(form, "Text"));
      type(form, kText);
      // "1": the first field stays "0"; "2": the second; "3": the user says which.
      if (d == "3") {
        ASSERT_NO_FATAL_FAILURE(tabTo(form, "nevyplnovatv1"));
        ASSERT_NO_FATAL_FAILURE(space(form, "ostatni"));
      } else {
        ASSERT_NO_FATAL_FAILURE(tabTo(form, d == "1" ? "ostatni" : "Prijem"));
      }
      type(form, kAmount);
      done = true;
      return;
    }
    if (b.set == ColumnSet::PayerNonTax) {
      ASSERT_NO_FATAL_FAILURE(tabTo(form, "cdokladu"));
      type(form, kDocument);
      const std::string amount = income ? "Prijem" : "Vydaje";
      if (d == "4" || d == "7") {
        // No category chosen: every amount field is "0"; the first radio
        // picks the side's first field.
        ASSERT_NO_FATAL_FAILURE(tabTo(form, "nevyplnovatpr"));
        ASSERT_NO_FATAL_FAILURE(space(form, amount));
        type(form, kAmount);
        ASSERT_NO_FATAL_FAILURE(tabTo(form, "Text"));
        type(form, kText);
        done = true;
        return;
      }
      ASSERT_NO_FATAL_FAILURE(tabTo(form, "Text"));
      type(form, kText);
      const std::string field = income ? "Material" : "polozka2";
      ASSERT_NO_FATAL_FAILURE(tabTo(form, field));
      type(form, kAmount);
      done = true;
      return;
    }
    // A tax-base form.
    ASSERT_NO_FATAL_FAILURE(tabTo(form, "cdokladu"));
    type(form, kDocument);
    ASSERT_NO_FATAL_FAILURE(tabTo(form, income ? "Prijem" : "Vydaje"));
    type(form, kAmount);
    ASSERT_NO_FATAL_FAILURE(tabTo(form, "Text"));
    type(form, kText);
    // The categories that show: the whole amount in the first.
    bool first = true;
    for (const char* category : {"Material", "Spojisteni", "Prezie", "polozka1", "polozka2", "polozka3", "polozka4",
                                 "polozka5"}) {
      auto* field = dynamic_cast<Control*>(form.findComponent(category));
      if (!field || !field->effectivelyVisible()) continue;
      ASSERT_NO_FATAL_FAILURE(tabTo(form, category));
      type(form, first ? kAmount : U"0");
      first = false;
    }
    // "1" and "2": the amount went into the field left to be filled when the
    // focus left the amount; "3": Space on the cash radio leaves the bank.
    if (d == "3") {
      ASSERT_NO_FATAL_FAILURE(tabTo(form, "nevyplnovatvh"));
      ASSERT_NO_FATAL_FAILURE(space(form, "banka"));
      type(form, kAmount);
    } else {
      ASSERT_NO_FATAL_FAILURE(tabTo(form, d == "1" ? "banka" : "hotovost"));
    }
    done = true;
  }

  // The booking in a main window of its own.
  void book(const Booking& b) {
    boxes_.clear();
    TForm1& main = mainWindowFor(b);
    const EndsMainWindow ends{main, app};
    bool walked = false;
    const bool opened = openNewRecord(main, b.side == Side::Income ? ChooserKey::Enter : ChooserKey::ExpenseLetter,
                                      [&](EntryForm& form) {
                                        desktop.refresh();
                                        settle();
                                        walked = walk(b, form);
                                        if (walked) Keyboard::press(keys(form), Qt::Key_Return, {}, "\r", 36);
                                      });
    settle();
    ASSERT_TRUE(opened);
    ASSERT_TRUE(walked);
    EXPECT_TRUE(boxes_.texts().empty()) << "the form said: " << boxes_.texts().front();
    EXPECT_TRUE(app.modalForms().empty()) << "a window stayed open";
    ASSERT_EQ(shownJournal(main).rowCount(), 4) << "no record stored";
    expectStored(b, main, 2);
  }

  testing::MessageBoxCloser boxes_;  // a message box that a refused record shows
  Side side_ = Side::Income;        // the side of the record in the form
  std::string checked_;             // the radio checked in the form (empty: none)

  // The cells the booking must have stored in the journal's row.
  void expectStored(const Booking& b, TForm1& main, int row) {
    const StringGrid& journal = shownJournal(main);
    EXPECT_EQ(journal.cell(2, row), utf8(kDocument));
    EXPECT_EQ(journal.cell(3, row), utf8(kText));
    const ColumnSetInfo& info = columnSetInfo(b.set);
    // The columns that hold the amount (a tax-base record's amount and its
    // first category shown), every other amount column "0".
    std::vector<int> columns;
    const bool income = b.side == Side::Income;
    const std::string d = b.entryDefault;
    if (b.set == ColumnSet::PayerTaxBase)
      columns = income ? std::vector<int>{4, 6} : std::vector<int>{5, 9};
    else if (taxBase(b.set))
      columns = income ? std::vector<int>{4} : std::vector<int>{5, 6};
    else if (b.set == ColumnSet::NonPayerNonTax)
      columns = {(income ? 4 : 6) + (d == "2" ? 0 : 1)};
    else
      columns = {income ? (d == "4" ? 4 : 5) : (d == "7" ? 8 : 13)};
    for (const AmountColumn& c : info.amountColumns) {
      const bool holds = std::find(columns.begin(), columns.end(), c.column) != columns.end();
      EXPECT_EQ(journal.cell(c.column, row), holds ? utf8(kAmount) : "0") << "column " << c.column;
    }
    if (!taxBase(b.set)) return;
    // The cash/bank split: "2" books cash, "1" and "3" (the cash radio) the bank.
    const auto& companion = main.component<StringGrid>(std::string(info.companionGrid));
    const bool cash = std::string(b.entryDefault) == "2";
    const int cashColumn = b.side == Side::Income ? kCashIncomeColumn : kCashExpenseColumn;
    const int bankColumn = b.side == Side::Income ? kBankIncomeColumn : kBankExpenseColumn;
    EXPECT_EQ(companion.cell(cashColumn, row), cash ? utf8(kAmount) : "0");
    EXPECT_EQ(companion.cell(bankColumn, row), cash ? "0" : utf8(kAmount));
  }
};

// F3, the chooser's key (Enter on "- Příjmy -", Alt+V for "- Výdaje -"),
// the form's keys, Enter: the record is stored and every window is closed.
TEST_F(KeyboardBookingTest, EveryEntryFormBooksARecordWithTheKeyboardAlone) {
  for (const Booking& b : bookings()) {
    SCOPED_TRACE(describe(b));
    book(b);
  }
}

// A record of an older document whose cash and bank parts are both "0",
// edited with F4: the form checks the radio of each unused part as it reads
// the record, then the older document's entry default clears them both, so
// the user chooses again. Tab reaches both radios and both parts, and Space
// on the cash radio leaves the bank part to fill.
TEST_F(KeyboardBookingTest, AnEditThatClearsBothCashAndBankRadiosKeepsThemReachableByTab) {
  TForm1& main = startMainWindow();
  desktop.userAction([&] { kvelbor::testing::showColumnSet(main, ColumnSet::NonPayerTaxBase3); });
  StringGrid& journal = fillJournal(main, 1, [](StringGrid& grid, int row) {
    grid.setCell(1, row, "01.02.2026");
    for (int column = 4; column < grid.colCount(); ++column) grid.setCell(column, row, "0");
    grid.setCell(4, row, "1500");
  });
  auto& companion = main.component<StringGrid>(std::string(columnSetInfo(ColumnSet::NonPayerTaxBase3).companionGrid));
  for (int column = 0; column < companion.colCount(); ++column) companion.setCell(column, 0, "0");
  main.verze->setCaption("1.0");
  main.SnapshotRowCounts();  // as after an open
  clickRecord(journal, 0);
  settle();

  std::vector<std::string> round;
  std::string afterSpace;
  const bool opened =
      inModal<EntryForm>(main, Qt::Key_F4, {}, {}, 70, [&](EntryForm& form) {
        desktop.refresh();
        settle();
        const std::string first = focusName(form);
        EXPECT_EQ(first, "datumtext");
        // One round of Tab, bounded by the form's controls.
        for (std::size_t i = 0; i < form.components().size(); ++i) {
          Keyboard::press(keys(form), Qt::Key_Tab, {}, "\t", 23);
          settle();
          round.push_back(focusName(form));
          if (round.back() == first) break;
        }
        for (std::size_t i = 0; i < round.size() && focusName(form) != "nevyplnovatvh"; ++i) {
          Keyboard::press(keys(form), Qt::Key_Tab, {}, "\t", 23);
          settle();
        }
        if (focusName(form) != "nevyplnovatvh") return;
        Keyboard::press(keys(form), Qt::Key_Space, {}, " ", 65);
        settle();
        afterSpace = focusName(form);
      });
  ASSERT_TRUE(opened) << "F4 opened no entry form, or it stayed open";
  // From the record's date round to it: each radio of the cash/bank part
  // left of its field.
  EXPECT_EQ(round, (std::vector<std::string>{"cdokladu", "Prijem", "Text", "nevyplnovatvh", "hotovost",
                                             "nevyplnovatvb", "banka", "datumtext"}));
  EXPECT_EQ(afterSpace, "banka") << "Space on the cash radio";
}

}  // namespace
}  // namespace kvelbor::desktop
