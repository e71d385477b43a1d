#pragma once

#include <string>

#include "platform/workbook/worksheet.h"

namespace kvelbor::platform {

// Writes the worksheet as the only sheet of a new .xlsx workbook at `path`.
// Every cell value is written as a string; formats that are the same are
// written once. The file is first written under a temporary name in the
// same folder, read back whole, and renamed over `path` only then.
// Throws what throwWriteFailure() raises for the cause (file_errors.h) when
// it cannot be written or is not written whole (a full disk, the file size
// limit, a folder removed meanwhile); nothing of the attempt is left behind,
// and no file or memory of it is held any longer.
void saveWorkbook(const Worksheet& sheet, const std::string& path);

// The name a workbook file has in its folder while it is being written.
std::string unfinishedWorkbookName(const std::string& fileName);

}  // namespace kvelbor::platform
