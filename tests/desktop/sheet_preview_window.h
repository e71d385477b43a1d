#pragma once

#include "journal/column_sets.h"
#include "journal/main_window_port.h"

namespace kvelbor::desktop::testing {

// The print preview of a journal's sheet for a column set, owned by the main
// window. (Its header cannot share a file with the report previews'.)
platform::Form& makeSheetPreview(MainWindowPort& main, ColumnSet set);

}  // namespace kvelbor::desktop::testing
