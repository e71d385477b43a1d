#pragma once

#include <string>

#include "journal/column_sets.h"
#include "main/main_window.h"

namespace kvelbor::testing {

// Sets the switches that choose the journal (VAT payer, tax base, item count)
// as the windows that change them do: nothing runs.
inline void setJournalSwitches(TForm1& form, const char* payer, int danItem, const char* itemCount) {
  form.ndph->setCaption(payer);
  form.pocetp->setCaption(itemCount);
  form.commands.dan->setItemIndex(danItem);
}

// Shows the journal of a column set as switching to it does: the switches,
// then the tax base switch's change.
inline void showColumnSet(TForm1& form, ColumnSet set) {
  const ColumnSetInfo& info = columnSetInfo(set);
  const JournalInfo& journal = journalInfo(info.journal);
  form.ndph->setCaption(std::string(journal.ndph));
  form.pocetp->setCaption(info.itemCount ? std::to_string(info.itemCount) : "3");
  form.commands.dan->setItemIndex(journal.danItem);
  form.danChange();
}

}  // namespace kvelbor::testing
