// Confirming an entry form: storing a new record or applying an edit through
// the record store, and the text presets fed with the record's text.
#include "main/main_window.h"
#include "main/window_fields.h"
#include "platform/ui/application.h"
#include "records/entry_fields.h"
#include "records/entry_form.h"
#include "records/record_store.h"

namespace kvelbor {

using namespace platform;

void TaxBaseEntryForm::HotovopClick() { saveEntry(Side::Income, false); }

void TaxBaseEntryForm::HotovovClick() { saveEntry(Side::Expense, false); }

void TaxBaseEntryForm::UpravitClick() {
  if (kontrola->caption() == kIncomeSide) saveEntry(Side::Income, true);
  else if (kontrola->caption() == kExpenseSide) saveEntry(Side::Expense, true);
  // Pressing it marks the document modified whatever the apply decided, and
  // a later close re-applies the journal's sort.
  main_.markDocumentModified();
  raz->setCaption(std::string(kYes));
  storedFlag_ = kYes;
}

void TaxBaseEntryForm::saveEntry(Side side, bool editing) {
  RecordEntry entry;
  entry.set = variant_.set;
  entry.side = side;
  if (editing) entry.editedRow = journal().row();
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

  const EntryResult result = saveRecord(entry, journal(), companion(), windowFieldReader(main_));
  if (const std::optional<EntryRefusal>& refusal = result.refusal) {
    main_.app().messageBox(refusal->message, refusal->caption, MessageButtons::Ok, MessageIcon::Error);
    if (auto* field = dynamic_cast<Control*>(findComponent(std::string(refusal->focus)))) field->setFocus();
    return;
  }

  storeWindowFields(main_, result.totals);
  main_.markDocumentModified();
  // The record is stored once and for all: a preset file that cannot be
  // written is reported, and the form closes all the same.
  if (!editing || side == Side::Expense || variant_.feedsEditedIncomeText)
    main_.app().dispatch([this] { FeedTextPreset(); });
  raz->setCaption(std::string(kYes));
  storedFlag_ = kYes;
  close();
}

// TEXT PRESETS HOOK: opens the preset picker of text_presets.h.
void TaxBaseEntryForm::volbaClick() {}

// TEXT PRESETS HOOK: offers the record's text to the presets (text_presets.h).
void TaxBaseEntryForm::FeedTextPreset() {}

}  // namespace kvelbor
