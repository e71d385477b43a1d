#include "platform/io/file_write_turn.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "platform/io/file_identity.h"
#include "platform/io/holding_child.h"
#include "platform/io/marked_document.h"
#include "platform/io/permissions_hold.h"
#include "platform/io/safe_file.h"
#include "platform/io/temp_folder.h"

namespace kvelbor::platform {
namespace {

using testing::neverWait;
using testing::PermissionsHold;
using testing::TempFolder;
using FileWriteTurns = testing::MarkedDocument;

// How long a writer in a test waits for its turn before it gives up, so
// that a turn that is never passed on fails the test instead of holding it.
constexpr auto kPatience = std::chrono::seconds(10);

// Whether another writer holds the turn of `file`: one that does not wait
// is turned away.
bool heldAgainst(const std::string& fallbackFolder, const std::string& file) {
  return !FileWriteTurn(fallbackFolder, file, neverWait).mayWrite();
}

// A turn that a HoldingChild holds.
class HeldTurn {
 public:
  HeldTurn(const std::string& fallbackFolder, const std::string& file)
      : turn_(fallbackFolder, file, neverWait), held_(turn_.mayWrite() && heldAgainst(fallbackFolder, file)) {}
  bool held() const { return held_; }

 private:
  FileWriteTurn turn_;
  bool held_;
};

// The descriptors of this process that are open on the file `file`
// describes.
int openHere(const struct stat& file) {
  int count = 0;
  for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
    struct stat st {};
    if (::stat(fd.path().c_str(), &st) == 0 && sameFile(st, file)) ++count;
  }
  return count;
}

// One writer of a file at a time, whatever name leads each to it and
// whatever fallback folder each uses: a second one waits, and gets its turn once the first ends its own; a
// writer that stops waiting may not write. The turn is on the file itself:
// nothing is made for it beside the file or in a fallback folder.
TEST_F(FileWriteTurns, WritersOfOneFileTakeTurnsOnTheFileItself) {
  std::filesystem::create_symlink(document, t / "odkaz.ucet");
  const std::string otherMarks = t / "jiné/";
  const std::string link = resolvedPath(t / "odkaz.ucet");
  std::optional<FileWriteTurn> first(std::in_place, marks, document, neverWait);
  EXPECT_TRUE(first->mayWrite());

  const FileWriteTurn impatient(otherMarks, link, neverWait);
  EXPECT_FALSE(impatient.mayWrite());

  int waits = 0;
  const FileWriteTurn second(otherMarks, link, [&](std::chrono::milliseconds waited) {
    ++waits;
    first.reset();
    return waited < kPatience;
  });
  EXPECT_EQ(waits, 1);
  EXPECT_TRUE(second.mayWrite());
  EXPECT_TRUE(heldAgainst(marks, document));

  TempFolder::write(t / "jiný.ucet", "data");
  const FileWriteTurn other(marks, t / "jiný.ucet", neverWait);
  EXPECT_TRUE(other.mayWrite());
  EXPECT_TRUE(heldAgainst(otherMarks, t / "jiný.ucet"));
  EXPECT_EQ(t.entries(), (std::set<std::string>{"firma.ucet", "jiný.ucet", "odkaz.ucet"}));
}

// The turn goes on with the new file a writer puts in place: a writer that
// comes after the rename waits for the turn to end, and one that waited on
// the old file takes the new one. A file that does not exist yet has its
// turn on its folder until the file is there.
TEST_F(FileWriteTurns, TheTurnGoesOnWithTheFileTheWriterPutsInPlace) {
  for (const bool exists : {true, false}) {
    SCOPED_TRACE(exists ? "an existing file" : "a new file");
    if (!exists) std::filesystem::remove(document);
    std::optional<FileWriteTurn> writer(std::in_place, marks, document, neverWait);
    EXPECT_TRUE(writer->covers(document));
    EXPECT_TRUE(heldAgainst(t / "jiné/", document));
    {
      StagedFile staged(document, "nová data");
      EXPECT_TRUE(writer->putInPlace(staged, entryIdentity(document)));
    }
    EXPECT_TRUE(writer->covers(document));
    EXPECT_TRUE(heldAgainst(t / "jiné/", document)) << "a writer came in after the rename";
    int waits = 0;
    const FileWriteTurn next(t / "jiné/", document, [&](std::chrono::milliseconds waited) {
      ++waits;
      writer.reset();
      return waited < kPatience;
    });
    EXPECT_EQ(waits, 1);
    EXPECT_TRUE(next.mayWrite());
    EXPECT_TRUE(next.covers(document));
    // Another program's file taking the name ends the turn's hold on it.
    writeFileReplacing(document, "cizí");
    EXPECT_FALSE(next.covers(document));
  }
}

// A writer lets go of the file its new one replaced as soon as the new one
// is in place: a writer that waited for the replaced file goes on to wait
// for the new one, and nothing keeps the replaced file, or its space, any
// longer. The waiting writer has the turn once the first one ends it.
TEST_F(FileWriteTurns, TheReplacedFileIsLetGoOnceTheNewOneIsInPlace) {
  struct stat replaced {};
  ASSERT_EQ(::stat(document.c_str(), &replaced), 0);
  std::optional<FileWriteTurn> writer(std::in_place, marks, document, neverWait);
  bool putInPlace = false;
  bool letGo = false;
  const FileWriteTurn next(t / "jiné/", document, [&](std::chrono::milliseconds waited) {
    if (!std::exchange(putInPlace, true)) {
      StagedFile staged(document, "nová data");
      EXPECT_TRUE(writer->putInPlace(staged, entryIdentity(document)));
    } else if (!letGo && openHere(replaced) == 0) {
      letGo = true;
      writer.reset();
    }
    return waited < kPatience;
  });
  EXPECT_TRUE(letGo) << "the replaced file was still open after " << kPatience.count() << " s";
  EXPECT_TRUE(next.mayWrite());
  EXPECT_TRUE(next.covers(document));
  EXPECT_EQ(TempFolder::read(document), "nová data");
}

// A writer killed during its turn lets go of it: the next writer takes the
// turn at once.
TEST_F(FileWriteTurns, TheTurnOfAKilledWriterIsGone) {
  testing::HoldingChild child([&] { return HeldTurn(marks, document); });
  ASSERT_TRUE(child.held());
  EXPECT_TRUE(heldAgainst(marks, document));
  child.kill();
  EXPECT_FALSE(heldAgainst(marks, document));
}

// Where the file cannot be opened to lock it (one this user may not read),
// the writers take turns in the fallback folder, and nothing of a turn is
// left there once it ended; where that folder cannot be made either, there
// is no turn to wait for, the writer goes on, and the guard says why (each
// cause: OpenFileMarks.AMarkOrTurnWithNoPlaceSaysWhy).
TEST_F(FileWriteTurns, AFileThatCannotBeLockedTakesItsTurnInTheFallbackFolder) {
  PermissionsHold hold;
  if (const std::string why = hold.whyNot(); !why.empty()) GTEST_SKIP() << why;
  ::chmod(document.c_str(), 0200);
  std::optional<FileWriteTurn> first(std::in_place, marks, document, neverWait);
  EXPECT_TRUE(first->mayWrite());
  EXPECT_TRUE(heldAgainst(marks, document));
  first.reset();
  EXPECT_FALSE(std::filesystem::exists(marks));
  EXPECT_TRUE(HeldTurn(marks, document).held());
  EXPECT_FALSE(std::filesystem::exists(marks));
  EXPECT_EQ(writeTurnUnavailable(marks, document), "");

  const std::string nowhere = t / "chybí/marks/";
  const FileWriteTurn turn(nowhere, document, neverWait);
  EXPECT_TRUE(turn.mayWrite());
  EXPECT_FALSE(heldAgainst(nowhere, document));
  EXPECT_FALSE(std::filesystem::exists(t / "chybí"));
  EXPECT_EQ(writeTurnUnavailable(nowhere, document),
            "soubor „" + document + "“ nelze číst a složka „" + (t / "chybí") + "“ neexistuje");
}

// Another user's window, with a runtime folder of its own, holds the turn of
// a shared document in a shared folder against this user, and lets go of it
// when it ends.
TEST_F(FileWriteTurns, TurnsHoldAcrossUsers) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the administrator can become another user";
  ::chmod(t.path().c_str(), 0777);
  ::chmod(document.c_str(), 0666);
  testing::HoldingChild theirs(asWriter([](const std::string& file, const std::string& fallback) {
    return HeldTurn(fallback, resolvedPath(file));
  }));
  ASSERT_TRUE(theirs.held());
  EXPECT_TRUE(heldAgainst(marks, document));
  theirs.kill();
  EXPECT_TRUE(HeldTurn(marks, document).held());
  EXPECT_EQ(t.entries(), (std::set<std::string>{"firma.ucet"}));
}

}  // namespace
}  // namespace kvelbor::platform
