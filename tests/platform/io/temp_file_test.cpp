#include "platform/io/temp_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <barrier>
#include <csignal>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/io/safe_file.h"
#include "platform/io/temp_folder.h"

namespace kvelbor::platform {
namespace {

using testing::TempFolder;

constexpr TempFile::Form kForms[] = {TempFile::Form::Unnamed, TempFile::Form::Named};

std::string formName(TempFile::Form form) { return form == TempFile::Form::Unnamed ? "unnamed" : "named"; }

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
// removes it, but not those that running writers hold, this process's own
// included, which still take their names afterwards. So also where locks
// belong to the process, as on network file systems.
TEST(TempFileDeathTest, TheNextWriterRemovesWhatAKilledOneLeftButNotWhatALiveOneHolds) {
  for (const TempFile::Locks locks : {TempFile::Locks::PerFile, TempFile::Locks::PerProcess}) {
    SCOPED_TRACE(locks == TempFile::Locks::PerFile ? "locks per file" : "locks per process");
    TempFolder folder;
    EXPECT_EXIT(
        {
          TempFile file(folder.path(), "firma.ucet", 0600, "firma.ucet", TempFile::Form::Named, locks);
          file.write(std::string(65536, 'x'));
          ::raise(SIGKILL);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    const std::set<std::string> left = folder.entries();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_TRUE(left.begin()->starts_with(".firma.ucet.")) << *left.begin();

    TempFile live(folder.path(), "jiný.ucet", 0600, "jiný.ucet", TempFile::Form::Named, locks);
    ASSERT_TRUE(live.write("live") && live.flush());
    const std::set<std::string> held = folder.entries();  // the killed writer's file went
    ASSERT_EQ(held.size(), 1u);
    EXPECT_TRUE(held.begin()->starts_with(".jiný.ucet.")) << *held.begin();

    // Three more writers at once, the last of them nameless where it can be.
    const TempFile::Form forms[] = {TempFile::Form::Named, TempFile::Form::Named, TempFile::Form::Unnamed};
    const auto nameOf = [&](std::size_t i) { return formName(forms[i]) + std::to_string(i); };
    std::vector<std::unique_ptr<TempFile>> next;
    std::set<std::string> expected = held;
    for (std::size_t i = 0; i < std::size(forms); ++i) {
      next.push_back(std::make_unique<TempFile>(folder.path(), "další.ucet", 0600, "další.ucet", forms[i], locks));
      ASSERT_TRUE(next[i]->write(nameOf(i)) && next[i]->flush());
      expected.insert(nameOf(i));
    }
    for (std::size_t i = 0; i < next.size(); ++i) {
      EXPECT_TRUE(next[i]->renameTo(folder / nameOf(i))) << nameOf(i);
      EXPECT_EQ(TempFolder::read(folder / nameOf(i)), nameOf(i));
    }
    EXPECT_EQ(folder.entries(), expected);
    EXPECT_TRUE(live.renameTo(folder / "jiný.ucet"));
    expected.erase(*held.begin());
    expected.insert("jiný.ucet");
    EXPECT_EQ(folder.entries(), expected);
    EXPECT_EQ(TempFolder::read(folder / "jiný.ucet"), "live");
  }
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
