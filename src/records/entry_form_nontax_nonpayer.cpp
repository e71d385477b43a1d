/*
 * Builds the entry form of the non-payer's non-tax journal on the shared EntryForm frame, adding a
 * second amount field `ostatni`, its title and a "Nevyplňovat" radio beside each amount field.
 * Each radio's click goes to chooseFilledField, which decides which of `Prijem` and `ostatni`
 * stays unfilled. prepareNewRecord or prepareEdit fills titles and fields for the record's side
 * before the form is shown. writeRecord turns the fields into a NonPayerNonTaxEntry and stores it
 * as a new record or applies it to the edited row.
 */
#include "records/entry_form_nontax_nonpayer.h"

#include "journal/main_window_port.h"
#include "journal/state_texts.h"
#include "journal/window_fields.h"
#include "platform/ui/color.h"
#include "records/entry_field_rules.h"

namespace kvelbor {

using namespace platform;

namespace {

// The two amount fields stand in one row under the record's texts.
constexpr EntryFormFrame kFrame{
    .clientWidth = 613,
    .clientHeight = 215,
    .amountTitle = "Peněžní vklady",
    .amountTitleLeft = 178,
    .amountTitleTop = 110,
    .textLeft = 299,
    .volbaLeft = 541,
    .buttonLeft = 165,
    .buttonTop = 176,
    .lowerRuleTop = 166,
    .amountTabOrder = 5,
    .textTabOrder = 3,
};

// Each radio comes in the tab order just before the field it stands left of.
const std::vector<ControlDescription>& ownRows() {
  // With the frame's text at 3 and amount at 5, tab runs text 3, first radio 4, amount 5, second
  // radio 6, `ostatni` 7. The second radio ends at x 418 (321 + 97), 7 px left of `ostatni` at
  // 425.
  static const std::vector<ControlDescription> rows = {
      entryTitleRow("label8", "Ostatní", 416, 110, 130),
      {.kind = ControlKind::Edit, .name = "ostatni", .bounds = {425, 138, 113, 21}, .tabOrder = 7},
      {.kind = ControlKind::RadioButton, .name = "nevyplnovatv1", .caption = "Nevyplňovat", .bounds = {81, 138, 97, 17},
       .tabOrder = 4},
      {.kind = ControlKind::RadioButton, .name = "nevyplnovatv2", .caption = "Nevyplňovat",
       .bounds = {321, 138, 97, 17}, .tabOrder = 6},
  };
  return rows;
}

// The two columns of a side: first and second category.
std::vector<const AmountColumn*> sideColumns(Side side) {
  // Callers read entries 0 and 1 of the result, so each side must have at least two columns here.
  return sideAmountColumns(ColumnSet::NonPayerNonTax, side);
}

}  // namespace

Thlavnizaznamnd::Thlavnizaznamnd(MainWindowPort& main)
    : EntryForm(main, ColumnSet::NonPayerNonTax, "hlavnizaznamnd", kFrame) {
  // The bind calls fill the pointer members by control name; they must run before the handlers
  // below, which dereference those members.
  buildOwn(ownRows(), {"ostatni"})
      .bind(label8, "label8")
      .bind(ostatni, "ostatni")
      .bind(nevyplnovatv1, "nevyplnovatv1")
      .bind(nevyplnovatv2, "nevyplnovatv2");
  // The first argument is the field that stays "0", the second the one left to fill; prepared() is
  // passed so the focus moves only once the form is prepared.
  nevyplnovatv1->onClick = [this](Component*) { chooseFilledField(*Prijem, *ostatni, prepared()); };
  nevyplnovatv2->onClick = [this](Component*) { chooseFilledField(*ostatni, *Prijem, prepared()); };
}

std::vector<Edit*> Thlavnizaznamnd::fieldsEmptiedOnClose() const { return {Prijem, ostatni}; }

void Thlavnizaznamnd::prepareNewRecord(Side side, Form& chooser) {
  Prijem->setText({});
  ostatni->setText({});
  prepareNewRecordFrame(side, chooser);
  const auto columns = sideColumns(side);
  Label7->setCaption(mainText(columns[0]->titleField));
  label8->setCaption(mainText(columns[1]->titleField));
  h1Click();
  test->setCaption(std::string(kPrepared));
}

void Thlavnizaznamnd::prepareEdit() {
  prepareEditFrame();
  const int row = editRow();
  const std::optional<Side> side = nonPayerNonTaxSide(journal(), row);
  // No single side means the record cannot be shown: both fields are emptied, disabled and greyed
  // and "Upravit" is hidden, leaving nothing to save, and the edited side is never set.
  if (!side) {
    for (Edit* field : {Prijem, ostatni}) {
      field->setText({});
      field->setEnabled(false);
      field->setColor(clBtnFace);
    }
    Upravit->setVisible(false);
    test->setCaption(std::string(kPrepared));
    return;
  }

  const auto columns = sideColumns(*side);
  Prijem->setText(std::string(journal().cell(columns[0]->column, row)));
  ostatni->setText(std::string(journal().cell(columns[1]->column, row)));
  // A "0" cell picks its radio, the first field taking precedence: cells "0" and "1500" check the
  // first radio and leave `ostatni` at 1500; two non-zero cells check neither radio.
  if (Prijem->text() == "0")
    nevyplnovatv1Click();
  else if (ostatni->text() == "0")
    nevyplnovatv2Click();
  // An edit titles the fields from the columns' headerPanel texts, a new record from their
  // titleField texts.
  Label7->setCaption(mainText(columns[0]->headerPanel));
  label8->setCaption(mainText(columns[1]->headerPanel));
  setEditedSide(*side);
  test->setCaption(std::string(kPrepared));
}

void Thlavnizaznamnd::nevyplnovatv1Click(Component*) {
  // Checking the radio runs its rule; a radio already checked runs nothing.
  if (nevyplnovatv1->checked())
    chooseFilledField(*Prijem, *ostatni, prepared());
  else
    nevyplnovatv1->setChecked(true);
}

void Thlavnizaznamnd::nevyplnovatv2Click(Component*) {
  if (nevyplnovatv2->checked())
    chooseFilledField(*ostatni, *Prijem, prepared());
  else
    nevyplnovatv2->setChecked(true);
}

void Thlavnizaznamnd::applyEntryDefaults() {
  const std::string side = zjisti->caption();
  if (side != kIncomeSide && side != kExpenseSide) return;
  const std::string entryDefault = mainText(side == kIncomeSide ? "nz16" : "nz17");
  if (entryDefault == "1") {
    nevyplnovatv1Click();
  } else if (entryDefault == "2") {
    nevyplnovatv2Click();
  } else if (entryDefault == "3") {
    // Default "3": both radios unchecked and both fields empty and enabled, so the user may fill
    // either.
    nevyplnovatv1->setChecked(false);
    nevyplnovatv2->setChecked(false);
    for (Edit* field : {Prijem, ostatni}) setEmptyFillable(*field);
  }
}

NonPayerNonTaxEntry Thlavnizaznamnd::entry(Side side) const {
  NonPayerNonTaxEntry e;
  e.side = side;
  // The date comes from `datumtext` while `editace` reads state::kYes, otherwise from `datum`.
  e.date = (editace->caption() == state::kYes ? datumtext : datum)->text();
  e.documentNumber = cdokladu->text();
  e.text = Text->text();
  e.first = Prijem->text();
  e.second = ostatni->text();
  e.notFilled = nevyplnovatv1->checked()   ? NotFilled::First
                : nevyplnovatv2->checked() ? NotFilled::Second
                                           : NotFilled::None;
  return e;
}

EntryResult Thlavnizaznamnd::writeRecord(Side side, std::optional<int> editedRow) {
  const FieldReader window = windowFieldReader(mainWindow().form());
  // A row to edit gets the entry applied in place; without one the entry is stored as a new
  // record.
  if (editedRow) return applyNonPayerNonTaxRecord(entry(side), journal(), *editedRow, window);
  return storeNonPayerNonTaxRecord(entry(side), journal(), window);
}

}  // namespace kvelbor
