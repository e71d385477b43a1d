#include "desktop/font_chooser.h"

#include <QCheckBox>
#include <QListWidget>
#include <QSpinBox>

#include "desktop_fixture.h"

namespace kvelbor::desktop {
namespace {

using FontChooserTest = testing::DesktopTest;

// Only family, bold, italic and size are the user's; the rest passes
// through, and a family the list does not hold stays as given.
TEST_F(FontChooserTest, ChangesOnlyWhatTheUserPicks) {
  platform::Font given;
  given.setName("MS Sans Serif");
  given.setSize(8);
  given.setStyle(platform::fsUnderline | platform::fsStrikeOut);
  given.setColor(platform::clRed);
  const std::vector<std::string> families{"Arial", "DejaVu Sans", "MS Sans Serif"};

  const struct {
    const char* pick;
    std::function<void(FontChooser&)> act;
    std::string name;
    int style;
    int size;
  } cases[] = {
      {"nothing", [](FontChooser&) {}, "MS Sans Serif", platform::fsUnderline | platform::fsStrikeOut, 8},
      {"family", [](FontChooser& d) { d.familyList().setCurrentRow(0); }, "Arial",
       platform::fsUnderline | platform::fsStrikeOut, 8},
      {"bold and size",
       [](FontChooser& d) {
         d.boldBox().setChecked(true);
         d.sizeBox().setValue(12);
       },
       "MS Sans Serif", platform::fsBold | platform::fsUnderline | platform::fsStrikeOut, 12},
      {"italic", [](FontChooser& d) { d.italicBox().setChecked(true); }, "MS Sans Serif",
       platform::fsItalic | platform::fsUnderline | platform::fsStrikeOut, 8},
  };
  for (const auto& c : cases) {
    FontChooser dialog(given, families);
    c.act(dialog);
    const platform::Font chosen = dialog.font();
    EXPECT_EQ(chosen.name(), c.name) << c.pick;
    EXPECT_EQ(chosen.style(), c.style) << c.pick;
    EXPECT_EQ(chosen.size(), c.size) << c.pick;
    EXPECT_EQ(chosen.color(), platform::clRed) << c.pick;
  }

  platform::Font missing = given;
  missing.setName("Nenainstalované písmo");
  EXPECT_EQ(FontChooser(missing, families).font().name(), "Nenainstalované písmo");
}

// A family that is not installed is listed among the installed ones and
// selected, so the dialog opens on the font it was given.
TEST_F(FontChooserTest, ListsAndSelectsAFamilyThatIsNotInstalled) {
  platform::Font given;
  given.setName("Tahoma");
  FontChooser dialog(given, {"Arial", "MS Sans Serif", "Verdana"});
  std::vector<std::string> listed;
  for (int row = 0; row < dialog.familyList().count(); ++row)
    listed.push_back(dialog.familyList().item(row)->text().toStdString());
  EXPECT_EQ(listed, (std::vector<std::string>{"Arial", "MS Sans Serif", "Tahoma", "Verdana"}));
  ASSERT_NE(dialog.familyList().currentItem(), nullptr);
  EXPECT_EQ(dialog.familyList().currentItem()->text(), "Tahoma");
  EXPECT_EQ(dialog.font().name(), "Tahoma");
}

}  // namespace
}  // namespace kvelbor::desktop
