// Confirming an entry form: storing a new record or applying an edit through
// the record store, and the record's text handed to the text presets.
#include <exception>
#include <optional>
#include <string>

#include "journal/main_window_port.h"
#include "journal/window_fields.h"
#include "platform/ui/application.h"
#include "records/entry_checks.h"
#include "records/entry_fields.h"
#include "records/entry_form.h"
#include "records/record_store.h"
#include "records/text_presets.h"

namespace kvelbor {

using namespace platform;

void TaxBaseEntryForm::HotovopClick() { saveEntry(Side::Income, false); }

void TaxBaseEntryForm::HotovovClick() { saveEntry(Side::Expense, false); }

void TaxBaseEntryForm::UpravitClick() {
  // Pressing it marks the document modified whatever the apply decides, and
  // a later close re-applies the journal's sort; the flags are set before
  // the write, whose close request they must meet.
  main_.markDocumentModified();
  raz->setCaption(std::string(kYes));
  storedFlag_ = kYes;
  if (kontrola->caption() == kIncomeSide) saveEntry(Side::Income, true);
  else if (kontrola->caption() == kExpenseSide) saveEntry(Side::Expense, true);
}

void TaxBaseEntryForm::saveEntry(Side side, bool editing) {
  RecordEntry entry;
  entry.set = variant_.set;
  entry.side = side;
  if (editing) entry.editedRow = editRow_;
  entry.date = (editing ? datumtext : datum)->text();
  entry.documentNumber = cdokladu->text();
  entry.text = Text->text();
  for (const EntryField& field : entryFields(variant_.set, side)) {
    const Edit& edit = namedComponent<Edit>(*this, field.name);
    entry.amounts[field.column->column] = {edit.text(), !edit.enabled()};
  }
  entry.cash = hotovost->text();
  entry.bank = banka->text();
  entry.account = chosenAccount(nevyplnovatvh->checked(), nevyplnovatvb->checked());

  const EntryResult result = saveRecord(entry, journal(), companion(), windowFieldReader(main_.form()));
  if (result.refusal) {
    reportRefusal(*this, *result.refusal);
    return;
  }

  storeWindowFields(main_.form(), result.totals);
  main_.markDocumentModified();
  raz->setCaption(std::string(kYes));
  storedFlag_ = kYes;
  // The record is stored once and for all: a preset file that cannot be
  // written is reported once the form has closed.
  std::optional<std::string> presetFailure;
  if (onFeedTextPreset) {
    try {
      onFeedTextPreset(Text->text());
    } catch (const std::exception& e) {
      presetFailure = e.what();
    }
  }
  close();
  if (presetFailure) showTextPresetWarning(main_.app(), *presetFailure);
}

}  // namespace kvelbor
