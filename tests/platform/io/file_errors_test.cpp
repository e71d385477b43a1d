#include "platform/io/file_errors.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <typeinfo>

namespace kvelbor::platform {
namespace {

// Every failed write names its cause, whichever step met it: a missing
// folder (or a path through a file), a folder that may not be written, a
// read-only file system and a file that may not be written over each have
// their own text; a name refused, its own; everything else is the disk's.
// A rename over another user's file where only owners may replace files
// (EPERM) is the file's, not the disk's.
TEST(FileErrors, EveryStepsFailureNamesItsCause) {
  const std::string path = "/data/účty/firma.ucet";
  const std::string folder = "/data/účty";
  const std::string missing = "Složka „/data/účty“ neexistuje.";
  const std::string folderLocked = "Do složky „/data/účty“ nelze zapisovat.";
  const std::string readOnly = "Disk se složkou „/data/účty“ je jen pro čtení.";
  const std::string fileLocked = "Do souboru „/data/účty/firma.ucet“ nelze zapisovat.";
  const std::string tooLong = "Soubor „/data/účty/firma.ucet“ nelze vytvořit, jeho název je příliš dlouhý.";
  const std::string disk = "Zkontrolujte, zda je na disku se složkou „/data/účty“ volné místo.";
  using enum WriteStep;
  const struct {
    int error;
    WriteStep step;
    const std::string& cause;
  } cases[] = {
      {ENOENT, MakeFile, missing},       {ENOTDIR, MakeFile, missing},     {EACCES, MakeFile, folderLocked},
      {EPERM, MakeFile, folderLocked},   {EROFS, MakeFile, readOnly},      {ENAMETOOLONG, MakeFile, tooLong},
      {ENOSPC, MakeFile, disk},          {EMFILE, MakeFile, disk},         {0, MakeFile, disk},
      {EACCES, OpenFile, fileLocked},    {EPERM, OpenFile, fileLocked},    {EISDIR, OpenFile, fileLocked},
      {ETXTBSY, OpenFile, fileLocked},   {ELOOP, OpenFile, fileLocked},    {EROFS, OpenFile, readOnly},
      {ENOENT, OpenFile, missing},       {ENAMETOOLONG, OpenFile, tooLong},
      {ENOSPC, WriteFile, disk},         {EDQUOT, WriteFile, disk},        {EFBIG, WriteFile, disk},
      {EIO, WriteFile, disk},            {0, WriteFile, disk},
      // The final rename (or link, or swap).
      {ENOENT, PutInPlace, missing},     {ENOTDIR, PutInPlace, missing},   {EACCES, PutInPlace, folderLocked},
      {EPERM, PutInPlace, fileLocked},   {EISDIR, PutInPlace, fileLocked}, {EROFS, PutInPlace, readOnly},
      {ENAMETOOLONG, PutInPlace, tooLong}, {ENOSPC, PutInPlace, disk},     {EDQUOT, PutInPlace, disk},
      {EIO, PutInPlace, disk},           {ELOOP, PutInPlace, disk},        {EMLINK, PutInPlace, disk},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.error) + " at step " + std::to_string(static_cast<int>(c.step)));
    EXPECT_EQ(writeFailureText(c.error, c.step, path, folder), c.cause);
    try {
      throwWriteFailure(c.error, c.step, path, folder);
    } catch (const FileWriteError& e) {
      EXPECT_EQ(e.cause(), c.cause);
      // The message names the file and, on a line of its own, the cause,
      // unless the cause names the file itself.
      const bool namesFile = &c.cause == &fileLocked || &c.cause == &tooLong;
      EXPECT_EQ(e.what(), namesFile ? c.cause : "Soubor „/data/účty/firma.ucet“ nelze zapsat.\r" + c.cause);
      // The kind tells callers what to show: a name refused, a cause of
      // the place, or the disk's.
      if (&c.cause == &tooLong) {
        EXPECT_NE(dynamic_cast<const FileNameTooLongError*>(&e), nullptr);
      } else if (&c.cause == &disk) {
        EXPECT_EQ(dynamic_cast<const FilePlaceError*>(&e), nullptr);
        EXPECT_EQ(dynamic_cast<const FileCreateError*>(&e) != nullptr, c.step == MakeFile);
      } else {
        EXPECT_NE(dynamic_cast<const FilePlaceError*>(&e), nullptr) << typeid(e).name();
      }
    }
  }
}

TEST(FileErrors, AFolderIsNamedWithoutItsClosingSlash) {
  EXPECT_EQ(folderForMessage("/data/účty/"), "/data/účty");
  EXPECT_EQ(folderForMessage("/data/účty"), "/data/účty");
  EXPECT_EQ(folderForMessage("/"), "/");
  EXPECT_EQ(folderForMessage(""), ".");
}

TEST(FileErrors, AFilesFolderIsNamedAsAFolderIs) {
  const struct {
    const char* path;
    const char* folder;
  } cases[] = {
      {"/data/účty/kniha.ucet", "/data/účty"},
      {"/data//účty//kniha.ucet", "/data//účty"},
      {"/kniha.ucet", "/"},
      {"//kniha.ucet", "/"},
      {"účty/kniha.ucet", "účty"},
      {"kniha.ucet", "."},
  };
  for (const auto& c : cases) EXPECT_EQ(folderOfFileForMessage(c.path), c.folder) << c.path;
}

}  // namespace
}  // namespace kvelbor::platform
