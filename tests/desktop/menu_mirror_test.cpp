#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "desktop_fixture.h"
#include "journal/icon_pictures.h"
#include "platform/ui/button.h"
#include "platform/ui/image_list.h"
#include "platform/ui/menu.h"

namespace kvelbor::desktop {
namespace {

using namespace platform;

class MenuMirrorTest : public testing::DesktopTest {
 protected:
  MenuMirrorTest() {
    form.setClientWidth(300);
    form.setClientHeight(200);
    form.setMenu(&menu);
    newItem.setShortCut(functionKey(2));
    newItem.onClick = [this](Component*) { ++newRuns; };
    form.show();
  }

  // The action that shows item: the menu bar's menus and their sub-menus.
  QAction* actionOf(const QString& text) {
    for (QAction* top : windowOf(form)->findChild<QMenuBar*>()->actions())
      if (top->menu())
        for (QAction* a : top->menu()->actions())
          if (a->text() == text) return a;
    return nullptr;
  }

  Form& form = app.createForm<Form>("Form1");
  MainMenu& menu = form.make<MainMenu>("MainMenu1");
  MenuItem& file = menu.items().add("Soubor1", "&Soubor");
  MenuItem& newItem = file.add("Novy1", "&Nový");
  int newRuns = 0;
};

// An item's action is enabled exactly while the item is available (itself
// and every heading above it enabled and visible), and its shortcut runs
// through the form's keys, once, only while it is available.
TEST_F(MenuMirrorTest, ActionsAndShortcutsFollowAvailability) {
  const struct {
    const char* state;
    bool headingEnabled;
    bool itemVisible;
    bool available;
  } cases[] = {
      {"available", true, true, true},
      {"heading disabled", false, true, false},
      {"item hidden", true, false, false},
  };
  for (const auto& c : cases) {
    file.setEnabled(c.headingEnabled);
    newItem.setVisible(c.itemVisible);
    desktop.refresh();
    QAction* action = actionOf(QString::fromUtf8("&Nový\tF2"));
    ASSERT_NE(action, nullptr) << c.state;
    EXPECT_EQ(action->isEnabled(), c.available) << c.state;
    EXPECT_TRUE(action->shortcut().isEmpty()) << c.state;

    newRuns = 0;
    QTest::keyClick(windowOf(form), Qt::Key_F2);
    EXPECT_EQ(newRuns, c.available ? 1 : 0) << c.state;
  }
}

// A picked command runs its handler; a new item shows after the refresh.
TEST_F(MenuMirrorTest, PickedCommandRunsAndNewItemsShow) {
  actionOf(QString::fromUtf8("&Nový\tF2"))->trigger();
  EXPECT_EQ(newRuns, 1);

  MenuItem& open = file.add("Otevrit1", "&Otevřít...");
  int openRuns = 0;
  open.onClick = [&](Component*) { ++openRuns; };
  desktop.refresh();
  QAction* openAction = actionOf(QString::fromUtf8("&Otevřít..."));
  ASSERT_NE(openAction, nullptr);
  openAction->trigger();
  EXPECT_EQ(openRuns, 1);
}

// Alt with a button's letter clicks it once, through the form's keys alone.
TEST_F(MenuMirrorTest, AltLetterClicksTheButtonOnce) {
  auto& button = form.make<Button>("Button1");
  button.setBounds(10, 10, 75, 25);
  button.setCaption("&Konec");
  int clicks = 0;
  button.onClick = [&](Component*) { ++clicks; };
  desktop.refresh();
  QTest::keyClick(windowOf(form), Qt::Key_K, Qt::AltModifier);
  EXPECT_EQ(clicks, 1);
}

// A menu opened by the keyboard hands Left and Right to the menu bar, which
// opens the heading beside it, as every menu bar of the desktop does.
TEST_F(MenuMirrorTest, LeftAndRightGoToTheNextMenu) {
  MenuItem& view = menu.items().add("Zobrazeni1", "&Zobrazení");
  view.add("Panel1", "&Panel");
  desktop.refresh();
  auto* bar = windowOf(form)->findChild<QMenuBar*>();
  QTest::keyClick(windowOf(form), Qt::Key_S, Qt::AltModifier);
  ASSERT_NE(bar->activeAction(), nullptr);
  EXPECT_EQ(bar->activeAction()->text(), "&Soubor");
  const struct {
    Qt::Key key;
    const char* heading;
  } steps[] = {{Qt::Key_Right, "&Zobrazení"}, {Qt::Key_Right, "&Soubor"}, {Qt::Key_Left, "&Zobrazení"}};
  for (const auto& step : steps) {
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    QTest::keyClick(popup, step.key);
    ASSERT_NE(bar->activeAction(), nullptr);
    EXPECT_EQ(bar->activeAction()->text(), QString::fromUtf8(step.heading));
  }
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

// A sub-menu's pictures are painted when it first opens, and follow their
// items from then on, as captions do.
TEST_F(MenuMirrorTest, PicturesShowOnceTheirMenuOpensAndFollowTheirItems) {
  auto& images = form.make<ImageList>("ImageList1");
  images.add(iconPicture(1, 0));
  menu.setImages(&images);
  newItem.setImageIndex(0);
  desktop.refresh();
  QAction* action = actionOf(QString::fromUtf8("&Nový\tF2"));
  ASSERT_NE(action, nullptr);
  QMenu* fileMenu = windowOf(form)->findChild<QMenuBar*>()->actions().front()->menu();
  ASSERT_NE(fileMenu, nullptr);
  fileMenu->popup(QPoint(0, 0));
  EXPECT_FALSE(action->icon().isNull());
  fileMenu->hide();

  newItem.setImageIndex(-1);
  newItem.setCaption("&Nový list");
  desktop.refresh();
  EXPECT_TRUE(action->icon().isNull());
  EXPECT_EQ(action->text(), QString::fromUtf8("&Nový list\tF2"));
}

}  // namespace
}  // namespace kvelbor::desktop
