// The frame and the life cycle that every entry form shares.
#include "records/entry_form.h"

#include <initializer_list>
#include <string>

#include "journal/main_window_port.h"
#include "journal/state_texts.h"
#include "journal/window_fields.h"
#include "platform/text/integer_text.h"
#include "platform/ui/application.h"
#include "platform/ui/control_builder.h"
#include "platform/ui/spin_edit.h"
#include "records/entry_close.h"
#include "records/entry_field_rules.h"
#include "records/text_presets.h"

namespace kvelbor {

using namespace platform;

namespace {

// Height of every title panel; a field sits 28 pixels below its title's top, for example a title
// at 46 and its edit at 74.
constexpr int kTitleHeight = 25;
// Each cancel button stands this far right of its confirm button: a buttonLeft of 20 puts cancel
// at 180.
constexpr int kCancelOffset = 160;
// The Text field's design length; each opener replaces it with the value of the main window's
// "ns19" spin edit.
constexpr int kDesignTextLength = 64;
constexpr int kDocumentNumberLength = 10;
constexpr FontDescription kHeadingFont{.size = 24, .style = fsBold, .color = clNavy};
constexpr FontDescription kTitleFont{.size = 10, .style = fsBold};
// Design top of the "volba" button; prepareNewRecordFrame may move it one pixel up.
constexpr int kVolbaTop = 59;

// A title panel over a field.
ControlDescription title(std::string_view name, std::string_view caption, int left, int top, int width) {
  return {.kind = ControlKind::Panel, .name = name, .caption = caption,
          .bounds = {left, top, width, kTitleHeight}, .font = kTitleFont};
}

// A big title over the whole width, hidden until an opener shows it.
ControlDescription heading(std::string_view name, std::string_view caption, int width) {
  // All three headings share these bounds, so only visibility decides which one is seen.
  return {.kind = ControlKind::Label, .name = name, .caption = caption, .bounds = {0, 1, width, 37},
          .font = kHeadingFont, .visible = false, .alignment = Alignment::Center, .autoSize = false};
}

ControlDescription separator(std::string_view name, int top, int width) {
  // A three-pixel lowered rule across the whole client width.
  return {.kind = ControlKind::Panel, .name = name, .bounds = {0, top, width, 3}, .bevelOuter = Bevel::Lowered};
}

// A command button of the bottom row: hidden until an opener shows the
// mode's pair; every one is a default button.
ControlDescription commandButton(std::string_view name, std::string_view caption, int left, int top) {
  // Each confirm and cancel pair shares the same bounds, so the mode's pair is told apart only by
  // which buttons are made visible.
  return {.kind = ControlKind::Button, .name = name, .caption = caption, .bounds = {left, top, 137, 33},
          .visible = false, .tabStop = false, .isDefault = true};
}

// Hidden labels that serve as state flags, read and written through their captions.
ControlDescription stateLabel(std::string_view name, std::string_view caption) {
  return {.kind = ControlKind::Label, .name = name, .caption = caption, .visible = false};
}

// Every position that depends on the form comes from the frame: the amount edit sits 7 pixels
// right of its title and 28 below it.
std::vector<ControlDescription> frameRows(const EntryFormFrame& f) {
  const int cancelLeft = f.buttonLeft + kCancelOffset;
  return {
      heading("Label13", "- Příjmy -", f.clientWidth),
      heading("Label14", "- Výdaje -", f.clientWidth),
      heading("Label15", "- Editace záznamu -", f.clientWidth),
      separator("Panel1", 40, f.clientWidth),
      title("Label4", "Číslo", 5, 46, 54),
      {.kind = ControlKind::Panel, .name = "cislo", .bounds = {8, 74, 48, 21}, .color = clWhite,
       .alignment = Alignment::Left, .bevelOuter = Bevel::Lowered},
      title("Label5", "Datum", 67, 46, 103),
      {.kind = ControlKind::DateEdit, .name = "datum", .bounds = {70, 74, 97, 21}, .tabOrder = 0},
      {.kind = ControlKind::DateEdit, .name = "datumtext", .bounds = {70, 74, 97, 21}, .visible = false,
       .tabOrder = 1},
      title("Label6", "Číslo dokladu", 177, 46, 111),
      {.kind = ControlKind::Edit, .name = "cdokladu", .bounds = {180, 74, 105, 21}, .tabOrder = 2,
       .maxLength = kDocumentNumberLength},
      title("Label7", f.amountTitle, f.amountTitleLeft, f.amountTitleTop, 135),
      {.kind = ControlKind::Edit, .name = "Prijem", .bounds = {f.amountTitleLeft + 7, f.amountTitleTop + 28, 121, 21},
       .tabOrder = f.amountTabOrder},
      title("Label9", "Text", f.textLeft - 3, 46, 312),
      {.kind = ControlKind::Edit, .name = "Text", .bounds = {f.textLeft, 74, 306, 21}, .tabOrder = f.textTabOrder,
       .maxLength = kDesignTextLength},
      separator("Panel2", f.lowerRuleTop, f.clientWidth),
      // Enter presses the first visible one in this order.
      commandButton("Hotovop", "... Hotovo ...", f.buttonLeft, f.buttonTop),
      commandButton("Zrusitp", "... Zrušit ...", cancelLeft, f.buttonTop),
      commandButton("Hotovov", "... Hotovo ...", f.buttonLeft, f.buttonTop),
      commandButton("Zrusitv", "... Zrušit ...", cancelLeft, f.buttonTop),
      commandButton("Upravit", "... Upravit ...", f.buttonLeft, f.buttonTop),
      commandButton("zrusite", "... Zrušit ...", cancelLeft, f.buttonTop),
      {.kind = ControlKind::Button, .name = "volba", .bounds = {f.volbaLeft, kVolbaTop, 65, 9}, .tabStop = false,
       .isDefault = true},
      {.kind = ControlKind::Button, .name = "h1", .caption = "H1", .bounds = {24, 16, 75, 25}, .visible = false},
      stateLabel("kontrola", "Kontrola"),
      stateLabel("test", "test"),
      stateLabel("zjisti", "zjisti"),
      stateLabel("editace", state::kNo),
      stateLabel("raz", state::kNo),
  };
}

// The side text that is written into kontrola and zjisti and compared with kontrola when "Upravit"
// is pressed.
std::string_view sideText(Side side) { return side == Side::Income ? kIncomeSide : kExpenseSide; }

}  // namespace

// Builds the frame, wires the handlers, then runs the create steps: today's date, nothing stored,
// and raz at "NE".
EntryForm::EntryForm(MainWindowPort& main, ColumnSet set, std::string name, const EntryFormFrame& frame)
    : Form(std::move(name)), main_(main), set_(set), frame_(frame) {
  setBorderStyle(BorderStyle::ToolWindow);
  setPosition(FormPosition::ScreenCenter);
  setKeyPreview(true);
  setClientWidth(frame.clientWidth);
  setClientHeight(frame.clientHeight);
  // Must run before the wiring below, because it binds the member pointers that the wiring uses.
  buildFrame();

  makeAmountField(*Prijem);
  // The date edits get the amount key filter without the length cap.
  for (DateEdit* date : {datum, datumtext}) date->onKeyPress = [](Component*, char32_t& key) { filterAmountKey(key); };
  Hotovop->onClick = [this](Component* sender) { HotovopClick(sender); };
  Hotovov->onClick = [this](Component* sender) { HotovovClick(sender); };
  Upravit->onClick = [this](Component* sender) { UpravitClick(sender); };
  // All three cancel buttons share one handler, whichever mode is shown.
  for (Button* cancel : {Zrusitp, Zrusitv, zrusite}) cancel->onClick = [this](Component* sender) { cancelClick(sender); };
  h1->onClick = [this](Component* sender) { h1Click(sender); };
  onKeyDown = [this](Component*, int& key, int) { FormKeyDown(key); };
  onCloseQuery = [this](Component*, bool& canClose) { FormCloseQuery(canClose); };
  onClose = [this](Component*, CloseAction&) { FormClose(); };

  // FormCreate.
  datum->setDate(main.app().today());
  // A form that closes without a confirm reports no stored record through raz.
  stored_ = false;
  raz->setCaption(state::kNo);
}

// Each bound name must match a row name in frameRows.
void EntryForm::buildFrame() {
  const std::vector<ControlDescription> rows = frameRows(frame_);
  buildControls(*this, rows)
      .bind(Label13, "Label13")
      .bind(Label14, "Label14")
      .bind(Label15, "Label15")
      .bind(Panel1, "Panel1")
      .bind(Label4, "Label4")
      .bind(cislo, "cislo")
      .bind(Label5, "Label5")
      .bind(datum, "datum")
      .bind(datumtext, "datumtext")
      .bind(Label6, "Label6")
      .bind(cdokladu, "cdokladu")
      .bind(Label7, "Label7")
      .bind(Prijem, "Prijem")
      .bind(Label9, "Label9")
      .bind(Text, "Text")
      .bind(Panel2, "Panel2")
      .bind(Hotovop, "Hotovop")
      .bind(Zrusitp, "Zrusitp")
      .bind(Hotovov, "Hotovov")
      .bind(Zrusitv, "Zrusitv")
      .bind(Upravit, "Upravit")
      .bind(zrusite, "zrusite")
      .bind(volba, "volba")
      .bind(h1, "h1")
      .bind(kontrola, "kontrola")
      .bind(test, "test")
      .bind(zjisti, "zjisti")
      .bind(editace, "editace")
      .bind(raz, "raz");
}

// Lets derived forms build title panels in the frame's own style.
ControlDescription entryTitleRow(std::string_view name, std::string_view caption, int left, int top, int width) {
  return title(name, caption, left, top, width);
}

// The expense amount starts parked, its title at top -10, until showSideAmount moves it to the
// frame's amount place.
std::vector<ControlDescription> parkedExpenseAmountRows(std::string_view caption, int tabOrder) {
  return {
      title("Label8", caption, 82, -10, 135),
      {.kind = ControlKind::Edit, .name = "Vydaje", .bounds = {85, 18, 121, 21}, .tabOrder = tabOrder},
  };
}

// Builds the derived form's own rows; every name listed in amountFields becomes an amount field.
BuiltControls EntryForm::buildOwn(std::span<const ControlDescription> rows,
                                  const std::vector<std::string_view>& amountFields) {
  BuiltControls built = buildControls(*this, rows);
  for (std::string_view name : amountFields) makeAmountField(built.get<Edit>(name));
  return built;
}

// Finds the journal grid in the main window by the grid name of the form's column set.
StringGrid& EntryForm::journal() const { return main_.component<StringGrid>(columnSetInfo(set_).grid); }

// The same order as in frameRows.
std::vector<Button*> EntryForm::commandButtons() const {
  return {Hotovop, Zrusitp, Hotovov, Zrusitv, Upravit, zrusite};
}

std::string EntryForm::mainText(std::string_view name) const { return main_.stateText(name); }

// The form counts as prepared only while the test label's caption equals kPrepared.
bool EntryForm::prepared() const { return test->caption() == kPrepared; }

// ---------------------------------------------------------------- preparation

void EntryForm::prepareNewRecordFrame(Side side, Form& chooser) {
  const bool income = side == Side::Income;
  // Remembered so that closing the form can close the chooser too.
  chooser_ = &chooser;
  datum->setDate(main_.app().today());
  cdokladu->setText({});
  // The length limit is read again each time the form opens, so a change to "ns19" takes effect at
  // the next entry.
  Text->setMaxLength(main_.component<SpinEdit>("ns19").value());
  Text->setText({});
  (income ? Label13 : Label14)->setVisible(true);
  // Shows the grid's current row count as the record number.
  cislo->setCaption(formatInteger(journal().rowCount()));
  (income ? Hotovop : Hotovov)->setVisible(true);
  (income ? Zrusitp : Zrusitv)->setVisible(true);
  setCaption(income ? "Nový záznam - Příjmy" : "Nový záznam - Výdaje");
  zjisti->setCaption(std::string(sideText(side)));

  // The chooser's flag of the system version: "0" moves the preset button
  // one pixel up and left; "1" and "K" keep its place.
  const auto* flag = dynamic_cast<const Label*>(chooser.findComponent("kontrola"));
  // Only a "0" caption moves the button; a missing label or any other caption keeps its design
  // place.
  if (flag && flag->caption() == "0") {
    volba->setLeft(frame_.volbaLeft - 1);
    volba->setTop(kVolbaTop - 1);
  }
}

void EntryForm::prepareEditFrame() {
  const StringGrid& grid = journal();
  // The selected row is kept so that "Upravit" writes back to that row.
  const int row = editRow_ = grid.row();
  // FormClose reads editace to tell an edit from a new record.
  editace->setCaption(state::kYes);
  datum->setVisible(false);
  for (Control* shown : std::initializer_list<Control*>{cislo, Label4, Label15, Upravit, zrusite})
    shown->setVisible(true);
  // The grid's columns 0 to 3 hold the number, date, document number and text; the date goes into
  // datumtext as text.
  cislo->setCaption(std::string(grid.cell(0, row)));
  datumtext->setText(std::string(grid.cell(1, row)));
  datumtext->setVisible(true);
  cdokladu->setText(std::string(grid.cell(2, row)));
  Text->setMaxLength(main_.component<SpinEdit>("ns19").value());
  Text->setText(std::string(grid.cell(3, row)));
}

void EntryForm::setEditedSide(Side side) {
  // UpravitClick reads kontrola to choose the side it writes.
  kontrola->setCaption(std::string(sideText(side)));
  zjisti->setCaption(std::string(sideText(side)));
  setCaption(side == Side::Income ? "Editace záznamu - Příjmy" : "Editace záznamu - Výdaje");
}

// Moves the chosen side's title and edit to the frame's amount place and hides the other side's
// pair.
void EntryForm::showSideAmount(Side side, Panel& expenseTitle, Edit& expense) {
  const bool income = side == Side::Income;
  Panel& shownTitle = income ? *Label7 : expenseTitle;
  Edit& shown = income ? *Prijem : expense;
  shownTitle.setLeft(frame_.amountTitleLeft);
  shownTitle.setTop(frame_.amountTitleTop);
  shownTitle.setVisible(true);
  shown.setLeft(frame_.amountTitleLeft + 7);
  shown.setTop(frame_.amountTitleTop + 28);
  shown.setVisible(true);
  // The other side's amount stays "0" and out of sight.
  (income ? expenseTitle : *Label7).setVisible(false);
  Edit& other = income ? expense : *Prijem;
  // The hidden amount is set to "0" so that it adds nothing to the record.
  other.setText("0");
  other.setVisible(false);
}

// Moves the lower rule and all six command buttons, then resizes the form to fit.
void EntryForm::placeBottomRow(int ruleTop, int buttonsTop, int clientHeight) {
  Panel2->setTop(ruleTop);
  for (Button* button : commandButtons()) button->setTop(buttonsTop);
  setClientHeight(clientHeight);
}

// ---------------------------------------------------------------- confirming

void EntryForm::HotovopClick(Component*) { confirm(Side::Income, std::nullopt); }

void EntryForm::HotovovClick(Component*) { confirm(Side::Expense, std::nullopt); }

// When kontrola names neither side, the document is still marked and the flags set, but nothing is
// written.
void EntryForm::UpravitClick(Component*) {
  // Pressing it marks the document modified whatever the apply decides, and
  // a later close re-applies the journal's sort; the flags are set before
  // the write, whose close request they must meet.
  main_.markDocumentModified();
  raz->setCaption(state::kYes);
  stored_ = true;
  if (kontrola->caption() == kIncomeSide)
    confirm(Side::Income, editRow_);
  else if (kontrola->caption() == kExpenseSide)
    confirm(Side::Expense, editRow_);
}

// A refusal leaves the form open with its fields as typed; only a written record updates the main
// window and closes the form.
void EntryForm::confirm(Side side, std::optional<int> editedRow) {
  const EntryResult result = writeRecord(side, editedRow);
  if (result.refusal) {
    reportRefusal(*this, *result.refusal);
    return;
  }
  storeWindowFields(main_.form(), result.totals);
  main_.markDocumentModified();
  raz->setCaption(state::kYes);
  stored_ = true;
  // The record is stored once and for all: a preset file that cannot be
  // written is reported once the form has closed.
  std::optional<std::string> presetFailure;
  // The preset feed is optional; its failure does not undo the stored record.
  if (onFeedTextPreset) {
    try {
      onFeedTextPreset(Text->text());
    } catch (const std::exception& e) {
      presetFailure = e.what();
    }
  }
  // Closing runs FormCloseQuery, which keeps raz set because stored_ is true, then FormClose,
  // which hands control back.
  close();
  if (presetFailure) showTextPresetWarning(main_.app(), *presetFailure);
}

// ---------------------------------------------------------------- keys and closing

void EntryForm::FormKeyDown(int& key) {
  // Esc leaves stored_ unchanged, so the close query keeps whatever the last confirm set.
  if (key == vk::Escape) close();
}

void EntryForm::cancelClick(Component*) {
  raz->setCaption(state::kNo);
  stored_ = false;
  close();
}

void EntryForm::FormCloseQuery(bool& canClose) {
  // Every way of closing passes here, so raz follows stored_ whether a button, Esc or the close
  // box closed the form.
  raz->setCaption(stored_ ? state::kYes : state::kNo);
  canClose = true;
}

void EntryForm::FormClose() {
  // The shared fields are emptied first, then the derived form's own fields, before the main
  // window takes over.
  for (Edit* field : {cdokladu, Text}) field->setText({});
  for (Edit* field : fieldsEmptiedOnClose()) field->setText({});
  // A new record is one whose editace is still "NE"; the sort runs again when raz is not "NE".
  runEntryClose({main_, journal(), *this, editace->caption() == state::kNo, raz->caption() != state::kNo, chooser_});
}

}  // namespace kvelbor
