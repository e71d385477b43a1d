#pragma once

// Data files of the older format generations. An older file holds one
// journal only (the non-payer tax-base journal with three items), as the
// same value stream as a current file (column count, row count, cells row by
// row) but without a header row: file row r is journal row r. Its generation
// is not stored in it; the settings file an older version kept beside it
// tells it:
//
//   generation          settings file beside the data file F/N
//   "1.0"               F/Kvelbor.ini (one for the whole folder)
//   "1.1, 1.1.1, 1.2"   F/N-Kvelbor.ini
//   "1.3"               F/N-Kvelbor( Tarvex ).ini
//
//   file cells                      taken into
//   columns 0 .. 8 of row r         prehled, columns 0 .. 8 of row r
//   columns 14 15 17 18 21 22       prehled2, columns 0 1 3 4 5 6 of row r
//   row 0, columns 19 20 23 .. 26   zustatek1, zustatek2, p1, v1, p2, v2
//   row 0, column 16 (1.3 only)     the file verifier
//
// An older file is decoded into the same DecodedDocument the current reader
// produces, so it is applied, shown and saved (always as the current
// generation) like any other document.

#include <functional>
#include <string>
#include <string_view>

#include "datafile/data_file.h"

namespace kvelbor {

enum class FileGeneration { V1_0, V1_1, V1_3, V1_4 };

// The generation's text as the main window's `verze` holds it.
std::string_view generationText(FileGeneration generation);

// Whether the bytes begin as a current-generation data file does: the column
// count 83 and the first cell "Přehled".
bool startsLikeCurrentGeneration(std::string_view bytes);
// The bytes at the start of a file that tell it.
inline constexpr std::size_t kGenerationHeadBytes = 64;

// The settings file an older generation keeps beside the data file; "" for 1.4.
std::string oldSettingsFilePath(const std::string& dataFile, FileGeneration generation);

struct DetectedGeneration {
  FileGeneration generation = FileGeneration::V1_4;
  std::string oldSettingsFile;  // "" for 1.4
};

// The generation of a data file from its content and its neighbours. A file
// that begins as a current one is 1.4 whatever lies beside it; otherwise the
// first older settings file found beside it (in the order of the table above)
// decides; a file with none of them is 1.4.
DetectedGeneration detectFileGeneration(const std::string& dataFile, std::string_view content,
                                        const std::function<bool(const std::string&)>& exists);

// Reads and checks an older data file. Throws DataFileOpenError when it is
// damaged: a short or truncated stream, an integer with a wrong tag, a column
// count outside 1..255 or a row count outside 1 or beyond what the bytes hold.
// The journal gets the file's rows as records, except a last row that holds
// nothing but its number and zero amounts (the spare row the older versions
// wrote), and one empty spare row after them. Empty amount cells of the
// companion rows and empty cash and bank totals read as "0"; the payer
// totals are "0"; the verifier is row 0's cell 16 in generation 1.3, else "".
DecodedDocument decodeOlderDataFile(std::string_view bytes, FileGeneration generation);

// Whether the folder-wide settings file of generation 1.0 beside `savedFile`
// is still needed by another data file of that folder: one whose content
// does not begin as a current-generation file.
bool folderSettingsStillNeeded(const std::string& savedFile);

}  // namespace kvelbor
