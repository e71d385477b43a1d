/*
 * Tests a page control. The first page starts active, and only the active page's children count as
 * visible. OnChange runs only when the user picks a different page that exists.
 */
#include "platform/ui/page_control.h"

#include <gtest/gtest.h>

#include "platform/errors.h"

namespace kvelbor::platform {
namespace {

TEST(PageControl, OnlyTheUsersChoiceOfATabRunsOnChangeAndOnlyTheActivePageShows) {
  PageControl pages("PageControl1");
  TabSheet& first = pages.addPage("TabSheet1", "Hlavní");
  TabSheet& second = pages.addPage("TabSheet2", "Formát");
  Control& onSecond = second.make<Control>("CheckBox1");
  int changes = 0;
  pages.onChange = [&](Component*) { ++changes; };

  EXPECT_EQ(pages.activePage(), &first) << "the first page starts active";
  EXPECT_FALSE(onSecond.effectivelyVisible());

  struct Step {
    bool byUser;
    int index;
    int expectedIndex;
    int expectedChanges;
  };
  // Code picks page 1 without a change. The user then picks 0, which is one change. Picking 0
  // again and the missing 5 adds nothing, and picking 1 makes a second change.
  const Step steps[] = {{false, 1, 1, 0}, {true, 0, 0, 1}, {true, 0, 0, 1}, {true, 5, 0, 1}, {true, 1, 1, 2}};
  for (const Step& s : steps) {
    if (s.byUser)
      pages.userSelectPage(s.index);
    else
      pages.setActivePageIndex(s.index);
    EXPECT_EQ(pages.activePageIndex(), s.expectedIndex);
    EXPECT_EQ(changes, s.expectedChanges);
    EXPECT_EQ(onSecond.effectivelyVisible(), s.expectedIndex == 1);
  }
  EXPECT_EQ(pages.page(1).caption(), "Formát");
  EXPECT_EQ(second.pageIndex(), 1);
  EXPECT_THROW(pages.page(2), ListIndexError);
}

}  // namespace
}  // namespace kvelbor::platform
