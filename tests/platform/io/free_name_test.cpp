#include "platform/io/free_name.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/io/temp_folder.h"

namespace kvelbor::platform {
namespace {

using testing::TempFolder;

// Writers finishing files of one name at the same moment each get a name of
// their own; none writes over another's file or over one that was there.
TEST(FreeNameFile, WritersFinishingAtOnceNeverTakeEachOthersName) {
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
        FreeNameFile file(folder.path());
        const std::string text = "job " + std::to_string(i);
        if (!file.isOpen() || ::write(file.fd(), text.data(), text.size()) != static_cast<ssize_t>(text.size()) ||
            !file.flushAndClose())
          return;
        given[static_cast<std::size_t>(i)] = file.takeFreeName(nameFor).value_or("");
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
TEST(FreeNameFile, AFileWithoutANameIsRemoved) {
  TempFolder folder;
  TempFolder::write(folder / "a", "a");
  {
    FreeNameFile file(folder.path());
    ASSERT_TRUE(file.isOpen());
    ASSERT_TRUE(file.flushAndClose());
    EXPECT_FALSE(file.takeFreeName([&](int) { return folder / "a"; }, 3));
    EXPECT_FALSE(file.takeFreeName([&](int) { return folder / "missing/a"; }));
  }
  { FreeNameFile unfinished(folder.path()); }
  EXPECT_EQ(folder.entries(), std::set<std::string>{"a"});
  EXPECT_FALSE(FreeNameFile(folder / "missing/").isOpen());
}

}  // namespace
}  // namespace kvelbor::platform
