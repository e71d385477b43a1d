#pragma once

// The entry form of the non-payer's journal outside the tax base
// (`prehlednd`). A record fills one of the two categories of its side: the
// form has one field for each (`Prijem` the first, `ostatni` the second)
// and a "Nevyplňovat" radio beside each; the checked radio marks the field
// that stays "0".

#include "platform/ui/radio_button.h"
#include "records/entry_form.h"
#include "records/nontax_records.h"

namespace kvelbor {

class Thlavnizaznamnd : public EntryForm {
 public:
  explicit Thlavnizaznamnd(MainWindowPort& main);

  // A new record: empty fields with the side's column titles, the entry
  // default `nz16` (income) or `nz17` (expense) applied.
  void prepareNewRecord(Side side, platform::Form& chooser) override;
  // An edit of the current record: its fields copied in, the radio beside a
  // field that holds "0" checked. A record with amounts on both sides opens
  // with its number, date, document number and text only, both amount
  // fields disabled and no "Upravit": the form cannot show such a record.
  void prepareEdit() override;

  platform::Panel* label8 = nullptr;  // title over `ostatni`
  platform::Edit* ostatni = nullptr;
  platform::RadioButton* nevyplnovatv1 = nullptr;  // `Prijem` stays "0"
  platform::RadioButton* nevyplnovatv2 = nullptr;  // `ostatni` stays "0"

  // The field choice: check the radio; its field becomes "0" and disabled,
  // the other field is enabled (emptied when it held "0") and, once the form
  // is prepared, takes the focus.
  void nevyplnovatv1Click(platform::Component* sender = nullptr);
  void nevyplnovatv2Click(platform::Component* sender = nullptr);

 protected:
  // The entry default of the side in `zjisti`: "1" the first field stays
  // "0", "2" the second, "3" no radio and both fields empty and enabled;
  // anything else changes nothing.
  void applyEntryDefaults() override;
  EntryResult writeRecord(Side side, std::optional<int> editedRow) override;
  std::vector<platform::Edit*> fieldsEmptiedOnClose() const override;

 private:
  NonPayerNonTaxEntry entry(Side side) const;
};

}  // namespace kvelbor
