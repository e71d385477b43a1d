/*
 * Builds the entry form of the payer's non-tax journal: on the shared EntryForm frame it adds the
 * expense amount `Vydaje`, six category fields in two rows of three, a "Vyplňovat" radio for each
 * and a hidden "Z" button. One radio index k serves both sides: 0 picks the side's first field,
 * 1..6 the categories in kCategories order. chooseCategory routes a choice through the radio's
 * click to categoryRule, which leaves one field fillable and sets every other to "0". writeRecord
 * stores the side's field texts in column order.
 */
#include "records/entry_form_nontax_payer.h"

#include <initializer_list>

#include "journal/main_window_port.h"
#include "journal/state_texts.h"
#include "journal/window_fields.h"
#include "records/entry_field_rules.h"

namespace kvelbor {

using namespace platform;

namespace {

// The design: the first field of a side where the tax-base forms have it,
// three categories under it, three more (expense only) in a second row.
constexpr EntryFormFrame kFrame{
    .clientWidth = 748,
    .clientHeight = 279,
    .amountTitle = "Peněžní vklady",
    .amountTitleLeft = 292,
    .amountTitleTop = 46,
    .textLeft = 434,
    .volbaLeft = 676,
    .buttonLeft = 235,
    .buttonTop = 240,
    .lowerRuleTop = 230,
    .amountTabOrder = 3,
    .textTabOrder = 5,
};
// Tab goes through the rows top to bottom, each from left to right: the
// top row's fields, the first radio under the side's first field, then
// each category's radio before the field it stands left of.
constexpr int kExpenseTabOrder = 4;
// Category i gets its radio at 7 + 2i and its field one after: the first row takes 7..12, the
// second 13..18, after the amounts (3, 4), the text (5) and `nevyplnovatpr` (6).
constexpr int kFirstRadioTabOrder = 6;
constexpr int kFirstCategoryTabOrder = 7;

// The compact layout of an income record: no second row of categories.
constexpr int kCompactHeight = 215;
// The compact height is 64 px short of the designed 279, as are the rule (166 against 230) and the
// buttons (176 against 240): exactly the gap between the two category rows (202 - 138).
constexpr int kCompactRuleTop = 166;
constexpr int kCompactButtonTop = 176;

constexpr std::string_view kChoose = "Vyplňovat";

// The six category fields in two rows of three, each with its title and its
// radio, which stands 104 px left of the field.
struct CategoryRow {
  std::string_view title;
  std::string_view designTitle;
  std::string_view field;
  std::string_view radio;
};
// Entry i is category index k = i + 1 in categoryRule and chooseCategory; the first three form the
// first row, the last three the expense-only second row.
constexpr CategoryRow kCategories[] = {
    {"Label10", "Úvěry, půjčky", "Material", "nevyplnovatm"},
    {"Label11", "DPH", "Spojisteni", "nevyplnovats"},
    {"Label12", "Peněžní dary", "Prezie", "nevyplnovatp"},
    {"label16", "Peněžní dary", "polozka1", "nevyplnovatp1"},
    {"label17", "Nákup majetku", "polozka2", "nevyplnovatp2"},
    {"label18", "Nákup finan. m.", "polozka3", "nevyplnovatp3"},
};
// Per place in a row: the title's left edge and width, the field's left edge.
struct CategoryPlace {
  int titleLeft;
  int titleWidth;
  int fieldLeft;
};
// Each field stands 11 or 12 px right of its title's left edge; its radio, 97 px wide, ends 7 px
// before the field.
constexpr CategoryPlace kCategoryPlaces[] = {{128, 136, 139}, {359, 138, 371}, {591, 136, 603}};
constexpr int kRowTops[] = {138, 202};

const std::vector<ControlDescription>& ownRows() {
  static const std::vector<ControlDescription> rows = [] {
    // The expense amount rows come first, titled "Osobní spotřeba" with tab order 4, then the
    // first-field radio above the category rows.
    std::vector<ControlDescription> r = parkedExpenseAmountRows("Osobní spotřeba", kExpenseTabOrder);
    r.push_back({.kind = ControlKind::RadioButton, .name = "nevyplnovatpr", .caption = kChoose,
                 .bounds = {298, 96, 123, 17}, .tabOrder = kFirstRadioTabOrder});
    for (std::size_t i = 0; i < std::size(kCategories); ++i) {
      const CategoryRow& c = kCategories[i];
      const CategoryPlace& place = kCategoryPlaces[i % 3];
      const int top = kRowTops[i / 3];
      // The second row belongs to the expense side and starts hidden.
      const bool firstRow = i < 3;
      ControlDescription title = entryTitleRow(c.title, c.designTitle, place.titleLeft, top - 28, place.titleWidth);
      title.visible = firstRow;
      r.push_back(title);
      // Example i = 4 (`polozka2`): place 1, second row at 202, title at left 359 and top 174,
      // radio at left 267 with tab 15, field at left 371 with tab 16, all hidden.
      const int tabOrder = kFirstCategoryTabOrder + 2 * static_cast<int>(i);
      r.push_back({.kind = ControlKind::Edit, .name = c.field, .bounds = {place.fieldLeft, top, 113, 21},
                   .visible = firstRow, .tabOrder = tabOrder + 1});
      r.push_back({.kind = ControlKind::RadioButton, .name = c.radio, .caption = kChoose,
                   .bounds = {place.fieldLeft - 104, top, 97, 17}, .tabOrder = tabOrder});
    }
    // `zruseni` is built hidden; its click is still wired, and prepareEdit and applyEntryDefaults
    // call zruseniClick directly.
    r.push_back(
        {.kind = ControlKind::Button, .name = "zruseni", .caption = "Z", .bounds = {32, 16, 75, 25}, .visible = false});
    return r;
  }();
  return rows;
}

}  // namespace

Thlavnizaznampn::Thlavnizaznampn(MainWindowPort& main)
    : EntryForm(main, ColumnSet::PayerNonTax, "hlavnizaznampn", kFrame) {
  // Binding fills the pointer members by name and must come before the loops below, which
  // dereference them.
  buildOwn(ownRows(), {"Vydaje", "Material", "Spojisteni", "Prezie", "polozka1", "polozka2", "polozka3"})
      .bind(Label8, "Label8")
      .bind(Vydaje, "Vydaje")
      .bind(nevyplnovatpr, "nevyplnovatpr")
      .bind(Label10, "Label10")
      .bind(Material, "Material")
      .bind(nevyplnovatm, "nevyplnovatm")
      .bind(Label11, "Label11")
      .bind(Spojisteni, "Spojisteni")
      .bind(nevyplnovats, "nevyplnovats")
      .bind(Label12, "Label12")
      .bind(Prezie, "Prezie")
      .bind(nevyplnovatp, "nevyplnovatp")
      .bind(label16, "label16")
      .bind(polozka1, "polozka1")
      .bind(nevyplnovatp1, "nevyplnovatp1")
      .bind(label17, "label17")
      .bind(polozka2, "polozka2")
      .bind(nevyplnovatp2, "nevyplnovatp2")
      .bind(label18, "label18")
      .bind(polozka3, "polozka3")
      .bind(nevyplnovatp3, "nevyplnovatp3")
      .bind(zruseni, "zruseni");

  // Every amount field starts "0" and disabled.
  for (Edit* field : {Prijem, Vydaje, Material, Spojisteni, Prezie, polozka1, polozka2, polozka3})
    setNotFilled(*field);

  // The expense list holds all seven radios and the income list is its first four, so index k
  // names the same radio on both sides; each lambda keeps its own k.
  const std::vector<RadioButton*> all = sideRadios(Side::Expense);
  for (std::size_t k = 0; k < all.size(); ++k)
    all[k]->onClick = [this, k](Component*) { categoryRule(static_cast<int>(k)); };
  zruseni->onClick = [this](Component* sender) { zruseniClick(sender); };
}

std::vector<Edit*> Thlavnizaznampn::fieldsEmptiedOnClose() const {
  return {Prijem, Vydaje, Material, Spojisteni, Prezie, polozka1, polozka2, polozka3};
}

std::vector<Edit*> Thlavnizaznampn::sideFields(Side side) const {
  // `Material`, `Spojisteni` and `Prezie` are shared Edit objects: the same three fields serve
  // categories 1..3 of both sides.
  if (side == Side::Income) return {Prijem, Material, Spojisteni, Prezie};
  return {Vydaje, Material, Spojisteni, Prezie, polozka1, polozka2, polozka3};
}

std::vector<RadioButton*> Thlavnizaznampn::sideRadios(Side side) const {
  if (side == Side::Income) return {nevyplnovatpr, nevyplnovatm, nevyplnovats, nevyplnovatp};
  return {nevyplnovatpr, nevyplnovatm, nevyplnovats, nevyplnovatp, nevyplnovatp1, nevyplnovatp2, nevyplnovatp3};
}

std::vector<Panel*> Thlavnizaznampn::sideTitles(Side side) const {
  if (side == Side::Income) return {Label7, Label10, Label11, Label12};
  return {Label8, Label10, Label11, Label12, label16, label17, label18};
}

Side Thlavnizaznampn::formSide() const { return zjisti->caption() == kIncomeSide ? Side::Income : Side::Expense; }

void Thlavnizaznampn::prepareNewRecord(Side side, Form& chooser) {
  const bool income = side == Side::Income;
  // The other side's amount reads "0"; the side's fields are emptied, but
  // for the expense amount, which keeps its "0" until a category is chosen.
  (income ? Vydaje : Prijem)->setText("0");
  const std::vector<Edit*> fields = sideFields(side);
  for (auto field = fields.begin() + (income ? 0 : 1); field != fields.end(); ++field) (*field)->setText({});
  prepareNewRecordFrame(side, chooser);
  showSide(side);
  const std::vector<Panel*> titles = sideTitles(side);
  const std::vector<const AmountColumn*> columns = sideAmountColumns(ColumnSet::PayerNonTax, side);
  for (std::size_t i = 0; i < titles.size(); ++i) titles[i]->setCaption(mainText(columns[i]->titleField));
  h1Click();
  applyLayout(income);
  test->setCaption(std::string(kPrepared));
}

void Thlavnizaznampn::prepareEdit() {
  prepareEditFrame();
  const int row = editRow();
  const Side side = payerNonTaxSide(journal(), row);
  setEditedSide(side);
  for (Panel* title : {Label10, Label11, Label12}) title->setVisible(true);

  const std::vector<const AmountColumn*> columns = sideAmountColumns(ColumnSet::PayerNonTax, side);
  // The choice is cleared first so only categories found below get a radio; the cells are copied
  // in afterwards because categoryRule empties the chosen field and sets every other to "0".
  zruseniClick();
  for (std::size_t k = 0; k < columns.size(); ++k)
    if (journal().cell(columns[k]->column, row) != "0") chooseCategory(static_cast<int>(k));
  const std::vector<Edit*> fields = sideFields(side);
  for (std::size_t k = 0; k < columns.size(); ++k) fields[k]->setText(std::string(journal().cell(columns[k]->column, row)));

  showSide(side);
  const std::vector<Panel*> titles = sideTitles(side);
  for (std::size_t k = 0; k < columns.size(); ++k) titles[k]->setCaption(mainText(columns[k]->headerPanel));
  applyLayout(side == Side::Income);
  test->setCaption(std::string(kPrepared));
}

void Thlavnizaznampn::showSide(Side side) {
  const bool income = side == Side::Income;
  // The other side's first field holds "0" already: every choice but its own
  // leaves it so.
  showSideAmount(side, *Label8, *Vydaje);
  for (Control* shown : std::initializer_list<Control*>{Material, Spojisteni, Prezie, nevyplnovatm, nevyplnovats,
                                                        nevyplnovatp, Label10, Label11, Label12})
    shown->setVisible(true);
  for (Control* expenseOnly : std::initializer_list<Control*>{nevyplnovatp1, nevyplnovatp2, nevyplnovatp3, polozka1,
                                                              polozka2, polozka3, label16, label17, label18})
    expenseOnly->setVisible(!income);
}

void Thlavnizaznampn::applyLayout(bool compact) {
  if (compact)
    placeBottomRow(kCompactRuleTop, kCompactButtonTop, kCompactHeight);
  else
    placeBottomRow(kFrame.lowerRuleTop, kFrame.buttonTop, kFrame.clientHeight);
}

void Thlavnizaznampn::chooseCategory(int k) {
  // Both sides index the expense list, whose first four radios are the income ones; `at` throws
  // for k outside 0..6.
  RadioButton* radio = sideRadios(Side::Expense).at(static_cast<std::size_t>(k));
  // Checking the radio runs its rule; a radio already checked runs nothing.
  if (radio->checked())
    categoryRule(k);
  else
    radio->setChecked(true);
}

void Thlavnizaznampn::categoryRule(int k) {
  Edit* chosen = nullptr;
  std::vector<Edit*> others;
  // k = 0 leaves the other side's first field alone; k of 1 or more sets every amount field of the
  // form but the chosen one to "0". Example: k = 2 picks `Spojisteni` and sets `Prijem`, `Vydaje`,
  // `Material`, `Prezie` and `polozka1`..`polozka3` to not filled.
  if (k == 0) {
    // The first field of the record's side; the other side is left alone.
    const std::vector<Edit*> fields = sideFields(formSide());
    chosen = fields.front();
    others.assign(fields.begin() + 1, fields.end());
  } else {
    const std::vector<Edit*> categories = {Material, Spojisteni, Prezie, polozka1, polozka2, polozka3};
    chosen = categories.at(static_cast<std::size_t>(k - 1));
    for (Edit* field : fieldsEmptiedOnClose())
      if (field != chosen) others.push_back(field);
  }
  setEmptyFillable(*chosen);
  // Focus moves only on a prepared form, so choices made while the form is being set up leave the
  // focus alone.
  if (prepared()) chosen->setFocus();
  for (Edit* field : others) setNotFilled(*field);
  sideRadios(Side::Expense)[static_cast<std::size_t>(k)]->setChecked(true);
}

void Thlavnizaznampn::zruseniClick(Component*) {
  const Side side = formSide();
  // Only the side's radios and fields are touched: on an income record `Vydaje` and the second row
  // keep their values.
  for (RadioButton* radio : sideRadios(side)) radio->setChecked(false);
  for (Edit* field : sideFields(side)) field->setText("0");
}

void Thlavnizaznampn::applyEntryDefaults() {
  const Side side = formSide();
  const std::string entryDefault = mainText(side == Side::Income ? "nz18" : "nz19");
  const int categories = static_cast<int>(sideRadios(side).size());
  // Only a single digit counts; "12" or an empty text changes nothing.
  if (entryDefault.size() != 1 || entryDefault[0] < '0' || entryDefault[0] > '9') return;
  const int k = entryDefault[0] - '0';
  // A k below the side's radio count chooses that category, a k equal to it clears the choice: on
  // the expense side (7 radios) "7" clears while "8" or "9" does nothing; on the income side "4"
  // clears.
  if (k < categories)
    chooseCategory(k);
  else if (k == categories)
    zruseniClick();
}

PayerNonTaxEntry Thlavnizaznampn::entry(Side side) const {
  PayerNonTaxEntry e;
  e.side = side;
  e.date = (editace->caption() == state::kYes ? datumtext : datum)->text();
  e.documentNumber = cdokladu->text();
  e.text = Text->text();
  // Amounts follow sideFields order, which is the column order: four for income, seven for
  // expense.
  for (const Edit* field : sideFields(side)) e.amounts.push_back(field->text());
  return e;
}

EntryResult Thlavnizaznampn::writeRecord(Side side, std::optional<int> editedRow) {
  const FieldReader window = windowFieldReader(mainWindow().form());
  if (editedRow) return applyPayerNonTaxRecord(entry(side), journal(), *editedRow, window);
  return storePayerNonTaxRecord(entry(side), journal(), window);
}

}  // namespace kvelbor
