#include "main/icon_sets.h"

#include <gtest/gtest.h>

#include "built_commands.h"
#include "main/main_window_commands.h"
#include "platform/ui/form.h"
#include "platform/ui/image_list.h"
#include "platform/ui/menu.h"
#include "platform/ui/tool_bar.h"
#include "platform/ui/tool_button.h"

namespace kvelbor {
namespace {

TEST(IconSets, SettingsSwitchTheSetAndTheMenuPicturesKeepingEveryNumber) {
  testing::BuiltCommands built;
  MainWindowCommands& c = built.c;

  // Applied one after another, each from the state the one before left.
  struct Step {
    const char* vzhledf;
    const char* ikonkylabel;
    int barSet;   // 1 or 2
    int menuSet;  // 1, 2, or 3 for the empty list
  };
  const Step steps[] = {
      {"2", "Aktivováno", 2, 2},
      {"2", "Zrušeno", 2, 3},
      {"1", "Zrušeno", 1, 3},  // back to set 1, the menus stay without pictures
      {"1", "Aktivováno", 1, 1},
      {"3", "Aktivováno", 1, 1},  // an unknown set changes nothing
      {"2", "ANO", 2, 2},
      {"", "Zrušeno", 2, 3},
      {"x", "Aktivováno", 2, 3},  // nothing brings the pictures back but a known set
  };
  const platform::ImageList* lists[] = {nullptr, c.ImageList1, c.ImageList2, c.ImageList3};
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.vzhledf) + "/" + s.ikonkylabel);
    applyIcons(c, s.vzhledf, s.ikonkylabel);
    EXPECT_EQ(c.standardni->images(), lists[s.barSet]);
    EXPECT_EQ(c.format->images(), lists[s.barSet]);
    EXPECT_EQ(c.MainMenu1->images(), lists[s.menuSet]);
    EXPECT_EQ(c.PopupMenu1->images(), c.ImageList1) << "the record pop-up always shows set 1";
    EXPECT_EQ(c.tisk1->imageIndex(), 14);
    EXPECT_EQ(c.Tisk->imageIndex(), 14);
    EXPECT_EQ(c.tisk1->picture(), iconPicture(s.barSet, 14));
    EXPECT_EQ(c.Tisk->picture(), s.menuSet == 3 ? "" : iconPicture(s.menuSet, 14));
    EXPECT_EQ(c.doleva->picture(), iconPicture(s.barSet, 22));
  }
}

TEST(IconSets, TheTwoSetsNumberTheSamePictures) {
  platform::ImageList set1, set2;
  fillIconSet(set1, 1);
  fillIconSet(set2, 2);
  ASSERT_EQ(set1.count(), 37);
  ASSERT_EQ(set2.count(), 37);
  EXPECT_EQ(set1.picture(0), "icons/set1/00.png");
  EXPECT_EQ(set2.picture(36), "icons/set2/36.png");
  EXPECT_EQ(set1.picture(37), "");
}

}  // namespace
}  // namespace kvelbor
