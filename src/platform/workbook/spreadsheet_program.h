#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/workbook/worksheet.h"

namespace kvelbor::platform {

// Hands a file to the user's program for its kind and returns at once;
// `failed` runs later, once it is known that nothing took the file.
using FileOpener = std::function<void(const std::string& path, std::function<void()> failed)>;

// The spreadsheet program as an export drives it: the export adds the one
// workbook, fills its only worksheet, and shows it when it is done. Showing
// writes the workbook as "Kvelbor 1.4.xlsx" into a new folder that only the
// user can enter, made for this workbook alone (WorkbookFolder), and hands
// the file to the opener; the program keeps nothing of it afterwards. It
// first removes what runs that ended while writing a workbook left there.
class SpreadsheetProgram {
 public:
  static constexpr std::string_view kFileName = "Kvelbor 1.4.xlsx";

  // tempRoot: where the private folders are made; empty for the system's
  // temporary folder.
  explicit SpreadsheetProgram(FileOpener opener, std::string tempRoot = {});

  // A new workbook of one empty worksheet; a second call starts over.
  Worksheet& addWorkbook();
  bool hasWorkbook() const { return sheet_.has_value(); }

  struct Shown {
    std::string path;  // the written file
  };
  // Writes the workbook and hands it to the opener; when the opener fails,
  // whenever that is, `notOpened` gets the file's path (at once when there
  // is no opener). Throws FileWriteError (workbookWriteErrorText) when its
  // own folder cannot be made in the temporary folder, or the file cannot be
  // written whole there; nothing is left behind then. Either way the workbook
  // is let go of.
  Shown show(std::function<void(const std::string& path)> notOpened = {});

 private:
  FileOpener opener_;
  std::string tempRoot_;
  std::optional<Worksheet> sheet_;
};

// Starts the spreadsheet program for one export. It may throw an error for
// the error report, or give nothing: then no spreadsheet can be reached.
using SpreadsheetFactory = std::function<std::unique_ptr<SpreadsheetProgram>()>;

}  // namespace kvelbor::platform
