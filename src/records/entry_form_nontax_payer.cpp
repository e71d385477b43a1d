#include "records/entry_form_nontax_payer.h"

#include <array>

#include "journal/main_window_port.h"
#include "journal/window_fields.h"
#include "records/entry_field_rules.h"

namespace kvelbor {

using namespace platform;

namespace {

constexpr NonTaxEntryForm::Geometry kGeometry{
    .clientWidth = 748,
    .clientHeight = 279,
    .textLeft = 434,
    .volbaLeft = 676,
    .buttonLeft = 235,
    .buttonTop = 240,
    .lowerRuleTop = 230,
};

// The compact layout of an income record: no third row of fields.
constexpr int kCompactHeight = 215;
constexpr int kCompactRuleTop = 166;
constexpr int kCompactButtonTop = 176;

// The first field of a side and its title stand here.
constexpr int kAmountLeft = 299;
constexpr int kAmountTitleLeft = 292;

// Columns of the category fields: left of the title, its width, left of
// the field; the radio stands 104 px left of the field.
struct CategoryPlace {
  int titleLeft;
  int titleWidth;
  int fieldLeft;
};
constexpr CategoryPlace kCategoryPlaces[] = {{128, 136, 139}, {359, 138, 371}, {591, 136, 603}};
constexpr int kRowTops[] = {138, 202};

// The six category fields in two rows of three, with their titles and radios.
struct CategoryParts {
  Panel* Thlavnizaznampn::*title;
  Edit* Thlavnizaznampn::*field;
  RadioButton* Thlavnizaznampn::*radio;
  const char* titleName;
  const char* designTitle;
  const char* fieldName;
  const char* radioName;
};
using P = Thlavnizaznampn;
const CategoryParts kCategories[] = {
    {&P::Label10, &P::Material, &P::nevyplnovatm, "Label10", "Úvěry, půjčky", "Material", "nevyplnovatm"},
    {&P::Label11, &P::Spojisteni, &P::nevyplnovats, "Label11", "DPH", "Spojisteni", "nevyplnovats"},
    {&P::Label12, &P::Prezie, &P::nevyplnovatp, "Label12", "Peněžní dary", "Prezie", "nevyplnovatp"},
    {&P::label16, &P::polozka1, &P::nevyplnovatp1, "label16", "Peněžní dary", "polozka1", "nevyplnovatp1"},
    {&P::label17, &P::polozka2, &P::nevyplnovatp2, "label17", "Nákup majetku", "polozka2", "nevyplnovatp2"},
    {&P::label18, &P::polozka3, &P::nevyplnovatp3, "label18", "Nákup finan. m.", "polozka3", "nevyplnovatp3"},
};

RadioButton& chooseRadio(Form& form, std::string name, int left, int top, int width) {
  RadioButton& radio = form.make<RadioButton>(std::move(name));
  radio.setCaption("Vyplňovat");
  radio.setBounds(left, top, width, 17);
  return radio;
}

}  // namespace

Thlavnizaznampn::Thlavnizaznampn(MainWindowPort& main)
    : NonTaxEntryForm(main, ColumnSet::PayerNonTax, "hlavnizaznampn", kGeometry) {
  Label7 = &fieldTitle("Label7", "Peněžní vklady", kAmountTitleLeft, 46, 135);
  Prijem = &amountField("Prijem", kAmountLeft, 74, 121);
  Label8 = &fieldTitle("Label8", "Osobní spotřeba", 82, -10, 135);
  Vydaje = &amountField("Vydaje", 85, 18, 121);
  nevyplnovatpr = &chooseRadio(*this, "nevyplnovatpr", 298, 96, 123);

  for (std::size_t i = 0; i < std::size(kCategories); ++i) {
    const CategoryParts& parts = kCategories[i];
    const CategoryPlace& place = kCategoryPlaces[i % 3];
    const int top = kRowTops[i / 3];
    this->*parts.title = &fieldTitle(parts.titleName, parts.designTitle, place.titleLeft, top - 28, place.titleWidth);
    this->*parts.field = &amountField(parts.fieldName, place.fieldLeft, top, 113);
    this->*parts.radio = &chooseRadio(*this, parts.radioName, place.fieldLeft - 104, top, 97);
  }
  for (Control* hidden : std::initializer_list<Control*>{label16, label17, label18, polozka1, polozka2, polozka3})
    hidden->setVisible(false);

  // Every amount field starts "0" and disabled.
  for (Edit* field : {Prijem, Vydaje, Material, Spojisteni, Prezie, polozka1, polozka2, polozka3})
    setNotFilled(*field);

  zruseni = &make<Button>("zruseni");
  zruseni->setCaption("Z");
  zruseni->setBounds(32, 16, 75, 25);
  zruseni->setVisible(false);

  int order = 0;
  for (Control* field : std::initializer_list<Control*>{datum, datumtext, cdokladu, Prijem, Vydaje, Text, Material,
                                                        Spojisteni, Prezie, polozka1, polozka2, polozka3})
    field->setTabOrder(order++);

  const std::vector<RadioButton*> all = sideRadios(Side::Expense);
  for (std::size_t k = 0; k < all.size(); ++k)
    all[k]->onClick = [this, k](Component*) { categoryRule(static_cast<int>(k)); };
  zruseni->onClick = [this](Component* sender) { zruseniClick(sender); };
  h1->onClick = [this](Component* sender) { h1Click(sender); };
}

void Thlavnizaznampn::openNewRecord(MainWindowPort& main, Form& chooser, Side side, const EntryFormSetup& setup) {
  Thlavnizaznampn& form = chooser.make<Thlavnizaznampn>(main);
  showPrepared(form, [&] { form.prepareNewRecord(side, &chooser); }, setup);
}

void Thlavnizaznampn::openEditRecord(MainWindowPort& main, const EntryFormSetup& setup) {
  Thlavnizaznampn& form = main.form().make<Thlavnizaznampn>(main);
  showPrepared(form, [&] { form.prepareEdit(); }, setup);
}

std::vector<Edit*> Thlavnizaznampn::sideFields(Side side) const {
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

Side Thlavnizaznampn::formSide() const { return zjisti->caption() == "P" ? Side::Income : Side::Expense; }

void Thlavnizaznampn::prepareNewRecord(Side side, Form* chooser) {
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
  for (std::size_t i = 0; i < titles.size(); ++i) titles[i]->setCaption(mainCaption(columns[i]->titleField));
  h1Click();
  applyLayout(income);
  test->setCaption("ok");
}

void Thlavnizaznampn::prepareEdit() {
  prepareEditFrame();
  const int row = editRow();
  copyRecordFrame(row);
  const Side side = payerNonTaxSide(journal(), row);
  setEditedSide(side);
  for (Panel* title : {Label10, Label11, Label12}) title->setVisible(true);

  const std::vector<const AmountColumn*> columns = sideAmountColumns(ColumnSet::PayerNonTax, side);
  zruseniClick();
  for (std::size_t k = 0; k < columns.size(); ++k)
    if (journal().cell(columns[k]->column, row) != "0") chooseCategory(static_cast<int>(k));
  const std::vector<Edit*> fields = sideFields(side);
  for (std::size_t k = 0; k < columns.size(); ++k) fields[k]->setText(journal().cell(columns[k]->column, row));

  showSide(side);
  const std::vector<Panel*> titles = sideTitles(side);
  for (std::size_t k = 0; k < columns.size(); ++k) titles[k]->setCaption(mainCaption(columns[k]->headerPanel));
  applyLayout(side == Side::Income);
  test->setCaption("ok");
}

void Thlavnizaznampn::showSide(Side side) {
  const bool income = side == Side::Income;
  Panel* title = income ? Label7 : Label8;
  Edit* amount = income ? Prijem : Vydaje;
  title->setLeft(kAmountTitleLeft);
  title->setTop(46);
  amount->setLeft(kAmountLeft);
  amount->setTop(74);
  for (Control* shown : std::initializer_list<Control*>{title, amount, Material, Spojisteni, Prezie, nevyplnovatm,
                                                        nevyplnovats, nevyplnovatp, Label10, Label11, Label12})
    shown->setVisible(true);
  (income ? Label8 : Label7)->setVisible(false);
  (income ? Vydaje : Prijem)->setVisible(false);
  for (Control* expenseOnly : std::initializer_list<Control*>{nevyplnovatp1, nevyplnovatp2, nevyplnovatp3, polozka1,
                                                              polozka2, polozka3, label16, label17, label18})
    expenseOnly->setVisible(!income);
}

void Thlavnizaznampn::applyLayout(bool compact) {
  Panel2->setTop(compact ? kCompactRuleTop : kGeometry.lowerRuleTop);
  for (Button* button : {Hotovop, Hotovov, Zrusitp, Zrusitv, Upravit, zrusite})
    button->setTop(compact ? kCompactButtonTop : kGeometry.buttonTop);
  setClientHeight(compact ? kCompactHeight : kGeometry.clientHeight);
}

void Thlavnizaznampn::chooseCategory(int k) {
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
  if (k == 0) {
    // The first field of the record's side; the other side is left alone.
    const std::vector<Edit*> fields = sideFields(formSide());
    chosen = fields.front();
    others.assign(fields.begin() + 1, fields.end());
  } else {
    const std::vector<Edit*> categories = {Material, Spojisteni, Prezie, polozka1, polozka2, polozka3};
    chosen = categories.at(static_cast<std::size_t>(k - 1));
    for (Edit* field : {Prijem, Vydaje, Material, Spojisteni, Prezie, polozka1, polozka2, polozka3})
      if (field != chosen) others.push_back(field);
  }
  setFillable(*chosen);
  chosen->setText({});
  if (prepared()) chosen->setFocus();
  for (Edit* field : others) setNotFilled(*field);
  sideRadios(Side::Expense)[static_cast<std::size_t>(k)]->setChecked(true);
}

void Thlavnizaznampn::zruseniClick(Component*) {
  const Side side = formSide();
  for (RadioButton* radio : sideRadios(side)) radio->setChecked(false);
  for (Edit* field : sideFields(side)) field->setText("0");
}

void Thlavnizaznampn::h1Click(Component*) {
  const Side side = formSide();
  const std::string entryDefault = main().component<Label>(side == Side::Income ? "nz18" : "nz19").caption();
  const int categories = static_cast<int>(sideRadios(side).size());
  if (entryDefault.size() != 1 || entryDefault[0] < '0' || entryDefault[0] > '9') return;
  const int k = entryDefault[0] - '0';
  if (k < categories)
    chooseCategory(k);
  else if (k == categories)
    zruseniClick();
}

PayerNonTaxEntry Thlavnizaznampn::entry(Side side) const {
  PayerNonTaxEntry e;
  e.side = side;
  e.date = (editace->caption() == "ANO" ? datumtext : datum)->text();
  e.documentNumber = cdokladu->text();
  e.text = Text->text();
  for (const Edit* field : sideFields(side)) e.amounts.push_back(field->text());
  return e;
}

EntryOutcome Thlavnizaznampn::storeRecord(Side side) {
  return storePayerNonTaxRecord(entry(side), journal(), windowFieldReader(main().form()));
}

EntryOutcome Thlavnizaznampn::applyRecord(Side side, int row) {
  return applyPayerNonTaxRecord(entry(side), journal(), row, windowFieldReader(main().form()));
}

void Thlavnizaznampn::emptyEntryFields() {
  for (Edit* field : {cdokladu, Prijem, Vydaje, Text, Material, Spojisteni, Prezie, polozka1, polozka2, polozka3})
    field->setText({});
}

}  // namespace kvelbor
