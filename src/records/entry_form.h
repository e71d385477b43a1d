#pragma once

// The entry form of the tax-base journals: one form for the seven column sets
// (the non-payer tax-base journal at item counts 3..8 and the payer tax-base
// journal), laid out from the variant table of entry_form_layout.h. It enters
// a new income or expense record and edits an existing one.
//
// Opening
//  - A new record: the record chooser calls setupNewRecordForm() from the
//    click of its income or expense button. The form is created with the
//    chooser as owner, prepared, shown modally and freed; its close closes
//    the chooser too.
//  - An edit: the main window's edit command calls openEditRecordForm() for
//    the active column set. The form is created with the main window as
//    owner, filled from the journal's current record, shown modally and
//    freed. A date cell that is not a date raises the platform's
//    ConversionError before anything is shown; the form is freed.
//  - Both take a setup that wires the form to the record text presets: the
//    OnClick of the preset button `volba` and onFeedTextPreset.
//
// State
// The opener tells the form its mode through hidden labels, as the other
// windows read them: `zjisti` the side ("P" income, "V" expense), `kontrola`
// the side of an edited record, `editace` "ANO" in edit mode, `test` "ok" once
// the opener has finished (only then do the field rules move the focus), and
// `raz` "ANO" when a record was stored or "... Upravit ..." was pressed (the
// close then re-applies the journal's sort).
//
// Fields
// Every amount field takes digits and commas only, at most 9 characters.
// A field is either fillable (enabled, window colour) or not filled ("0",
// disabled, button-face colour); the "Nevyplňovat" box beside each category
// field and the two "Nevyplňovat" radios beside the cash and bank parts switch
// between the two. While the form is prepared the main window's entry
// defaults tick boxes and select a radio; leaving the amount field copies the
// amount into the cash or bank part that the default names, when that part is
// fillable and the automatic fill is on.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "journal/column_sets.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/radio_button.h"
#include "platform/ui/string_grid.h"
#include "records/entry_form_layout.h"

namespace kvelbor {

class MainWindowPort;

// The texts of the hidden state labels.
inline constexpr std::string_view kIncomeSide = "P";
inline constexpr std::string_view kExpenseSide = "V";
inline constexpr std::string_view kYes = "ANO";
inline constexpr std::string_view kNo = "NE";
inline constexpr std::string_view kPrepared = "ok";

class TaxBaseEntryForm;
// What an opener sets on a form before it prepares it: the preset button's
// OnClick and onFeedTextPreset.
using TaxBaseEntryFormSetup = std::function<void(TaxBaseEntryForm& form)>;

class TaxBaseEntryForm : public platform::Form {
 public:
  // One category field with its "Nevyplňovat" box and its title.
  struct Category {
    platform::Panel* title = nullptr;
    platform::Edit* field = nullptr;
    platform::CheckBox* box = nullptr;
  };

  TaxBaseEntryForm(MainWindowPort& main, ColumnSet set);

  const EntryFormVariant& variant() const { return variant_; }
  ColumnSet columnSet() const { return variant_.set; }
  MainWindowPort& mainWindow() const { return main_; }

  // ------------------------------------------------------------ components
  platform::Label* Label13 = nullptr;  // "- Příjmy -"
  platform::Label* Label14 = nullptr;  // "- Výdaje -"
  platform::Label* Label15 = nullptr;  // "- Editace záznamu -"
  platform::Panel* Panel1 = nullptr;
  platform::Panel* Label4 = nullptr;  // "Číslo"
  platform::Panel* cislo = nullptr;  // the record's number, not editable
  platform::Panel* Label5 = nullptr;  // "Datum"
  platform::DateEdit* datum = nullptr;      // date of a new record
  platform::DateEdit* datumtext = nullptr;  // date of an edited record
  platform::Panel* Label6 = nullptr;  // "Číslo dokladu"
  platform::Edit* cdokladu = nullptr;
  platform::Panel* Label7 = nullptr;  // title of the income amount
  platform::Edit* Prijem = nullptr;
  platform::Panel* Label8 = nullptr;  // title of the expense amount
  platform::Edit* Vydaje = nullptr;
  platform::Panel* Label9 = nullptr;  // "Text"
  platform::Edit* Text = nullptr;
  platform::Panel* panelprijmy = nullptr;  // the cash/bank split
  platform::Panel* Panel5 = nullptr;       // "v hotovosti"
  platform::Panel* Panel6 = nullptr;       // "u peněžního ústavu"
  platform::RadioButton* nevyplnovatvh = nullptr;  // no cash part: a bank record
  platform::Edit* hotovost = nullptr;
  platform::RadioButton* nevyplnovatvb = nullptr;  // no bank part: a cash record
  platform::Edit* banka = nullptr;
  platform::Panel* Panel2 = nullptr;
  platform::Button* Hotovop = nullptr;  // store a new income
  platform::Button* Zrusitp = nullptr;
  platform::Button* Hotovov = nullptr;  // store a new expense
  platform::Button* Zrusitv = nullptr;
  platform::Button* Upravit = nullptr;  // apply an edit
  platform::Button* zrusite = nullptr;
  platform::Button* volba = nullptr;  // the text preset picker
  platform::Button* h1 = nullptr;     // category entry defaults
  platform::Button* h2 = nullptr;     // cash/bank entry defaults
  platform::Label* kontrola = nullptr;
  platform::Label* test = nullptr;
  platform::Label* zjisti = nullptr;
  platform::Label* editace = nullptr;
  platform::Label* raz = nullptr;

  // The variant's category fields, in field order (Material first).
  const std::vector<Category>& categories() const { return categories_; }
  // The six buttons that stand in the bottom row.
  std::vector<platform::Button*> commandButtons() const;

  // The text of every stored or edited record, for the record text presets
  // (none: nothing is fed). It may throw: the record stays stored, the form
  // closes and the error is reported afterwards.
  std::function<void(const std::string& text)> onFeedTextPreset;

  // "NE" from creation, "ANO" once a record was stored or "... Upravit ..."
  // was pressed; copied into `raz` when the form is asked to close.
  const std::string& storedFlag() const { return storedFlag_; }

  // ------------------------------------------------------------ preparation
  // A new record of a side, opened from the chooser (which the close closes).
  void prepareNewRecord(Side side, platform::Form& chooser);
  // The journal's current record, opened for editing. Throws the platform's
  // ConversionError when the record's date cell is not a date.
  void prepareEdit();

  // ------------------------------------------------------------ handlers
  // Category entry defaults (h1) and cash/bank entry default (h2).
  void h1Click();
  void h2Click();
  // The automatic cash/bank fill when the focus leaves an amount field.
  void PrijemExit();
  void VydajeExit();
  // Store a new record; apply an edit; cancel.
  void HotovopClick();
  void HotovovClick();
  void UpravitClick();
  void cancelClick();
  void FormKeyDown(int& key);
  void FormCloseQuery(bool& canClose);
  void FormClose();

 private:
  void build();
  void buildHeader();
  void buildCategories();
  void buildCashBank();
  void buildButtons();
  void buildStateLabels();
  void connect();
  void FormCreate();

  // The rule of a category box and of a cash/bank radio.
  void categoryBoxClick(const Category& category);
  void cashRadioClick();
  void bankRadioClick();
  void fillOnExit(const platform::Edit& amount, std::string_view defaultField);

  // Preparation steps.
  void showSide(Side side);
  void showCategories(std::size_t count, bool visible);
  void zeroCategories();
  void applyRows(int categoryRows);
  void placeVolba(const platform::Form& chooser);
  // Titles: from the main window's column titles (new) or header panels (edit).
  void copyTitles(Side side, bool fromHeaderPanels);
  bool breakdownOff() const;
  bool oldDocument() const;
  const std::vector<int>& categoryColumns(Side side) const;

  // The journal and its companion grid of the form's column set.
  platform::StringGrid& journal() const;
  platform::StringGrid& companion() const;

  // Stores the record of a side (new, or the edited current record): on
  // success the main window takes the new totals, the document is marked
  // modified, the text joins the presets and the form closes; a refusal is
  // shown and the form stays open as it is.
  void saveEntry(Side side, bool editing);

  MainWindowPort& main_;
  const EntryFormVariant& variant_;
  const ColumnSetInfo& setInfo_;
  std::vector<Category> categories_;
  std::string storedFlag_{kNo};
  platform::Form* chooser_ = nullptr;
  int editRow_ = -1;  // the edited record's row, from the opening on
};

// The seven classes of the family, each the one form for its column set.
template <ColumnSet Set>
class TaxBaseEntryFormOf final : public TaxBaseEntryForm {
 public:
  explicit TaxBaseEntryFormOf(MainWindowPort& main) : TaxBaseEntryForm(main, Set) {}
};
using Thlavnizaznam = TaxBaseEntryFormOf<ColumnSet::NonPayerTaxBase3>;
using Thlavnizaznamp1 = TaxBaseEntryFormOf<ColumnSet::NonPayerTaxBase4>;
using Thlavnizaznamp2 = TaxBaseEntryFormOf<ColumnSet::NonPayerTaxBase5>;
using Thlavnizaznamp3 = TaxBaseEntryFormOf<ColumnSet::NonPayerTaxBase6>;
using Thlavnizaznamp4 = TaxBaseEntryFormOf<ColumnSet::NonPayerTaxBase7>;
using Thlavnizaznamp5 = TaxBaseEntryFormOf<ColumnSet::NonPayerTaxBase8>;
using Thlavnizaznampo = TaxBaseEntryFormOf<ColumnSet::PayerTaxBase>;

// Creates the form of a tax-base column set, owned by `owner`.
TaxBaseEntryForm& createTaxBaseEntryForm(platform::Component& owner, MainWindowPort& main, ColumnSet set);

// The record chooser's setup of a new record: creates the form of the set
// with the chooser as owner, runs `setup` on it, prepares it for the side,
// shows it modally, closes the chooser and frees the form.
void setupNewRecordForm(MainWindowPort& main, platform::Form& chooser, ColumnSet set, Side side,
                        const TaxBaseEntryFormSetup& setup = {});

// The main window's edit command for a tax-base column set: creates the form
// with the main window as owner, runs `setup` on it, fills it from the
// journal's current record, shows it modally and frees it; nothing when the
// journal holds no record. Throws as prepareEdit().
void openEditRecordForm(MainWindowPort& main, ColumnSet set, const TaxBaseEntryFormSetup& setup = {});

}  // namespace kvelbor
