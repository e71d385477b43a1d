#pragma once

#include "main/main_window.h"

namespace kvelbor::testing {

// Sets the switches that choose the journal (VAT payer, tax base, item count)
// as the windows that change them do: nothing runs.
inline void setJournalSwitches(TForm1& form, const char* payer, int danItem, const char* itemCount) {
  form.ndph->setCaption(payer);
  form.pocetp->setCaption(itemCount);
  form.commands.dan->setItemIndex(danItem);
}

}  // namespace kvelbor::testing
