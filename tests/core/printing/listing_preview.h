#pragma once

#include "journal/column_sets.h"
#include "main/main_window.h"
#include "reports/report_preview_window.h"

namespace kvelbor::testing {

// The all-records listing's preview of a tax-base journal, owned by the main
// window, whose rows, titles and totals it reads from the window as it is
// when a generation begins. (Its header cannot share a file with the print
// preview's.)
ReportPreviewWindow& openAllRecordsPreview(TForm1& window, Journal journal);

}  // namespace kvelbor::testing
