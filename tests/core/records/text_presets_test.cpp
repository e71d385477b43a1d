/*
 * Checks how a started main window fixture keeps two preset files, one sorted and one in insertion
 * order, both with CR LF line ends. It also checks that FeedTextPreset returns a failure text
 * instead of showing it, which leaves display to ReportTextPresetFailure. The helpers read a file
 * back whole, so tests compare exact bytes.
 */
#include "records/text_presets.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/main/main_window_fixture.h"
#include "platform/io/permissions_hold.h"
#include "platform/ui/menu_item.h"

namespace kvelbor {
namespace {

using namespace platform;
using platform::testing::TempFolder;

class TextPresets : public kvelbor::testing::MainWindowTest {
 protected:
  void SetUp() override { start(); }

  std::string sortedFile() const { return TempFolder::read(folder / kSortedPresetsFile); }
  std::string inOrderFile() const { return TempFolder::read(folder / kInsertionPresetsFile); }
  // Each feed here must succeed; the fed text is streamed out to tell loop iterations apart.
  void feed(std::string_view text) { EXPECT_EQ(FeedTextPreset(*form, text), std::nullopt) << text; }
};

TEST_F(TextPresets, FeedingKeepsBothOrdersInWindows1250WithoutCaseDuplicatesOrControlCharacters) {
  // nájem and tRŽBA are dropped as case duplicates. CR LF and the tab are stripped. The text made
  // only of control characters leaves nothing to store.
  for (const char* text : {"Nájem", "Benzín", "Cestovné", "nájem", "Chata", "Hotel", "Tržba\r\n", "tRŽBA",
                           "\t\x01", "Oprava\tauta", "  "})
    feed(text);

  EXPECT_EQ(inOrderFile(),
            "N\xE1jem\r\nBenz\xEDn\r\nCestovn\xE9\r\nChata\r\nHotel\r\nTr\x9E" "ba\r\nOpravaauta\r\n  \r\n");
  // Czech order: "ch" after "h"; a text of blanks is a text.
  EXPECT_EQ(sortedFile(),
            "  \r\nBenz\xEDn\r\nCestovn\xE9\r\nHotel\r\nChata\r\nN\xE1jem\r\nOpravaauta\r\nTr\x9E" "ba\r\n");
}

TEST_F(TextPresets, ReadingTakesEveryLineEndAndSortsTheSortedFileAndEachListIsCheckedByItself) {
  TempFolder::write(folder / kSortedPresetsFile, "Zeta\rAlfa\nchata\r\nHotel");
  // Length 15 keeps the NUL and cuts the last line feed, so the last line ends in a lone CR and
  // reads back as x; the empty line survives.
  TempFolder::write(folder / kInsertionPresetsFile, std::string("b\r\n\r\nZETA\r\nx\0y\r\n", 15));

  feed("ALFA");  // in the sorted list already, not in the other
  feed("zeta");  // in both

  // Entries read with all three line-end styles are re-sorted on write. Neither fed text is added,
  // as both match case-insensitively.
  EXPECT_EQ(sortedFile(), "Alfa\r\nHotel\r\nchata\r\nZeta\r\n");
  EXPECT_EQ(inOrderFile(), "b\r\n\r\nZETA\r\nx\r\nALFA\r\n");
}

TEST_F(TextPresets, AnEmptyTextCreatesMissingFilesEmptyAndRunsTheCommandEnabling) {
  form->commands.Editovatzaznam->setEnabled(true);
  feed("");
  EXPECT_TRUE(std::filesystem::exists(folder / kSortedPresetsFile));
  EXPECT_EQ(sortedFile(), "");
  EXPECT_EQ(inOrderFile(), "");
  EXPECT_FALSE(form->commands.Editovatzaznam->enabled()) << "the empty journal has no record to edit";
}

TEST_F(TextPresets, AFailedWriteComesBackToTheCallerWhoReportsItAfterwards) {
  // A directory at the file's path makes writing it fail.
  std::filesystem::create_directory(folder / kInsertionPresetsFile);

  const std::optional<std::string> failure = FeedTextPreset(*form, "Nájem");
  ASSERT_TRUE(failure.has_value());
  EXPECT_NE(failure->find(kInsertionPresetsFile), std::string::npos) << *failure;
  EXPECT_TRUE(desktop.messages().empty()) << "nothing is shown while the record is being stored";

  ReportTextPresetFailure(*form, std::nullopt);
  EXPECT_TRUE(desktop.messages().empty());
  desktop.answerNextMessage(MessageResult::Ok);
  ReportTextPresetFailure(*form, failure);
  ASSERT_EQ(desktop.messages().size(), 1u);
  EXPECT_EQ(desktop.messages()[0].caption, "Upozornění");
  EXPECT_EQ(desktop.messages()[0].icon, MessageIcon::Warning);
  EXPECT_EQ(desktop.messages()[0].text, "Záznam je uložen, ale texty záznamů se nepodařilo zapsat.\r" + *failure);
}

TEST_F(TextPresets, AFileThatCannotBeReadIsNeverWrittenOver) {
  const platform::testing::PermissionsHold permissions;
  if (const std::string why = permissions.whyNot(); !why.empty()) GTEST_SKIP() << why;
  const std::string before = "N\xE1jem\r\n";
  // Mode 0200 next makes the file write-only for its owner, so reading fails; 0600 is restored
  // before the asserts so the file can be read back.
  TempFolder::write(folder / kSortedPresetsFile, before);
  ::chmod((folder / kSortedPresetsFile).c_str(), 0200);

  const std::optional<std::string> failure = FeedTextPreset(*form, "Benzín");
  ::chmod((folder / kSortedPresetsFile).c_str(), 0600);
  ASSERT_TRUE(failure.has_value());
  EXPECT_NE(failure->find("nelze přečíst"), std::string::npos) << *failure;
  EXPECT_EQ(sortedFile(), before);
  // The failed read stops the feed before either file is written.
  EXPECT_FALSE(std::filesystem::exists(folder / kInsertionPresetsFile));
}

}  // namespace
}  // namespace kvelbor
