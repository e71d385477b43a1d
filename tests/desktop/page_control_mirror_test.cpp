#include <QTabBar>
#include <QTest>

#include "desktop_fixture.h"
#include "platform/ui/label.h"
#include "platform/ui/page_control.h"

namespace kvelbor::desktop {
namespace {

using namespace platform;

using PageControlMirrorTest = testing::DesktopTest;

// Only the active page shows; a click on a tab goes to the component, which
// runs its change handler; a page set from code runs nothing.
TEST_F(PageControlMirrorTest, OnlyTheActivePageShows) {
  Form& form = app.createForm<Form>("Form1");
  form.setClientWidth(300);
  form.setClientHeight(200);
  auto& pages = form.make<PageControl>("PageControl1");
  pages.setBounds(0, 0, 300, 200);
  TabSheet& first = pages.addPage("TabSheet1", "Obecné");
  TabSheet& second = pages.addPage("TabSheet2", "Tisk");
  auto& firstLabel = first.make<Label>("Label1");
  firstLabel.setCaption("první");
  auto& secondLabel = second.make<Label>("Label2");
  secondLabel.setCaption("druhá");
  pages.setActivePage(&first);
  int changes = 0;
  pages.onChange = [&](Component*) { ++changes; };
  // A control shows when it has a visible widget (a hidden one may have none yet).
  auto shown = [this](Control& c) { return widgetOf(c) && widgetOf(c)->isVisible(); };
  form.show();
  settle();
  EXPECT_TRUE(shown(firstLabel));
  EXPECT_FALSE(shown(secondLabel));

  auto* tabs = widgetOf(pages)->findChild<QTabBar*>();
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->tabText(1), "Tisk");
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
  EXPECT_EQ(pages.activePage(), &second);
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(shown(firstLabel));
  EXPECT_TRUE(shown(secondLabel));

  pages.setActivePage(&first);
  desktop.refresh();
  EXPECT_EQ(tabs->currentIndex(), 0);
  EXPECT_TRUE(shown(firstLabel));
  EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace kvelbor::desktop
