#include "main/help_router.h"

#include <gtest/gtest.h>

namespace kvelbor {
namespace {

TEST(HelpRouter, EachHelpFileHasItsPageInTheHelpFolderOfTheProgram) {
  EXPECT_EQ(helpContentsFile(HelpFormat::HtmlHelp), "Témata.chm");
  EXPECT_EQ(helpContentsFile(HelpFormat::WinHelp), "Témata.hlp");
  const struct {
    const char* folder;
    const char* helpFile;
    const char* page;
  } cases[] = {
      {"/opt/kvelbor/", "Témata.chm", "/opt/kvelbor/help/Témata.html"},
      {"/opt/kvelbor/", "Témata.hlp", "/opt/kvelbor/help/Témata.html"},
      {"/opt/kvelbor", "Témata.chm", "/opt/kvelbor/help/Témata.html"},
      // Only the name counts, so nothing outside the help folder is opened.
      {"/opt/kvelbor/", "../../etc/Témata.chm", "/opt/kvelbor/help/Témata.html"},
      // A folder that is not absolute would be the working directory.
      {"./", "Témata.chm", ""},
      {"", "Témata.chm", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(shippedHelpPage(c.folder, c.helpFile), c.page) << c.folder << " " << c.helpFile;
}

}  // namespace
}  // namespace kvelbor
