#pragma once

#include <string>

namespace kvelbor::platform {

// Whether a written .xlsx file holds its parts whole, read back from the
// disk: its zip directory is complete, every part unpacks to the length and
// checksum the directory gives, each part's own header agrees with its
// directory entry (name, version, flags, method), no part needs more than a
// plain reader opens (no encryption, nothing beyond zip version 2.0), and
// every XML part ends with the end of its root element. The workbook library writes each part through a temporary
// file first and does not notice when that write falls short (a full disk,
// the file size limit): such a part is packed cut off, and only this check
// finds it. Reads the parts a piece at a time, whatever their size.
bool isWholeWorkbook(const std::string& path);

}  // namespace kvelbor::platform
