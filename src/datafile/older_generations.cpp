/*
 * Tells older data files from current ones and converts them. A current file starts with its
 * column count and kCurrentFirstCell. Any other file counts as older only when a generation's
 * settings file is found beside it, tried for 1.0, then 1.1, then 1.3. decodeOlderDataFile reads
 * the older grid into the non-payer tax-base journal and its companion grid and gives the other
 * journals one spare row each. It also takes the cash and bank totals, and for 1.3 the verifier,
 * from the first row. folderSettingsStillNeeded checks whether any other .ucet file in the saved
 * file's folder is not in the current format.
 */
#include "datafile/older_generations.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <vector>

#include "journal/column_sets.h"
#include "platform/io/paths.h"
#include "platform/io/safe_file.h"
#include "platform/io/value_stream.h"

namespace kvelbor {

namespace {

constexpr int kCurrentColumns = 83;
constexpr std::string_view kCurrentFirstCell = "Přehled";

// The journal of an older file: the non-payer tax-base journal of three items.
constexpr int kJournalColumns = 9;
constexpr int kFirstAmountColumn = 4;
// File columns of the companion grid's stored columns 0 1 3 4 5 6.
constexpr std::array<int, 6> kCompanionFileColumns = {14, 15, 17, 18, 21, 22};
constexpr int kVerifierCell = 16;
// Row 0's totals: zustatek1, zustatek2, p1, v1, p2, v2.
constexpr std::array<int, 6> kTotalCells = {19, 20, 23, 24, 25, 26};
// The file columns read at all.
constexpr int kReadColumns = 27;

// The other journals keep their empty size: one spare row of their width.
constexpr int kPrehledndColumns = 8;
constexpr int kPrehledplColumns = 16;
constexpr int kPrehledplnColumns = 15;

using FileRow = std::array<std::string, kReadColumns>;

[[noreturn]] void throwDamaged() { throw DataFileOpenError(); }

std::vector<FileRow> readRows(std::string_view bytes) {
  platform::ValueReader in(bytes);
  const auto [columns, rows] = readGridShape(in);
  std::vector<FileRow> table(static_cast<std::size_t>(rows));
  for (FileRow& row : table) {
    for (int col = 0; col < columns; ++col) {
      std::string text = in.readStr();
      // Columns past the first 27 are still read to keep the stream in step, then dropped. A row
      // shorter than 27 columns leaves the rest of its cells empty.
      if (col < kReadColumns) row[static_cast<std::size_t>(col)] = std::move(text);
    }
  }
  return table;
}

// A row that holds no record: its number aside, nothing but empty or zero cells.
bool holdsNothing(const FileRow& row) {
  for (int col = 1; col < kJournalColumns; ++col) {
    const std::string& text = row[static_cast<std::size_t>(col)];
    // Columns 1 to 3 must be empty, while amount columns 4 to 8 may also hold "0". Column 0, the
    // row number, is not looked at.
    if (!text.empty() && !(col >= kFirstAmountColumn && text == "0")) return false;
  }
  return true;
}

std::string zeroWhenEmpty(const std::string& text) { return text.empty() ? "0" : text; }

}  // namespace

std::string_view generationText(FileGeneration generation) {
  switch (generation) {
    case FileGeneration::V1_0: return "1.0";
    case FileGeneration::V1_1: return "1.1, 1.1.1, 1.2";
    case FileGeneration::V1_3: return "1.3";
    case FileGeneration::V1_4: return "1.4";
  }
  return "1.4";
}

bool startsLikeCurrentGeneration(std::string_view bytes) {
  try {
    platform::ValueReader in(bytes);
    // The second integer, the row count, is skipped. Any short or malformed head reads as not
    // current.
    if (in.readInteger() != kCurrentColumns) return false;
    in.readInteger();
    return in.readStr() == kCurrentFirstCell;
  } catch (const platform::StreamReadError&) {
    return false;
  }
}

std::string oldSettingsFilePath(const std::string& dataFile, FileGeneration generation) {
  const std::string folder = platform::extractFilePath(dataFile);
  const std::string name = platform::extractFileName(dataFile);
  switch (generation) {
    case FileGeneration::V1_0: return folder + "Kvelbor.ini";
    case FileGeneration::V1_1: return folder + name + "-" + "Kvelbor.ini";
    case FileGeneration::V1_3: return folder + name + "-" + "Kvelbor( Tarvex ).ini";
    case FileGeneration::V1_4: return {};
  }
  return {};
}

DetectedGeneration detectFileGeneration(const std::string& dataFile, std::string_view content,
                                        const std::function<bool(const std::string&)>& exists) {
  if (startsLikeCurrentGeneration(content)) return {};
  for (const FileGeneration older : {FileGeneration::V1_0, FileGeneration::V1_1, FileGeneration::V1_3}) {
    std::string settings = oldSettingsFilePath(dataFile, older);
    // The first generation whose settings file exists wins. For example, a folder with Kvelbor.ini
    // is taken as 1.0 even when a name-Kvelbor.ini file is there too.
    if (exists(settings)) return {older, std::move(settings)};
  }
  return {};
}

DecodedDocument decodeOlderDataFile(std::string_view bytes, FileGeneration generation) {
  std::vector<FileRow> table;
  try {
    table = readRows(bytes);
  } catch (const platform::StreamReadError&) {
    throwDamaged();
  }
  const FileRow& header = table.front();
  std::size_t records = table.size();
  // A last row that holds nothing is the saved spare row and is dropped, and rows then adds one
  // spare row back. So 5 file rows with an empty last one give 4 records and 5 grid rows.
  if (holdsNothing(table.back())) --records;
  const int rows = static_cast<int>(records) + 1;

  DecodedDocument document;
  document.prehled = DecodedGrid(kJournalColumns, rows, kJournalColumns);
  document.prehled2 = DecodedGrid(kCompanionColumnCount, rows, kStoredCompanionColumns);
  for (std::size_t r = 0; r < records; ++r) {
    for (int col = 0; col < kJournalColumns; ++col) document.prehled.append(table[r][static_cast<std::size_t>(col)]);
    for (const int col : kCompanionFileColumns)
      document.prehled2.append(zeroWhenEmpty(table[r][static_cast<std::size_t>(col)]));
  }
  document.prehlednd = DecodedGrid(kPrehledndColumns, 1, 0);
  document.prehledpl = DecodedGrid(kPrehledplColumns, 1, 0);
  document.prehled3 = DecodedGrid(kCompanionColumnCount, 1, 0);
  document.prehledpln = DecodedGrid(kPrehledplnColumns, 1, 0);

  const auto& fields = cashBankTotalFields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    document.totals[std::string(fields[i])] =
        i < kTotalCells.size() ? zeroWhenEmpty(header[static_cast<std::size_t>(kTotalCells[i])]) : "0";
  }
  if (generation == FileGeneration::V1_3) document.verifier = header[kVerifierCell];
  return document;
}

bool folderSettingsStillNeeded(const std::string& savedFile) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path saved = fs::absolute(savedFile, error);
  for (const fs::directory_entry& entry : fs::directory_iterator(saved.parent_path(), error)) {
    // Errors from absolute or the directory iteration are left in error and yield no entries, so
    // the result is then false.
    if (!entry.is_regular_file(error) || entry.path() == saved) continue;
    // Only the cash books of the folder that the older reader would take
    // depend on the settings file.
    if (platform::extractFileExtUpper(entry.path().filename().string()) != ".UCET") continue;
    std::string bytes;
    // Only the first kGenerationHeadBytes of each file are read, and a file that cannot be read
    // does not count.
    if (platform::readFileHead(entry.path().string(), kGenerationHeadBytes, bytes) && !startsLikeCurrentGeneration(bytes))
      return true;
  }
  return false;
}

}  // namespace kvelbor
