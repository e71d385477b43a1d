#include "exchange/row_pick_dialog.h"

#include <string>

#include "journal/journal_rows.h"
#include "journal/main_window_port.h"
#include "platform/ui/events.h"

namespace kvelbor {

using namespace platform;

namespace {

constexpr RowPickFields kExchangeFields{
    "vymenadialog", "b1", "b2", "s1", "s2", "Výměna dat mezi záznamy", "Výměna",
    "Kliknutím vyměníte data mezi záznamy"};
constexpr RowPickFields kMoveFields{
    "vymenadialog2", "b3", "b4", "s3", "s4", "Přesouvání záznamů", "Přesun", "Kliknutím přesunete záznamy"};

constexpr std::string_view kPicked = "ano";
constexpr std::string_view kFirstNotPicked = "1";
constexpr std::string_view kSecondNotPicked = "2";

}  // namespace

const RowPickFields& rowPickFields(RowPickFamily family) {
  return family == RowPickFamily::Exchange ? kExchangeFields : kMoveFields;
}

bool rowPickWaiting(const MainWindowPort& main, RowPickFamily family) {
  return main.stateText(rowPickFields(family).flag) == state::kShown;
}

void endRowPick(MainWindowPort& main, RowPickFamily family, std::optional<Journal> journal) {
  main.component<Label>(rowPickFields(family).flag).setCaption(state::kEnded);
  main.povolitbClick();
  main.zakazClick();
  if (journal) main.refreshInfoStrip(*journal);
}

RowPickDialog::RowPickDialog(MainWindowPort& main, ColumnSet set, RowPickFamily family, std::string name,
                             int rowFieldsLeft)
    : Form(std::move(name)), main_(main), set_(set), family_(family) {
  const RowPickFields& fields = rowPickFields(family);
  setCaption(std::string(fields.caption));
  setBorderStyle(BorderStyle::ToolWindow);
  setPosition(FormPosition::ScreenCenter);
  setKeyPreview(true);

  const int x = rowFieldsLeft;
  const auto rowLabel = [this, x](const char* name, const char* caption, int top) {
    Label& label = make<Label>(name);
    label.setCaption(caption);
    label.setBounds(x + 8, top, 60, 13);
    label.font().setColor(clRed);
    label.font().setStyle(fsBold);
    return &label;
  };
  const auto rowField = [this, x](const char* name, int top, int tabOrder) {
    SpinEdit& spin = make<SpinEdit>(name);
    spin.setBounds(x + 8, top, 73, 22);
    spin.setMinValue(1);
    spin.setValue(1);
    spin.setTabStop(true);
    spin.setTabOrder(tabOrder);
    return &spin;
  };
  const auto radio = [this, x](const char* name, int top) {
    RadioButton& button = make<RadioButton>(name);
    button.setBounds(x + 88, top, 17, 17);
    button.setCursor(Cursor::Hand);
    return &button;
  };
  const auto button = [this, x](const char* name, std::string_view caption, int top, int tabOrder) {
    Button& b = make<Button>(name);
    b.setCaption(std::string(caption));
    b.setBounds(x + 12, top, 95, 25);
    b.setDefault(true);
    b.setTabStop(true);
    b.setTabOrder(tabOrder);
    return &b;
  };

  Label1 = rowLabel("Label1", "Z řádku:", 8);
  SpinEdit1 = rowField("SpinEdit1", 24, 0);
  RadioButton1 = radio("RadioButton1", 27);
  Label2 = rowLabel("Label2", "Na řádek:", 52);
  SpinEdit2 = rowField("SpinEdit2", 68, 1);
  RadioButton2 = radio("RadioButton2", 71);
  RadioButton1->setChecked(true);

  Panel3 = &make<Panel>("Panel3");
  Panel3->setBounds(x, 100, 120, 3);
  Panel3->setColor(clBlack);
  Panel3->setBevelOuter(Bevel::None);

  Button1 = button("Button1", "Vybrat", 110, 2);
  Button1->setHint("Kliknutím vyberete záznam ze stavu na účtě");
  Button1->setShowHint(true);
  Button2 = button("Button2", fields.actionCaption, 140, 3);
  Button2->setHint(std::string(fields.actionHint));
  Button2->setShowHint(true);
  Button3 = button("Button3", "Ok", 170, 4);
  Button3->font().setStyle(fsBold);

  akce = &make<Label>("akce");
  akce->setCaption("Akce");
  akce->setVisible(false);
  kontrola = &make<Label>("kontrola");
  kontrola->setVisible(false);

  setBounds(0, 0, x + 120, kRowFieldsBottom);

  Button1->onClick = [this](Component* s) { Button1Click(s); };
  Button3->onClick = [this](Component* s) { Button3Click(s); };
  onKeyDown = [this](Component* s, int& key, int shift) { FormKeyDown(s, key, shift); };
  onClose = [this](Component* s, CloseAction& action) { FormClose(s, action); };

  // Creation: the row fields take the numbers of the journal's records.
  kontrola->setCaption(std::to_string(records()));
  SpinEdit1->setMaxValue(records());
  SpinEdit2->setMaxValue(records());
}

StringGrid& RowPickDialog::journal() const {
  return main_.component<StringGrid>(columnSetInfo(set_).grid);
}

StringGrid* RowPickDialog::companion() const {
  const std::string_view name = columnSetInfo(set_).companionGrid;
  return name.empty() ? nullptr : &main_.component<StringGrid>(name);
}

int RowPickDialog::records() const { return recordCount(journal()); }

void RowPickDialog::setRowMaxima() const {
  const RowPickFields& fields = rowPickFields(family_);
  main_.component<SpinEdit>(fields.firstRow).setMaxValue(records());
  main_.component<SpinEdit>(fields.secondRow).setMaxValue(records());
}

void RowPickDialog::showFirstRecords() {
  setRowMaxima();
  SpinEdit1->setValue(1);
  SpinEdit2->setValue(1);
}

void RowPickDialog::restorePick(int pickedRecord) {
  const RowPickFields& fields = rowPickFields(family_);
  setRowMaxima();
  const std::string first = main_.stateText(fields.firstRadio);
  if (first == kPicked) RadioButton1->setChecked(true);
  if (first == kFirstNotPicked) RadioButton1->setChecked(false);
  const std::string second = main_.stateText(fields.secondRadio);
  if (second == kPicked) RadioButton2->setChecked(true);
  if (second == kSecondNotPicked) RadioButton2->setChecked(false);

  SpinEdit1->setValue(RadioButton1->checked() ? pickedRecord : main_.component<SpinEdit>(fields.firstRow).value());
  SpinEdit2->setValue(RadioButton2->checked() ? pickedRecord : main_.component<SpinEdit>(fields.secondRow).value());
  restoreOwnState();
}

void RowPickDialog::Button1Click(Component*) {
  akce->setCaption(state::kShown);
  main_.zakazatbClick();
  close();
  const RowPickFields& fields = rowPickFields(family_);
  main_.component<Label>(fields.firstRadio)
      .setCaption(std::string(RadioButton1->checked() ? kPicked : kFirstNotPicked));
  main_.component<Label>(fields.secondRadio)
      .setCaption(std::string(RadioButton2->checked() ? kPicked : kSecondNotPicked));
  storeOwnState();
  main_.component<SpinEdit>(fields.firstRow).setValue(SpinEdit1->value());
  main_.component<SpinEdit>(fields.secondRow).setValue(SpinEdit2->value());
}

void RowPickDialog::Button3Click(Component*) { close(); }

void RowPickDialog::FormKeyDown(Component*, int& key, int) {
  if (key == vk::Escape) close();
}

void RowPickDialog::FormClose(Component*, CloseAction&) {
  if (akce->caption() == state::kShown) {
    main_.component<Label>(rowPickFields(family_).flag).setCaption(state::kShown);
    main_.zakazatbClick();
  } else {
    endRowPick(main_, family_, columnSetInfo(set_).journal);
  }
}

}  // namespace kvelbor
