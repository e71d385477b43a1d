/*
 * Opens the all-records preview of a journal through the generic report preview helper. The last
 * lambda builds the printed titles and lines from the window's fields, the journal grid and its
 * companion grid each time a generation begins, so a preview reads the window as it is at that
 * moment.
 */
#include "listing_preview.h"

#include <string>

#include "core/main/filled_journals.h"
#include "journal/record_listings.h"
#include "journal/window_fields.h"
#include "reports/all_records_report.h"

namespace kvelbor::testing {

ReportPreviewWindow& openAllRecordsPreview(TForm1& window, Journal journal) {
  return openReportPreview<AllRecordsPage>(
      window, [](AllRecordsPage&) {}, "1", [&window, journal] {
        const FieldReader fields = windowFieldReader(window);
        const auto& companion =
            dynamic_cast<platform::StringGrid&>(*window.findComponent(std::string(journalInfo(journal).companion->grid)));
        return AllRecordsPrint{listingTitles(journal, fields),
                               allRecordsLines(journalGrid(window, journal), companion, cashBankTotals(journal, fields))};
      });
}

}  // namespace kvelbor::testing
