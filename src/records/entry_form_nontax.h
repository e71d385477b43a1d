#pragma once

// What the entry forms of the two journals outside the tax base have in
// common: the heading, the record number, date, document number and text
// fields, the command buttons, the hidden state labels, and the life cycle
// from creation through storing or editing a record to the close that hands
// control back to the main window.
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
// Opening. The record chooser creates the form with itself as owner, calls
// prepareNewRecord, shows it modally and frees it; the edit command creates
// it with the main window as owner, calls prepareEdit, shows it modally and
// frees it. openNewRecord and openEditRecord of each form do just that.
//
// Record text presets: the button `volba` opens the preset picker, whose
// opener sets its OnClick; every record that is stored or written back hands
// its text to onFeedTextPreset. A preset that cannot be written does not
// stop the record: the record is stored once, then the error is reported.

#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "journal/column_sets.h"
#include "platform/ui/button.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/string_grid.h"
#include "records/nontax_records.h"

namespace kvelbor {

class MainWindowPort;
class NonTaxEntryForm;

// What an opener sets on a form before showing it: the preset button's
// OnClick and onFeedTextPreset.
using EntryFormSetup = std::function<void(NonTaxEntryForm& form)>;

class NonTaxEntryForm : public platform::Form {
 public:
  // Places that differ between the two forms.
  struct Geometry {
    int clientWidth;
    int clientHeight;
    int textLeft;     // the "Text" field; its title 3 px to the left
    int volbaLeft;    // the preset button in the "Text" title
    int buttonLeft;   // the confirm buttons; the cancel buttons 160 px further
    int buttonTop;
    int lowerRuleTop; // the separator `Panel2` above the buttons
  };

  // Heading, fields and buttons.
  platform::Label* Label13 = nullptr;  // "- Příjmy -"
  platform::Label* Label14 = nullptr;  // "- Výdaje -"
  platform::Label* Label15 = nullptr;  // "- Editace záznamu -"
  platform::Panel* Panel1 = nullptr;
  platform::Panel* Panel2 = nullptr;
  platform::Panel* Label4 = nullptr;  // "Číslo"
  platform::Label* cislo = nullptr;
  platform::Panel* Label5 = nullptr;  // "Datum"
  platform::DateEdit* datum = nullptr;      // date of a new record
  platform::DateEdit* datumtext = nullptr;  // date of an edited record
  platform::Panel* Label6 = nullptr;  // "Číslo dokladu"
  platform::Edit* cdokladu = nullptr;
  platform::Panel* Label9 = nullptr;  // "Text"
  platform::Edit* Text = nullptr;
  platform::Panel* Label7 = nullptr;  // title over `Prijem`
  platform::Edit* Prijem = nullptr;
  // Enter presses the first visible one, in this order.
  platform::Button* Hotovop = nullptr;  // "... Hotovo ..." of a new income
  platform::Button* Zrusitp = nullptr;
  platform::Button* Hotovov = nullptr;  // "... Hotovo ..." of a new expense
  platform::Button* Zrusitv = nullptr;
  platform::Button* Upravit = nullptr;  // "... Upravit ..." of an edit
  platform::Button* zrusite = nullptr;
  platform::Button* volba = nullptr;
  platform::Button* h1 = nullptr;  // entry defaults
  // Hidden state.
  platform::Label* kontrola = nullptr;
  platform::Label* test = nullptr;
  platform::Label* zjisti = nullptr;
  platform::Label* editace = nullptr;
  platform::Label* raz = nullptr;

  // The record's text for the record text presets.
  std::function<void(const std::string& text)> onFeedTextPreset;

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

  // The journal of the form's column set.
  platform::StringGrid& journal() const;
  // The record row an edit writes back into (the journal's current row when
  // the edit was opened).
  int editRow() const { return editRow_; }

 protected:
  // Creation (the form's FormCreate): the date today, the stored flag and
  // `raz` "NE".
  NonTaxEntryForm(MainWindowPort& main, ColumnSet set, std::string name, const Geometry& geometry);

  MainWindowPort& main() const { return main_; }
  ColumnSet columnSet() const { return set_; }
  // The form's caption, heading, command buttons, record number, empty
  // fields and text length for a new record; the chooser closes with it.
  void prepareNewRecordFrame(Side side, platform::Form* chooser);
  // Edit mode: `editace` "ANO", the record number and heading shown, the
  // new-record date hidden and `Upravit` with `zrusite` shown; the record's
  // row is remembered.
  void prepareEditFrame();
  // The record's number, date, document number and text from its row.
  void copyRecordFrame(int row);
  // The side of the record in `kontrola` and `zjisti` with its caption.
  void setEditedSide(Side side);
  // The caption of the main window's component `name` (a title label or
  // header panel).
  std::string mainCaption(std::string_view name) const;
  // "ok" in `test`: the field rules may move the focus.
  bool prepared() const;

  // A bold field title over a field, and an amount field (at most 9
  // characters, the amount key filter).
  platform::Panel& fieldTitle(std::string name, std::string caption, int left, int top, int width);
  platform::Edit& amountField(std::string name, int left, int top, int width);

  // Prepares the form, shows it modally and frees it once it has closed
  // (also when preparing or showing it fails).
  static void showPrepared(NonTaxEntryForm& form, const std::function<void()>& prepare, const EntryFormSetup& setup);

  // Implemented by each form: check and write a record of a side; empty the
  // form's fields for the close.
  virtual EntryOutcome storeRecord(Side side) = 0;
  virtual EntryOutcome applyRecord(Side side, int row) = 0;
  virtual void emptyEntryFields() = 0;

 private:
  // Stores the new totals, then the text presets; closes the form; reports
  // a preset error last.
  void completeRecord(const EntryOutcome& outcome);
  void confirmNewRecord(Side side);
  void applyEditedRecord(Side side);

  MainWindowPort& main_;
  ColumnSet set_;
  bool stored_ = false;
  platform::Form* chooser_ = nullptr;
  int editRow_ = -1;
};

// The openers of the two non-tax entry forms in the shape the entry form
// dispatch of the record chooser and the edit command takes: the form of
// ColumnSet::NonPayerNonTax or ColumnSet::PayerNonTax (any other set opens
// nothing), without an EntryFormSetup.
void OpenNewNonTaxRecordForm(MainWindowPort& main, platform::Form& chooser, ColumnSet set, Side side);
void OpenEditNonTaxRecordForm(MainWindowPort& main, ColumnSet set);

}  // namespace kvelbor
