#pragma once

// A large document for the benchmarks and the start-up measurement: the
// non-payer and the payer tax-base journals (item count 8) with their
// companion grids, filled with dates, document numbers, Czech texts and
// amounts in a fixed pseudo-random order.

#include <string>

#include "datafile/data_file.h"
#include "platform/ui/string_grid.h"

namespace kvelbor::bench {

struct LargeDocument {
  // `records` records in prehled and, when `payerRecords` is not 0, that
  // many in prehledpl; each journal has its hidden spare row.
  explicit LargeDocument(int records, int payerRecords);

  DocumentView view() const;

  platform::StringGrid prehled{"prehled"};
  platform::StringGrid prehled2{"prehled2"};
  platform::StringGrid prehlednd{"prehlednd"};
  platform::StringGrid prehledpl{"prehledpl"};
  platform::StringGrid prehled3{"prehled3"};
  platform::StringGrid prehledpln{"prehledpln"};
  FieldTexts fields;
};

}  // namespace kvelbor::bench
