// The entry form of the tax-base journals: its components, the field rules
// (key filter, "Nevyplňovat" boxes and radios, entry defaults, automatic
// cash/bank fill), the keys and the close protocol into the main window.
#include "records/entry_form.h"

#include "journal/main_window_port.h"
#include "journal/window_fields.h"
#include "platform/ui/label.h"
#include "platform/ui/application.h"
#include "records/entry_close.h"
#include "records/entry_field_rules.h"
#include "records/entry_fields.h"

namespace kvelbor {

using namespace platform;

namespace {

constexpr int kClientWidth = 748;
constexpr int kDocumentNumberLength = 10;
constexpr int kDesignTextLength = 64;
constexpr int kTitleHeight = 25;
constexpr int kButtonsLeft[] = {235, 395};
constexpr std::string_view kNotFilled = "Nevyplňovat";
constexpr std::string_view kAutomaticFillOn = "Aktivováno";

// The fillable state, emptied.
void setEmptyFillable(Edit& field) {
  setFillable(field);
  field.setText({});
}

}  // namespace

TaxBaseEntryForm::TaxBaseEntryForm(MainWindowPort& main, ColumnSet set)
    : Form(std::string(entryFormVariant(set).formName)),
      main_(main),
      variant_(entryFormVariant(set)),
      setInfo_(columnSetInfo(set)) {
  setBorderStyle(BorderStyle::ToolWindow);
  setPosition(FormPosition::ScreenCenter);
  setClientWidth(kClientWidth);
  setKeyPreview(true);
  build();
  applyRows(categoryRowsFor(variant_.categoryFieldCount));
  connect();
  onCreate = [this](Component*) { FormCreate(); };
  fire(onCreate, this);
}

// ---------------------------------------------------------------- components

namespace {

Panel& titlePanel(Form& form, const std::string& name, std::string caption, int left, int top, int width) {
  Panel& panel = form.make<Panel>(name);
  panel.setCaption(std::move(caption));
  panel.setBounds(left, top, width, kTitleHeight);
  panel.font().setStyle(fsBold);
  panel.font().setSize(10);
  return panel;
}

Edit& amountEdit(Form& form, const std::string& name, int left, int top, int width) {
  Edit& edit = form.make<Edit>(name);
  edit.setBounds(left, top, width, 21);
  makeAmountField(edit);
  return edit;
}

Label& stateLabel(Form& form, const std::string& name, std::string caption) {
  Label& label = form.make<Label>(name);
  label.setCaption(std::move(caption));
  label.setVisible(false);
  return label;
}

Label& bigTitle(Form& form, const std::string& name, std::string caption) {
  Label& label = form.make<Label>(name);
  label.setCaption(std::move(caption));
  label.setAutoSize(false);
  label.setAlignment(Alignment::Center);
  label.setBounds(0, 1, kClientWidth, 37);
  label.font().setStyle(fsBold);
  label.font().setSize(24);
  label.font().setColor(clNavy);
  label.setVisible(false);
  return label;
}

}  // namespace

void TaxBaseEntryForm::build() {
  buildHeader();
  buildCategories();
  buildCashBank();
  buildButtons();
  buildStateLabels();
}

void TaxBaseEntryForm::buildHeader() {
  Label13 = &bigTitle(*this, "Label13", "- Příjmy -");
  Label14 = &bigTitle(*this, "Label14", "- Výdaje -");
  Label15 = &bigTitle(*this, "Label15", "- Editace záznamu -");
  Panel1 = &make<Panel>("Panel1");
  Panel1->setBounds(0, 40, kClientWidth, 3);

  Label4 = &titlePanel(*this, "Label4", "Číslo", 5, 46, 54);
  cislo = &make<Panel>("cislo");
  cislo->setBounds(8, 74, 48, 21);
  cislo->setBevelOuter(Bevel::Lowered);
  cislo->setAlignment(Alignment::Left);
  cislo->setColor(clWhite);

  Label5 = &titlePanel(*this, "Label5", "Datum", 67, 46, 103);
  datum = &make<DateEdit>("datum");
  datum->setBounds(70, 74, 97, 21);
  datumtext = &make<DateEdit>("datumtext");
  datumtext->setBounds(70, 74, 97, 21);
  datumtext->setVisible(false);

  Label6 = &titlePanel(*this, "Label6", "Číslo dokladu", 177, 46, 111);
  cdokladu = &make<Edit>("cdokladu");
  cdokladu->setBounds(180, 74, 105, 21);
  cdokladu->setMaxLength(kDocumentNumberLength);

  Label7 = &titlePanel(*this, "Label7", "Příjmy", 292, 46, 135);
  Prijem = &amountEdit(*this, "Prijem", 299, 74, 121);
  // The expense amount is parked in the heading until an opener moves it.
  Label8 = &titlePanel(*this, "Label8", "Výdaje", 82, -10, 135);
  Vydaje = &amountEdit(*this, "Vydaje", 85, 18, 121);

  Label9 = &titlePanel(*this, "Label9", "Text", 431, 46, 312);
  Text = &make<Edit>("Text");
  Text->setBounds(434, 74, 306, 21);
  Text->setMaxLength(kDesignTextLength);

  int tab = 0;
  for (Control* c : std::initializer_list<Control*>{datum, datumtext, cdokladu, Prijem, Vydaje, Text})
    c->setTabOrder(tab++);
}

void TaxBaseEntryForm::buildCategories() {
  // The expense side has every category field of the form.
  const std::vector<EntryField> fields = entryFields(variant_.set, Side::Expense);
  const int count = variant_.categoryFieldCount;
  for (int i = 0; i < count; ++i) {
    const auto index = static_cast<std::size_t>(i);
    const CategoryPlace place = categoryPlace(i, count);
    const int top = kCategoryFieldTop + place.row * kCategoryRowStep;
    // Titles carry the default titles of their columns until an opener copies the user's.
    Category c;
    c.title = &titlePanel(*this, std::string(kCategoryTitleNames[index]),
                          std::string(fields[index + 1].column->defaultTitle), place.left - variant_.titleIndent,
                          top - kCategoryTitleRise, variant_.titleWidth);
    c.field = &amountEdit(*this, std::string(fields[index + 1].name), place.left, top, 113);
    c.field->setTabOrder(6 + i);
    c.box = &make<CheckBox>(std::string(kCategoryBoxNames[index]));
    c.box->setCaption(std::string(kNotFilled));
    c.box->setBounds(place.left - kCategoryBoxIndent, top, 97, 17);
    c.box->setTabStop(false);
    for (Control* control : std::initializer_list<Control*>{c.title, c.field, c.box}) control->setVisible(false);
    categories_.push_back(c);
  }
}

void TaxBaseEntryForm::buildCashBank() {
  panelprijmy = &make<Panel>("panelprijmy");
  panelprijmy->setBounds(133, 111, 508, 57);
  panelprijmy->setBevelOuter(Bevel::None);
  panelprijmy->setTabStop(true);
  panelprijmy->setTabOrder(6 + kMaxCategoryFields);

  const auto place = [this](Control& c) { c.setParent(panelprijmy); };
  Panel5 = &titlePanel(*this, "Panel5", "v hotovosti", 101, 0, 139);
  Panel6 = &titlePanel(*this, "Panel6", std::string(variant_.bankTitle), 337, 0, 139);
  nevyplnovatvh = &make<RadioButton>("nevyplnovatvh");
  nevyplnovatvh->setBounds(9, 26, 97, 17);
  hotovost = &amountEdit(*this, "hotovost", 113, 28, 113);
  nevyplnovatvb = &make<RadioButton>("nevyplnovatvb");
  nevyplnovatvb->setBounds(249, 26, 97, 17);
  banka = &amountEdit(*this, "banka", 351, 28, 113);
  int tab = 0;
  for (Control* c : std::initializer_list<Control*>{Panel5, Panel6, nevyplnovatvh, hotovost, nevyplnovatvb, banka}) {
    place(*c);
    c->setTabOrder(tab++);
  }
  for (RadioButton* radio : {nevyplnovatvh, nevyplnovatvb}) {
    radio->setCaption(std::string(kNotFilled));
    radio->setTabStop(true);
  }

  Panel2 = &make<Panel>("Panel2");
  Panel2->setBounds(0, 168, kClientWidth, 3);
}

void TaxBaseEntryForm::buildButtons() {
  // Enter presses the first visible one in this order.
  const auto button = [this](const char* name, const char* caption, int left) {
    Button& b = make<Button>(name);
    b.setCaption(caption);
    b.setBounds(left, 178, 137, 33);
    b.setDefault(true);
    b.setTabStop(false);
    b.setVisible(false);
    return &b;
  };
  Hotovop = button("Hotovop", "... Hotovo ...", kButtonsLeft[0]);
  Zrusitp = button("Zrusitp", "... Zrušit ...", kButtonsLeft[1]);
  Hotovov = button("Hotovov", "... Hotovo ...", kButtonsLeft[0]);
  Zrusitv = button("Zrusitv", "... Zrušit ...", kButtonsLeft[1]);
  Upravit = button("Upravit", "... Upravit ...", kButtonsLeft[0]);
  zrusite = button("zrusite", "... Zrušit ...", kButtonsLeft[1]);

  volba = &make<Button>("volba");
  volba->setBounds(676, 59, 65, 9);
  volba->setDefault(true);
  volba->setTabStop(false);

  h1 = &make<Button>("h1");
  h1->setCaption("H1");
  h1->setBounds(24, 16, 75, 25);
  h1->setVisible(false);
  h2 = &make<Button>("h2");
  h2->setCaption("H2");
  h2->setBounds(40, 16, 75, 25);
  h2->setVisible(false);
}

void TaxBaseEntryForm::buildStateLabels() {
  kontrola = &stateLabel(*this, "kontrola", "Kontrola");
  test = &stateLabel(*this, "test", "test");
  zjisti = &stateLabel(*this, "zjisti", "zjisti");
  editace = &stateLabel(*this, "editace", std::string(kNo));
  raz = &stateLabel(*this, "raz", std::string(kNo));
}

std::vector<Button*> TaxBaseEntryForm::commandButtons() const {
  return {Hotovop, Zrusitp, Hotovov, Zrusitv, Upravit, zrusite};
}

void TaxBaseEntryForm::connect() {
  for (DateEdit* date : {datum, datumtext}) date->onKeyPress = [](Component*, char32_t& key) { filterAmountKey(key); };

  for (const Category& c : categories_) c.box->onClick = [this, c](Component*) { categoryBoxClick(c); };
  nevyplnovatvh->onClick = [this](Component*) { cashRadioClick(); };
  nevyplnovatvb->onClick = [this](Component*) { bankRadioClick(); };
  h1->onClick = [this](Component*) { h1Click(); };
  h2->onClick = [this](Component*) { h2Click(); };
  Prijem->onExit = [this](Component*) { PrijemExit(); };
  Vydaje->onExit = [this](Component*) { VydajeExit(); };

  Hotovop->onClick = [this](Component*) { HotovopClick(); };
  Hotovov->onClick = [this](Component*) { HotovovClick(); };
  Upravit->onClick = [this](Component*) { UpravitClick(); };
  for (Button* cancel : {Zrusitp, Zrusitv, zrusite}) cancel->onClick = [this](Component*) { cancelClick(); };

  onKeyDown = [this](Component*, int& key, int) { FormKeyDown(key); };
  onCloseQuery = [this](Component*, bool& canClose) { FormCloseQuery(canClose); };
  onClose = [this](Component*, CloseAction&) { FormClose(); };
}

void TaxBaseEntryForm::FormCreate() {
  datum->setDate(main_.app().today());
  storedFlag_ = kNo;
  raz->setCaption(std::string(kNo));
}

// ---------------------------------------------------------------- field rules

void TaxBaseEntryForm::categoryBoxClick(const Category& category) {
  if (category.box->checked()) {
    setNotFilled(*category.field);
    return;
  }
  // Whatever the field held before it was ticked is gone.
  setEmptyFillable(*category.field);
  category.field->setFocus();
}

namespace {

// The cash/bank radio rule: `unused` goes to the not-filled state, `used`
// becomes fillable, loses a lone "0", takes the focus once the form is in
// use, and gets the caret at the end of what it holds.
void chooseCashBankPart(Edit& unused, Edit& used, bool prepared) {
  setFillable(used);
  if (used.text() == "0") used.setText({});
  if (prepared) used.setFocus();
  if (!used.text().empty()) used.setSelStart(used.length());
  setNotFilled(unused);
}

}  // namespace

void TaxBaseEntryForm::cashRadioClick() { chooseCashBankPart(*hotovost, *banka, test->caption() == kPrepared); }

void TaxBaseEntryForm::bankRadioClick() { chooseCashBankPart(*banka, *hotovost, test->caption() == kPrepared); }

void TaxBaseEntryForm::h1Click() {
  const FieldReader field = windowFieldReader(main_.form());
  for (std::size_t i = 0; i < categories_.size() && i < variant_.categoryDefaultFields.size(); ++i) {
    const Category& c = categories_[i];
    const std::string value = field(variant_.categoryDefaultFields[i]);
    if (value == "A") {
      c.box->setChecked(true);
      setNotFilled(*c.field);
    } else if (value == "Z") {
      c.box->setChecked(false);
      setEmptyFillable(*c.field);
    }
  }
}

void TaxBaseEntryForm::h2Click() {
  const std::string& side = zjisti->caption();
  std::string_view defaultField;
  if (side == kIncomeSide) defaultField = variant_.incomeCashBankDefault;
  else if (side == kExpenseSide) defaultField = variant_.expenseCashBankDefault;
  else return;

  const std::string value = windowFieldReader(main_.form())(defaultField);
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
  if (main_.component<platform::Label>("vyplnlabel").caption() != kAutomaticFillOn) return;
  const std::string value = windowFieldReader(main_.form())(defaultField);
  Edit* target = value == "1" ? banka : value == "2" ? hotovost : nullptr;
  // A part the user (or the record) left unused keeps its "0": the amount
  // goes only where it can be entered.
  if (!target || !target->enabled()) return;
  target->setText(amount.text());
}

bool TaxBaseEntryForm::breakdownOff() const { return main_.component<platform::Label>("rzaznamylabel").caption() == "Zrušeno"; }

bool TaxBaseEntryForm::oldDocument() const {
  const std::string& version = main_.component<platform::Label>("verze").caption();
  return version == "1.0" || version == "1.1, 1.1.1, 1.2";
}

// ---------------------------------------------------------------- keys and closing

void TaxBaseEntryForm::FormKeyDown(int& key) {
  if (key == vk::Escape) close();
}

void TaxBaseEntryForm::cancelClick() {
  raz->setCaption(std::string(kNo));
  storedFlag_ = kNo;
  close();
}

void TaxBaseEntryForm::FormCloseQuery(bool& canClose) {
  raz->setCaption(std::string(storedFlag_ == kYes ? kYes : kNo));
  canClose = true;
}

void TaxBaseEntryForm::FormClose() {
  for (Edit* field : {cdokladu, Prijem, Vydaje, Text}) field->setText({});
  for (const Category& c : categories_) c.field->setText({});

  runEntryClose({main_, journal(), *this, editace->caption() == kNo, raz->caption() != kNo, chooser_});
}

StringGrid& TaxBaseEntryForm::journal() const { return namedComponent<StringGrid>(main_.form(), setInfo_.grid); }

StringGrid& TaxBaseEntryForm::companion() const {
  return namedComponent<StringGrid>(main_.form(), setInfo_.companionGrid);
}

}  // namespace kvelbor
