#pragma once

// The entry form of the non-payer's journal outside the tax base
// (`prehlednd`). A record fills one of the two categories of its side: the
// form has one field for each (`Prijem` the first, `ostatni` the second)
// and a "Nevyplňovat" radio beside each; the checked radio marks the field
// that stays "0".

#include "platform/ui/radio_button.h"
#include "records/entry_form_nontax.h"

namespace kvelbor {

class Thlavnizaznamnd : public NonTaxEntryForm {
 public:
  explicit Thlavnizaznamnd(MainWindowPort& main);

  // The record chooser's setup routine: creates the form owned by the
  // chooser, prepares it for a new record of the side, shows it modally,
  // frees it and closes the chooser.
  static void openNewRecord(MainWindowPort& main, platform::Form& chooser, Side side, const EntryFormSetup& setup = {});
  // The edit command's opener: creates the form owned by the main window,
  // prepares it from the journal's current record, shows it modally and
  // frees it. A date cell that is not a date raises the platform's
  // ConversionError and nothing is shown.
  static void openEditRecord(MainWindowPort& main, const EntryFormSetup& setup = {});

  // Prepares a created form (openNewRecord and openEditRecord run these).
  // A new record: empty fields with the side's column titles, the entry
  // default `nz16` (income) or `nz17` (expense) applied.
  void prepareNewRecord(Side side, platform::Form* chooser);
  // An edit of the current record: its fields copied in, the radio beside a
  // field that holds "0" checked. A record with amounts on both sides opens
  // with its number, date, document number and text only, both amount
  // fields disabled and no "Upravit": the form cannot show such a record.
  void prepareEdit();

  platform::Panel* label8 = nullptr;  // title over `ostatni`
  platform::Edit* ostatni = nullptr;
  platform::RadioButton* nevyplnovatv1 = nullptr;  // `Prijem` stays "0"
  platform::RadioButton* nevyplnovatv2 = nullptr;  // `ostatni` stays "0"

  // The field choice: check the radio; its field becomes "0" and disabled,
  // the other field is enabled (emptied when it held "0") and, once the form
  // is prepared, takes the focus.
  void nevyplnovatv1Click(platform::Component* sender = nullptr);
  void nevyplnovatv2Click(platform::Component* sender = nullptr);
  // The entry default of the side in `zjisti`: "1" the first field stays
  // "0", "2" the second, "3" no radio and both fields empty and enabled;
  // anything else changes nothing.
  void h1Click(platform::Component* sender = nullptr);

 protected:
  EntryOutcome storeRecord(Side side) override;
  EntryOutcome applyRecord(Side side, int row) override;
  void emptyEntryFields() override;

 private:
  void notFilledRule(platform::Edit& off, platform::Edit& on);
  NonPayerNonTaxEntry entry(Side side) const;
};

}  // namespace kvelbor
