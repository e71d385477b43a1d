#pragma once

#include "journal/column_sets.h"

namespace kvelbor::platform {
class Form;
}

namespace kvelbor {

class MainWindowPort;

// The entry form of each column set, in one table. Each form prepares
// itself: for a new record of a side, owned by the record chooser, which it
// closes when it closes; for an edit, owned by the main window and filled
// from the journal's current record. The opener shows the form modally and
// frees it once it has closed. The preset button of every form opens the
// preset picker, and every stored or edited record feeds its text to the
// presets.

// A new record of the side in the entry form of the set, from the chooser.
// Returns after the form has closed.
void OpenNewRecordForm(MainWindowPort& main, platform::Form& chooser, ColumnSet set, Side side);

// The current record of the set's journal in its entry form. Returns after
// the form has closed. A date cell that is not a date raises the platform's
// ConversionError and shows nothing.
void OpenEditRecordForm(MainWindowPort& main, ColumnSet set);

}  // namespace kvelbor
