#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "journal/column_sets.h"

namespace kvelbor::desktop::testing {

// The tab stops of the windows as they are designed, written out here name
// by name so that a test checks Tab against them rather than against the
// program's own search for the next control. Tab goes from a stop to the
// one after it, from the last to the first; Shift+Tab the other way.
using TabStops = std::vector<std::string>;

// The main window's stops; "journal" stands for the journal shown.
TabStops mainWindowStops();

// The stops of the entry form of a new record of the column set's journal
// on the side, with `checked` the name of the radio checked in it (empty:
// none). A radio's field stays "0" and out of the tab order while the radio
// says so; where no radio of a group is checked, each of them is a stop.
TabStops entryFormStops(ColumnSet set, Side side, std::string_view checked);

// The radio that the entry default checks as a new record's form opens
// (empty: none): the cash/bank default of the tax-base forms and the field
// default of the non-payer non-tax form ("1", "2", "3"), the category
// default of the payer non-tax form ("0".."3" both sides, "4".."6" expense;
// "4" income and "7" expense choose none).
std::string radioCheckedByDefault(ColumnSet set, Side side, const std::string& entryDefault);

// Where Tab (forward) or Shift+Tab goes from the control named `from`
// (empty: no control has the focus) through the stops; empty when `from` is
// no stop.
std::string nextStop(const TabStops& stops, const std::string& from, bool forward);

}  // namespace kvelbor::desktop::testing
