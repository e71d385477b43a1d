#include "datafile/data_file_read_ahead.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/datafile/test_document.h"
#include "datafile/data_file_io.h"
#include "platform/io/temp_folder.h"

namespace kvelbor {
namespace {

using platform::testing::TempFolder;
using testing::TestDocument;

std::string writeDocument(const std::string& path, const std::string& verifier) {
  TestDocument document(4);
  document.fill(30, 2, 4, 1);
  document.fields[std::string(kFileVerifierField)] = verifier;
  writeDataFile(path, document.view());
  return path;
}

TEST(DataFileReadAhead, TheOpenTakesTheFileItNamesOnce) {
  TempFolder folder;
  const std::string path = writeDocument(folder / "Účet.ucet", "*a*");
  DataFileReadAhead ahead(path);
  // The same file by another spelling of its path.
  std::optional<DecodedDocument> read = ahead.take(folder.path() + "/./Účet.ucet");
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->verifier, "*a*");
  TestDocument fromAhead;
  TestDocument fromFile;
  EXPECT_EQ(applyDecodedDocument(std::move(*read), fromAhead.grids()),
            applyDecodedDocument(readDataFile(path), fromFile.grids()));
  EXPECT_EQ(fromAhead.prehled.rowTexts(29), fromFile.prehled.rowTexts(29));
  EXPECT_FALSE(ahead.take(path).has_value());
  EXPECT_FALSE(DataFileReadAhead().take(path).has_value());
}

// Whatever the read-ahead found, the open reads the file as it is: another
// file, or one that is missing or damaged, gives nothing, so the open reads
// (and reports) it itself.
TEST(DataFileReadAhead, AnythingButTheUnchangedFileIsLeftToTheOpen) {
  TempFolder folder;
  const std::string first = writeDocument(folder / "první.ucet", "*1*");
  const std::string second = writeDocument(folder / "druhý.ucet", "*2*");
  TempFolder::write(folder / "damaged.ucet", "\x02\x53\x02");
  EXPECT_FALSE(DataFileReadAhead(first).take(second).has_value());
  EXPECT_FALSE(DataFileReadAhead(folder / "missing.ucet").take(folder / "missing.ucet").has_value());
  EXPECT_FALSE(DataFileReadAhead(folder / "damaged.ucet").take(folder / "damaged.ucet").has_value());
  EXPECT_FALSE(DataFileReadAhead(folder.path()).take(folder.path()).has_value());

  // A file saved again after the program started: the read-ahead either read
  // the new file or is not taken; the old content never opens.
  DataFileReadAhead ahead(first);
  writeDocument(first, "*new*");
  const std::optional<DecodedDocument> read = ahead.take(first);
  EXPECT_EQ(read ? read->verifier : "*new*", "*new*");
}

}  // namespace
}  // namespace kvelbor
