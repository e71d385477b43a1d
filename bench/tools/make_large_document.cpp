// Writes a large data file for measuring the whole program:
//   make_large_document FILE [RECORDS [PAYER_RECORDS]]
// RECORDS (default 100 000) records in the non-payer tax-base journal and
// PAYER_RECORDS (default 0) in the payer one.

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include "datafile/data_file_io.h"
#include "large_document.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 4) {
    std::cerr << "usage: make_large_document FILE [RECORDS [PAYER_RECORDS]]\n";
    return 2;
  }
  const int records = argc > 2 ? std::atoi(argv[2]) : 100000;
  const int payerRecords = argc > 3 ? std::atoi(argv[3]) : 0;
  try {
    const kvelbor::bench::LargeDocument document(records, payerRecords);
    kvelbor::writeDataFile(argv[1], document.view());
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  return 0;
}
