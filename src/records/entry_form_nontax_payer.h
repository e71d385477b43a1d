#pragma once

// The entry form of the payer's journal outside the tax base
// (`prehledpln`). A record carries its amount in one category: one of four
// on the income side, one of seven on the expense side. The user picks the
// category with its "Vyplňovat" radio; only the picked field is editable,
// every other field holds "0".
//
// The fields of a side, in column order: income `Prijem`, `Material`,
// `Spojisteni`, `Prezie` (columns 4..7); expense `Vydaje`, `Material`,
// `Spojisteni`, `Prezie`, `polozka1`..`polozka3` (columns 8..14). The radio
// `nevyplnovatpr` picks the first field of either side.

#include <vector>

#include "platform/ui/radio_button.h"
#include "records/entry_form.h"
#include "records/nontax_records.h"

namespace kvelbor {

class Thlavnizaznampn : public EntryForm {
 public:
  explicit Thlavnizaznampn(MainWindowPort& main);

  // A new record: the side's fields empty under its column titles, the
  // entry default `nz18` (income) or `nz19` (expense) applied; an income
  // record has the compact layout without the last three categories.
  void prepareNewRecord(Side side, platform::Form& chooser) override;
  // An edit of the current record: an expense when its income cells are
  // all "0", else an income; the radio of the category that holds the
  // amount checked and every field of the side filled from its cell.
  void prepareEdit() override;

  platform::Panel* Label8 = nullptr;  // title over `Vydaje`
  platform::Edit* Vydaje = nullptr;
  platform::RadioButton* nevyplnovatpr = nullptr;
  platform::Panel* Label10 = nullptr;
  platform::Panel* Label11 = nullptr;
  platform::Panel* Label12 = nullptr;
  platform::Edit* Material = nullptr;
  platform::Edit* Spojisteni = nullptr;
  platform::Edit* Prezie = nullptr;
  platform::RadioButton* nevyplnovatm = nullptr;
  platform::RadioButton* nevyplnovats = nullptr;
  platform::RadioButton* nevyplnovatp = nullptr;
  platform::Panel* label16 = nullptr;
  platform::Panel* label17 = nullptr;
  platform::Panel* label18 = nullptr;
  platform::Edit* polozka1 = nullptr;
  platform::Edit* polozka2 = nullptr;
  platform::Edit* polozka3 = nullptr;
  platform::RadioButton* nevyplnovatp1 = nullptr;
  platform::RadioButton* nevyplnovatp2 = nullptr;
  platform::RadioButton* nevyplnovatp3 = nullptr;
  platform::Button* zruseni = nullptr;  // "Z": clears the category choice

  // The category choice: radio k of the side (0 `nevyplnovatpr`, 1
  // `nevyplnovatm` .. 6 `nevyplnovatp3`) is checked, its field enabled and
  // emptied (focused once the form is prepared), every other amount field of
  // the form "0" and disabled.
  void chooseCategory(int k);
  // Clears the choice: the side's radios unchecked and its fields "0"; no
  // field changes its enabled state.
  void zruseniClick(platform::Component* sender = nullptr);

  // The side's fields, radios and titles in column order.
  std::vector<platform::Edit*> sideFields(Side side) const;
  std::vector<platform::RadioButton*> sideRadios(Side side) const;
  std::vector<platform::Panel*> sideTitles(Side side) const;

 protected:
  // The entry default of the side in `zjisti`: `nz18` "0".."3" or `nz19`
  // "0".."6" choose that category, "4" or "7" no category; anything else
  // changes nothing.
  void applyEntryDefaults() override;
  EntryResult writeRecord(Side side, std::optional<int> editedRow) override;
  std::vector<platform::Edit*> fieldsEmptiedOnClose() const override;

 private:
  Side formSide() const;  // by `zjisti`: "P" income, anything else expense
  void categoryRule(int k);
  // The two heights: compact (an income record) or the designed one.
  void applyLayout(bool compact);
  // Shows the fields, radios and titles of the side, hides those only the
  // other side has, and places its first field and title.
  void showSide(Side side);
  PayerNonTaxEntry entry(Side side) const;
};

}  // namespace kvelbor
