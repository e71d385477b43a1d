#pragma once

// How an entry form hands control back to the main window when it closes,
// whatever closed it (a stored or edited record, a cancel, Esc, the close
// box). Each form first empties its own entry fields, then runs this.

#include <string_view>

namespace kvelbor::platform {
class Form;
class StringGrid;
}  // namespace kvelbor::platform

namespace kvelbor {

class MainWindowPort;

inline constexpr std::string_view kEntryClosingCaption = "Program pracuje, prosím čekejte . . .";

struct EntryClose {
  MainWindowPort& main;
  platform::StringGrid& journal;  // the journal of the form's column set
  platform::Form& entryForm;
  bool newRecord;             // the form entered a new record (`editace` "NE")
  bool reSort;                // a record was stored or "Upravit" pressed (`raz` not "NE")
  platform::Form* chooser;    // the record chooser of a new record, or null
};

// In this order:
//  1. a new-record form on a journal that holds a record: the spare row gets
//     the height 0, the row above it 19, and the last record is selected as
//     by a click on it;
//  2. the zero fill; the stored sort again when reSort; the command
//     enabling; the status panel widths; the journal view laid out again
//     (the tax base switch's change, with the entry form as sender);
//  3. the form's caption becomes "Program pracuje, prosím čekejte . . .";
//  4. a new-record form closes the record chooser.
void runEntryClose(const EntryClose& close);

}  // namespace kvelbor
