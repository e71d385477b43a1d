/*
 * Builds the exchange and move dialogs from one control table and carries a row pick across their
 * showings through the main window's hidden fields. The constructor lays out and binds the
 * controls and caps the row numbers at the journal's record count. The opener then calls
 * showFirstRecords or restorePick before it shows the dialog. Button1Click writes both radio
 * states, the family's own state and both numbers into the main window, and FormClose turns a
 * close after it into a wait; any other close goes through endRowPick.
 */
#include "exchange/row_pick_dialog.h"

#include <array>
#include <string>
#include <string_view>

#include "journal/journal_rows.h"
#include "journal/main_window_port.h"
#include "platform/ui/control_builder.h"
#include "platform/ui/events.h"

namespace kvelbor {

using namespace platform;

namespace {

// The fields follow the order of RowPickFields: flag, the two radio fields, the two row fields,
// then the caption, the action caption and the action hint.
constexpr RowPickFields kExchangeFields{
    "vymenadialog", "b1", "b2", "s1", "s2", "Výměna dat mezi záznamy", "Výměna",
    "Kliknutím vyměníte data mezi záznamy"};
constexpr RowPickFields kMoveFields{
    "vymenadialog2", "b3", "b4", "s3", "s4", "Přesouvání záznamů", "Přesun", "Kliknutím přesunete záznamy"};

// Width of the column of row fields and buttons; Panel3 spans it, and it is added to rowFieldsLeft
// for the form's width.
constexpr int kRowFieldsWidth = 120;

constexpr ControlDescription rowLabel(std::string_view name, std::string_view caption, int left, int top) {
  return {.kind = ControlKind::Label,
          .name = name,
          .caption = caption,
          .bounds = {left + 8, top, 60, 13},
          .font = {.style = fsBold, .color = clRed}};
}

constexpr ControlDescription rowField(std::string_view name, int left, int top, int tabOrder) {
  return {.kind = ControlKind::SpinEdit,
          .name = name,
          .bounds = {left + 8, top, 73, 22},
          .tabOrder = tabOrder,
          .tabStop = true};
}

// Sits right of its field: the field spans left + 8 to left + 81, the radio button left + 88 to
// left + 105, three pixels below the field's top.
constexpr ControlDescription radio(std::string_view name, int left, int top) {
  return {.kind = ControlKind::RadioButton, .name = name, .bounds = {left + 88, top, 17, 17}, .cursor = Cursor::Hand};
}

// All three buttons are default buttons: Enter away from them presses the first.
constexpr ControlDescription button(std::string_view name, std::string_view caption, int left, int top,
                                    int tabOrder, std::string_view hint, FontDescription font = {}) {
  return {.kind = ControlKind::Button,
          .name = name,
          .caption = caption,
          .bounds = {left + 12, top, 95, 25},
          .font = font,
          .tabOrder = tabOrder,
          .tabStop = true,
          .hint = hint,
          .showHint = !hint.empty(),
          .isDefault = true};
}

// The column of record numbers and buttons, its left edge at `left`.
constexpr std::array<ControlDescription, 12> rowFieldControls(int left, const RowPickFields& fields) {
  // Tab order runs SpinEdit1, SpinEdit2, Button1, Button2, Button3 (0 to 4); the two hidden labels
  // only hold state, and each name here must match a bind in the constructor.
  return {{
      rowLabel("Label1", "Z řádku:", left, 8),
      rowField("SpinEdit1", left, 24, 0),
      radio("RadioButton1", left, 27),
      rowLabel("Label2", "Na řádek:", left, 52),
      rowField("SpinEdit2", left, 68, 1),
      radio("RadioButton2", left, 71),
      {.kind = ControlKind::Panel,
       .name = "Panel3",
       .bounds = {left, 100, kRowFieldsWidth, 3},
       .color = clBlack,
       .bevelOuter = Bevel::None},
      button("Button1", "Vybrat", left, 110, 2, "Kliknutím vyberete záznam ze stavu na účtě"),
      button("Button2", fields.actionCaption, left, 140, 3, fields.actionHint),
      button("Button3", "Ok", left, 170, 4, {}, {.style = fsBold}),
      {.kind = ControlKind::Label, .name = "akce", .caption = "Akce", .visible = false},
      {.kind = ControlKind::Label, .name = "kontrola", .caption = "kontrola", .visible = false},
  }};
}

// Texts written to the main window's radio fields: kPicked for a checked button, otherwise that
// button's own number.
constexpr std::string_view kPicked = "ano";
constexpr std::string_view kFirstNotPicked = "1";
constexpr std::string_view kSecondNotPicked = "2";

}  // namespace

const RowPickFields& rowPickFields(RowPickFamily family) {
  return family == RowPickFamily::Exchange ? kExchangeFields : kMoveFields;
}

bool rowPickWaiting(const MainWindowPort& main, RowPickFamily family) {
  // True only while the flag holds state::kShown, which FormClose writes after a Vybrat;
  // endRowPick overwrites it with state::kEnded.
  return main.stateText(rowPickFields(family).flag) == state::kShown;
}

void endRowPick(MainWindowPort& main, RowPickFamily family, std::optional<Journal> journal) {
  // The flag changes first, so the family no longer counts as waiting by the time the main window
  // calls run.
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
  setBounds(0, 0, rowFieldsLeft + kRowFieldsWidth, kRowFieldsBottom);

  buildControls(*this, rowFieldControls(rowFieldsLeft, fields))
      .bind(Label1, "Label1")
      .bind(SpinEdit1, "SpinEdit1")
      .bind(RadioButton1, "RadioButton1")
      .bind(Label2, "Label2")
      .bind(SpinEdit2, "SpinEdit2")
      .bind(RadioButton2, "RadioButton2")
      .bind(Panel3, "Panel3")
      .bind(Button1, "Button1")
      .bind(Button2, "Button2")
      .bind(Button3, "Button3")
      .bind(akce, "akce")
      .bind(kontrola, "kontrola");
  // Both numbers start at 1, their lowest value; their maxima are set below, once the record count
  // is known.
  for (SpinEdit* spin : {SpinEdit1, SpinEdit2}) {
    spin->setMinValue(1);
    spin->setValue(1);
  }
  RadioButton1->setChecked(true);

  Button1->onClick = [this](Component* s) { Button1Click(s); };
  Button3->onClick = [this](Component* s) { Button3Click(s); };
  onKeyDown = [this](Component* s, int& key, int shift) { FormKeyDown(s, key, shift); };
  onClose = [this](Component* s, CloseAction& action) { FormClose(s, action); };

  // Creation: the row fields take the numbers of the journal's records.
  kontrola->setCaption(std::to_string(records()));
  // With 5 records, kontrola reads "5" and each number takes 1 to 5.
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
  // A stored text other than these two leaves the button as the constructor set it.
  const std::string first = main_.stateText(fields.firstRadio);
  if (first == kPicked) RadioButton1->setChecked(true);
  if (first == kFirstNotPicked) RadioButton1->setChecked(false);
  const std::string second = main_.stateText(fields.secondRadio);
  if (second == kPicked) RadioButton2->setChecked(true);
  if (second == kSecondNotPicked) RadioButton2->setChecked(false);

  // Example: the first radio field holds "1", the second "ano", the first row field holds 3 and
  // record 7 was picked; SpinEdit1 shows 3 and SpinEdit2 shows 7.
  SpinEdit1->setValue(RadioButton1->checked() ? pickedRecord : main_.component<SpinEdit>(fields.firstRow).value());
  SpinEdit2->setValue(RadioButton2->checked() ? pickedRecord : main_.component<SpinEdit>(fields.secondRow).value());
  restoreOwnState();
}

void RowPickDialog::Button1Click(Component*) {
  // Set before close() so that FormClose, which branches on akce, starts the wait instead of
  // ending it.
  akce->setCaption(state::kShown);
  main_.zakazatbClick();
  close();
  const RowPickFields& fields = rowPickFields(family_);
  main_.component<Label>(fields.firstRadio)
      .setCaption(std::string(RadioButton1->checked() ? kPicked : kFirstNotPicked));
  main_.component<Label>(fields.secondRadio)
      .setCaption(std::string(RadioButton2->checked() ? kPicked : kSecondNotPicked));
  storeOwnState();
  // Both numbers are stored as they stand, so the field that does not take the pick keeps its
  // value for restorePick.
  main_.component<SpinEdit>(fields.firstRow).setValue(SpinEdit1->value());
  main_.component<SpinEdit>(fields.secondRow).setValue(SpinEdit2->value());
}

void RowPickDialog::Button3Click(Component*) { close(); }

void RowPickDialog::FormKeyDown(Component*, int& key, int) {
  if (key == vk::Escape) close();
}

void RowPickDialog::FormClose(Component*, CloseAction&) {
  // akce reads state::kShown only after Button1Click in this showing; Ok, Esc and any other close
  // leave it at its caption from the control table.
  if (akce->caption() == state::kShown) {
    main_.component<Label>(rowPickFields(family_).flag).setCaption(state::kShown);
    main_.zakazatbClick();
  } else {
    // Passes the column set's journal, which may be empty, so endRowPick refreshes an info strip
    // only when there is one.
    endRowPick(main_, family_, columnSetInfo(set_).journal);
  }
}

}  // namespace kvelbor
