/*
 * Tests that the tax-base entry form opens in the layout its side and mode call for, and that its
 * fields follow the defaults and the user's clicks, for each case entryFormCases lists. Each test
 * prepares the main window and the journal through the EntryFormTest fixture. It then calls
 * openNew or openEdit with a callback that runs while the form is on screen, reads or drives it
 * through the desktop, and usually closes it. Expectations on what was captured follow once the
 * call returns. The read function gathers what an open form shows into a Shown value, so the
 * opening tests can compare it after the form is gone.
 */
#include "records/entry_form.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "entry_form_fixture.h"
#include "platform/ui/color.h"

namespace kvelbor {
namespace {

using namespace platform;
using kvelbor::testing::EntryFormCase;
using kvelbor::testing::entryFormCases;
using ::testing::ElementsAreArray;

// What an opened form shows, read while it is on screen.
struct Shown {
  // All members are plain copies, so a Shown stays valid after the form it was read from has
  // closed.
  std::string caption;
  int clientHeight = 0;
  std::string heading;                      // the visible big title
  std::vector<std::string> buttons;         // visible command buttons
  std::vector<std::string> categoryTitles;  // visible category titles, in field order
  std::vector<std::string> categoryTexts;   // texts of the visible category fields
  std::string amountTitle;                  // caption over the amount at 292, 46
  std::string amountText;                   // the amount field at 299, 74
  // True only when the other side's amount field is hidden and still holds "0"; read sets it from
  // whichever side's amount is visible.
  bool otherAmountHiddenAtZero = false;
  std::string number;
  std::string zjisti, kontrola, editace, test;
  // The opening tests expect the 40 that SetUp writes into ns[19].
  int textMaxLength = 0;
};

// Call it only inside an openNew or openEdit callback, while the form is shown. Besides
// collecting, it checks two layout rules: every visible category field has a visible title and
// box, and the visible amount and its title sit at the same fixed position on both sides.
Shown read(const TaxBaseEntryForm& f) {
  Shown s;
  s.caption = f.caption();
  s.clientHeight = f.clientHeight();
  // The heading is the concatenation of the visible big titles, so a stray visible title shows up
  // as extra text in the comparison.
  for (const Label* title : {f.Label13, f.Label14, f.Label15})
    if (title->visible()) s.heading += title->caption();
  for (const Button* b : f.commandButtons())
    if (b->visible()) s.buttons.push_back(b->name());
  for (const TaxBaseEntryForm::Category& c : f.categories()) {
    // Hidden categories are skipped, so the vectors hold only what the user can see, in the form's
    // category order.
    if (!c.field->visible()) continue;
    EXPECT_TRUE(c.title->visible() && c.box->visible()) << c.field->name();
    s.categoryTitles.push_back(c.title->caption());
    s.categoryTexts.push_back(c.field->text());
  }
  // Each tuple pairs a side's title and amount with the other side's amount. Only one amount is
  // expected to be visible; if both were, the expense pair would win because it comes second.
  for (const auto& [title, amount, other] :
       {std::tuple{f.Label7, f.Prijem, f.Vydaje}, std::tuple{f.Label8, f.Vydaje, f.Prijem}}) {
    if (!amount->visible()) continue;
    EXPECT_EQ(title->left(), 292);
    EXPECT_EQ(title->top(), 46);
    EXPECT_EQ(amount->left(), 299);
    EXPECT_EQ(amount->top(), 74);
    s.amountTitle = title->caption();
    s.amountText = amount->text();
    s.otherAmountHiddenAtZero = !other->visible() && other->text() == "0";
  }
  s.number = f.cislo->caption();
  s.zjisti = f.zjisti->caption();
  s.kontrola = f.kontrola->caption();
  s.editace = f.editace->caption();
  s.test = f.test->caption();
  s.textMaxLength = f.Text->maxLength();
  return s;
}

class EntryFormOpening : public kvelbor::testing::EntryFormTest {
 protected:
  void SetUp() override {
    EntryFormTest::SetUp();
    // Both opening tests expect the Text field's maximum length to be this 40.
    form->ns[19]->setValue(40);
  }

  // Titles the forms must copy: the column titles for a new record, the
  // header panels for an edit. (Each close lays the main window out again,
  // which gives the header panels the column titles.)
  void markTitles() {
    // Tags each amount column with its number. For example, column 4 gets "T4" on its title field
    // and "H4" on its header panel, so a caption of "T4" or "H4" on the form tells which source it
    // copied. It must run again before every opening, because the previous close overwrites the
    // header panels.
    for (const AmountColumn& c : columnSetInfo(variant().set).amountColumns) {
      mainField<Panel>(c.titleField).setCaption("T" + std::to_string(c.column));
      mainField<Panel>(c.headerPanel).setCaption("H" + std::to_string(c.column));
    }
  }

  // Builds the expected category titles: columns {4, 5} with prefix "H" give {"H4", "H5"}.
  std::vector<std::string> titles(const std::vector<int>& columns, const char* prefix) const {
    std::vector<std::string> t;
    for (int c : columns) t.push_back(prefix + std::to_string(c));
    return t;
  }

  // Checks what holds for every new record: the form's own class and name, and today's date in the
  // date picker with the text date hidden. Escape closes the form, so the test can open the next
  // one straight after.
  Shown openNewAndRead(Side side) {
    markTitles();
    Shown shown;
    openNew(side, [&](TaxBaseEntryForm& f) {
      EXPECT_TRUE(variant().isOwnClass(f));
      EXPECT_EQ(f.name(), variant().formName);
      EXPECT_EQ(f.datum->date(), app->today());
      EXPECT_TRUE(f.datum->visible() && !f.datumtext->visible());
      shown = read(f);
      desktop.pressKey(f, vk::Escape);
    });
    return shown;
  }

  // The date of an edited record shows as text. The text date, the description and the document
  // number must equal the current row's cells in columns 1, 3 and 2.
  Shown openEditAndRead() {
    markTitles();
    Shown shown;
    openEdit([&](TaxBaseEntryForm& f) {
      EXPECT_TRUE(variant().isOwnClass(f));
      EXPECT_TRUE(!f.datum->visible() && f.datumtext->visible());
      EXPECT_EQ(f.datumtext->text(), journal().cell(1, journal().row()));
      EXPECT_EQ(f.Text->text(), journal().cell(3, journal().row()));
      EXPECT_EQ(f.cdokladu->text(), journal().cell(2, journal().row()));
      shown = read(f);
      desktop.pressKey(f, vk::Escape);
    });
    return shown;
  }
};

// Two records exist, so a new record gets the number "3". The expense half checks only what
// differs from the income half, and chooserClosed must be true after each opening.
TEST_P(EntryFormOpening, NewRecordsOpenInTheLayoutOfTheirSide) {
  fillRecords(2);
  const EntryFormCase& v = variant();

  const Shown income = openNewAndRead(Side::Income);
  EXPECT_EQ(income.caption, "Nový záznam - Příjmy");
  EXPECT_EQ(income.heading, "- Příjmy -");
  EXPECT_EQ(income.clientHeight, v.incomeHeight);
  EXPECT_THAT(income.buttons, ElementsAreArray({"Hotovop", "Zrusitp"}));
  EXPECT_EQ(income.amountTitle, "T4");
  EXPECT_EQ(income.amountText, "");
  EXPECT_TRUE(income.otherAmountHiddenAtZero);
  // A payer's income categories start empty, whatever the entry defaults say.
  EXPECT_THAT(income.categoryTitles, ElementsAreArray(titles(v.incomeCategories, "T")));
  EXPECT_THAT(income.categoryTexts, ElementsAreArray(std::vector<std::string>(v.incomeCategories.size(), "")));
  EXPECT_EQ(income.number, "3");
  EXPECT_EQ(income.zjisti, "P");
  EXPECT_EQ(income.kontrola, "Kontrola");
  EXPECT_EQ(income.editace, "NE");
  EXPECT_EQ(income.test, "ok");
  EXPECT_EQ(income.textMaxLength, 40);
  EXPECT_TRUE(chooserClosed);

  const Shown expense = openNewAndRead(Side::Expense);
  EXPECT_EQ(expense.caption, "Nový záznam - Výdaje");
  EXPECT_EQ(expense.heading, "- Výdaje -");
  EXPECT_EQ(expense.clientHeight, v.expenseHeight);
  EXPECT_THAT(expense.buttons, ElementsAreArray({"Hotovov", "Zrusitv"}));
  EXPECT_EQ(expense.amountTitle, "T5");
  EXPECT_TRUE(expense.otherAmountHiddenAtZero);
  EXPECT_THAT(expense.categoryTitles, ElementsAreArray(titles(v.expenseCategories, "T")));
  EXPECT_EQ(expense.zjisti, "V");
  EXPECT_TRUE(chooserClosed);
}

// Setting rzaznamylabel to "Zrušeno" turns the category breakdown off. The form shrinks to a
// client height of 217 and shows no category, and the hidden fields hold "0". Income fields are
// collected only when the case has income categories.
TEST_P(EntryFormOpening, WithTheBreakdownOffNewRecordsHaveNoCategories) {
  form->rzaznamylabel->setCaption("Zrušeno");
  for (Side side : {Side::Income, Side::Expense}) {
    std::vector<std::string> texts;
    openNew(side, [&](TaxBaseEntryForm& f) {
      EXPECT_EQ(f.clientHeight(), 217);
      EXPECT_EQ(read(f).categoryTitles.size(), 0u);
      for (const TaxBaseEntryForm::Category& c : f.categories())
        if (side == Side::Expense || !variant().incomeCategories.empty()) texts.push_back(c.field->text());
      desktop.pressKey(f, vk::Escape);
    });
    EXPECT_THAT(texts, ::testing::Each("0"));
  }
}

// Row 1 of three records is edited: first as a cash income, then, after setRecord rewrites it, as
// a bank expense. The number shown is the row plus one. The journal keeps its selection and its
// four rows, three records plus the spare one.
TEST_P(EntryFormOpening, AnEditShowsTheCurrentRecordWithItsCashOrBankPart) {
  const EntryFormCase& v = variant();
  fillRecords(3);
  journal().setRow(1);

  // An income paid in cash; a payer's income has its first category.
  std::map<int, std::string> income = {{4, "1500"}};
  if (!v.incomeCategories.empty()) income[v.incomeCategories[0]] = "1500";
  setRecord(1, income, {"1500", "0", "", "0", "0", "1500", "0"});
  Shown shown = openEditAndRead();
  bool cashRecord = false;
  // A second opening of the same record checks the cash and bank parts; it calls no read, so it
  // needs no markTitles.
  openEdit([&](TaxBaseEntryForm& f) {
    cashRecord = f.nevyplnovatvb->checked() && !f.nevyplnovatvh->checked() && f.hotovost->text() == "1500" &&
                 f.hotovost->enabled() && f.banka->text() == "0" && !f.banka->enabled();
    desktop.pressKey(f, vk::Escape);
  });
  EXPECT_EQ(shown.caption, "Editace záznamu - Příjmy");
  EXPECT_EQ(shown.heading, "- Editace záznamu -");
  EXPECT_EQ(shown.clientHeight, v.incomeHeight);
  EXPECT_THAT(shown.buttons, ElementsAreArray({"Upravit", "zrusite"}));
  EXPECT_EQ(shown.amountTitle, "H4");
  EXPECT_EQ(shown.amountText, "1500");
  EXPECT_TRUE(shown.otherAmountHiddenAtZero);
  EXPECT_THAT(shown.categoryTitles, ElementsAreArray(titles(v.incomeCategories, "H")));
  EXPECT_EQ(shown.number, "2");
  EXPECT_EQ(shown.kontrola, "P");
  EXPECT_EQ(shown.zjisti, "P");
  EXPECT_EQ(shown.editace, "ANO");
  EXPECT_EQ(shown.textMaxLength, 40);
  EXPECT_TRUE(cashRecord);

  // An expense through the bank with only its first category: every other
  // category is ticked "Nevyplňovat".
  setRecord(1, {{4, "0"}, {5, "300"}, {v.expenseCategories[0], "300"}}, {"0", "0", "", "0", "300", "0", "-300"});
  std::vector<bool> ticked;
  bool bankRecord = false;
  // openEdit is called directly here rather than through openEditAndRead, so the titles are marked
  // by hand. Without this, the header panels would still carry the column titles that the previous
  // close gave them.
  markTitles();
  openEdit([&](TaxBaseEntryForm& f) {
    shown = read(f);
    for (const TaxBaseEntryForm::Category& c : f.categories()) {
      ticked.push_back(c.box->checked());
      // A ticked box disables its field; an unticked box leaves it fillable.
      EXPECT_EQ(c.field->enabled(), !c.box->checked());
    }
    bankRecord = f.nevyplnovatvh->checked() && f.banka->text() == "300" && f.banka->enabled() &&
                 f.hotovost->text() == "0" && !f.hotovost->enabled();
    desktop.pressKey(f, vk::Escape);
  });
  EXPECT_EQ(shown.caption, "Editace záznamu - Výdaje");
  EXPECT_EQ(shown.clientHeight, v.expenseHeight);
  EXPECT_EQ(shown.amountTitle, "H5");
  EXPECT_EQ(shown.amountText, "300");
  EXPECT_THAT(shown.categoryTitles, ElementsAreArray(titles(v.expenseCategories, "H")));
  // The first expense category holds the record's 300, and every other category holds "0".
  std::vector<std::string> texts(v.expenseCategories.size(), "0");
  texts[0] = "300";
  EXPECT_THAT(shown.categoryTexts, ElementsAreArray(texts));
  std::vector<bool> expectTicked(v.expenseCategories.size(), true);
  expectTicked[0] = false;
  EXPECT_THAT(ticked, ElementsAreArray(expectTicked));
  EXPECT_TRUE(bankRecord);
  EXPECT_EQ(journal().row(), 1);
  EXPECT_EQ(journal().rowCount(), 4);
}

TEST_P(EntryFormOpening, WithTheBreakdownOffAnExpenseEditHidesItsCategoriesAndAnIncomeKeepsThem) {
  const EntryFormCase& v = variant();
  fillRecords(1);
  form->rzaznamylabel->setCaption("Zrušeno");

  // With the breakdown off, a bank expense of 300 in its first category opens at height 217 with
  // no category titles.
  setRecord(0, {{5, "300"}, {v.expenseCategories[0], "300"}}, {"0", "300", "", "0", "0", "-300", "0"});
  Shown expense = openEditAndRead();
  EXPECT_EQ(expense.clientHeight, 217);
  EXPECT_TRUE(expense.categoryTitles.empty());

  // The same row, rewritten as an income of 50, keeps the income categories and the income height.
  setRecord(0, {{4, "50"}, {5, "0"}, {v.expenseCategories[0], "0"}}, {"50", "0", "", "0", "0", "50", "0"});
  Shown income = openEditAndRead();
  EXPECT_EQ(income.clientHeight, v.incomeHeight);
  EXPECT_EQ(income.categoryTitles.size(), v.incomeCategories.size());
}

TEST_P(EntryFormOpening, ARecordWithoutAnyAmountOpensAsAnExpenseThatCanBeApplied) {
  fillRecords(1);
  // The record fillRecords makes has no amount set. It opens on the expense side with kontrola "V"
  // and the apply button, and shows "0" as its amount.
  Shown shown = openEditAndRead();
  EXPECT_EQ(shown.caption, "Editace záznamu - Výdaje");
  EXPECT_EQ(shown.kontrola, "V");
  EXPECT_THAT(shown.buttons, ElementsAreArray({"Upravit", "zrusite"}));
  EXPECT_EQ(shown.amountText, "0");
}

TEST_P(EntryFormOpening, AJournalWithoutRecordsHasNothingToEdit) {
  // With no records, an edit must show neither the form nor any message, and leave no component
  // under the case's form name.
  openEdit([](TaxBaseEntryForm&) { ADD_FAILURE() << "the form was shown"; });
  EXPECT_TRUE(desktop.messages().empty());
  EXPECT_EQ(form->findComponent(variant().formName), nullptr);
}

TEST_P(EntryFormOpening, ADateCellThatIsNoDateIsReportedAndNothingOpens) {
  fillRecords(1);
  // February has no 31st, so the date cell of row 0 is not a date.
  journal().setCell(1, 0, "31.02.2024");
  const std::size_t shownBefore = desktop.modalForms().size();
  // The answer is queued before the call that shows the message box.
  desktop.answerNextMessage(MessageResult::Ok);
  openEdit([](TaxBaseEntryForm&) { ADD_FAILURE() << "the form was shown"; });
  // No modal form was added, and exactly one message named the bad text.
  EXPECT_EQ(desktop.modalForms().size(), shownBefore);
  ASSERT_EQ(desktop.messages().size(), 1u);
  EXPECT_THAT(desktop.messages()[0].text, ::testing::HasSubstr("31.02.2024"));
  EXPECT_EQ(form->findComponent(variant().formName), nullptr);
}

// ---------------------------------------------------------------- field rules

class EntryFormFields : public kvelbor::testing::EntryFormTest {
 protected:
  Label& mainLabel(const std::string& name) const { return mainField<Label>(name); }
  // The payer tax-base set reads its own label families; every other case reads the non-payer
  // ones.
  bool payer() const { return variant().set == ColumnSet::PayerTaxBase; }

  // Both families of cash/bank defaults: the form's own gets `own`, the
  // other family `other`.
  void setCashBankDefaults(const std::string& own, const std::string& other) {
    // Going by the two loops, the tpn labels belong to the non-payer forms and the tpp labels to
    // the payer form. A form that read the wrong family would therefore see `other`.
    for (const char* n : {"n1tpn", "n2tpn"}) mainLabel(n).setCaption(payer() ? other : own);
    for (const char* n : {"n1tpp", "n2tpp"}) mainLabel(n).setCaption(payer() ? own : other);
  }
};

// The state of a field: its text, whether it can be filled, and its colour
// agreeing with that.
struct FieldState {
  std::string text;
  bool fillable = true;
  bool operator==(const FieldState&) const = default;
};
// Lets gtest print a FieldState in failure messages, for example "0" not filled.
void PrintTo(const FieldState& s, std::ostream* out) { *out << '"' << s.text << (s.fillable ? "\" fillable" : "\" not filled"); }

FieldState stateOf(const Edit& field) {
  // Also checks the colour rule: an enabled field is clWindow and a disabled one is clBtnFace.
  EXPECT_EQ(field.color(), field.enabled() ? clWindow : clBtnFace) << field.name();
  return {field.text(), field.enabled()};
}

// The two states a default can leave: an empty field to fill in, or a field fixed at "0" and
// disabled.
const FieldState kEmpty{"", true};
const FieldState kNotFilled{"0", false};

TEST_P(EntryFormFields, CategoryDefaultsTickTheBoxesOfTheFormsOwnLabels) {
  // The non-payer forms read nz1..nz8, the payer form nz9..nz15.
  const std::vector<std::string> nonPayer = {"A", "Z", "x", "A", "Z", "A", "x", "A"};
  const std::vector<std::string> payerLabels = {"Z", "A", "A", "x", "A", "Z", "A"};
  // The offset maps label nz[n] to the n-th category of its family, so category i of the form
  // reads own[i].
  for (int n = 1; n <= 8; ++n) form->nz[n]->setCaption(nonPayer[static_cast<std::size_t>(n - 1)]);
  for (int n = 9; n <= 15; ++n) form->nz[n]->setCaption(payerLabels[static_cast<std::size_t>(n - 9)]);
  const std::vector<std::string>& own = payer() ? payerLabels : nonPayer;

  std::vector<FieldState> states;
  std::vector<bool> ticked;
  openNew(Side::Expense, [&](TaxBaseEntryForm& f) {
    for (const TaxBaseEntryForm::Category& c : f.categories()) {
      states.push_back(stateOf(*c.field));
      ticked.push_back(c.box->checked());
    }
    desktop.pressKey(f, vk::Escape);
  });
  std::vector<FieldState> expectStates;
  std::vector<bool> expectTicked;
  for (std::size_t i = 0; i < variant().expenseCategories.size(); ++i) {
    // Only "A" ticks the box and fixes the field at "0"; "Z" and "x" leave it empty and fillable.
    // The counts must match the case's expense categories.
    expectStates.push_back(own[i] == "A" ? kNotFilled : kEmpty);
    expectTicked.push_back(own[i] == "A");
  }
  EXPECT_THAT(states, ElementsAreArray(expectStates));
  EXPECT_THAT(ticked, ElementsAreArray(expectTicked));
}

TEST_P(EntryFormFields, CashBankDefaultsPreselectARadioOnBothSides) {
  struct Case {
    std::string value;
    bool cashUnused, bankUnused;
    FieldState cash, bank;
  };
  // "1" marks the cash part unused and "2" the bank part; "3" or any unknown text marks neither.
  const Case cases[] = {
      {"1", true, false, kNotFilled, kEmpty},
      {"2", false, true, kEmpty, kNotFilled},
      {"3", false, false, kEmpty, kEmpty},
      {"x", false, false, kEmpty, kEmpty},
  };
  for (const Case& c : cases)
    for (Side side : {Side::Income, Side::Expense}) {
      SCOPED_TRACE(c.value + (side == Side::Income ? " income" : " expense"));
      // The other family's defaults would select the other radio.
      setCashBankDefaults(c.value, c.value == "1" ? "2" : "1");
      openNew(side, [&](TaxBaseEntryForm& f) {
        EXPECT_EQ(f.nevyplnovatvh->checked(), c.cashUnused);
        EXPECT_EQ(f.nevyplnovatvb->checked(), c.bankUnused);
        EXPECT_EQ(stateOf(*f.hotovost), c.cash);
        EXPECT_EQ(stateOf(*f.banka), c.bank);
        desktop.pressKey(f, vk::Escape);
      });
    }
}

// The edit keeps the stored choice: cash part unused, bank part 1500. The exception is the
// NonPayerTaxBase3 form with a verze caption of "1.0" or "1.1, 1.1.1, 1.2", where the cash and
// bank defaults are applied over it.
TEST_P(EntryFormFields, OnlyTheBaseFormAppliesTheDefaultsAgainWhenEditingAnOldDocument) {
  // A bank income of 1500: the edit selects "no cash part".
  fillRecords(1);
  setRecord(0, {{4, "1500"}}, {"0", "0", "", "1500", "0", "0", "1500"});
  const FieldState kept[] = {kNotFilled, {"1500", true}};
  struct Case {
    const char* verze;
    const char* defaultValue;
    bool reapplied;  // on the base form
    bool cashUnused, bankUnused;
    FieldState cash, bank;
  };
  const Case cases[] = {
      {"1.0", "2", true, false, true, kEmpty, kNotFilled},
      {"1.1, 1.1.1, 1.2", "x", true, false, false, kEmpty, kEmpty},
      {"1.3", "x", false, true, false, kept[0], kept[1]},
      {"1.4", "2", false, true, false, kept[0], kept[1]},
  };
  const bool base = variant().set == ColumnSet::NonPayerTaxBase3;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.verze);
    form->verze->setCaption(c.verze);
    setCashBankDefaults(c.defaultValue, c.defaultValue);
    openEdit([&](TaxBaseEntryForm& f) {
      // On every other form, each row expects the kept state, whatever its reapplied flag says.
      const bool reapplied = base && c.reapplied;
      EXPECT_EQ(f.nevyplnovatvh->checked(), reapplied ? c.cashUnused : true);
      EXPECT_EQ(f.nevyplnovatvb->checked(), reapplied ? c.bankUnused : false);
      EXPECT_EQ(stateOf(*f.hotovost), reapplied ? c.cash : kept[0]);
      EXPECT_EQ(stateOf(*f.banka), reapplied ? c.bank : kept[1]);
      desktop.pressKey(f, vk::Escape);
    });
  }
}

// The amount is typed, then the focus moves to Text. Only that exit fills the part the default
// leaves open with the amount; a vyplnlabel of "Zrušeno" turns the filling off.
TEST_P(EntryFormFields, LeavingTheAmountFillsTheCashOrBankPartTheDefaultNames) {
  struct Case {
    Side side;
    std::string defaultValue;
    std::string fillSwitch;
    bool userChoosesNoBankPart;  // selects the radio beside the bank part first
    FieldState cash, bank;
  };
  const Case cases[] = {
      {Side::Income, "1", "Aktivováno", false, kNotFilled, {"1500", true}},
      {Side::Income, "2", "Aktivováno", false, {"1500", true}, kNotFilled},
      {Side::Expense, "1", "Aktivováno", false, kNotFilled, {"1500", true}},
      {Side::Expense, "2", "Aktivováno", false, {"1500", true}, kNotFilled},
      {Side::Income, "3", "Aktivováno", false, kEmpty, kEmpty},
      {Side::Income, "1", "Zrušeno", false, kNotFilled, kEmpty},
      // The named part is not filled: it keeps its "0", and the other part
      // is the user's to type.
      {Side::Income, "1", "Aktivováno", true, kEmpty, kNotFilled},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.defaultValue + " " + c.fillSwitch + (c.side == Side::Income ? " income" : " expense"));
    setCashBankDefaults(c.defaultValue, c.defaultValue);
    form->vyplnlabel->setCaption(c.fillSwitch);
    openNew(c.side, [&](TaxBaseEntryForm& f) {
      if (c.userChoosesNoBankPart) desktop.click(*f.nevyplnovatvb);
      Edit& amount = c.side == Side::Income ? *f.Prijem : *f.Vydaje;
      const std::string cashBefore = f.hotovost->text(), bankBefore = f.banka->text();
      desktop.typeText(amount, "1500");
      // Typing alone fills nothing.
      EXPECT_EQ(f.hotovost->text(), cashBefore);
      EXPECT_EQ(f.banka->text(), bankBefore);
      desktop.focus(*f.Text);
      EXPECT_EQ(stateOf(*f.hotovost), c.cash);
      EXPECT_EQ(stateOf(*f.banka), c.bank);
      desktop.pressKey(f, vk::Escape);
    });
  }
}

TEST_P(EntryFormFields, AmountFieldsTakeDigitsAndCommasUpToNineCharacters) {
  // Defaults of "3" leave both the cash and the bank part fillable, so every amount field can be
  // typed into.
  setCashBankDefaults("3", "3");
  for (Side side : {Side::Income, Side::Expense}) {
    openNew(side, [&](TaxBaseEntryForm& f) {
      std::vector<Edit*> amounts = {side == Side::Income ? f.Prijem : f.Vydaje, f.hotovost, f.banka};
      for (const TaxBaseEntryForm::Category& c : f.categories())
        if (c.field->visible()) amounts.push_back(c.field);
      for (Edit* field : amounts) {
        // Letters, the minus sign and spaces are dropped, while digits and the comma stay.
        desktop.typeText(*field, "12a,5- ");
        EXPECT_EQ(field->text(), "12,5") << field->name();
        field->setText({});
        // The keypad's decimal key types the comma.
        desktop.typeText(*field, "1.5");
        EXPECT_EQ(field->text(), "1,5") << field->name();
        field->setText({});
        // The tenth digit is refused at the nine-character limit.
        desktop.typeText(*field, "1234567890");
        EXPECT_EQ(field->text(), "123456789") << field->name();
        // A full field takes a character that replaces a selection.
        field->setSelStart(0);
        field->setSelLength(1);
        desktop.typeText(*field, "9");
        EXPECT_EQ(field->text(), "923456789") << field->name();
        field->setText({});
      }
      // The document number and the text are free text.
      desktop.typeText(*f.Text, "a-1.");
      EXPECT_EQ(f.Text->text(), "a-1.");
      desktop.typeText(*f.cdokladu, "FV-2024/001");
      // The document number takes at most ten characters, so the eleventh is lost.
      EXPECT_EQ(f.cdokladu->text(), "FV-2024/00");
      desktop.pressKey(f, vk::Escape);
    });
  }
}

TEST_P(EntryFormFields, TheUsersBoxesAndRadiosSwitchTheirFields) {
  // Every nz label is "A", so all categories start ticked at "0"; defaults of "3" leave both cash
  // and bank fillable.
  for (int n = 1; n <= 15; ++n) form->nz[n]->setCaption("A");
  setCashBankDefaults("3", "3");
  openNew(Side::Expense, [&](TaxBaseEntryForm& f) {
    const TaxBaseEntryForm::Category& first = f.categories()[0];
    desktop.click(*first.box);
    EXPECT_EQ(stateOf(*first.field), kEmpty);
    EXPECT_EQ(f.activeControl(), first.field);
    desktop.typeText(*first.field, "70");
    // Ticking the box again throws away the typed 70 and puts back "0".
    desktop.click(*first.box);
    EXPECT_EQ(stateOf(*first.field), kNotFilled);

    // "No cash part" keeps the bank amount, with the caret after it.
    desktop.typeText(*f.banka, "250");
    desktop.click(*f.nevyplnovatvh);
    EXPECT_EQ(stateOf(*f.banka), (FieldState{"250", true}));
    EXPECT_EQ(f.activeControl(), f.banka);
    // The caret sits at 3, the length of "250".
    EXPECT_EQ(f.banka->selStart(), 3);
    EXPECT_EQ(stateOf(*f.hotovost), kNotFilled);
    // "No bank part": the cash part loses its "0" and takes the focus.
    desktop.click(*f.nevyplnovatvb);
    EXPECT_EQ(stateOf(*f.banka), kNotFilled);
    EXPECT_EQ(stateOf(*f.hotovost), kEmpty);
    EXPECT_EQ(f.activeControl(), f.hotovost);
    // The two radios exclude each other.
    EXPECT_FALSE(f.nevyplnovatvh->checked());
    desktop.pressKey(f, vk::Escape);
  });
}

TEST_P(EntryFormFields, CancellingANewRecordSelectsTheLastRecordAndClosesTheChooser) {
  // An empty journal is left as it is.
  const int emptyHeight = journal().rowHeight(0);
  openNew(Side::Income, [&](TaxBaseEntryForm& f) { desktop.click(*f.Zrusitp); });
  // Only the spare row exists, and its height is unchanged.
  EXPECT_EQ(journal().rowCount(), 1);
  EXPECT_EQ(journal().rowHeight(0), emptyHeight);
  EXPECT_TRUE(chooserClosed);

  fillRecords(3);
  journal().setRow(0);
  // A new expense is closed three ways: the cancel button, Escape and the window's close box. Each
  // must leave the same result.
  const auto closers = std::vector<std::function<void(TaxBaseEntryForm&)>>{
      [&](TaxBaseEntryForm& f) { desktop.click(*f.Zrusitv); },
      [&](TaxBaseEntryForm& f) { desktop.pressKey(f, vk::Escape); },
      [&](TaxBaseEntryForm& f) { desktop.closeBox(f); },
  };
  for (const auto& closeIt : closers) {
    // Row 0 is selected before each opening, so the move to the last record is seen every time.
    journal().setRow(0);
    openNew(Side::Expense, closeIt);
    EXPECT_TRUE(chooserClosed);
    EXPECT_EQ(journal().rowCount(), 4);
    // With three records and the spare row, the selection goes to row 2, the last record, in the
    // journal and its companion grid. The spare row 3 is collapsed to height 0, and row 2 has
    // height 19.
    EXPECT_EQ(journal().row(), 2);
    EXPECT_EQ(companion().row(), 2);
    EXPECT_EQ(journal().rowHeight(3), 0);
    EXPECT_EQ(journal().rowHeight(2), 19);
  }
}

// Both suites run once per case from entryFormCases, each named by caseName.
INSTANTIATE_TEST_SUITE_P(SevenColumnSets, EntryFormFields, ::testing::ValuesIn(entryFormCases()),
                         kvelbor::testing::caseName);

INSTANTIATE_TEST_SUITE_P(SevenColumnSets, EntryFormOpening, ::testing::ValuesIn(entryFormCases()),
                         kvelbor::testing::caseName);

}  // namespace
}  // namespace kvelbor
