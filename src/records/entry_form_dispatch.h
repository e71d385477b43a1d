#pragma once

#include "journal/column_sets.h"

namespace kvelbor::platform {
class Form;
}

namespace kvelbor {

class MainWindowPort;

// The entry form of each column set as the record chooser and the main
// window's edit command open it (entry_form.h), wired to the record text
// presets: the preset button of every form opens the preset picker, and
// every stored or edited record feeds its text to the presets.

// A new record of the side in the entry form of the set, from the chooser.
// Returns after the form has closed.
void OpenNewRecordForm(MainWindowPort& main, platform::Form& chooser, ColumnSet set, Side side);

// The current record of the set's journal in its entry form. Returns after
// the form has closed. A date cell that is not a date raises the platform's
// ConversionError and shows nothing.
void OpenEditRecordForm(MainWindowPort& main, ColumnSet set);

}  // namespace kvelbor
