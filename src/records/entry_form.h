#pragma once

// What every entry form is: the form that enters a new income or expense
// record into the journal of one column set, or edits one of its records.
// The nine forms (seven of the tax-base journals, one for each journal
// outside the tax base) differ in their amount fields and the rules of those
// fields; everything else is this base:
//  - the frame of controls they all have: the big titles, the record number,
//    the date, the document number, the text, the first amount field with
//    its title, the command buttons, the preset button and the hidden state
//    labels, built from one description table with a few places of the form
//    (EntryFormFrame);
//  - the life cycle: creation, the preparation steps every opener takes,
//    Esc, the cancel buttons, "... Hotovo ..." and "... Upravit ...", the
//    completion of an accepted record and the close that hands control back
//    to the main window (entry_close.h);
//  - the openers: a new record from the record chooser, an edit of the
//    journal's current record from the main window.
//
// Hidden state labels (captions; design value first):
//  - `kontrola` "Kontrola" / "P" / "V": the side of the record being edited;
//  - `zjisti` "zjisti" / "P" / "V": the side of the record in every mode;
//  - `editace` "NE" / "ANO": "ANO" in edit mode;
//  - `test` "test" / "ok": set by the opener as its last step; the field
//    rules move the focus only once it reads "ok";
//  - `raz` "NE" / "ANO": a record was stored or "Upravit" pressed, so the
//    close re-sorts the journal.
//
// Record text presets: the button `volba` opens the preset picker, whose
// opener sets its OnClick; every record that is stored or written back hands
// its text to onFeedTextPreset. A preset that cannot be written does not
// stop the record: the record is stored once, then a warning tells of it.

#include <functional>
#include <initializer_list>
#include <span>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "journal/column_sets.h"
#include "platform/ui/button.h"
#include "platform/ui/control_builder.h"
#include "platform/ui/control_description.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/string_grid.h"
#include "records/entry_checks.h"

namespace kvelbor {

class MainWindowPort;
class EntryForm;

// What an opener sets on a form before it prepares it: the preset button's
// OnClick and onFeedTextPreset.
using EntryFormSetup = std::function<void(EntryForm& form)>;

// The texts of the hidden state labels.
inline constexpr std::string_view kIncomeSide = "P";
inline constexpr std::string_view kExpenseSide = "V";
inline constexpr std::string_view kPrepared = "ok";

// The places in which the frames of the forms differ.
struct EntryFormFrame {
  int clientWidth;
  int clientHeight;    // as designed; a form may lay itself out again per mode
  std::string_view amountTitle;  // design caption of `Label7`
  int amountTitleLeft; // the first amount field's title `Label7`; the field
  int amountTitleTop;  //   `Prijem` stands 7 px to the right, 28 px lower
  int textLeft;        // the "Text" field; its title 3 px to the left
  int volbaLeft;       // the preset button in the "Text" title
  int buttonLeft;      // the confirm buttons; the cancel buttons 160 px further
  int buttonTop;
  int lowerRuleTop;    // the separator `Panel2` above the buttons
  int amountTabOrder;  // places of `Prijem` and `Text` in the tab order
  int textTabOrder;    //   (the date fields and `cdokladu` come first)
};

// Rows of the forms' own control tables.
// A bold title panel over a field, as every entry form has them.
platform::ControlDescription entryTitleRow(std::string_view name, std::string_view caption, int left, int top,
                                           int width);
// An expense amount parked in the heading until an opener moves it where
// `Prijem` stands (`Label8` and `Vydaje`), for the forms that have one.
std::vector<platform::ControlDescription> parkedExpenseAmountRows(std::string_view title, int tabOrder);

class EntryForm : public platform::Form {
 public:
  // Heading, fields and buttons.
  platform::Label* Label13 = nullptr;  // "- Příjmy -"
  platform::Label* Label14 = nullptr;  // "- Výdaje -"
  platform::Label* Label15 = nullptr;  // "- Editace záznamu -"
  platform::Panel* Panel1 = nullptr;   // separator under the title
  platform::Panel* Label4 = nullptr;   // "Číslo"
  platform::Panel* cislo = nullptr;    // the record's number, not editable
  platform::Panel* Label5 = nullptr;   // "Datum"
  platform::DateEdit* datum = nullptr;      // date of a new record
  platform::DateEdit* datumtext = nullptr;  // date of an edited record
  platform::Panel* Label6 = nullptr;  // "Číslo dokladu"
  platform::Edit* cdokladu = nullptr;
  platform::Panel* Label7 = nullptr;  // title over `Prijem`
  platform::Edit* Prijem = nullptr;   // the first amount field
  platform::Panel* Label9 = nullptr;  // "Text"
  platform::Edit* Text = nullptr;
  platform::Panel* Panel2 = nullptr;  // separator above the buttons
  // Enter presses the first visible one, in this order.
  platform::Button* Hotovop = nullptr;  // "... Hotovo ..." of a new income
  platform::Button* Zrusitp = nullptr;
  platform::Button* Hotovov = nullptr;  // "... Hotovo ..." of a new expense
  platform::Button* Zrusitv = nullptr;
  platform::Button* Upravit = nullptr;  // "... Upravit ..." of an edit
  platform::Button* zrusite = nullptr;
  platform::Button* volba = nullptr;  // the text preset picker
  platform::Button* h1 = nullptr;     // entry defaults
  // Hidden state.
  platform::Label* kontrola = nullptr;
  platform::Label* test = nullptr;
  platform::Label* zjisti = nullptr;
  platform::Label* editace = nullptr;
  platform::Label* raz = nullptr;

  // The record's text for the record text presets (none: nothing is fed).
  // It may throw: the record stays stored, the form closes and the error is
  // shown as a warning afterwards.
  std::function<void(const std::string& text)> onFeedTextPreset;

  ColumnSet columnSet() const { return set_; }
  MainWindowPort& mainWindow() const { return main_; }
  // The journal of the form's column set.
  platform::StringGrid& journal() const;
  // The six command buttons of the bottom row.
  std::vector<platform::Button*> commandButtons() const;
  // False from creation, true once a record was stored or "... Upravit ..."
  // was pressed; copied into `raz` when the form is asked to close.
  bool stored() const { return stored_; }

  // ------------------------------------------------------------ preparation
  // A new record of a side, opened from the record chooser (which the close
  // closes too).
  virtual void prepareNewRecord(Side side, platform::Form& chooser) = 0;
  // The journal's current record, opened for editing. Throws the platform's
  // ConversionError when the record's date cell is not a date.
  virtual void prepareEdit() = 0;

  // ------------------------------------------------------------ handlers
  // The operations behind the buttons; code may run them as the user would.
  // A new income or expense record is checked and stored; a refusal shows
  // its error box and leaves the form open with every entry kept.
  void HotovopClick(platform::Component* sender = nullptr);
  void HotovovClick(platform::Component* sender = nullptr);
  // Writes the edited record back by the side in `kontrola` (nothing for
  // another text); whatever that did, the document counts as modified and
  // the close will re-sort the journal.
  void UpravitClick(platform::Component* sender = nullptr);
  // "... Zrušit ...": closes without re-sorting.
  void cancelClick(platform::Component* sender = nullptr);
  // The entry defaults of the main window for the side in `zjisti`.
  void h1Click(platform::Component* /*sender*/ = nullptr) { applyEntryDefaults(); }
  void FormKeyDown(int& key);
  void FormCloseQuery(bool& canClose);
  void FormClose();

 protected:
  // Builds the frame; the form's own controls follow. Creation (the form's
  // FormCreate): the date today, the stored flag and `raz` "NE".
  EntryForm(MainWindowPort& main, ColumnSet set, std::string name, const EntryFormFrame& frame);

  // Builds the form's own controls from their descriptions; `amountFields`
  // among them become amount fields (entry_field_rules.h).
  platform::BuiltControls buildOwn(std::span<const platform::ControlDescription> rows,
                                   const std::vector<std::string_view>& amountFields);

  // The steps every opener takes. A new record: the chooser, today's date,
  // the document number and text emptied, the text's length, the number the
  // record will get, the side's title, buttons and caption, `zjisti`, the
  // preset button placed by the chooser's system flag.
  void prepareNewRecordFrame(Side side, platform::Form& chooser);
  // An edit: `editace` "ANO", the record's row remembered with its number,
  // date, document number and text; the new-record date hidden, the edit's
  // heading and buttons shown.
  void prepareEditFrame();
  // The side of the edited record in `kontrola` and `zjisti` with its caption.
  void setEditedSide(Side side);
  // Shows the amount field of the side where `Prijem` stands at design, its
  // title above it; the other side's field reads "0" and is hidden with its
  // title.
  void showSideAmount(Side side, platform::Panel& expenseTitle, platform::Edit& expense);
  // The bottom row: the separator, the command buttons and the form's height.
  void placeBottomRow(int ruleTop, int buttonsTop, int clientHeight);
  // A state text of the main window (a title label, a header panel, a default).
  std::string mainText(std::string_view name) const;
  // "ok" in `test`: the field rules may move the focus.
  bool prepared() const;
  // The row of the record being edited (the journal's current row when the
  // edit was opened).
  int editRow() const { return editRow_; }
  const EntryFormFrame& frame() const { return frame_; }

  // Each form: check and write a record of a side, new (no edited row) or
  // edited; the main window's entry defaults; the fields the close empties
  // beside the document number and the text.
  virtual EntryResult writeRecord(Side side, std::optional<int> editedRow) = 0;
  virtual void applyEntryDefaults() = 0;
  virtual std::vector<platform::Edit*> fieldsEmptiedOnClose() const = 0;

 private:
  void buildFrame();
  // Checks and writes the record; an accepted one goes to the main window,
  // marks the document modified, feeds the presets and closes the form.
  void confirm(Side side, std::optional<int> editedRow);

  MainWindowPort& main_;
  ColumnSet set_;
  EntryFormFrame frame_;
  bool stored_ = false;
  platform::Form* chooser_ = nullptr;
  int editRow_ = -1;
};

// Creates the entry form of a column set, owned by `owner`.
EntryForm& createEntryForm(platform::Component& owner, MainWindowPort& main, ColumnSet set);

// The record chooser's setup of a new record: creates the form of the set
// with the chooser as owner, runs `setup` on it, prepares it for the side,
// shows it modally and frees it. The form's close closes the chooser.
void setupNewRecordForm(MainWindowPort& main, platform::Form& chooser, ColumnSet set, Side side,
                        const EntryFormSetup& setup = {});

// The main window's edit command: creates the form of the set with the main
// window as owner, runs `setup` on it, fills it from the journal's current
// record, shows it modally and frees it; nothing when the journal holds no
// record. A date cell that is not a date raises the platform's
// ConversionError and nothing is shown.
void openEditRecordForm(MainWindowPort& main, ColumnSet set, const EntryFormSetup& setup = {});

}  // namespace kvelbor
