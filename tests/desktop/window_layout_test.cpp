// The sizeable windows in real Qt widgets, resized as the user resizes them:
// the main window's journal and status area, the previews' page area, the
// header panels over the journal's columns, and the tool bar pop-up menu.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QImage>
#include <QTableView>
#include <QTest>
#include <string>
#include <vector>

#include "core/main/filled_journals.h"
#include "core/main/journal_switches.h"
#include "datafile/password_dialogs.h"
#include "desktop_fixture.h"
#include "main_window_start.h"
#include "platform/io/temp_folder.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/spin_edit.h"
#include "platform/ui/tool_bar.h"
#include "platform/ui/tool_button.h"
#include "reports/all_records_dialog.h"
#include "reports/all_records_report.h"
#include "sheet_preview_window.h"

namespace kvelbor::desktop {
namespace {

using namespace platform;

// The sizes a window is tried at: larger and smaller than its design, and
// maximised on the screen.
struct Size {
  const char* what;
  QSize size;  // empty: maximised
};
constexpr Size kSizes[] = {
    {"larger", {1600, 1000}},
    {"wider than the main window's content", {2560, 1440}},
    {"smaller", {700, 450}},
    {"maximised", {}},
    {"back to normal and smaller", {600, 400}},
    {"much wider than the main window's content", {3840, 2160}},
};

// The pop-up menu open now, where it opened and the texts of its items; no
// menu when none is open.
struct OpenPopup {
  QMenu* menu = nullptr;
  QPoint at;
  QStringList items;
};
OpenPopup openPopup() {
  OpenPopup popup;
  popup.menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!popup.menu) return popup;
  popup.at = popup.menu->pos();
  for (QAction* action : popup.menu->actions())
    if (!action->isSeparator()) popup.items << action->text();
  return popup;
}

class WindowLayoutTest : public testing::DesktopTest {
 protected:
  TForm1& startMain() {
    TForm1& main = testing::startMainWindow(app, folder);
    desktop.refresh();
    settle();
    return main;
  }

  // Resizes or maximises the form's window as the user does with its frame.
  void resize(Form& form, const Size& size) {
    QWidget& window = *windowOf(form);
    if (size.size.isEmpty()) {
      window.showMaximized();
    } else {
      window.showNormal();
      window.resize(size.size);
    }
    settle();
    desktop.windowOf(form)->userMovedOrResized();
    settle();
  }

  // A widget's rectangle in its window's coordinates.
  QRect inWindow(const QWidget& widget) {
    return QRect(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size());
  }
  // A journal with two status bars, and the information strip.
  void showSecondStatusBarAndStrip(TForm1& main) {
    kvelbor::testing::showColumnSet(main, ColumnSet::PayerTaxBase);
    if (!main.commands.Informace1->checked()) main.commands.Informace1->click();
    desktop.refresh();
    settle();
  }
  // The modal window that runs now, as a form of the given kind.
  template <typename F>
  F& modalForm() {
    FormWindow* window = desktop.windowOf(QApplication::activeModalWidget());
    EXPECT_NE(window, nullptr);
    return dynamic_cast<F&>(window->form());
  }
  // Types the password into the password window that runs now and confirms
  // it; the check box ticked when asked.
  void typeAndConfirm(const std::string& password, bool tick = false) {
    auto& prompt = modalForm<TPasswordPrompt>();
    if (tick) prompt.nastaveni->setChecked(true);
    prompt.Password->setText(password);
    prompt.OK->userClick();
  }
  // "Zamknout Kvelbor" as the user does it, covering the account when asked.
  void lock(TForm1& main, bool cover) {
    later([this, cover] {
      later([this] { typeAndConfirm("tajné"); });
      typeAndConfirm("tajné", cover);
    });
    main.commands.Zamek->userClick();
    settle();
    ASSERT_TRUE(main.programLocked());
  }
  // Unlocks with the tool bars' lock button, as the user does it, and lets
  // the window settle.
  void unlockWithButton(TForm1& main) {
    later([this] { typeAndConfirm("tajné"); });
    QTest::mouseClick(widgetOf(*main.commands.zamek1), Qt::LeftButton);
    settle();
    ASSERT_FALSE(main.programLocked());
    desktop.refresh();
    settle();
  }

  // The part of the window that shows the form's client area.
  QRect clientArea(Form& form) { return inWindow(*desktop.windowOf(form)->scrollArea().viewport()); }

  platform::testing::TempFolder folder;
};

// The journal fills what the tool bars and the status area leave, and the
// status area stands at the window's bottom edge, at every size and when
// maximised; the form reads the window's client size back.
TEST_F(WindowLayoutTest, MainWindowJournalAndStatusAreaFollowTheWindow) {
  TForm1& main = startMain();
  // Both status bars and the information strip under them.
  showSecondStatusBarAndStrip(main);
  for (const Size& size : kSizes) {
    SCOPED_TRACE(size.what);
    resize(main, size);
    const QRect client = clientArea(main);
    if (!size.size.isEmpty()) {
      EXPECT_EQ(windowOf(main)->size(), size.size);
    }
    EXPECT_EQ(main.clientWidth(), client.width());
    EXPECT_EQ(main.clientHeight(), client.height());

    const QRect status = inWindow(*widgetOf(*main.dolnilista));
    const QRect journal = inWindow(*widgetOf(*main.prehledpl));
    const QRect header = inWindow(*widgetOf(*main.Panel17));
    EXPECT_EQ(status.bottom(), client.bottom());
    EXPECT_EQ(journal.bottom() + 1, status.top());
    // The header area lies over the top of the journal area's strip.
    EXPECT_EQ(journal.top(), header.bottom() + 1 - 3);
    EXPECT_EQ(journal.left(), client.left());
    EXPECT_GE(journal.width(), client.width());
    EXPECT_TRUE(widgetOf(*main.stav)->isVisible());
    // The status bars and the information strip span the status area, which
    // spans the content or the window, whichever is wider.
    EXPECT_EQ(status.left(), client.left());
    EXPECT_EQ(status.right(), std::max(client.right(), client.left() + TForm1::kContentWidth - 1));
    for (Control* spans : {static_cast<Control*>(main.stav), static_cast<Control*>(main.stav2),
                           static_cast<Control*>(main.ukladaninaliste)}) {
      SCOPED_TRACE(spans->name());
      ASSERT_TRUE(spans->effectivelyVisible());
      const QRect bar = inWindow(*widgetOf(*spans));
      EXPECT_EQ(bar.left(), status.left());
      EXPECT_EQ(bar.right(), status.right());
    }
  }
}

// The name and bounds of every control of the main window, one line each.
std::vector<std::string> boundsOfEveryControl(const Control& parent) {
  std::vector<std::string> bounds;
  for (const Control* child : parent.children()) {
    if (child->name() == "zobrazstav") continue;  // hidden, it keeps where it stood
    bounds.push_back(child->name() + " " + std::to_string(child->left()) + "," + std::to_string(child->top()) + " " +
                     std::to_string(child->width()) + "x" + std::to_string(child->height()));
    for (std::string& inner : boundsOfEveryControl(*child)) bounds.push_back(std::move(inner));
  }
  return bounds;
}

// Locked with the account hidden, the cover fills the window's client area
// under the tool bars at every size and maximised, and the window's scroll
// bar cannot move it or the journal under it: the client area shows the tool
// bars and the cover and nothing else. The tool bars' lock button unlocks.
// The lock changes neither the window's size nor, once it is unlocked, the
// place of anything in it.
TEST_F(WindowLayoutTest, LockCoverFillsTheClientAreaAndNothingShowsBesideIt) {
  TForm1& main = startMain();
  StringGrid& journal = kvelbor::testing::fillJournal(main, Journal::NonPayerTaxBase, 40);
  for (int row = 0; row < 40; ++row) journal.setCell(4, row, "1 234,00");
  main.zakazClick();
  const Size start{"start", {895, 568}};
  resize(main, start);
  // The user picked a record: the journal has the focus.
  auto* grid = widgetOf<QTableView>(journal);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 1)).center());
  settle();
  QScrollBar& scroll = *desktop.windowOf(main)->scrollArea().horizontalScrollBar();
  scroll.setValue(600);  // the user scrolled before locking
  settle();
  const auto layout = boundsOfEveryControl(main);
  const QSize window = windowOf(main)->size();

  lock(main, true);
  auto expectCovered = [&](const char* when) {
    SCOPED_TRACE(when);
    desktop.refresh();
    settle();
    const QRect client = clientArea(main);
    QWidget* cover = widgetOf(*main.zobrazstav);
    ASSERT_NE(cover, nullptr);
    ASSERT_TRUE(cover->isVisible());
    // The tool bars span the window's top, the cover all that is under them.
    const QRect toolBars = inWindow(*widgetOf(*main.phorni1)).united(inWindow(*widgetOf(*main.phorni2)));
    EXPECT_EQ(toolBars.topLeft(), client.topLeft());
    EXPECT_EQ(toolBars.width(), client.width());
    EXPECT_EQ(inWindow(*cover), client.adjusted(0, toolBars.height(), 0, 0));
    EXPECT_TRUE(widgetOf(*main.commands.zamek1)->isVisible());
    // What the window shows under the tool bars is the cover as it paints
    // itself: no journal, header or total beside or over it.
    const QImage shown =
        windowOf(main)->grab(inWindow(*cover)).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage alone = cover->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(shown == alone);
  };
  expectCovered("locked");
  EXPECT_EQ(windowOf(main)->size(), window);

  // The user clicks on the scroll bar and drags it to its end.
  for (auto action : {QAbstractSlider::SliderPageStepAdd, QAbstractSlider::SliderToMaximum}) {
    scroll.triggerAction(action);
    settle();
    expectCovered("scrolled");
  }
  for (const Size& size : kSizes) {
    resize(main, size);
    expectCovered(size.what);
  }
  // Nor does the context menu key reach the journal under the cover.
  ASSERT_TRUE(journal.focused());
  bool popupShown = false;
  later([&] {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      popupShown = true;
      popup->close();
    }
  });
  QTest::keyClick(grid, Qt::Key_Menu);
  settle();
  EXPECT_FALSE(popupShown);

  resize(main, start);
  expectCovered("back at the start");
  // Unlocked with the tool bars' lock button.
  unlockWithButton(main);
  ASSERT_FALSE(main.programLocked());
  EXPECT_EQ(windowOf(main)->size(), window);
  EXPECT_FALSE(widgetOf(*main.zobrazstav)->isVisible());
  EXPECT_TRUE(scroll.isVisible());
  EXPECT_EQ(boundsOfEveryControl(main), layout);
}

// Unlocked, the journal shows its current record, whatever size the window
// took or however far the journal scrolled while it was locked.
TEST_F(WindowLayoutTest, UnlockedJournalShowsItsCurrentRecord) {
  TForm1& main = startMain();
  StringGrid& journal = kvelbor::testing::fillJournal(main, Journal::NonPayerTaxBase, 60);
  main.zakazClick();
  auto* grid = widgetOf<QTableView>(journal);
  ASSERT_NE(grid, nullptr);
  const Size start{"start", {895, 568}};
  const struct {
    const char* what;
    std::vector<Size> whileLocked;
    bool scrolledToTop;
  } cases[] = {
      {"larger, then back", {{"larger", {1600, 1000}}, start}, false},
      {"larger, then smaller", {{"larger", {1600, 1000}}, {"smaller", {700, 450}}}, false},
      {"maximised, then smaller", {{"maximised", {}}, {"smaller", {600, 400}}}, false},
      {"scrolled to the top", {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    resize(main, start);
    journal.setRow(55);
    desktop.refresh();
    settle();
    const QRect current = grid->visualRect(grid->model()->index(55, 1));
    ASSERT_TRUE(grid->viewport()->rect().contains(current));

    lock(main, true);
    for (const Size& size : c.whileLocked) resize(main, size);
    if (c.scrolledToTop) {
      grid->verticalScrollBar()->setValue(0);
      settle();
    }
    unlockWithButton(main);
    ASSERT_FALSE(main.programLocked());
    EXPECT_EQ(journal.row(), 55);
    EXPECT_TRUE(grid->viewport()->rect().contains(grid->visualRect(grid->model()->index(55, 1))))
        << "rows " << grid->rowAt(0) + 1 << " to " << grid->rowAt(grid->viewport()->height() - 1) + 1 << " shown";
  }
}

// Hiding the status area or a tool bar gives its room to the journal.
TEST_F(WindowLayoutTest, HiddenStatusAreaAndToolBarsLeaveNoGap) {
  TForm1& main = startMain();
  resize(main, kSizes[0]);
  main.commands.Stavovyradek1->click();
  main.commands.standardni1->click();
  desktop.refresh();
  settle();
  const QRect client = clientArea(main);
  const QRect journal = inWindow(*widgetOf(*main.prehled));
  const QRect header = inWindow(*widgetOf(*main.Panel17));
  EXPECT_EQ(journal.bottom(), client.bottom());
  EXPECT_EQ(header.top(), client.top() + 25);
  EXPECT_EQ(journal.top(), header.bottom() + 1 - 3);
}

// Every header panel over a column of the journal stands at the same
// distance from its column's left edge, in every column set and with other
// widths; the number column's panel covers its column.
TEST_F(WindowLayoutTest, HeaderPanelsStayOverTheirColumns) {
  TForm1& main = startMain();
  for (const int dateWidth : {98, 150}) {
    main.ns[2]->setValue(dateWidth);
    main.nastavsirkusClick();
    for (const ColumnSetInfo& set : allColumnSets()) {
      SCOPED_TRACE(std::string(set.grid) + " " + std::to_string(set.itemCount) + ", date column " +
                   std::to_string(dateWidth));
      kvelbor::testing::showColumnSet(main, set.set);
      desktop.refresh();
      settle();
      auto& grid = *widgetOf<QTableView>(namedComponent<StringGrid>(main, set.grid));
      auto columnLeft = [&](int col) {
        return grid.viewport()->mapTo(grid.window(), QPoint(grid.columnViewportPosition(col), 0)).x();
      };
      std::vector<int> offsets;
      for (std::size_t col = 0; col < set.headerPanels.size(); ++col) {
        QWidget* panel = widgetOf(namedComponent<Panel>(main, set.headerPanels[col]));
        ASSERT_NE(panel, nullptr) << set.headerPanels[col];
        ASSERT_TRUE(panel->isVisible()) << set.headerPanels[col];
        offsets.push_back(inWindow(*panel).left() - columnLeft(static_cast<int>(col)));
      }
      for (std::size_t col = 2; col < offsets.size(); ++col)
        EXPECT_EQ(offsets[col], offsets[1]) << "column " << col;
      // The number column's panel begins one pixel further left and reaches
      // over its column.
      EXPECT_EQ(offsets[0], offsets[1] - 1);
      const QRect first = inWindow(*widgetOf(namedComponent<Panel>(main, set.headerPanels[0])));
      EXPECT_GE(first.right(), columnLeft(1) - 1);
    }
  }
}

// The all-records listing: each column title stands over its column, its
// grid line included, and each section title over its three columns.
TEST_F(WindowLayoutTest, ListingTitlesStayOverTheirColumns) {
  TForm1& main = startMain();
  AllRecordsDialog& listing = main.make<AllRecordsDialog>(main);
  // More records than the grid shows: its scroll bar is there.
  AllRecordsLines lines;
  lines.records = 30;
  lines.line = [](int record) {
    return ListingRow{std::to_string(record + 1), "01.02.2004",
                      {"1 000,00", "/", "1 000,00", "/", "250,00", "-250,00"}};
  };
  listing.showListing(lines, ListingTitles{"Příjmy", "Výdaje"});
  listing.show();
  desktop.refresh();
  settle();
  auto& grid = *widgetOf<QTableView>(*listing.prehled);
  auto column = [&](int col) {
    const QPoint left = grid.viewport()->mapTo(grid.window(), QPoint(grid.columnViewportPosition(col), 0));
    return QRect(left, QSize(grid.columnWidth(col), 1));
  };
  auto title = [&](Control& panel) { return inWindow(*widgetOf(panel)); };
  const int offset = title(*listing.columnTitles[0]).left() - column(0).left();
  for (int col = 0; col < 6; ++col) {
    SCOPED_TRACE(col);
    const QRect panel = title(*listing.columnTitles[static_cast<std::size_t>(col)]);
    EXPECT_EQ(panel.left() - column(col).left(), offset);
    EXPECT_EQ(panel.width(), column(col).width());
  }
  for (int section = 0; section < 2; ++section) {
    SCOPED_TRACE(section);
    const QRect panel = title(namedComponent<Panel>(listing, section == 0 ? "panelhl1" : "panelhl2"));
    EXPECT_EQ(panel.left(), title(*listing.columnTitles[static_cast<std::size_t>(3 * section)]).left());
    EXPECT_EQ(panel.right(), title(*listing.columnTitles[static_cast<std::size_t>(3 * section + 2)]).right());
  }
}

// The pages of a preview fill the window below its tool bar at every size,
// and scroll when the page is larger than the window: the scroll bar stays
// inside the window.
class PreviewLayoutTest : public WindowLayoutTest {
 protected:
  void expectPageAreaFills(Form& form, ReportPreview& preview, ToolBar& toolBar) {
    for (const Size& size : kSizes) {
      SCOPED_TRACE(size.what);
      resize(form, size);
      const QRect client = clientArea(form);
      const QRect bar = inWindow(*widgetOf(toolBar));
      auto* area = widgetOf<QScrollArea>(preview);
      ASSERT_NE(area, nullptr);
      const QRect pages = inWindow(*area);
      EXPECT_EQ(pages.top(), bar.bottom() + 1);
      EXPECT_EQ(pages.left(), client.left());
      EXPECT_EQ(pages.right(), client.right());
      EXPECT_EQ(pages.bottom(), client.bottom());
      EXPECT_EQ(preview.viewportHeight(), area->maximumViewportSize().height());
      // At 100 % an A4 page is taller than the smaller windows: it scrolls,
      // and the whole scroll bar lies inside the window.
      QScrollBar& scroll = *area->verticalScrollBar();
      if (preview.layout().contentHeight > pages.height()) {
        EXPECT_TRUE(scroll.isVisible());
        EXPECT_TRUE(client.contains(inWindow(scroll)));
        scroll.setValue(scroll.maximum());
        EXPECT_EQ(preview.scrollY(), scroll.maximum());
      }
    }
  }
};

TEST_F(PreviewLayoutTest, PrintPreviewPageAreaFillsTheWindow) {
  TForm1& main = startMain();
  Form& preview = testing::makeSheetPreview(main, ColumnSet::NonPayerTaxBase3);
  preview.show();
  auto& chooser = namedComponent<ComboBox>(preview, "ComboBox1");
  chooser.setItemIndex(0);  // the first sheet
  chooser.onChange(&chooser);
  auto& pages = namedComponent<ReportPreview>(preview, "QRPreview1");
  pages.setZoom(100);
  desktop.refresh();
  settle();
  ASSERT_TRUE(pages.visible());
  ASSERT_GT(pages.pageCount(), 0);
  expectPageAreaFills(preview, pages, namedComponent<ToolBar>(preview, "ToolBar1"));
}

TEST_F(PreviewLayoutTest, ListingPreviewPageAreaFillsTheWindow) {
  startMain();
  auto& page = app.createForm<AllRecordsPage>("1", [] { return AllRecordsPrint{}; });
  page.show();
  page.Button2Click();
  page.zoomItemClick(100);
  desktop.refresh();
  settle();
  ASSERT_TRUE(page.QRPreview1->visible());
  expectPageAreaFills(page, *page.QRPreview1, *page.ToolBar1);
}

// The print preview's zoom button offers its zoom menu on a right click too,
// where the pointer is, and an item picked there zooms the page.
TEST_F(PreviewLayoutTest, ZoomButtonOpensItsMenuAtThePointerOnARightClick) {
  TForm1& main = startMain();
  Form& preview = testing::makeSheetPreview(main, ColumnSet::NonPayerTaxBase3);
  preview.show();
  auto& chooser = namedComponent<ComboBox>(preview, "ComboBox1");
  chooser.setItemIndex(0);
  chooser.onChange(&chooser);
  auto& pages = namedComponent<ReportPreview>(preview, "QRPreview1");
  desktop.refresh();
  settle();
  QWidget* button = widgetOf(namedComponent<ToolButton>(preview, "ToolButton5"));
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->isVisible());
  const QPoint at(button->width() / 3, button->height() - 4);
  OpenPopup seen;
  later([&] {
    seen = openPopup();
    ASSERT_NE(seen.menu, nullptr);
    seen.menu->actions().back()->trigger();  // 200%
    seen.menu->close();
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, button->mapToGlobal(at));
  QApplication::sendEvent(button, &event);
  settle();
  EXPECT_EQ(seen.at, button->mapToGlobal(at));
  EXPECT_EQ(seen.items, QStringList({"Celá stránka", "Na šířku stránky", "30%", "50%", "75%", "100%", "150%", "200%"}));
  EXPECT_EQ(pages.zoom(), 200);
}

// A right click on either tool bar, a button on it, its holder or the header
// area offers the tool bar menu; its items act on the tool bars.
TEST_F(WindowLayoutTest, ToolBarsOfferTheirPopupMenu) {
  TForm1& main = startMain();
  MainWindowCommands& c = main.commands;
  const struct {
    const char* what;
    Control* control;
  } places[] = {
      {"Standard tool bar", c.standardni},
      {"a tool button", c.standardni->children().front()},
      {"Format tool bar", c.format},
      {"Format holder", main.phorni2},
      {"header area", main.Panel17},
  };
  for (const auto& place : places) {
    SCOPED_TRACE(place.what);
    QWidget* widget = widgetOf(*place.control);
    ASSERT_NE(widget, nullptr);
    QStringList shown;
    later([&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(menu, nullptr);
      for (QAction* action : menu->actions())
        if (!action->isSeparator()) shown << action->text() + (action->isChecked() ? " ✓" : "");
      menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(widget, &event);
    settle();
    EXPECT_EQ(shown, QStringList({"Panel ( Standardní ) ✓", "Panel ( Formát ) ✓", "&Vlastní"}));
  }

  // Its Format item hides the Format tool bar as the View menu does.
  later([&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    menu->actions().at(1)->trigger();
    menu->close();
  });
  QWidget* bar = widgetOf(*c.format);
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), bar->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(bar, &event);
  settle();
  EXPECT_FALSE(c.format->visible());
  EXPECT_FALSE(c.Format1->checked());
  EXPECT_FALSE(bar->isVisible());
}

// At a window wider than the screen, a right click on a tool bar, on a
// holder beside it or on the journal opens the pop-up menu where the pointer
// is, not at the control's edge.
TEST_F(WindowLayoutTest, RightClickOpensThePopupAtThePointer) {
  TForm1& main = startMain();
  kvelbor::testing::fillJournal(main, Journal::NonPayerTaxBase, 3);
  resize(main, {"wide", {2560, 1000}});
  // The window's right part lies on the screen.
  QWidget& window = *windowOf(main);
  const QRect screen = window.screen()->geometry();
  window.move(screen.right() + 1 - window.width(), screen.top());
  settle();
  const struct {
    const char* what;
    Control* control;
    int x;  // in the window, on the screen
  } places[] = {
      {"Standard tool bar", main.commands.standardni, 2100},
      {"Format tool bar's holder", main.phorni2, 2250},
      {"journal", main.prehled, 2300},
  };
  for (const auto& place : places) {
    SCOPED_TRACE(place.what);
    QWidget* widget = widgetOf(*place.control);
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(screen.contains(window.mapToGlobal(QPoint(place.x, 0))));
    const QPoint at = widget->mapFrom(&window, QPoint(place.x, inWindow(*widget).top() + 10));
    ASSERT_TRUE(widget->rect().contains(at));
    QPoint opened;
    later([&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(menu, nullptr);
      opened = menu->pos();
      menu->close();
    });
    if (auto* grid = qobject_cast<QTableView*>(widget)) {
      const QPoint inView = grid->viewport()->mapFrom(widget, at);
      QTest::mousePress(grid->viewport(), Qt::RightButton, {}, inView);
      QTest::mouseRelease(grid->viewport(), Qt::RightButton, {}, inView);
    } else {
      QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
      QApplication::sendEvent(widget, &event);
    }
    settle();
    EXPECT_EQ(opened, widget->mapToGlobal(at));
  }
}

// The context menu key and Shift+F10 open the pop-up menu of the control
// with the focus, at the control: the journal's at its current row.
TEST_F(WindowLayoutTest, ContextKeyOpensThePopupAtTheFocusedControl) {
  TForm1& main = startMain();
  kvelbor::testing::fillJournal(main, Journal::NonPayerTaxBase, 3);
  main.zakazClick();
  desktop.refresh();
  settle();
  auto* grid = widgetOf<QTableView>(*main.prehled);
  ASSERT_NE(grid, nullptr);
  const QPoint onRow2 = grid->visualRect(grid->model()->index(1, 1)).center();
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, onRow2);
  settle();
  ASSERT_EQ(main.prehled->row(), 1);
  const QRect row2(grid->viewport()->mapToGlobal(grid->visualRect(grid->model()->index(1, 0)).topLeft()),
                   QSize(grid->viewport()->width(), grid->rowHeight(1)));
  for (const auto& [key, modifiers] : {std::pair{Qt::Key_Menu, Qt::NoModifier},
                                       std::pair{Qt::Key_F10, Qt::ShiftModifier}}) {
    SCOPED_TRACE(QKeySequence(key | modifiers).toString().toStdString());
    OpenPopup seen;
    later([&] {
      seen = openPopup();
      ASSERT_NE(seen.menu, nullptr);
      seen.menu->close();
    });
    QTest::keyClick(grid, key, modifiers);
    settle();
    ASSERT_FALSE(seen.items.isEmpty());
    EXPECT_TRUE(seen.items.contains("Editovat záznam")) << seen.items.join(", ").toStdString();
    EXPECT_TRUE(row2.contains(seen.at)) << seen.at.x() << "," << seen.at.y();
    EXPECT_EQ(main.prehled->row(), 1);
  }
}

}  // namespace
}  // namespace kvelbor::desktop
