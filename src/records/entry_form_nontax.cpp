/*
 * Builds the shared frame of the two non-tax entry forms and runs their life cycle. The
 * constructor creates the heading, fields, command buttons and hidden state labels, then wires the
 * buttons, Esc and the close events. An opener takes setup, then a prepare step (new record or
 * edit), then the modal show. The confirm buttons check through the subclass's storeRecord or
 * applyRecord. An accepted record stores totals, feeds the text presets and closes. The close
 * handler empties the fields and hands the mode, the re-sort flag and the chooser to
 * runEntryClose.
 */
#include "records/entry_form_nontax.h"

#include "journal/main_window_port.h"
#include "journal/window_fields.h"
#include "platform/ui/spin_edit.h"
#include "platform/text/dates.h"
#include "platform/text/integer_text.h"
#include "platform/ui/application.h"
#include "platform/ui/modal_run.h"
#include "records/entry_close.h"
#include "records/entry_field_rules.h"
#include "records/text_presets.h"

namespace kvelbor {

using namespace platform;

namespace {

constexpr int kHeadingPoints = 24;  // 32 px
constexpr int kTitlePoints = 10;    // 13 px
constexpr int kButtonWidth = 137;
constexpr int kButtonHeight = 33;
constexpr int kCancelOffset = 160;

// Design caption of `zjisti` before any opener writes a side into it.
constexpr std::string_view kDesignSide = "zjisti";
constexpr std::string_view kIncome = "P";
constexpr std::string_view kExpense = "V";

// All three headings share one place and start hidden; the opener shows the one for its mode.
Label& heading(Form& form, std::string name, std::string caption, int width) {
  Label& label = form.make<Label>(std::move(name));
  label.setCaption(std::move(caption));
  label.setAutoSize(false);
  label.setAlignment(Alignment::Center);
  label.setBounds(0, 1, width, 40);
  label.font().setSize(kHeadingPoints);
  label.font().setStyle(fsBold);
  label.font().setColor(clNavy);
  label.setVisible(false);
  return label;
}

Panel& rule(Form& form, std::string name, int top, int width) {
  Panel& panel = form.make<Panel>(std::move(name));
  panel.setBounds(0, top, width, 3);
  panel.setBevelOuter(Bevel::Lowered);
  return panel;
}

// Every command button is a default button, and tab stops are off so Tab moves only between
// fields.
Button& commandButton(Form& form, std::string name, std::string caption, int left, int top, bool visible) {
  Button& button = form.make<Button>(std::move(name));
  button.setCaption(std::move(caption));
  button.setBounds(left, top, kButtonWidth, kButtonHeight);
  button.setDefault(true);
  button.setTabStop(false);
  button.setVisible(visible);
  return button;
}

Label& stateLabel(Form& form, std::string name, std::string caption) {
  Label& label = form.make<Label>(std::move(name));
  label.setCaption(std::move(caption));
  label.setVisible(false);
  return label;
}

}  // namespace

Panel& NonTaxEntryForm::fieldTitle(std::string name, std::string caption, int left, int top, int width) {
  Panel& panel = make<Panel>(std::move(name));
  panel.setCaption(std::move(caption));
  panel.setBounds(left, top, width, 25);
  panel.setBevelOuter(Bevel::None);
  panel.font().setSize(kTitlePoints);
  panel.font().setStyle(fsBold);
  return panel;
}

Edit& NonTaxEntryForm::amountField(std::string name, int left, int top, int width) {
  Edit& edit = make<Edit>(std::move(name));
  edit.setBounds(left, top, width, 21);
  makeAmountField(edit);
  return edit;
}

// KeyPreview lets the form's key handler see Esc before the focused control does.
NonTaxEntryForm::NonTaxEntryForm(MainWindowPort& main, ColumnSet set, std::string name, const Geometry& g)
    : Form(std::move(name)), main_(main), set_(set) {
  setBorderStyle(BorderStyle::ToolWindow);
  setPosition(FormPosition::ScreenCenter);
  setKeyPreview(true);
  setClientWidth(g.clientWidth);
  setClientHeight(g.clientHeight);

  Label13 = &heading(*this, "Label13", "- Příjmy -", g.clientWidth);
  Label14 = &heading(*this, "Label14", "- Výdaje -", g.clientWidth);
  Label15 = &heading(*this, "Label15", "- Editace záznamu -", g.clientWidth);
  Panel1 = &rule(*this, "Panel1", 40, g.clientWidth);
  Panel2 = &rule(*this, "Panel2", g.lowerRuleTop, g.clientWidth);

  Label4 = &fieldTitle("Label4", "Číslo", 5, 46, 54);
  cislo = &make<Label>("cislo");
  cislo->setAutoSize(false);
  cislo->setBounds(8, 74, 48, 21);
  cislo->setColor(clWhite);
  cislo->setAlignment(Alignment::Center);

  Label5 = &fieldTitle("Label5", "Datum", 67, 46, 103);
  datum = &make<DateEdit>("datum");
  datum->setBounds(70, 74, 97, 21);
  datum->setTabStop(true);
  datumtext = &make<DateEdit>("datumtext");
  datumtext->setBounds(70, 74, 97, 21);
  datumtext->setTabStop(true);
  datumtext->setVisible(false);
  // Both date edits share one place; only one is visible, and both filter typed keys through the
  // amount key filter.
  for (DateEdit* date : {datum, datumtext}) date->onKeyPress = [](Component*, char32_t& key) { filterAmountKey(key); };

  Label6 = &fieldTitle("Label6", "Číslo dokladu", 177, 46, 111);
  cdokladu = &make<Edit>("cdokladu");
  cdokladu->setBounds(180, 74, 105, 21);
  cdokladu->setMaxLength(10);

  Label9 = &fieldTitle("Label9", "Text", g.textLeft - 3, 46, 312);
  Text = &make<Edit>("Text");
  Text->setBounds(g.textLeft, 74, 306, 21);

  // Every command button is a default button: Enter presses the first
  // visible one in this order.
  const int cancelLeft = g.buttonLeft + kCancelOffset;
  Hotovop = &commandButton(*this, "Hotovop", "... Hotovo ...", g.buttonLeft, g.buttonTop, false);
  Zrusitp = &commandButton(*this, "Zrusitp", "... Zrušit ...", cancelLeft, g.buttonTop, false);
  Hotovov = &commandButton(*this, "Hotovov", "... Hotovo ...", g.buttonLeft, g.buttonTop, false);
  Zrusitv = &commandButton(*this, "Zrusitv", "... Zrušit ...", cancelLeft, g.buttonTop, false);
  Upravit = &commandButton(*this, "Upravit", "... Upravit ...", g.buttonLeft, g.buttonTop, false);
  zrusite = &commandButton(*this, "zrusite", "... Zrušit ...", cancelLeft, g.buttonTop, false);
  volba = &commandButton(*this, "volba", "", g.volbaLeft, 59, true);
  // commandButton gives 137x33, so the preset button is resized to fit inside the "Text" title.
  volba->setBounds(g.volbaLeft, 59, 65, 9);
  h1 = &commandButton(*this, "h1", "H1", 24, 16, false);
  // h1 is hidden and is the only command button that is not a default, so Enter never presses it.
  h1->setDefault(false);

  kontrola = &stateLabel(*this, "kontrola", "Kontrola");
  test = &stateLabel(*this, "test", "test");
  zjisti = &stateLabel(*this, "zjisti", std::string(kDesignSide));
  editace = &stateLabel(*this, "editace", "NE");
  raz = &stateLabel(*this, "raz", "NE");

  Hotovop->onClick = [this](Component* sender) { HotovopClick(sender); };
  Hotovov->onClick = [this](Component* sender) { HotovovClick(sender); };
  Upravit->onClick = [this](Component* sender) { UpravitClick(sender); };
  for (Button* cancel : {Zrusitp, Zrusitv, zrusite}) cancel->onClick = [this](Component* sender) { cancelClick(sender); };
  onKeyDown = [this](Component*, int& key, int) {
    if (key == vk::Escape) close();
  };
  // Runs on every close path and copies the stored flag into `raz`; canClose is left as it is.
  onCloseQuery = [this](Component*, bool&) { raz->setCaption(stored_ ? "ANO" : "NE"); };
  onClose = [this](Component*, CloseAction&) {
    emptyEntryFields();
    // Fields are emptied before runEntryClose. It learns new-record mode from `editace`,
    // re-sorting from `raz`, and gets the chooser, which stays null for an edit.
    runEntryClose({main_, journal(), *this, editace->caption() == "NE", raz->caption() != "NE", chooser_});
  };

  // FormCreate.
  datum->setDate(main.app().today());
  stored_ = false;
  raz->setCaption("NE");
}

StringGrid& NonTaxEntryForm::journal() const {
  // Finds the journal grid on the main window by the grid name of the form's column set.
  return namedComponent<StringGrid>(main_.form(), columnSetInfo(set_).grid);
}

std::string NonTaxEntryForm::mainCaption(std::string_view name) const { return windowFieldReader(main_.form())(name); }

bool NonTaxEntryForm::prepared() const { return test->caption() == "ok"; }

void NonTaxEntryForm::prepareNewRecordFrame(Side side, Form* chooser) {
  chooser_ = chooser;
  const bool income = side == Side::Income;
  datum->setDate(main_.app().today());
  cdokladu->setText({});
  // The text's maximum length comes from the main window's spin edit `ns19` and is read again on
  // each prepare.
  Text->setMaxLength(main_.component<platform::SpinEdit>("ns19").value());
  Text->setText({});
  Label13->setVisible(income);
  Label14->setVisible(!income);
  // The record number shown is the journal's row count at the time the form opens.
  cislo->setCaption(formatInteger(journal().rowCount()));
  (income ? Hotovop : Hotovov)->setVisible(true);
  (income ? Zrusitp : Zrusitv)->setVisible(true);
  setCaption(income ? "Nový záznam - Příjmy" : "Nový záznam - Výdaje");
  zjisti->setCaption(std::string(income ? kIncome : kExpense));
}

void NonTaxEntryForm::prepareEditFrame() {
  // The row is the journal's current row at opening, and edits write back into it later.
  editRow_ = journal().row();
  editace->setCaption("ANO");
  datum->setVisible(false);
  for (Control* shown : std::initializer_list<Control*>{cislo, Label4, Label15, Upravit, zrusite})
    shown->setVisible(true);
}

void NonTaxEntryForm::copyRecordFrame(int row) {
  const StringGrid& grid = journal();
  // Journal columns 0 to 3 hold the number, date, document number and text.
  cislo->setCaption(grid.cell(0, row));
  datumtext->setVisible(true);
  datumtext->setText(grid.cell(1, row));
  cdokladu->setText(grid.cell(2, row));
  Text->setMaxLength(main_.component<platform::SpinEdit>("ns19").value());
  Text->setText(grid.cell(3, row));
}

void NonTaxEntryForm::setEditedSide(Side side) {
  const bool income = side == Side::Income;
  kontrola->setCaption(std::string(income ? kIncome : kExpense));
  zjisti->setCaption(std::string(income ? kIncome : kExpense));
  setCaption(income ? "Editace záznamu - Příjmy" : "Editace záznamu - Výdaje");
}

void NonTaxEntryForm::showPrepared(NonTaxEntryForm& form, const std::function<void()>& prepare,
                                   const EntryFormSetup& setup) {
  // runThenFree frees the form even if setup, prepare or showModal throws. Setup runs first, so
  // the preset hooks exist during prepare.
  runThenFree(form, [&] {
    if (setup) setup(form);
    prepare();
    form.showModal();
  });
}

void NonTaxEntryForm::HotovopClick(Component*) { confirmNewRecord(Side::Income); }

void NonTaxEntryForm::HotovovClick(Component*) { confirmNewRecord(Side::Expense); }

void NonTaxEntryForm::UpravitClick(Component*) {
  // The flags are set before the write, whose close request they must meet.
  main_.markDocumentModified();
  raz->setCaption("ANO");
  stored_ = true;
  // With any other `kontrola` text nothing is written, yet the flags stay set and the form stays
  // open.
  if (kontrola->caption() == kIncome)
    applyEditedRecord(Side::Income);
  else if (kontrola->caption() == kExpense)
    applyEditedRecord(Side::Expense);
}

void NonTaxEntryForm::cancelClick(Component*) {
  raz->setCaption("NE");
  // Clears the flag so the close query writes "NE" and the journal is not re-sorted.
  stored_ = false;
  close();
}

void NonTaxEntryForm::confirmNewRecord(Side side) {
  const EntryOutcome outcome = storeRecord(side);
  if (outcome.refusal) {
    reportRefusal(*this, *outcome.refusal);
    // A refusal returns before any flag is set, so the form stays open with its entries.
    return;
  }
  main_.markDocumentModified();
  raz->setCaption("ANO");
  stored_ = true;
  completeRecord(outcome);
}

void NonTaxEntryForm::applyEditedRecord(Side side) {
  const EntryOutcome outcome = applyRecord(side, editRow_);
  if (outcome.refusal) {
    reportRefusal(*this, *outcome.refusal);
    return;
  }
  // The flags were already set by UpravitClick, so only completion remains.
  completeRecord(outcome);
}

void NonTaxEntryForm::completeRecord(const EntryOutcome& outcome) {
  storeWindowFields(main_.form(), outcome.totals);
  std::optional<std::string> presetFailure;
  if (onFeedTextPreset) {
    try {
      onFeedTextPreset(Text->text());
    } catch (const std::exception& e) {
      // Only std::exception is caught. The message is kept so the form still closes and the record
      // is not stored twice.
      presetFailure = e.what();
    }
  }
  close();
  // The warning comes after close, so it follows the stored record instead of interrupting it.
  if (presetFailure) showTextPresetWarning(main_.app(), *presetFailure);
}

}  // namespace kvelbor
