// The entry form of the tax-base journals: its own controls, the field rules
// (the "Nevyplňovat" boxes and radios, entry defaults, automatic cash/bank
// fill) and the store of a record through the record store.
#include "records/entry_form_tax_base.h"

#include <initializer_list>
#include <string>

#include "journal/main_window_port.h"
#include "journal/state_texts.h"
#include "journal/window_fields.h"
#include "records/entry_field_rules.h"
#include "records/entry_fields.h"
#include "records/record_store.h"

namespace kvelbor {

using namespace platform;

namespace {

// Caption of every category box and of both cash/bank radios built below.
constexpr std::string_view kNotFilled = "Nevyplňovat";

// The frame: the income amount under its title at 292, 46, the expense
// amount parked until an opener moves it there.
constexpr EntryFormFrame kFrame{
    .clientWidth = 748,
    .clientHeight = 217,
    .amountTitle = "Příjmy",
    .amountTitleLeft = 292,
    .amountTitleTop = 46,
    .textLeft = 434,
    .volbaLeft = 676,
    .buttonLeft = 235,
    .buttonTop = 178,
    .lowerRuleTop = 168,
    .amountTabOrder = 3,
    .textTabOrder = 5,
};
// The expense amount tabs between the frame's amount (3) and its text (5), so it takes the income
// amount's place in the tab order once an opener moves it there.
constexpr int kExpenseTabOrder = 4;
// Category fields count on from 6, right after the text; the cash/bank panel follows at 6 +
// kMaxCategoryFields, so its place in the tab order is the same however many categories the
// variant has.
constexpr int kFirstCategoryTabOrder = 6;

// The category fields of the variant with their titles and boxes, then the
// cash/bank split and the hidden button of its entry default.
std::vector<ControlDescription> ownRows(const EntryFormVariant& v) {
  std::vector<ControlDescription> rows = parkedExpenseAmountRows("Výdaje", kExpenseTabOrder);
  // The expense side has every category field of the form; titles carry the
  // default titles of their columns until an opener copies the user's.
  const std::vector<EntryField> fields = entryFields(v.set, Side::Expense);
  // fields[0] is the side's amount itself, so category i reads fields[index + 1]; entryFields must
  // therefore return at least categoryFieldCount + 1 fields (with 3 categories: fields[1],
  // fields[2], fields[3]).
  for (int i = 0; i < v.categoryFieldCount; ++i) {
    const auto index = static_cast<std::size_t>(i);
    const CategoryPlace place = categoryPlace(i, v.categoryFieldCount);
    // Each category row lies kCategoryRowStep below the previous one; the title sits
    // kCategoryTitleRise above its field and titleIndent to its left.
    const int top = kCategoryFieldTop + place.row * kCategoryRowStep;
    ControlDescription title =
        entryTitleRow(kCategoryTitleNames[index], fields[index + 1].column->defaultTitle,
                            place.left - v.titleIndent, top - kCategoryTitleRise, v.titleWidth);
    // Every category row is built hidden; layOutCategories in the openers decides how many of them
    // show for the side.
    title.visible = false;
    rows.push_back(title);
    rows.push_back({.kind = ControlKind::Edit, .name = fields[index + 1].name, .bounds = {place.left, top, 113, 21},
                    .visible = false, .tabOrder = kFirstCategoryTabOrder + i});
    // Tab skips the box, so tabbing runs from one category field to the next.
    rows.push_back({.kind = ControlKind::CheckBox, .name = kCategoryBoxNames[index], .caption = kNotFilled,
                    .bounds = {place.left - kCategoryBoxIndent, top, 97, 17}, .visible = false, .tabStop = false});
  }

  // The cash/bank split, its parts in their own tab order.
  rows.push_back({.kind = ControlKind::Panel, .name = "panelprijmy", .bounds = {133, 111, 508, 57},
                  .tabOrder = kFirstCategoryTabOrder + kMaxCategoryFields, .tabStop = true,
                  .bevelOuter = Bevel::None});
  // Bounds of the split are relative to panelprijmy, which becomes their parent in the loop below.
  const ControlDescription split[] = {
      entryTitleRow("Panel5", "v hotovosti", 101, 0, 139),
      entryTitleRow("Panel6", v.bankTitle, 337, 0, 139),
      {.kind = ControlKind::RadioButton, .name = "nevyplnovatvh", .caption = kNotFilled, .bounds = {9, 26, 97, 17}},
      {.kind = ControlKind::Edit, .name = "hotovost", .bounds = {113, 28, 113, 21}},
      {.kind = ControlKind::RadioButton, .name = "nevyplnovatvb", .caption = kNotFilled, .bounds = {249, 26, 97, 17}},
      {.kind = ControlKind::Edit, .name = "banka", .bounds = {351, 28, 113, 21}},
  };
  // Tab order inside the panel restarts at 0 and follows the array: cash title, bank title, cash
  // radio, cash part, bank radio, bank part.
  int tabOrder = 0;
  for (ControlDescription row : split) {
    row.parent = "panelprijmy";
    row.tabOrder = tabOrder++;
    rows.push_back(row);
  }
  // h2 stays hidden; the openers run its rule by calling h2Click directly.
  rows.push_back(
      {.kind = ControlKind::Button, .name = "h2", .caption = "H2", .bounds = {40, 16, 75, 25}, .visible = false});
  return rows;
}

}  // namespace

// The rows are built first, then the named members are bound and the categories collected, and
// connect() comes last because its handlers dereference the bound pointers.
TaxBaseEntryForm::TaxBaseEntryForm(MainWindowPort& main, ColumnSet set)
    : EntryForm(main, set, std::string(entryFormVariant(set).formName), kFrame), variant_(entryFormVariant(set)) {
  const std::vector<ControlDescription> rows = ownRows(variant_);
  // The names registered as amount fields with buildOwn: the expense amount, both cash/bank parts
  // and every category field; the loop skips fields[0], as ownRows does.
  std::vector<std::string_view> amounts = {"Vydaje", "hotovost", "banka"};
  const std::vector<EntryField> fields = entryFields(set, Side::Expense);
  for (std::size_t i = 1; i < fields.size(); ++i) amounts.push_back(fields[i].name);
  const BuiltControls built = buildOwn(rows, amounts);
  built.bind(Label8, "Label8")
      .bind(Vydaje, "Vydaje")
      .bind(panelprijmy, "panelprijmy")
      .bind(Panel5, "Panel5")
      .bind(Panel6, "Panel6")
      .bind(nevyplnovatvh, "nevyplnovatvh")
      .bind(hotovost, "hotovost")
      .bind(nevyplnovatvb, "nevyplnovatvb")
      .bind(banka, "banka")
      .bind(h2, "h2");
  for (int i = 0; i < variant_.categoryFieldCount; ++i) {
    const auto index = static_cast<std::size_t>(i);
    // categories_ keeps the variant's field order, which copyTitles, applyEntryDefaults and
    // showCategories index by position.
    categories_.push_back({&built.get<Panel>(kCategoryTitleNames[index]), &built.get<Edit>(fields[index + 1].name),
                           &built.get<CheckBox>(kCategoryBoxNames[index])});
  }
  // The form starts laid out for every category; the openers lay it out again for the side they
  // show.
  applyRows(categoryRowsFor(variant_.categoryFieldCount));
  connect();
}

void TaxBaseEntryForm::connect() {
  // Each handler captures its Category by value, a copy of three pointers, not a reference into
  // categories_.
  for (const Category& c : categories_) c.box->onClick = [this, c](Component*) { categoryBoxClick(c); };
  nevyplnovatvh->onClick = [this](Component*) { cashRadioClick(); };
  nevyplnovatvb->onClick = [this](Component*) { bankRadioClick(); };
  h2->onClick = [this](Component* sender) { h2Click(sender); };
  Prijem->onExit = [this](Component*) { PrijemExit(); };
  Vydaje->onExit = [this](Component*) { VydajeExit(); };
}

std::vector<Edit*> TaxBaseEntryForm::fieldsEmptiedOnClose() const {
  // The cash and bank parts are left.
  std::vector<Edit*> fields = {Prijem, Vydaje};
  for (const Category& c : categories_) fields.push_back(c.field);
  return fields;
}

StringGrid& TaxBaseEntryForm::companion() const {
  return mainWindow().component<StringGrid>(columnSetInfo(columnSet()).companionGrid);
}

// ---------------------------------------------------------------- field rules

void TaxBaseEntryForm::categoryBoxClick(const Category& category) {
  // A ticked box makes its field not filled; unticking makes it fillable and empty and moves the
  // focus there for typing.
  if (category.box->checked()) {
    setNotFilled(*category.field);
    return;
  }
  // Whatever the field held before it was ticked is gone.
  setEmptyFillable(*category.field);
  category.field->setFocus();
}

// The cash radio passes the cash part first and the bank part second; bankRadioClick swaps them;
// both pass whether the form is prepared.
void TaxBaseEntryForm::cashRadioClick() { chooseFilledField(*hotovost, *banka, prepared()); }

void TaxBaseEntryForm::bankRadioClick() { chooseFilledField(*banka, *hotovost, prepared()); }

void TaxBaseEntryForm::applyEntryDefaults() {
  // Categories and default fields pair by index up to the shorter list; "A" ticks the box and
  // empties the field to "0", "Z" unticks it and makes it fillable, and any other text leaves the
  // category as it is.
  for (std::size_t i = 0; i < categories_.size() && i < variant_.categoryDefaultFields.size(); ++i) {
    const Category& c = categories_[i];
    const std::string value = mainText(variant_.categoryDefaultFields[i]);
    if (value == "A") {
      c.box->setChecked(true);
      setNotFilled(*c.field);
    } else if (value == "Z") {
      c.box->setChecked(false);
      setEmptyFillable(*c.field);
    }
  }
}

void TaxBaseEntryForm::h2Click(Component*) {
  // The side comes from the caption of zjisti; a caption naming neither side leaves the cash/bank
  // parts untouched.
  const std::string& side = zjisti->caption();
  std::string_view defaultField;
  if (side == kIncomeSide)
    defaultField = variant_.incomeCashBankDefault;
  else if (side == kExpenseSide)
    defaultField = variant_.expenseCashBankDefault;
  else
    return;

  const std::string value = mainText(defaultField);
  // "1" ticks the no-cash radio, so the cash part is not filled and the bank part is fillable; "2"
  // is the mirror case.
  if (value == "1") {
    nevyplnovatvh->setChecked(true);
    setNotFilled(*hotovost);
    setEmptyFillable(*banka);
  } else if (value == "2") {
    nevyplnovatvb->setChecked(true);
    setNotFilled(*banka);
    setEmptyFillable(*hotovost);
  } else if (value == "3" || (variant_.appliesDefaultsToOldDocuments && oldDocument())) {
    nevyplnovatvh->setChecked(false);
    nevyplnovatvb->setChecked(false);
    setEmptyFillable(*hotovost);
    setEmptyFillable(*banka);
  }
}

void TaxBaseEntryForm::PrijemExit() { fillOnExit(*Prijem, variant_.incomeCashBankDefault); }

void TaxBaseEntryForm::VydajeExit() { fillOnExit(*Vydaje, variant_.expenseCashBankDefault); }

void TaxBaseEntryForm::fillOnExit(const Edit& amount, std::string_view defaultField) {
  // Nothing is copied unless the main window's "vyplnlabel" shows state::kOn.
  if (mainText("vyplnlabel") != state::kOn) return;
  const std::string value = mainText(defaultField);
  // The default names the part that is not filled, so "1" (no cash part) sends the amount to the
  // bank part and "2" to the cash part; with "1" and amount "1500", banka becomes "1500".
  Edit* target = value == "1" ? banka : value == "2" ? hotovost : nullptr;
  // A part the user (or the record) left unused keeps its "0": the amount
  // goes only where it can be entered.
  if (!target || !target->enabled()) return;
  target->setText(amount.text());
}

bool TaxBaseEntryForm::breakdownOff() const { return mainText(kCategoryBreakdownField) == kCategoryBreakdownOff; }

bool TaxBaseEntryForm::oldDocument() const {
  const std::string version = mainText("verze");
  // Only these two exact texts count as old; the second is one whole string, compared as it
  // stands.
  return version == "1.0" || version == "1.1, 1.1.1, 1.2";
}

// ---------------------------------------------------------------- storing

EntryResult TaxBaseEntryForm::writeRecord(Side side, std::optional<int> editedRow) {
  // Reads the whole form into a RecordEntry and hands it to saveRecord with the journal, the
  // companion grid and a reader of the main window's fields.
  RecordEntry entry;
  entry.set = columnSet();
  entry.side = side;
  entry.editedRow = editedRow;
  // An edit takes its date from datumtext, a new record from datum.
  entry.date = (editedRow ? datumtext : datum)->text();
  entry.documentNumber = cdokladu->text();
  entry.text = Text->text();
  // Each field of the side gives its text and whether it is disabled, keyed by its journal column,
  // so saveRecord can tell a not-filled "0" from one typed.
  for (const EntryField& field : entryFields(columnSet(), side)) {
    const Edit& edit = namedComponent<Edit>(*this, field.name);
    entry.amounts[field.column->column] = {edit.text(), !edit.enabled()};
  }
  entry.cash = hotovost->text();
  entry.bank = banka->text();
  // The account follows from which of the two "Nevyplňovat" radios is ticked.
  entry.account = chosenAccount(nevyplnovatvh->checked(), nevyplnovatvb->checked());
  return saveRecord(entry, journal(), companion(), windowFieldReader(mainWindow().form()));
}

}  // namespace kvelbor
