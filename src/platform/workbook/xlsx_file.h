#pragma once

#include <string>

#include "platform/workbook/worksheet.h"

namespace kvelbor::platform {

// Writes the worksheet as the only sheet of a new .xlsx workbook at `path`.
// Every cell value is written as a string; formats that are the same are
// written once. The file is first written under a temporary name in the
// same folder and renamed over `path` when complete.
// Throws FileWriteError (fileWriteErrorText of `path`) when it cannot be
// written; nothing of the attempt is left behind.
void saveWorkbook(const Worksheet& sheet, const std::string& path);

}  // namespace kvelbor::platform
