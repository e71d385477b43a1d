/*
 * Table-driven checks of two print job helpers: planCopies, which splits a requested copy count,
 * and pdfFileName, which derives a PDF file name from a report title.
 */
#include "platform/bands/print_job.h"

#include <gtest/gtest.h>

#include <string>

namespace kvelbor::platform {
namespace {

TEST(PrintJob, CopiesAreMadeOnceByThePrinterOrByPrintingAgain) {
  struct Case {
    int copies;
    bool printerMakesCopies;
    CopyPlan plan;
  };
  // A count of zero or below plans one copy either way; 3 copies plans {3, 1} when the printer
  // makes them and {1, 3} when it does not.
  const Case cases[] = {
      {1, true, {1, 1}},  {3, true, {3, 1}},  {3, false, {1, 3}},
      {1, false, {1, 1}}, {0, false, {1, 1}}, {-2, true, {1, 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(planCopies(c.copies, c.printerMakesCopies), c.plan) << c.copies;
}

TEST(PrintJob, PdfFilesAreNamedAfterTheTitle) {
  struct Case {
    std::string title;
    std::string file;
  };
  // A slash and a tab each become one underscore, and an empty title falls back to "Tisk.pdf".
  const Case cases[] = {
      {"Přehled kč za měsíc Březen - Kvelbor 1.4", "Přehled kč za měsíc Březen - Kvelbor 1.4.pdf"},
      {"Výpis všech záznamů - Kvelbor 1.4", "Výpis všech záznamů - Kvelbor 1.4.pdf"},
      {"a/b\tc", "a_b_c.pdf"},
      {"", "Tisk.pdf"},
      // Cut to 240 bytes without splitting the two-byte "ř" that straddles the cut.
      {std::string(239, 'x') + "ř", std::string(239, 'x') + ".pdf"},
  };
  for (const Case& c : cases) EXPECT_EQ(pdfFileName(c.title), c.file) << c.title;
}

}  // namespace
}  // namespace kvelbor::platform
