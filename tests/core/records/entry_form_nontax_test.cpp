/*
 * Drives the two non-tax entry forms, ND for the non-payer journal and PN for the payer one,
 * through scripted user acts. It checks what reaches the main window: the stored row, the column
 * totals, the status line, the konecse caption, the chooser's closes and the texts fed to
 * onFeedTextPreset. The fixture seeds one income record of 100 in column 4 with matching totals.
 * It then opens a new-record form from a bare "Vyber" form, or an edit form on a grid row. run
 * turns each Act into a desktop click, typing, key press or caret move. Refusals are compared with
 * a Snapshot of rows, totals and konecse taken before the form opened.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/main/journal_switches.h"
#include "core/main/main_window_fixture.h"
#include "journal/window_fields.h"
#include "platform/errors.h"
#include "platform/ui/radio_button.h"
#include "records/entry_form_nontax_nonpayer.h"
#include "records/entry_form_nontax_payer.h"

namespace kvelbor {
namespace {

using namespace platform;
using ::testing::IsSupersetOf;
using Row = StringGrid::RowTexts;

constexpr ColumnSet ND = ColumnSet::NonPayerNonTax;
constexpr ColumnSet PN = ColumnSet::PayerNonTax;
// A new record gets this date in column 1 unless the date is typed over.
constexpr const char* kToday = "14.06.2024";  // the test desktop's day

// What the user does in an entry form, by component name.
struct Act {
  // Append and Caret focus the control first; Key ignores the name and presses on the form.
  enum Kind { Click, Type, Append, Key, Caret } kind;
  const char* name = "";
  std::string text = {};  // typed text; the key code for Key; the caret for Caret
};
Act click(const char* name) { return {Act::Click, name}; }
Act type(const char* name, std::string text) { return {Act::Type, name, std::move(text)}; }
// Types after the field's text.
Act append(const char* name, std::string text) { return {Act::Append, name, std::move(text)}; }
// The key code travels as text, and run parses it back with std::stoi.
Act key(int code) { return {Act::Key, "", std::to_string(code)}; }
// Puts the caret of a date field at a position (before typing over it).
Act caret(const char* name, int pos) { return {Act::Caret, name, std::to_string(pos)}; }

using Step = std::function<void(EntryForm&)>;

class NonTaxEntryForms : public kvelbor::testing::MainWindowTest {
 protected:
  // A bare Form named "Vyber" stands in for the chooser; its onClose counts closes, so tests can
  // check whether the entry form closed it once or not at all.
  Form* chooser = nullptr;
  int chooserCloses = 0;
  // Every text the forms feed through onFeedTextPreset, in order.
  std::vector<std::string> fedTexts;

  void SetUp() override {
    start();
    // Every error box captioned "Chyba" is answered Ok, so a refused record returns to its form
    // instead of blocking the test.
    desktop.answerMessagesWhere([](const MessageBoxRequest& r) { return r.caption == "Chyba"; }, MessageResult::Ok);
    chooser = &form->make<Form>("Vyber");
    chooser->onClose = [this](Component*, CloseAction&) { ++chooserCloses; };
  }

  // The set's journal becomes the active one, shown with its status line.
  void activate(ColumnSet set) {
    // ND gets switch "1" and PN gets "0"; dan 1 selects the non-tax journals, and the width stays
    // "3".
    kvelbor::testing::setJournalSwitches(*form, set == ND ? "1" : "0", 1, "3");
    form->danChange();
  }

  StringGrid& grid(ColumnSet set) const {
    // The cast is dereferenced unchecked, so the set's grid name must name a StringGrid on the
    // main window.
    return *dynamic_cast<StringGrid*>(form->findComponent(std::string(columnSetInfo(set).grid)));
  }
  // Reads a main-window field by name through the window field reader.
  std::string text(std::string_view name) const { return windowFieldReader(*form)(name); }

  // The journal with one income record of 100 in its first column (4), the
  // column totals to match, shown as the active journal.
  StringGrid& seed(ColumnSet set) {
    StringGrid& g = grid(set);
    g.setRowCount(2);
    // A row of columnCount cells, all "0"; cells 0 to 3 hold the number, date, document and text.
    Row record(static_cast<std::size_t>(columnSetInfo(set).columnCount), "0");
    record[0] = "1", record[1] = "01.06.2024", record[2] = "A-1", record[3] = "první", record[4] = "100";
    g.setRowTexts(0, record);
    // Row 1 holds only the next number "2"; a new record is written there, and the spare row moves
    // down.
    g.setRowTexts(1, {"2"});
    for (const AmountColumn& c : columnSetInfo(set).amountColumns)
      storeWindowFields(*form, {{std::string(c.totalField), c.column == 4 ? "100" : "0"}});
    activate(set);
    return g;
  }
  // Replaces the amount cells of record 1 and the totals with these.
  void setFirstRecord(ColumnSet set, const std::map<int, std::string>& amounts) {
    for (const AmountColumn& c : columnSetInfo(set).amountColumns) {
      const auto it = amounts.find(c.column);
      // Any column missing from amounts becomes "0", so setFirstRecord(set, {}) gives a record
      // with no amount at all.
      const std::string amount = it != amounts.end() ? it->second : "0";
      grid(set).setCell(c.column, 0, amount);
      storeWindowFields(*form, {{std::string(c.totalField), amount}});
    }
  }

  void run(EntryForm& f, const std::vector<Act>& acts) {
    for (const Act& act : acts) {
      // Key acts have an empty name, so control may be null for them; only the other kinds
      // dereference it.
      auto* control = dynamic_cast<Control*>(f.findComponent(act.name));
      switch (act.kind) {
        case Act::Click: desktop.click(*control); break;
        case Act::Type: desktop.typeText(*control, act.text); break;
        case Act::Append:
          desktop.focus(*control);
          // End puts the caret after the existing text, so the typing lands after it.
          desktop.pressKey(f, vk::End);
          desktop.typeText(*control, act.text);
          break;
        case Act::Key: desktop.pressKey(f, std::stoi(act.text)); break;
        case Act::Caret:
          desktop.focus(*control);
          // Set after the focus, so a following Type on the date types from here. Caret 0 then
          // "3102" over "14.06.2024" gives "31.02.2024", and caret 3 then "13" over "01.06.2024"
          // gives "01.13.2024".
          dynamic_cast<DateEdit&>(*control).setSelStart(std::stoi(act.text));
          break;
      }
    }
  }
  // The returned setup pushes each fed text into texts, which must outlive every form opened with
  // it.
  EntryFormSetup feedInto(std::vector<std::string>& texts) {
    return [&texts](EntryForm& f) {
      f.onFeedTextPreset = [&texts](const std::string& t) { texts.push_back(t); };
    };
  }

  // The steps are registered before the open call, because the form is modal and the call returns
  // only after it closes.
  void openNew(ColumnSet set, Side side, std::vector<Step> steps) {
    desktop.onModal<EntryForm>(std::move(steps));
    setupNewRecordForm(*form, *chooser, set, side, feedInto(fedTexts));
  }
  void openEdit(ColumnSet set, int row, std::vector<Step> steps) {
    // The row is made current first, since openEditRecordForm opens the current record.
    grid(set).setRow(row);
    desktop.onModal<EntryForm>(std::move(steps));
    openEditRecordForm(*form, set, feedInto(fedTexts));
  }

  std::vector<std::string> statusTexts() const {
    std::vector<std::string> texts;
    // Collects the panels of both status bars in order; tests match them with IsSupersetOf, so
    // extra panels do not matter.
    for (const StatusBar* bar : {form->stav, form->stav2})
      for (int i = 0; i < bar->panelCount(); ++i) texts.push_back(bar->panel(i).text());
    return texts;
  }

  // What a refused record must leave as it was.
  struct Snapshot {
    std::vector<Row> rows;
    std::map<std::string, std::string> fields;
    // The defaulted == compares rows and fields memberwise, so any changed cell or total fails.
    bool operator==(const Snapshot&) const = default;
  };
  Snapshot snapshot(ColumnSet set) const {
    Snapshot s;
    for (int r = 0; r < grid(set).rowCount(); ++r) s.rows.push_back(grid(set).rowTexts(r));
    // Every column total's Edit is keyed by its name, plus konecse, which a stored record turns
    // into "BYLA EDITACE".
    for (const Edit* total : form->columnTotals()) s.fields[total->name()] = total->text();
    s.fields["konecse"] = form->konecse->caption();
    return s;
  }
};

// Columns 4.. of a row.
std::vector<std::string> amountsOf(const StringGrid& g, int row) {
  std::vector<std::string> cells;
  for (int c = 4; c < g.colCount(); ++c) cells.emplace_back(g.cell(c, row));
  return cells;
}
// All amount cells are "0" except the one for column, which holds amount; for ND column 7 with
// "250", that is index 3.
std::vector<std::string> oneAmount(ColumnSet set, int column, const std::string& amount) {
  std::vector<std::string> cells(static_cast<std::size_t>(columnSetInfo(set).columnCount - 4), "0");
  cells[static_cast<std::size_t>(column - 4)] = amount;
  return cells;
}

// The seeded 100 plus 1500,50 gives the ND total "1600,5", with the trailing zero dropped. For PN
// income, the status total 121,3 is the seeded 100 plus 21,3 of DPH.
TEST_F(NonTaxEntryForms, ANewRecordIsStoredInItsCategoryWithTotalsAndStatusLine) {
  const struct {
    ColumnSet set;
    Side side;
    std::vector<Act> acts;
    int column;
    std::string amount;
    std::string total;                 // the column total's field
    std::string totalText;
    std::vector<std::string> status;   // among the status panels
  } cases[] = {
      {ND, Side::Income, {click("nevyplnovatv2"), type("Prijem", "1500,50"), click("Hotovop")}, 4, "1500,50",
       "penizen1", "1600,5", {"Peněžní vklady: 1600,5", "Celkem - Příjmy: 1600,5"}},
      {ND, Side::Expense, {click("nevyplnovatv1"), type("ostatni", "250"), click("Hotovov")}, 7, "250", "penizen4",
       "250", {"Ostatní: 250", "Celkem - Výdaje: 250"}},
      {PN, Side::Income, {click("nevyplnovats"), type("Spojisteni", "21,3"), click("Hotovop")}, 6, "21,3",
       "penizeppn4", "21,3", {"DPH: 21,3", "Celkem - Příjmy: 121,3"}},
      // Enter presses the form's confirm button.
      {PN, Side::Expense, {click("nevyplnovatp2"), type("polozka2", "999"), key(vk::Return)}, 13, "999",
       "penizeppn10", "999", {"Nákup majetku: 999", "Celkem - Výdaje: 999"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.total);
    StringGrid& g = seed(c.set);
    // konecse is reset to a marker, so its change to "BYLA EDITACE" shows that this record caused
    // it.
    form->konecse->setCaption("konecse");
    fedTexts.clear();
    chooserCloses = 0;
    openNew(c.set, c.side, {[&](EntryForm& f) {
              // A new record is numbered 2, one past the single seeded record.
              EXPECT_EQ(f.cislo->caption(), "2");
              run(f, {type("cdokladu", "D-7"), type("Text", "nový záznam")});
              run(f, c.acts);
            }});

    ASSERT_EQ(g.rowCount(), 3);
    // The record takes row 1 with kToday as its date, since no date is typed; the spare row
    // becomes row 2 with number "3".
    Row expected = {"2", kToday, "D-7", "nový záznam"};
    for (const std::string& amount : oneAmount(c.set, c.column, c.amount)) expected.push_back(amount);
    EXPECT_EQ(g.rowTexts(1), expected);
    EXPECT_EQ(g.cell(0, 2), "3");
    // The seeded record keeps its 100.
    EXPECT_EQ(g.cell(4, 0), "100");
    EXPECT_EQ(text(c.total), c.totalText);
    EXPECT_THAT(statusTexts(), IsSupersetOf(c.status));
    // The close: the new record selected, the spare row hidden, the chooser closed.
    EXPECT_EQ(g.row(), 1);
    // Height 0 hides the new spare row, and the stored row shows at 19.
    EXPECT_EQ(g.rowHeight(2), 0);
    EXPECT_EQ(g.rowHeight(1), 19);
    EXPECT_EQ(chooserCloses, 1);
    EXPECT_EQ(form->konecse->caption(), "BYLA EDITACE");
    // Only the Text field's text is fed, once for the stored record.
    EXPECT_EQ(fedTexts, std::vector<std::string>{"nový záznam"});
  }
}

// Each edit moves the amount to another category on the same side. The old column's total falls to
// "0" and the new one takes the amount: ND's 100 in column 4 becomes 120 in column 5, so penizen1
// reads "0" and penizen2 "120".
TEST_F(NonTaxEntryForms, AnEditChangesAmountAndCategoryAndKeepsTheSide) {
  const struct {
    ColumnSet set;
    std::map<int, std::string> before;  // the record's amounts
    std::string caption;
    const char* checkedRadio;           // as the form opens
    std::vector<Act> acts;
    int column;
    std::string amount;
    std::map<std::string, std::string> totals;
  } cases[] = {
      {ND, {{4, "100"}}, "Editace záznamu - Příjmy", "nevyplnovatv2",
       {click("nevyplnovatv1"), type("ostatni", "120")}, 5, "120", {{"penizen1", "0"}, {"penizen2", "120"}}},
      {ND, {{7, "60"}}, "Editace záznamu - Výdaje", "nevyplnovatv1",
       {click("nevyplnovatv2"), type("Prijem", "60,5")}, 6, "60,5", {{"penizen3", "60,5"}, {"penizen4", "0"}}},
      {PN, {{4, "100"}}, "Editace záznamu - Příjmy", "nevyplnovatpr",
       {click("nevyplnovatp"), type("Prezie", "80")}, 7, "80", {{"penizeppn1", "0"}, {"penizeppn5", "80"}}},
      {PN, {{10, "45"}}, "Editace záznamu - Výdaje", "nevyplnovats",
       {click("nevyplnovatp3"), type("polozka3", "44")}, 14, "44", {{"penizeppn7", "0"}, {"penizeppn11", "44"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption + " " + std::to_string(c.column));
    StringGrid& g = seed(c.set);
    setFirstRecord(c.set, c.before);
    form->konecse->setCaption("konecse");
    fedTexts.clear();
    openEdit(c.set, 0, {[&](EntryForm& f) {
               EXPECT_EQ(f.caption(), c.caption);
               // The radio checked on opening shows which category the record's amount sits in.
               EXPECT_TRUE(dynamic_cast<RadioButton&>(*f.findComponent(c.checkedRadio)).checked());
               EXPECT_EQ(f.datumtext->text(), "01.06.2024");
               run(f, c.acts);
               // Append keeps "první" and adds " upraven"; Upravit then writes the record back.
               run(f, {append("Text", " upraven"), click("Upravit")});
             }});

    ASSERT_EQ(g.rowCount(), 2);
    Row expected = {"1", "01.06.2024", "A-1", "první upraven"};
    for (const std::string& amount : oneAmount(c.set, c.column, c.amount)) expected.push_back(amount);
    EXPECT_EQ(g.rowTexts(0), expected);
    for (const auto& [name, total] : c.totals) EXPECT_EQ(text(name), total) << name;
    EXPECT_EQ(form->konecse->caption(), "BYLA EDITACE");
    EXPECT_EQ(fedTexts, std::vector<std::string>{"první upraven"});
    // An edit form is not opened from the chooser, so the chooser is never closed.
    EXPECT_EQ(chooserCloses, 0);
  }
}

// Each case must raise exactly one "Chyba" error box and focus the named field. The state must
// still match the snapshot taken before the form opened, and after the cancel the rows are
// unchanged and no text was fed.
TEST_F(NonTaxEntryForms, EveryRefusalShowsItsMessageFocusesItsFieldAndChangesNothing) {
  const struct {
    ColumnSet set;
    bool edit;
    Side side;  // of a new record
    std::vector<Act> acts;
    std::string message;
    const char* focused;  // nullptr: the focus stays where it was
  } cases[] = {
      // The default entry defaults leave no radio checked.
      {ND, false, Side::Income, {type("Prijem", "5"), click("Hotovop")}, "Vyberte jednu z možností", nullptr},
      {ND, false, Side::Income, {click("nevyplnovatv2"), click("Hotovop")}, "Není vyplněno pole - Peněžní vklady",
       "Prijem"},
      {ND, false, Side::Expense, {click("nevyplnovatv1"), click("Hotovov")}, "Není vyplněno pole - Ostatní",
       "ostatni"},
      {ND, true, Side::Income, {click("nevyplnovatv1"), type("ostatni", "1,,2"), click("Upravit")},
       "Pole - Ostatní: \"1,,2\" není platné číslo.", "ostatni"},
      {ND, false, Side::Income,
       {click("nevyplnovatv2"), type("Prijem", "5"), caret("datum", 0), type("datum", "3102"), click("Hotovop")},
       "Pole - Datum: \"31.02.2024\" není platné datum.", "datum"},
      {PN, false, Side::Expense, {click("Hotovov")}, "Záznam není správně vyplněn", nullptr},
      {PN, false, Side::Income, {click("nevyplnovatm"), click("Hotovop")}, "Není vyplněno pole - Úvěry, půjčky",
       "Material"},
      {PN, false, Side::Expense, {click("nevyplnovatpr"), type("Vydaje", "0"), click("Hotovov")},
       "Záznam není správně vyplněn", nullptr},
      {PN, true, Side::Income, {click("nevyplnovats"), click("Upravit")}, "Není vyplněno pole - DPH", "Spojisteni"},
      {PN, true, Side::Income,
       {click("nevyplnovatpr"), type("Prijem", "7"), caret("datumtext", 3), type("datumtext", "13"), click("Upravit")},
       "Pole - Datum: \"01.13.2024\" není platné datum.", "datumtext"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    seed(c.set);
    form->konecse->setCaption("konecse");
    const Snapshot before = snapshot(c.set);
    const std::size_t shown = desktop.messages().size();
    const auto refused = [&](EntryForm& f) {
      // The focus is elsewhere when the confirm button is pressed.
      std::vector<Act> acts = c.acts;
      // Typing into cdokladu just before the last act (the confirm) moves the focus off the field
      // under test. The activeControl check then proves the form moved the focus back.
      acts.insert(acts.end() - 1, type("cdokladu", "X"));
      run(f, acts);
      ASSERT_EQ(desktop.messages().size(), shown + 1);
      const auto& box = desktop.messages().back();
      EXPECT_EQ(box.text, c.message);
      EXPECT_EQ(box.caption, "Chyba");
      EXPECT_EQ(box.icon, MessageIcon::Error);
      if (c.focused) {
        EXPECT_EQ(f.activeControl()->name(), c.focused);
      }
      Snapshot now = snapshot(c.set);
      // "Upravit" marks the document modified even when the edit is refused.
      if (c.edit) now.fields["konecse"] = "konecse";
      EXPECT_EQ(now, before);
    };
    // The cancel button is zrusite on an edit form, and Zrusitp or Zrusitv, by side, on a new one.
    const auto cancel = [&](EntryForm& f) { desktop.click(c.edit ? *f.zrusite : *(c.side == Side::Income ? f.Zrusitp : f.Zrusitv)); };
    // A refused confirm leaves the form open, so the cancel step follows on the same form.
    if (c.edit)
      openEdit(c.set, 0, {refused, cancel});
    else
      openNew(c.set, c.side, {refused, cancel});
    EXPECT_EQ(snapshot(c.set).rows, before.rows);
    EXPECT_TRUE(fedTexts.empty());
  }
}

// The side's label (nz16 or nz17 for ND, nz18 or nz19 for PN) chooses the preselected radio. A
// checked radio leaves its field empty and enabled and shows "0" in the others, disabled. A value
// with no radio checks none; ND then enables both fields, while PN shows the listed fields as
// disabled "0".
TEST_F(NonTaxEntryForms, EntryDefaultsPreselectTheFieldThatIsFilled) {
  // The side's default label, and what the new form shows: the checked radio
  // (or none) and the amount fields with their text and enabled state.
  struct Field {
    const char* name;
    const char* text;
    bool enabled;
  };
  const struct {
    ColumnSet set;
    Side side;
    const char* label;
    const char* value;
    const char* checked;
    std::vector<Field> fields;
  } cases[] = {
      {ND, Side::Income, "nz16", "1", "nevyplnovatv1", {{"Prijem", "0", false}, {"ostatni", "", true}}},
      {ND, Side::Income, "nz16", "2", "nevyplnovatv2", {{"Prijem", "", true}, {"ostatni", "0", false}}},
      {ND, Side::Expense, "nz17", "2", "nevyplnovatv2", {{"Prijem", "", true}, {"ostatni", "0", false}}},
      {ND, Side::Expense, "nz17", "3", nullptr, {{"Prijem", "", true}, {"ostatni", "", true}}},
      {ND, Side::Expense, "nz17", "9", nullptr, {{"Prijem", "", true}, {"ostatni", "", true}}},
      {PN, Side::Income, "nz18", "0", "nevyplnovatpr",
       {{"Prijem", "", true}, {"Material", "0", false}, {"Prezie", "0", false}}},
      {PN, Side::Income, "nz18", "3", "nevyplnovatp",
       {{"Prijem", "0", false}, {"Spojisteni", "0", false}, {"Prezie", "", true}}},
      {PN, Side::Income, "nz18", "4", nullptr, {{"Prijem", "0", false}, {"Material", "0", false}}},
      {PN, Side::Expense, "nz19", "0", "nevyplnovatpr", {{"Vydaje", "", true}, {"polozka3", "0", false}}},
      {PN, Side::Expense, "nz19", "6", "nevyplnovatp3", {{"Vydaje", "0", false}, {"polozka3", "", true}}},
      {PN, Side::Expense, "nz19", "7", nullptr, {{"Vydaje", "0", false}, {"polozka3", "0", false}}},
  };
  const char* radios[] = {"nevyplnovatv1", "nevyplnovatv2", "nevyplnovatpr", "nevyplnovatm",  "nevyplnovats",
                          "nevyplnovatp",  "nevyplnovatp1", "nevyplnovatp2", "nevyplnovatp3"};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.label) + " " + c.value);
    seed(c.set);
    // nz16 and nz18 get "4", and nz17 and nz19 get "7", before the case's own label is set.
    for (int n = 16; n <= 19; ++n) form->nz[n]->setCaption(n == 16 || n == 18 ? "4" : "7");
    dynamic_cast<Label&>(field(c.label)).setCaption(c.value);
    // The other side's label is never read.
    dynamic_cast<Label&>(field(c.side == Side::Income ? (c.set == ND ? "nz17" : "nz19") : (c.set == ND ? "nz16" : "nz18")))
        .setCaption("1");
    openNew(c.set, c.side, {[&](EntryForm& f) {
              for (const char* radio : radios)
                if (auto* r = dynamic_cast<RadioButton*>(f.findComponent(radio))) {
                  // A radio must be checked only when the case names it; a null c.checked means
                  // none may be.
                  EXPECT_EQ(r->checked(), c.checked && std::string(c.checked) == radio) << radio;
                }
              for (const Field& expected : c.fields) {
                const auto& edit = dynamic_cast<const Edit&>(*f.findComponent(expected.name));
                EXPECT_EQ(edit.text(), expected.text) << expected.name;
                EXPECT_EQ(edit.enabled(), expected.enabled) << expected.name;
              }
              desktop.pressKey(f, vk::Escape);
            }});
  }
}

// For each side: the caption, the visible heading label, the title panels copied from the main
// window's title fields, and the client height, which is 279 for PN expense and 215 for the
// others.
TEST_F(NonTaxEntryForms, ANewFormShowsTheSidesTitlesCaptionAndLayout) {
  const struct {
    ColumnSet set;
    Side side;
    const char* caption;
    const char* heading;
    std::map<std::string, std::string> titles;  // form title panel -> main window title field
    int clientHeight;
  } cases[] = {
      {ND, Side::Income, "Nový záznam - Příjmy", "Label13", {{"Label7", "labeln1"}, {"label8", "labeln2"}}, 215},
      {ND, Side::Expense, "Nový záznam - Výdaje", "Label14", {{"Label7", "labeln3"}, {"label8", "labeln4"}}, 215},
      {PN, Side::Income, "Nový záznam - Příjmy", "Label13",
       {{"Label7", "labelp13"}, {"Label10", "labelp14"}, {"Label12", "labelp16"}}, 215},
      {PN, Side::Expense, "Nový záznam - Výdaje", "Label14",
       {{"Label8", "labelp17"}, {"Label10", "labelp18"}, {"label18", "labelp23"}}, 279},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    seed(c.set);
    for (const auto& [panel, title] : c.titles) storeWindowFields(*form, {{title, "titulek " + title}});
    // The value 12 in ns[19] must become the Text field's maxLength.
    form->ns[19]->setValue(12);
    openNew(c.set, c.side, {[&](EntryForm& f) {
              EXPECT_EQ(f.caption(), c.caption);
              EXPECT_TRUE(dynamic_cast<Control&>(*f.findComponent(c.heading)).visible());
              EXPECT_EQ(f.clientHeight(), c.clientHeight);
              EXPECT_EQ(f.Text->maxLength(), 12);
              EXPECT_EQ(f.datum->text(), kToday);
              for (const auto& [panel, title] : c.titles) {
                const auto& shown = dynamic_cast<const Panel&>(*f.findComponent(panel));
                EXPECT_EQ(shown.caption(), "titulek " + title) << panel;
                EXPECT_TRUE(shown.visible()) << panel;
              }
              // Leaves by the close box, without storing.
              desktop.closeBox(f);
            }});
  }
}

// A record with no amount still opens with Upravit. The typed 3 lands in the chosen column and
// becomes that column's total, which starts from the "0" set by setFirstRecord.
TEST_F(NonTaxEntryForms, ARecordWithAllAmountsZeroOpensForEditing) {
  const struct {
    ColumnSet set;
    std::string caption;
    std::vector<Act> acts;
    int column;
  } cases[] = {
      // An income record with its first field checked "Nevyplňovat".
      {ND, "Editace záznamu - Příjmy", {type("ostatni", "3"), click("Upravit")}, 5},
      // An expense record with no category chosen.
      {PN, "Editace záznamu - Výdaje", {click("nevyplnovatp1"), type("polozka1", "3"), click("Upravit")}, 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    StringGrid& g = seed(c.set);
    setFirstRecord(c.set, {});
    openEdit(c.set, 0, {[&](EntryForm& f) {
               EXPECT_EQ(f.caption(), c.caption);
               EXPECT_TRUE(f.Upravit->visible());
               run(f, c.acts);
             }});
    EXPECT_EQ(amountsOf(g, 0), oneAmount(c.set, c.column, "3"));
    const AmountColumn* column = findAmountColumn(columnSetInfo(c.set), c.column);
    EXPECT_EQ(text(column->totalField), "3");
  }
}

// With amounts on income column 4 and expense column 7 together, the form opens without Upravit
// and with Prijem disabled; Enter leaves, and the snapshot must be unchanged.
TEST_F(NonTaxEntryForms, ARecordWithAmountsOnBothSidesOpensWithoutUpravit) {
  StringGrid& g = seed(ND);
  setFirstRecord(ND, {{4, "100"}, {7, "30"}});
  const Snapshot before = snapshot(ND);
  g.setRow(0);
  desktop.onModal<EntryForm>([&](EntryForm& f) {
    EXPECT_FALSE(f.Upravit->visible());
    EXPECT_TRUE(f.zrusite->visible());
    EXPECT_EQ(f.Text->text(), "první");
    EXPECT_FALSE(f.Prijem->enabled());
    // Enter presses the one command button there is: "... Zrušit ...".
    desktop.pressKey(f, vk::Return);
  });
  // No setup argument is passed here, so fedTexts receives nothing from this form.
  openEditRecordForm(*form, ND);
  EXPECT_EQ(snapshot(ND), before);
  EXPECT_EQ(g.rowCount(), 2);
}

// Every way out of a new expense form, for both sets, must leave the snapshot unchanged, close the
// chooser once, keep row 1 hidden and keep row 0 current.
TEST_F(NonTaxEntryForms, LeavingANewRecordFormStoresNothingAndClosesTheChooser) {
  const struct {
    const char* how;
    std::function<void(EntryForm&)> leave;
  } cases[] = {
      {"Zrušit", [&](EntryForm& f) { desktop.click(*f.Zrusitv); }},
      {"Esc", [&](EntryForm& f) { desktop.pressKey(f, vk::Escape); }},
      {"close box", [&](EntryForm& f) { desktop.closeBox(f); }},
  };
  for (ColumnSet set : {ND, PN})
    for (const auto& c : cases) {
      SCOPED_TRACE(c.how);
      StringGrid& g = seed(set);
      form->konecse->setCaption("konecse");
      chooserCloses = 0;
      const Snapshot before = snapshot(set);
      desktop.onModal<EntryForm>([&](EntryForm& f) {
        run(f, {type("Text", "nic")});
        c.leave(f);
      });
      setupNewRecordForm(*form, *chooser, set, Side::Expense);
      EXPECT_EQ(snapshot(set), before);
      EXPECT_EQ(chooserCloses, 1);
      // Row 1 is the spare row, and height 0 shows it is hidden.
      EXPECT_EQ(g.rowHeight(1), 0);
      EXPECT_EQ(g.row(), 0);
      EXPECT_TRUE(fedTexts.empty());
    }
}

// A setup whose feed throws FileWriteError: the record must still be stored with its total, and
// the error text must show in an "Upozornění" box.
TEST_F(NonTaxEntryForms, APresetThatCannotBeWrittenDoesNotStopTheRecord) {
  StringGrid& g = seed(ND);
  // Warning boxes are answered Ok, so the store goes on past the failed feed.
  desktop.answerMessagesWhere([](const MessageBoxRequest& r) { return r.icon == MessageIcon::Warning; }, MessageResult::Ok);
  desktop.onModal<EntryForm>([&](EntryForm& f) {
    run(f, {type("Text", "dar"), click("nevyplnovatv1"), type("ostatni", "5"), click("Hotovop")});
  });
  setupNewRecordForm(*form, *chooser, ND, Side::Income, [](EntryForm& f) {
    f.onFeedTextPreset = [](const std::string&) { throw FileWriteError("Soubor nelze zapsat"); };
  });
  EXPECT_EQ(g.rowCount(), 3);
  // The ostatni field fills ND column 5, whose total penizen2 becomes "5".
  EXPECT_EQ(amountsOf(g, 1), oneAmount(ND, 5, "5"));
  EXPECT_EQ(text("penizen2"), "5");
  ASSERT_FALSE(desktop.messages().empty());
  EXPECT_EQ(desktop.messages().back().text, "Soubor nelze zapsat");
  EXPECT_EQ(desktop.messages().back().caption, "Upozornění");
}

}  // namespace
}  // namespace kvelbor
