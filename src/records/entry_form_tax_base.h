#pragma once

// The entry form of the tax-base journals: one form for the seven column sets
// (the non-payer tax-base journal at item counts 3..8 and the payer tax-base
// journal), laid out from the variant table of entry_form_layout.h. Beside
// the frame of every entry form (entry_form.h) it has the expense amount, the
// category fields and the cash/bank split of the record.
//
// Fields
// Every amount field takes digits and one decimal comma, at most 9
// characters. A field is either fillable (enabled, window colour) or not
// filled ("0", disabled, button-face colour); the "Nevyplňovat" box beside
// each category field and the two "Nevyplňovat" radios beside the cash and
// bank parts switch between the two. While the form is prepared the main
// window's entry defaults tick boxes and select a radio; leaving the amount
// field copies the amount into the cash or bank part that the default names,
// when that part is fillable and the automatic fill is on.

#include <string_view>
#include <vector>

#include "journal/column_sets.h"
#include "platform/ui/check_box.h"
#include "platform/ui/radio_button.h"
#include "journal/main_window_port.h"
#include "records/entry_form.h"
#include "records/entry_form_layout.h"

namespace kvelbor {

class TaxBaseEntryForm : public EntryForm {
 public:
  // One category field with its "Nevyplňovat" box and its title.
  struct Category {
    platform::Panel* title = nullptr;
    platform::Edit* field = nullptr;
    platform::CheckBox* box = nullptr;
  };

  TaxBaseEntryForm(MainWindowPort& main, ColumnSet set);

  const EntryFormVariant& variant() const { return variant_; }

  // ------------------------------------------------------------ components
  platform::Panel* Label8 = nullptr;  // title of the expense amount
  platform::Edit* Vydaje = nullptr;
  platform::Panel* panelprijmy = nullptr;  // the cash/bank split
  platform::Panel* Panel5 = nullptr;       // "v hotovosti"
  platform::Panel* Panel6 = nullptr;       // "u peněžního ústavu"
  platform::RadioButton* nevyplnovatvh = nullptr;  // no cash part: a bank record
  platform::Edit* hotovost = nullptr;
  platform::RadioButton* nevyplnovatvb = nullptr;  // no bank part: a cash record
  platform::Edit* banka = nullptr;
  platform::Button* h2 = nullptr;  // cash/bank entry defaults

  // The variant's category fields, in field order (Material first).
  const std::vector<Category>& categories() const { return categories_; }

  // ------------------------------------------------------------ preparation
  void prepareNewRecord(Side side, platform::Form& chooser) override;
  void prepareEdit() override;

  // ------------------------------------------------------------ handlers
  // Cash/bank entry default of the side in `zjisti` (h2).
  void h2Click(platform::Component* sender = nullptr);
  // The automatic cash/bank fill when the focus leaves an amount field.
  void PrijemExit();
  void VydajeExit();

 protected:
  // Category entry defaults (h1).
  void applyEntryDefaults() override;
  EntryResult writeRecord(Side side, std::optional<int> editedRow) override;
  std::vector<platform::Edit*> fieldsEmptiedOnClose() const override;

 private:
  void connect();

  // The rule of a category box and of a cash/bank radio.
  void categoryBoxClick(const Category& category);
  void cashRadioClick();
  void bankRadioClick();
  void fillOnExit(const platform::Edit& amount, std::string_view defaultField);

  // Preparation steps.
  void showCategories(std::size_t count, bool visible);
  void applyRows(int categoryRows);
  // Shows the first `shown` categories in their rows; when the breakdown
  // applies and is off, none instead, each "0", in the compact layout.
  void layOutCategories(std::size_t shown, bool breakdownApplies);
  // Titles: from the main window's column titles (new) or header panels (edit).
  void copyTitles(Side side, bool fromHeaderPanels);
  bool breakdownOff() const;
  bool oldDocument() const;
  // The journal columns of the categories a record of the side shows.
  const std::vector<int>& categoryColumns(Side side) const;
  // The journal columns the category fields stand for on that side: its own,
  // or the expense side's where the side has none.
  const std::vector<int>& fieldColumns(Side side) const;

  // The companion grid of the form's column set.
  platform::StringGrid& companion() const;

  const EntryFormVariant& variant_;
  std::vector<Category> categories_;
};

// The seven classes of the family, each the one form for its column set.
template <ColumnSet Set>
using TaxBaseEntryFormOf = ColumnSetWindow<TaxBaseEntryForm, Set>;
using Thlavnizaznam = TaxBaseEntryFormOf<ColumnSet::NonPayerTaxBase3>;
using Thlavnizaznamp1 = TaxBaseEntryFormOf<ColumnSet::NonPayerTaxBase4>;
using Thlavnizaznamp2 = TaxBaseEntryFormOf<ColumnSet::NonPayerTaxBase5>;
using Thlavnizaznamp3 = TaxBaseEntryFormOf<ColumnSet::NonPayerTaxBase6>;
using Thlavnizaznamp4 = TaxBaseEntryFormOf<ColumnSet::NonPayerTaxBase7>;
using Thlavnizaznamp5 = TaxBaseEntryFormOf<ColumnSet::NonPayerTaxBase8>;
using Thlavnizaznampo = TaxBaseEntryFormOf<ColumnSet::PayerTaxBase>;

}  // namespace kvelbor
