#include "records/entry_form_nontax_nonpayer.h"

#include "journal/main_window_port.h"
#include "journal/window_fields.h"
#include "records/entry_field_rules.h"

namespace kvelbor {

using namespace platform;

namespace {

constexpr NonTaxEntryForm::Geometry kGeometry{
    .clientWidth = 613,
    .clientHeight = 215,
    .textLeft = 299,
    .volbaLeft = 541,
    .buttonLeft = 165,
    .buttonTop = 176,
    .lowerRuleTop = 166,
};

RadioButton& notFilledRadio(Form& form, std::string name, int left) {
  RadioButton& radio = form.make<RadioButton>(std::move(name));
  radio.setCaption("Nevyplňovat");
  radio.setBounds(left, 138, 97, 17);
  return radio;
}

// The two columns of a side: first and second category.
std::vector<const AmountColumn*> sideColumns(Side side) {
  return sideAmountColumns(ColumnSet::NonPayerNonTax, side);
}

}  // namespace

Thlavnizaznamnd::Thlavnizaznamnd(MainWindowPort& main)
    : NonTaxEntryForm(main, ColumnSet::NonPayerNonTax, "hlavnizaznamnd", kGeometry) {
  Label7 = &fieldTitle("Label7", "Peněžní vklady", 178, 110, 135);
  Prijem = &amountField("Prijem", 185, 138, 121);
  label8 = &fieldTitle("label8", "Ostatní", 416, 110, 130);
  ostatni = &amountField("ostatni", 425, 138, 113);
  nevyplnovatv1 = &notFilledRadio(*this, "nevyplnovatv1", 81);
  nevyplnovatv2 = &notFilledRadio(*this, "nevyplnovatv2", 321);

  // Tab order: the date, the document number, the text, the two amounts.
  int order = 0;
  for (Control* field : std::initializer_list<Control*>{datum, datumtext, cdokladu, Text, Prijem, ostatni})
    field->setTabOrder(order++);

  nevyplnovatv1->onClick = [this](Component*) { notFilledRule(*Prijem, *ostatni); };
  nevyplnovatv2->onClick = [this](Component*) { notFilledRule(*ostatni, *Prijem); };
  h1->onClick = [this](Component* sender) { h1Click(sender); };
}

void Thlavnizaznamnd::openNewRecord(MainWindowPort& main, Form& chooser, Side side, const EntryFormSetup& setup) {
  Thlavnizaznamnd& form = chooser.make<Thlavnizaznamnd>(main);
  showPrepared(form, [&] { form.prepareNewRecord(side, &chooser); }, setup);
}

void Thlavnizaznamnd::openEditRecord(MainWindowPort& main, const EntryFormSetup& setup) {
  Thlavnizaznamnd& form = main.form().make<Thlavnizaznamnd>(main);
  showPrepared(form, [&] { form.prepareEdit(); }, setup);
}

void Thlavnizaznamnd::prepareNewRecord(Side side, Form* chooser) {
  Prijem->setText({});
  ostatni->setText({});
  prepareNewRecordFrame(side, chooser);
  const auto columns = sideColumns(side);
  Label7->setCaption(mainCaption(columns[0]->titleField));
  label8->setCaption(mainCaption(columns[1]->titleField));
  h1Click();
  test->setCaption("ok");
}

void Thlavnizaznamnd::prepareEdit() {
  prepareEditFrame();
  const int row = editRow();
  copyRecordFrame(row);
  const std::optional<Side> side = nonPayerNonTaxSide(journal(), row);
  if (!side) {
    for (Edit* field : {Prijem, ostatni}) {
      field->setText({});
      field->setEnabled(false);
      field->setColor(clBtnFace);
    }
    Upravit->setVisible(false);
    test->setCaption("ok");
    return;
  }

  const auto columns = sideColumns(*side);
  Prijem->setText(journal().cell(columns[0]->column, row));
  ostatni->setText(journal().cell(columns[1]->column, row));
  if (Prijem->text() == "0")
    nevyplnovatv1Click();
  else if (ostatni->text() == "0")
    nevyplnovatv2Click();
  Label7->setCaption(mainCaption(columns[0]->headerPanel));
  label8->setCaption(mainCaption(columns[1]->headerPanel));
  setEditedSide(*side);
  test->setCaption("ok");
}

void Thlavnizaznamnd::nevyplnovatv1Click(Component*) {
  // Checking the radio runs its rule; a radio already checked runs nothing.
  if (nevyplnovatv1->checked())
    notFilledRule(*Prijem, *ostatni);
  else
    nevyplnovatv1->setChecked(true);
}

void Thlavnizaznamnd::nevyplnovatv2Click(Component*) {
  if (nevyplnovatv2->checked())
    notFilledRule(*ostatni, *Prijem);
  else
    nevyplnovatv2->setChecked(true);
}

void Thlavnizaznamnd::notFilledRule(Edit& off, Edit& on) {
  setNotFilled(off);
  setFillable(on);
  if (on.text() == "0") on.setText({});
  if (prepared()) on.setFocus();
  if (!on.text().empty()) on.setSelStart(on.length());
}

void Thlavnizaznamnd::h1Click(Component*) {
  const std::string side = zjisti->caption();
  if (side != "P" && side != "V") return;
  const std::string entryDefault = main().component<Label>(side == "P" ? "nz16" : "nz17").caption();
  if (entryDefault == "1") {
    nevyplnovatv1Click();
  } else if (entryDefault == "2") {
    nevyplnovatv2Click();
  } else if (entryDefault == "3") {
    nevyplnovatv1->setChecked(false);
    nevyplnovatv2->setChecked(false);
    for (Edit* field : {Prijem, ostatni}) {
      setFillable(*field);
      field->setText({});
    }
  }
}

NonPayerNonTaxEntry Thlavnizaznamnd::entry(Side side) const {
  NonPayerNonTaxEntry e;
  e.side = side;
  e.date = (editace->caption() == "ANO" ? datumtext : datum)->text();
  e.documentNumber = cdokladu->text();
  e.text = Text->text();
  e.first = Prijem->text();
  e.second = ostatni->text();
  e.notFilled = nevyplnovatv1->checked()   ? NotFilled::First
                : nevyplnovatv2->checked() ? NotFilled::Second
                                           : NotFilled::None;
  return e;
}

EntryOutcome Thlavnizaznamnd::storeRecord(Side side) {
  return storeNonPayerNonTaxRecord(entry(side), journal(), windowFieldReader(main().form()));
}

EntryOutcome Thlavnizaznamnd::applyRecord(Side side, int row) {
  return applyNonPayerNonTaxRecord(entry(side), journal(), row, windowFieldReader(main().form()));
}

void Thlavnizaznamnd::emptyEntryFields() {
  for (Edit* field : {cdokladu, Text, Prijem, ostatni}) field->setText({});
}

}  // namespace kvelbor
