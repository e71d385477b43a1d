// The sizeable windows in real Qt widgets, resized as the user resizes them:
// the main window's journal and status area, the previews' page area, the
// header panels over the journal's columns, and the tool bar pop-up menu.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <string>
#include <vector>

#include "core/main/journal_switches.h"
#include "desktop_fixture.h"
#include "main_window_start.h"
#include "platform/io/temp_folder.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/spin_edit.h"
#include "platform/ui/tool_bar.h"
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
    {"smaller", {700, 450}},
    {"maximised", {}},
    {"back to normal and smaller", {600, 400}},
};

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
  // The part of the window that shows the form's client area.
  QRect clientArea(Form& form) { return inWindow(*desktop.windowOf(form)->scrollArea().viewport()); }

  platform::testing::TempFolder folder;
};

// The journal fills what the tool bars and the status area leave, and the
// status area stands at the window's bottom edge, at every size and when
// maximised; the form reads the window's client size back.
TEST_F(WindowLayoutTest, MainWindowJournalAndStatusAreaFollowTheWindow) {
  TForm1& main = startMain();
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
    const QRect journal = inWindow(*widgetOf(*main.prehled));
    const QRect header = inWindow(*widgetOf(*main.Panel17));
    EXPECT_EQ(status.bottom(), client.bottom());
    EXPECT_EQ(journal.bottom() + 1, status.top());
    // The header area lies over the top of the journal area's strip.
    EXPECT_EQ(journal.top(), header.bottom() + 1 - 3);
    EXPECT_EQ(journal.left(), client.left());
    EXPECT_GE(journal.width(), client.width());
    EXPECT_TRUE(widgetOf(*main.stav)->isVisible());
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

}  // namespace
}  // namespace kvelbor::desktop
