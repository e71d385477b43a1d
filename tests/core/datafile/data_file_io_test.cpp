/*
 * Checks writing data files to disk and reading them back. The file's bytes must equal the
 * in-memory encoding, and a file larger than the reader's window must decode exactly as its bytes
 * do in memory. A DataFileEncoding must reuse its bytes until a grid or field changes. Failures
 * must surface as FileCreateError for a file that cannot be created and as DataFileOpenError with
 * the shared text for one that cannot be read.
 */
#include "datafile/data_file_io.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/datafile/test_document.h"
#include "platform/io/safe_file.h"
#include "platform/io/temp_folder.h"

namespace kvelbor {
namespace {

using platform::testing::TempFolder;
using testing::TestDocument;

TEST(DataFileIo, WritesTheFileAndReadsItBack) {
  TempFolder folder;
  // The name has non-ASCII letters and a space, so the write and read go through such a path.
  const std::string path = folder / "Účet 2024.ucet";
  TestDocument original(4);
  original.fill(3, 2, 4, 1);
  original.fields["p1"] = "1500,5";
  original.fields[std::string(kFileVerifierField)] = "*verifier*99*";
  // The path already holds other bytes, which the write must replace completely.
  TempFolder::write(path, "an older file");

  writeDataFile(path, original.view());
  EXPECT_EQ(TempFolder::read(path), encodeDataFile(original.view()));

  TestDocument loaded;
  // applyDecodedDocument fills the grids and returns the field texts, the verifier among them.
  const FieldTexts fields = applyDecodedDocument(readDataFile(path), loaded.grids());
  EXPECT_EQ(fields.at("p1"), "1500,5");
  EXPECT_EQ(fields.at(std::string(kFileVerifierField)), "*verifier*99*");
  EXPECT_EQ(loaded.prehledpl.rowCount(), 4);
  // cellText gives a cell's expected text, so a cell can be checked without keeping the original.
  EXPECT_EQ(loaded.prehledpl.cell(3, 1), TestDocument::cellText("prehledpl", 3, 1));
}

// A file larger than the reader's window reads as its bytes decode.
TEST(DataFileIo, ALargeFileReadsPartByPart) {
  TempFolder folder;
  const std::string path = folder / "Velký.ucet";
  TestDocument original(8);
  original.fill(6000, 2, 3000, 1);
  writeDataFile(path, original.view());
  // 2 << 20 is 2,097,152 bytes; the file has to exceed this for the read to go part by part.
  ASSERT_GT(TempFolder::read(path).size(), std::size_t{2} << 20);

  TestDocument fromFile;
  TestDocument fromBytes;
  // Field texts first, then every row of every grid, must match a decode of the same bytes in
  // memory.
  EXPECT_EQ(applyDecodedDocument(readDataFile(path), fromFile.grids()),
            applyDecodedDocument(decodeDataFile(encodeDataFile(original.view())), fromBytes.grids()));
  const auto files = fromFile.all();
  const auto bytes = fromBytes.all();
  for (std::size_t g = 0; g < files.size(); ++g) {
    ASSERT_EQ(files[g]->rowCount(), bytes[g]->rowCount());
    for (int row = 0; row < files[g]->rowCount(); ++row)
      ASSERT_EQ(files[g]->rowTexts(row), bytes[g]->rowTexts(row)) << files[g]->name() << " row " << row;
  }
  EXPECT_EQ(fromFile.prehled.cell(3, 5998), TestDocument::cellText("prehled", 3, 5998));
}

// A save writes the file twice; the second write takes the bytes of the
// first unless a grid or a field changed in between.
TEST(DataFileIo, AnEncodingIsMadeAgainOnlyWhenTheDocumentChanged) {
  TestDocument document(4);
  document.fill(3, 2, 4, 1);
  DataFileEncoding encoding;
  // first is a view into the encoding's own buffer; kept is a copy for comparing later results.
  const std::string_view first = encoding.bytes(document.view());
  EXPECT_EQ(encodeDataFile(document.view()), first);
  const std::string kept(first);
  // The same data pointer shows that the unchanged document was not encoded again.
  EXPECT_EQ(encoding.bytes(document.view()).data(), first.data());
  EXPECT_EQ(encoding.bytes(document.view()), kept);

  // One change of each kind: a cell, a row count, a total field and the verifier.
  const std::function<void()> changes[] = {
      [&] { document.prehled3.setCell(1, 0, "77"); },
      [&] { document.prehledpln.setRowCount(6); },
      [&] { document.fields["v2pp"] = "12,5"; },
      [&] { document.fields[std::string(kFileVerifierField)] = "*verifier*1*"; },
  };
  for (const auto& change : changes) {
    // Copied into strings, since re-encoding may replace the buffer a view points into.
    const std::string before(encoding.bytes(document.view()));
    change();
    const std::string after(encoding.bytes(document.view()));
    EXPECT_NE(after, before);
    EXPECT_EQ(after, encodeDataFile(document.view()));
  }
}

// A file that cannot be created stays apart from other write failures, so the
// caller can show its own message.
TEST(DataFileIo, AFileThatCannotBeCreatedIsReportedAsSuch) {
  TempFolder folder;
  const TestDocument document;
  // The folder does not exist, so creating the file fails.
  EXPECT_THROW(writeDataFile(folder / "missing folder/Nový.ucet", document.view()), platform::FileCreateError);
}

TEST(DataFileIo, FilesThatCannotBeOpenedRaiseTheOpenError) {
  TempFolder folder;
  // Three bytes only: a plausible start with nothing after it.
  TempFolder::write(folder / "damaged.ucet", "\x02\x53\x02");
  // A missing file, a folder and a damaged file must all give the same open error.
  const std::string paths[] = {folder / "missing.ucet", folder.path(), folder / "damaged.ucet"};
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    try {
      readDataFile(path);
      ADD_FAILURE() << "read";
    } catch (const DataFileOpenError& e) {
      EXPECT_EQ(e.what(), kDataFileOpenErrorText);
    }
  }
}

}  // namespace
}  // namespace kvelbor
