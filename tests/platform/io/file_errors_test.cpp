#include "platform/io/file_errors.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <typeinfo>

#include "platform/io/linked_folders.h"
#include "platform/io/permissions_hold.h"
#include "platform/io/safe_file.h"
#include "platform/io/temp_folder.h"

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

// A folder, and the folder of a file, are named on the clean path a write
// through them used: without a closing "/", and after a symbolic link ".."
// goes up from where the link leads. So are the file and the folder a
// write names.
TEST(FileErrors, AFolderIsNamedOnTheCleanPathTheWriteUsed) {
  const testing::LinkedFolders folders;
  const std::string root = folders.folder / "";
  const std::string& real = folders.real;
  EXPECT_EQ(folderForMessage("/data/účty/"), "/data/účty");
  EXPECT_EQ(folderForMessage(root + "odkaz/../real"), real + "/deep/real");
  EXPECT_EQ(folderOfFileForMessage("/data//účty//kniha.ucet"), "/data/účty");
  EXPECT_EQ(folderOfFileForMessage(root + "odkaz/../real/kniha.ucet"), real + "/deep/real");
  EXPECT_EQ(writeFailureText(EROFS, WriteStep::MakeFile, root + "odkaz/../real/kniha.ucet", root + "odkaz/../real"),
            "Disk se složkou „" + real + "/deep/real“ je jen pro čtení.");
  EXPECT_EQ(writeFailureText(EACCES, WriteStep::OpenFile, root + "docs/../real/kniha.ucet", root + "docs/../real"),
            "Do souboru „" + root + "real/kniha.ucet“ nelze zapisovat.");
}

// A file saved through a relative link ("kniha.ucet" leading to
// "../real/kniha.ucet") into a folder that may not be written names that
// folder on its clean path, the one the write used.
TEST(FileErrors, AWriteThroughALinkNamesTheFolderItUsedOnACleanPath) {
  const testing::LinkedFolders folders;
  const testing::TempFolder& folder = folders.folder;
  const std::string& real = folders.real;
  const struct {
    std::string link;
    std::string folder;
  } cases[] = {
      {folder / "docs/kniha.ucet", folder / "real"},
      {folder / "odkaz/kniha.ucet", real + "/deep/real"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link);
    std::filesystem::create_symlink("../real/kniha.ucet", c.link);
    testing::TempFolder::write(c.folder + "/kniha.ucet", "předchozí");
    const testing::PermissionsHold permissions;
    if (const std::string why = permissions.whyNot(); !why.empty()) GTEST_SKIP() << why;
    ::chmod(c.folder.c_str(), 0555);
    try {
      writeFileReplacing(c.link, "nový");
      ADD_FAILURE() << "written";
    } catch (const FileWriteError& e) {
      EXPECT_EQ(e.cause(), "Do složky „" + c.folder + "“ nelze zapisovat.");
      EXPECT_EQ(std::string(e.what()), "Soubor „" + c.link + "“ nelze zapsat.\r" + e.cause());
    }
    ::chmod(c.folder.c_str(), 0755);
    EXPECT_EQ(testing::TempFolder::read(c.folder + "/kniha.ucet"), "předchozí");
  }
}

}  // namespace
}  // namespace kvelbor::platform
