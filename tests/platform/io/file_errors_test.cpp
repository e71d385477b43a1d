#include "platform/io/file_errors.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace kvelbor::platform {
namespace {

// Only a folder that is not there and one that may not be written are the
// folder's; every other cause of a failed write is the disk's.
TEST(FileErrors, AFailedWriteNamesTheFoldersCauseOrElseTheDisk) {
  const std::string folder = "/data/účty";
  const std::string missing = "Složka „/data/účty“ neexistuje.";
  const std::string notWritable = "Do složky „/data/účty“ nelze zapisovat.";
  const std::string disk = "Zkontrolujte, zda je na disku se složkou „/data/účty“ volné místo.";
  const struct {
    int error;
    const std::string& text;
  } cases[] = {
      {ENOENT, missing}, {ENOTDIR, missing}, {EACCES, notWritable}, {EPERM, notWritable}, {EROFS, notWritable},
      {ENOSPC, disk},    {EDQUOT, disk},     {EFBIG, disk},         {EIO, disk},         {0, disk},
      {ELOOP, disk},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    EXPECT_EQ(writeFailureText(c.error, folder), c.text);
    EXPECT_EQ(folderFailureText(c.error, folder).has_value(), &c.text != &disk);
  }
}

TEST(FileErrors, AFolderIsNamedWithoutItsClosingSlash) {
  EXPECT_EQ(folderForMessage("/data/účty/"), "/data/účty");
  EXPECT_EQ(folderForMessage("/data/účty"), "/data/účty");
  EXPECT_EQ(folderForMessage("/"), "/");
  EXPECT_EQ(folderForMessage(""), ".");
}

}  // namespace
}  // namespace kvelbor::platform
