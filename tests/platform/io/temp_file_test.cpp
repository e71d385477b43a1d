#include "platform/io/temp_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/io/safe_file.h"
#include "platform/io/temp_folder.h"

namespace kvelbor::platform {
namespace {

using testing::TempFolder;

// Writers finishing files of one name at the same moment each get a name of
// their own; none writes over another's file or over one that was there.
TEST(TempFile, WritersFinishingAtOnceNeverTakeEachOthersName) {
  TempFolder folder;
  TempFolder::write(folder / "Tisk.pdf", "earlier");
  const auto nameFor = [&](int n) {
    return n == 1 ? folder / "Tisk.pdf" : folder / "Tisk (" + std::to_string(n) + ").pdf";
  };
  constexpr int kWriters = 8;
  std::vector<std::string> given(kWriters);
  {
    std::vector<std::jthread> writers;
    for (int i = 0; i < kWriters; ++i)
      writers.emplace_back([&, i] {
        TempFile file(folder.path(), "Tisk.pdf", 0666, "Tisk.pdf");
        if (!file.write("job " + std::to_string(i)) || !file.flushAndClose()) return;
        given[static_cast<std::size_t>(i)] = file.renameToFreeName(nameFor).value_or("");
      });
  }
  std::set<std::string> expected{"Tisk.pdf"};
  for (int n = 2; n <= kWriters + 1; ++n) expected.insert("Tisk (" + std::to_string(n) + ").pdf");
  EXPECT_EQ(folder.entries(), expected);
  EXPECT_EQ(TempFolder::read(folder / "Tisk.pdf"), "earlier");
  for (int i = 0; i < kWriters; ++i)
    EXPECT_EQ(TempFolder::read(given[static_cast<std::size_t>(i)]), "job " + std::to_string(i));
}

// A file that gets no name is removed again, and so is one never finished.
TEST(TempFile, AFileWithoutANameIsRemoved) {
  TempFolder folder;
  TempFolder::write(folder / "a", "a");
  {
    TempFile file(folder.path(), "a", 0666, "a");
    ASSERT_TRUE(file.flushAndClose());
    EXPECT_FALSE(file.renameToFreeName([&](int) { return folder / "a"; }, 3));
    EXPECT_FALSE(file.renameToFreeName([&](int) { return folder / "missing/a"; }));
  }
  { TempFile unfinished(folder.path(), "a", 0666, "a"); }
  EXPECT_EQ(folder.entries(), std::set<std::string>{"a"});
  EXPECT_THROW(TempFile(folder / "missing/", "a", 0666, "a"), FileCreateError);
}

}  // namespace
}  // namespace kvelbor::platform
