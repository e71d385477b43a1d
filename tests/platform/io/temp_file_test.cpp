#include "platform/io/temp_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <barrier>
#include <csignal>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/io/paths.h"
#include "platform/io/safe_file.h"
#include "platform/io/temp_folder.h"

namespace kvelbor::platform {
namespace {

using testing::TempFolder;

constexpr TempFile::Form kForms[] = {TempFile::Form::Unnamed, TempFile::Form::Named};

const char* formName(TempFile::Form form) { return form == TempFile::Form::Unnamed ? "unnamed" : "named"; }

// Writers finishing files of one name at the same moment each get a name of
// their own; none writes over another's file or over one that was there.
// The writers meet before each try to take a name, so that they always try
// the same name at once.
TEST(TempFile, WritersFinishingAtOnceNeverTakeEachOthersName) {
  for (const TempFile::Form form : kForms) {
    SCOPED_TRACE(formName(form));
    TempFolder folder;
    TempFolder::write(folder / "Tisk.pdf", "earlier");
    const auto nameFor = [&](int n) {
      return n == 1 ? folder / "Tisk.pdf" : folder / "Tisk (" + std::to_string(n) + ").pdf";
    };
    constexpr int kWriters = 8;
    std::vector<std::string> given(kWriters);
    std::barrier meeting(kWriters);
    {
      std::vector<std::jthread> writers;
      for (int i = 0; i < kWriters; ++i)
        writers.emplace_back([&, i] {
          TempFile file(folder.path(), "Tisk.pdf", 0666, "Tisk.pdf", form);
          if (file.write("job " + std::to_string(i)) && file.flush())
            given[static_cast<std::size_t>(i)] =
                file.renameToFreeName(nameFor, 10000, [&] { meeting.arrive_and_wait(); }).value_or("");
          meeting.arrive_and_drop();
        });
    }
    std::set<std::string> expected{"Tisk.pdf"};
    for (int n = 2; n <= kWriters + 1; ++n) expected.insert("Tisk (" + std::to_string(n) + ").pdf");
    EXPECT_EQ(folder.entries(), expected);
    EXPECT_EQ(TempFolder::read(folder / "Tisk.pdf"), "earlier");
    for (int i = 0; i < kWriters; ++i)
      EXPECT_EQ(TempFolder::read(given[static_cast<std::size_t>(i)]), "job " + std::to_string(i));
  }
}

// A writer of the named form (as on file systems without nameless files)
// killed midway leaves its temporary file; the next writer into that folder
// removes it, but not the one a running writer holds, which still takes its
// name afterwards.
TEST(TempFileDeathTest, TheNextWriterRemovesWhatAKilledOneLeftButNotWhatALiveOneHolds) {
  TempFolder folder;
  EXPECT_EXIT(
      {
        TempFile file(folder.path(), "firma.ucet", 0600, "firma.ucet", TempFile::Form::Named);
        file.write(std::string(65536, 'x'));
        ::raise(SIGKILL);
      },
      ::testing::KilledBySignal(SIGKILL), "");
  const std::set<std::string> left = folder.entries();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_TRUE(left.begin()->starts_with(".firma.ucet.")) << *left.begin();

  TempFile live(folder.path(), "jiný.ucet", 0600, "jiný.ucet", TempFile::Form::Named);
  ASSERT_TRUE(live.write("live") && live.flush());
  const std::string liveName = extractFileName(live.temporaryPath());
  EXPECT_EQ(folder.entries(), (std::set<std::string>{liveName}));  // the killed writer's file went

  for (const TempFile::Form form : kForms) {
    TempFile next(folder.path(), "další.ucet", 0600, "další.ucet", form);
    ASSERT_TRUE(next.write(formName(form)) && next.flush() && next.renameTo(folder / formName(form)));
  }
  EXPECT_EQ(folder.entries(), (std::set<std::string>{liveName, "named", "unnamed"}));
  EXPECT_TRUE(live.renameTo(folder / "jiný.ucet"));
  EXPECT_EQ(folder.entries(), (std::set<std::string>{"jiný.ucet", "named", "unnamed"}));
  EXPECT_EQ(TempFolder::read(folder / "jiný.ucet"), "live");
}

// The temporary name fits the file system whatever the final name: a name
// of 255 bytes is taken in either form, by a rename over a file and as a
// free name.
TEST(TempFile, TheLongestNameIsTakenInEitherForm) {
  std::string name = "a";
  while (name.size() < 251) name += "ř";
  name += ".pdf";
  ASSERT_EQ(name.size(), 255u);
  for (const TempFile::Form form : kForms) {
    SCOPED_TRACE(formName(form));
    TempFolder folder;
    TempFolder::write(folder / name, "earlier");
    {
      TempFile file(folder.path(), name, 0666, name, form);
      ASSERT_TRUE(file.write("replaced") && file.flush());
      EXPECT_TRUE(file.renameTo(folder / name));
    }
    TempFile file(folder.path(), name, 0666, name, form);
    ASSERT_TRUE(file.write("beside") && file.flush());
    EXPECT_EQ(file.renameToFreeName([&](int n) { return folder / (n == 1 ? name : "2" + name.substr(1)); }),
              folder / ("2" + name.substr(1)));
    EXPECT_EQ(TempFolder::read(folder / name), "replaced");
    EXPECT_EQ(folder.entries().size(), 2u);
  }
}

// A file that gets no name is removed again, and so is one never finished.
TEST(TempFile, AFileWithoutANameIsRemoved) {
  for (const TempFile::Form form : kForms) {
    SCOPED_TRACE(formName(form));
    TempFolder folder;
    TempFolder::write(folder / "a", "a");
    {
      TempFile file(folder.path(), "a", 0666, "a", form);
      ASSERT_TRUE(file.flush());
      EXPECT_FALSE(file.renameToFreeName([&](int) { return folder / "a"; }, 3));
      EXPECT_FALSE(file.renameToFreeName([&](int) { return folder / "missing/a"; }));
      EXPECT_FALSE(file.renameTo(folder / "missing/a"));
    }
    { TempFile unfinished(folder.path(), "a", 0666, "a", form); }
    EXPECT_EQ(folder.entries(), std::set<std::string>{"a"});
    EXPECT_THROW(TempFile(folder / "missing/", "a", 0666, "a", form), FileCreateError);
  }
}

}  // namespace
}  // namespace kvelbor::platform
