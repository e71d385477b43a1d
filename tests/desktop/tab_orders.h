#pragma once

#include <functional>
#include <string>
#include <vector>

#include "journal/column_sets.h"
#include "platform/ui/control.h"

namespace kvelbor::desktop::testing {

// The tab orders of the windows as they are designed, written out here so
// that a test checks Tab against them rather than against the program's own
// search for the next control.

// The main window's tab stops in order; "journal" stands for the journal
// shown.
std::vector<std::string> mainWindowTabOrder();
// The fields and radios of the entry form of a column set's journal in tab
// order; those that a mode hides are in it too.
std::vector<std::string> entryFormTabOrder(ColumnSet set);
// The record chooser's buttons in tab order.
std::vector<std::string> chooserTabOrder();

// Whether Tab stops on a control of such an order: it takes input (it and
// its parents are visible and enabled) and, for a radio, it is checked or no
// radio beside it is.
bool expectedStop(const platform::Control& control);

// Where Tab (forward) or Shift+Tab goes from the control named `from` (empty:
// none) through `order`: the next of its controls that is a stop, `from`
// itself when no other is, empty when none is. `named` finds a control of
// the window by its name in the order.
std::string expectedTabTarget(const std::vector<std::string>& order, const std::string& from, bool forward,
                              const std::function<platform::Control*(const std::string&)>& named);

}  // namespace kvelbor::desktop::testing
