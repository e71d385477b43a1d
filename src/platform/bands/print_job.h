#pragma once

#include <string>
#include <string_view>

namespace kvelbor::platform {

// What a print job asks beyond its pages.
struct PrintJob {
  std::string title;  // the job's name in the print queue (and of a PDF file)
  int copies = 1;     // how many times the whole report comes out
};

// How a print job ended. A failed job says why, in Czech; nothing claims
// success that did not print every page.
struct PrintResult {
  bool ok = false;
  std::string error;

  static PrintResult success() { return {true, {}}; }
  static PrintResult failure(std::string why) { return {false, std::move(why)}; }
};

// How the copies of a job are made, so that they are made exactly once:
// by the printer itself when it can make copies, otherwise by sending the
// pages again; never both. A count below 1 prints one copy.
struct CopyPlan {
  int printerCopies = 1;  // the copy count given to the printer
  int passes = 1;         // how many times the pages are sent
  friend bool operator==(const CopyPlan&, const CopyPlan&) = default;
};
CopyPlan planCopies(int copies, bool printerMakesCopies);

// The file name of a job written as a PDF: its title with ".pdf"; characters
// a file name cannot hold ("/", control characters) become "_", a very long
// title is cut to 240 bytes (whole characters), and a job without a title is
// called "Tisk".
std::string pdfFileName(std::string_view title);

}  // namespace kvelbor::platform
