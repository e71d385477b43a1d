#include "desktop/qt_desktop.h"

#include <QString>

#include "desktop_fixture.h"

namespace kvelbor::desktop {
namespace {

using QtDesktopTest = testing::DesktopTest;

// The installed families always offer the Windows names the settings store,
// sorted without regard to case and without duplicates.
TEST_F(QtDesktopTest, FontFamiliesIncludeStoredNamesSortedOnce) {
  const std::vector<std::string> families = desktop.fontFamilies();
  for (const char* name : {"MS Sans Serif", "Arial"})
    EXPECT_EQ(std::count(families.begin(), families.end(), name), 1) << name;
  for (std::size_t i = 1; i < families.size(); ++i)
    EXPECT_LT(QString::fromStdString(families[i - 1]).compare(QString::fromStdString(families[i]), Qt::CaseInsensitive), 0)
        << families[i - 1] << " / " << families[i];
}

}  // namespace
}  // namespace kvelbor::desktop
