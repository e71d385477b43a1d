// Confirming an entry form: storing a new record, applying an edit, and the
// text presets fed with the record's text.
#include "main/main_window.h"
#include "platform/ui/application.h"
#include "records/entry_form.h"

namespace kvelbor {

using namespace platform;

void TaxBaseEntryForm::HotovopClick() { storeNewRecord(Side::Income); }

void TaxBaseEntryForm::HotovovClick() { storeNewRecord(Side::Expense); }

void TaxBaseEntryForm::UpravitClick() {
  if (kontrola->caption() == kIncomeSide) applyEditedRecord(Side::Income);
  else if (kontrola->caption() == kExpenseSide) applyEditedRecord(Side::Expense);
  // Pressing it marks the document modified whatever the apply decided.
  main_.markDocumentModified();
  raz->setCaption(std::string(kYes));
  storedFlag_ = kYes;
}

void TaxBaseEntryForm::refuse(const std::string& message, std::string_view field) {
  main_.app().messageBox(message, "Chyba", MessageButtons::Ok, MessageIcon::Error);
  if (field.empty()) return;
  if (auto* control = dynamic_cast<Control*>(findComponent(std::string(field)))) control->setFocus();
}

// RECORD STORE CALL SITE: validation and writing through record_store.h.
void TaxBaseEntryForm::storeNewRecord(Side) {}

// RECORD STORE CALL SITE: validation and writing through record_store.h.
void TaxBaseEntryForm::applyEditedRecord(Side) {}

void TaxBaseEntryForm::feedPresetsAfterWrite() { FeedTextPreset(); }

// TEXT PRESETS HOOK: the preset picker of text_presets.h.
void TaxBaseEntryForm::volbaClick() {}

// TEXT PRESETS HOOK: the record's text offered to the presets (text_presets.h).
void TaxBaseEntryForm::FeedTextPreset() {}

}  // namespace kvelbor
