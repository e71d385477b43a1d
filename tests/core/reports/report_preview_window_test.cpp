/*
 * Drives the report preview window on a scripted desktop. CountingWindow adds a detail band and a
 * data feed to the designed report, the fixture opens it from a shown dialog, and the tests click
 * its menu items and tool buttons, then read back zoom, page number, print jobs and message boxes.
 * Opening generates the report once and printing generates it again. printReportDirectly asks the
 * print dialog first, calls its input writer only once copies are chosen and leaves no component
 * behind. Every way of closing removes the window from its owner and releases its page document.
 */
#include "reports/report_preview_window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/bands/report_band.h"
#include "platform/bands/report_label.h"
#include "platform/errors.h"
#include "platform/ui/application.h"
#include "platform/ui/events.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/scripted_desktop.h"

namespace kvelbor {
namespace {

using namespace platform;

// A report window over a report of `records` detail rows, three to a page,
// that counts how often its report was generated.
class CountingWindow : public ReportPreviewWindow {
 public:
  CountingWindow(const ReportWindowDesign& design, std::string_view iconSet, int records)
      : ReportPreviewWindow(design, iconSet) {
    // With these sizes three detail bands fit on a page, so 7 records give three pages holding
    // rows 1 to 3, 4 to 6 and 7, and 4 records give two pages.
    QuickRep1->page().setCustomPaper(100, 60);
    QuickRep1->page().setMargins(5);
    ReportBand& detail = QuickRep1->make<ReportBand>("DetailBand1", BandType::Detail);
    detail.setHeight(15);
    ReportLabel& row = detail.make<ReportLabel>("row");
    row.setBounds(0, 0, 80, 5);
    // Each generation restarts the feed at row 1, so a run for the printer yields the same rows,
    // and generations counts the runs.
    QuickRep1->onBeforePrint = [this](Component*) {
      ++generations;
      fed = 0;
    };
    // more stays true while rows remain. The row named by failingRow throws before its caption is
    // set, standing for a record that cannot be read.
    QuickRep1->onNeedData = [this, records, &row](Component*, bool& more) {
      more = fed < records;
      if (more && fed + 1 == failingRow) throw PlatformError("Řádek nelze přečíst.");
      if (more) row.setCaption("row " + std::to_string(++fed));
    };
  }
  // Pages drawn when they are shown, from their first row on.
  void pageByPage() {
    // Exposes fed as the record position, read and restored, so a single page can be fed from its
    // own first row.
    QuickRep1->recordSeek = {[this] { return static_cast<std::int64_t>(fed); },
                             [this](std::int64_t row) { fed = static_cast<int>(row); }};
  }
  int generations = 0;
  int fed = 0;
  int failingRow = 0;  // the row whose feeding fails; 0: none
};

// pageWidthZoom follows pageButtons, so a design without page buttons also lacks the page-width
// menu item.
ReportWindowDesign designOf(StartZoom zoom, bool pageButtons) {
  ReportWindowDesign design;
  design.name = "nahled";
  design.caption = "Náhled zkoušky";
  design.clientWidth = 455;
  design.clientHeight = 340;
  design.startZoom = zoom;
  design.pageButtons = pageButtons;
  design.pageWidthZoom = pageButtons;
  return design;
}

class ReportPreviewWindowTest : public ::testing::Test {
 protected:
  ScriptedDesktop desktop;
  Application app{desktop};
  Form& dialog = app.createForm<Form>("dialog");

  // The dialog must be showing before each test, as previews are opened with it as owner.
  void SetUp() override { dialog.show(); }

  // A preview opened by the dialog, as a "Náhled" button opens it.
  CountingWindow& open(StartZoom zoom = StartZoom::HundredMarked, bool pageButtons = true, int records = 7,
                       std::string_view iconSet = "1") {
    // The input writer does nothing, and records sets how many rows are fed: 7 by default, giving
    // three pages.
    return openReportPreview<CountingWindow>(
        dialog, [](CountingWindow&) {}, designOf(zoom, pageButtons), iconSet, records);
  }
  // Compares by address over the owner's component list, so a window that was freed no longer
  // counts.
  bool owns(const Component& owner, const Component& owned) const {
    for (const auto& c : owner.components())
      if (c.get() == &owned) return true;
    return false;
  }
};

// HundredMarked and Unmarked both start at 100 % and differ only in whether the 100% item is
// checked, while WholePage checks its own item. In every case the preview sits right below the
// toolbar and the report is generated once, showing page 1 of 3.
TEST_F(ReportPreviewWindowTest, StartShowsPageOneAtTheDesignsZoomWithItsMark) {
  const struct {
    StartZoom zoom;
    PreviewZoom mode;
    const char* marked;  // "" for none
  } cases[] = {
      {StartZoom::HundredMarked, PreviewZoom::Percent, "N1001"},
      {StartZoom::Unmarked, PreviewZoom::Percent, ""},
      {StartZoom::WholePage, PreviewZoom::WholePage, "Celastranka1"},
  };
  for (const auto& c : cases) {
    CountingWindow& window = open(c.zoom);
    EXPECT_TRUE(owns(dialog, window));
    EXPECT_TRUE(window.showing());
    EXPECT_FALSE(window.inModalLoop());
    EXPECT_TRUE(window.previewing());
    EXPECT_TRUE(window.QRPreview1->visible());
    EXPECT_EQ(window.QRPreview1->top(), window.ToolBar1->height());
    EXPECT_EQ(window.generations, 1);
    EXPECT_EQ(window.QRPreview1->pageCount(), 3);
    EXPECT_EQ(window.QRPreview1->pageNumber(), 1);
    EXPECT_EQ(window.QRPreview1->zoomMode(), c.mode);
    if (c.mode == PreviewZoom::Percent) {
      EXPECT_EQ(window.QRPreview1->zoom(), 100);
    }
    const MenuItem* marked = window.markedZoomItem();
    EXPECT_EQ(marked ? marked->name() : "", c.marked);
    // Destroyed so that each case opens a fresh window.
    window.destroy();
  }
}

TEST_F(ReportPreviewWindowTest, ZoomItemsSetTheZoomAndMoveTheMark) {
  CountingWindow& window = open();
  // The menu offers what the design says.
  std::vector<std::string> captions;
  // The separator shows up as "-", and with page buttons the menu offers page width and zooms up
  // to 200%.
  for (const MenuItem* item : window.PopupMenu1->items().items()) captions.push_back(item->caption());
  EXPECT_EQ(captions, (std::vector<std::string>{"Celá stránka", "Na šířku stránky", "-", "30%", "50%", "75%", "100%",
                                                "150%", "200%"}));
  const struct {
    MenuItem* item;
    PreviewZoom mode;
    int percent;  // 0 for a fit mode
  } steps[] = {
      {window.Celastranka1, PreviewZoom::WholePage, 0}, {window.N501, PreviewZoom::Percent, 50},
      {window.sirka1, PreviewZoom::PageWidth, 0},       {window.N2001, PreviewZoom::Percent, 200},
      {window.N301, PreviewZoom::Percent, 30},
  };
  // After each pick exactly the picked item carries the check, whatever was checked before.
  for (const auto& step : steps) {
    SCOPED_TRACE(step.item->caption());
    desktop.pick(*step.item);
    EXPECT_EQ(window.QRPreview1->zoomMode(), step.mode);
    if (step.percent) {
      EXPECT_EQ(window.QRPreview1->zoom(), step.percent);
    }
    for (const MenuItem* item : window.PopupMenu1->items().items())
      EXPECT_EQ(item->checked(), item == step.item) << item->caption();
  }
  // A window without the page-width zoom stops at 150 %.
  ReportWindowDesign small = designOf(StartZoom::HundredMarked, false);
  // With largestZoom 150 and no page width, the menu holds Celá stránka, "-" and 30 to 150 %,
  // seven items in all. Icon set "2" gives the toolbar ImageList2, while "1" gave ImageList1.
  small.largestZoom = 150;
  CountingWindow& page = openReportPreview<CountingWindow>(
      dialog, [](CountingWindow&) {}, small, "2", 1);
  EXPECT_EQ(page.sirka1, nullptr);
  EXPECT_EQ(page.N2001, nullptr);
  EXPECT_EQ(page.PopupMenu1->items().count(), 7);
  EXPECT_EQ(page.ToolBar1->images(), page.ImageList2);
  EXPECT_EQ(window.ToolBar1->images(), window.ImageList1);
}

TEST_F(ReportPreviewWindowTest, PageButtonsMoveWithinTheReportAndShowThePage) {
  CountingWindow& window = open();
  EXPECT_EQ(window.stranky->caption(), "1 / 3");
  // ToolButton1 goes to the first page, 2 back, 3 forward and 4 to the last. Going back on page 1
  // or forward on page 3 stays put. shown[0] - '0' takes the page number from its single digit.
  const struct {
    ToolButton* button;
    const char* shown;
  } steps[] = {
      {window.ToolButton2, "1 / 3"}, {window.ToolButton3, "2 / 3"}, {window.ToolButton3, "3 / 3"},
      {window.ToolButton3, "3 / 3"}, {window.ToolButton1, "1 / 3"}, {window.ToolButton4, "3 / 3"},
      {window.ToolButton2, "2 / 3"},
  };
  for (const auto& step : steps) {
    desktop.click(*step.button);
    EXPECT_EQ(window.stranky->caption(), step.shown) << step.button->name();
    EXPECT_EQ(window.QRPreview1->currentPage()->number, step.shown[0] - '0');
  }
  // The page's own rows stand on it.
  EXPECT_NE(window.QRPreview1->currentPage()->findText("row 4"), nullptr);
  EXPECT_EQ(window.QRPreview1->currentPage()->findText("row 3"), nullptr);
}

// Printer setup is only asked and prints nothing, and a cancelled print dialog neither prints nor
// regenerates. With three copies chosen, one job is made, titled with the caption set just before
// plus a fixed suffix, and the report is generated a second time for it. Each print click shows
// the print dialog, hence two dialogs.
TEST_F(ReportPreviewWindowTest, PrintAsksThenPrintsTheChosenCopiesOnceUnderTheWindowsTitle) {
  CountingWindow& window = open();
  desktop.answerPrinterSetupDialog(true);
  desktop.click(*window.ToolButton10);  // printer setup: asked, nothing printed
  EXPECT_TRUE(desktop.printJobs().empty());

  desktop.cancelPrintDialog();
  desktop.click(*window.ToolButton11);
  EXPECT_TRUE(desktop.printJobs().empty());
  EXPECT_EQ(window.generations, 1);

  desktop.answerPrintDialog(3);
  window.setCaption("Náhled března");
  desktop.click(*window.ToolButton11);
  ASSERT_EQ(desktop.printJobs().size(), 1u);
  EXPECT_EQ(desktop.printJobs()[0].title, "Náhled března - Kvelbor 1.4");
  EXPECT_EQ(desktop.printJobs()[0].copies, 3);
  EXPECT_EQ(desktop.printJobs()[0].pages.pageCount(), 3);
  EXPECT_EQ(window.generations, 2);  // generated again for the printer
  EXPECT_TRUE(desktop.messages().empty());
  EXPECT_EQ(desktop.printDialogs().size(), 2u);
}

// The job failure appears as one error box captioned Chyba whose text contains the printer's
// message, and no job is recorded.
TEST_F(ReportPreviewWindowTest, AFailedPrintReportsChybaAndNeverSuccess) {
  CountingWindow& window = open();
  desktop.answerPrintDialog(2);
  desktop.failNextPrintJob("Tiskárna je vypnutá.");
  desktop.answerNextMessage(MessageResult::Ok);
  desktop.click(*window.ToolButton11);
  EXPECT_TRUE(desktop.printJobs().empty());
  ASSERT_EQ(desktop.messages().size(), 1u);
  EXPECT_EQ(desktop.messages()[0].caption, "Chyba");
  EXPECT_EQ(desktop.messages()[0].icon, MessageIcon::Error);
  EXPECT_NE(desktop.messages()[0].text.find("Tiskárna je vypnutá."), std::string::npos);
}

// Page 1 is drawn before failingRow is set. Moving to page 2 feeds row 4, and then row 5 throws:
// the error goes to a single box, the counter still moves to 2 / 3 and no page is shown. The next
// click draws page 3 from row 7 with no further message.
TEST_F(ReportPreviewWindowTest, APageThatCannotBeDrawnIsOneChybaBoxAndThePreviewGoesOn) {
  CountingWindow& window = open();
  window.pageByPage();
  // Generates again with the seek in place, while failingRow is still 0, so page 1 draws.
  window.QuickRep1->preview();
  window.failingRow = 5;
  desktop.answerNextMessage(MessageResult::Ok);
  desktop.click(*window.ToolButton3);
  ASSERT_EQ(desktop.messages().size(), 1u);
  EXPECT_EQ(desktop.messages()[0].caption, "Chyba");
  EXPECT_EQ(desktop.messages()[0].icon, MessageIcon::Error);
  EXPECT_EQ(desktop.messages()[0].text, "Řádek nelze přečíst.");
  EXPECT_EQ(window.stranky->caption(), "2 / 3");
  EXPECT_EQ(window.QRPreview1->currentPage(), nullptr);
  EXPECT_EQ(desktop.messages().size(), 1u);
  desktop.click(*window.ToolButton3);
  EXPECT_EQ(window.stranky->caption(), "3 / 3");
  ASSERT_NE(window.QRPreview1->currentPage(), nullptr);
  EXPECT_NE(window.QRPreview1->currentPage()->findText("row 7"), nullptr);
  EXPECT_EQ(desktop.messages().size(), 1u);
}

TEST_F(ReportPreviewWindowTest, EveryWayOfClosingEndsThePreviewAndFreesTheWindow) {
  const struct {
    const char* way;
    std::function<void(ScriptedDesktop&, CountingWindow&)> close;
  } ways[] = {
      {"Zavřít", [](ScriptedDesktop& d, CountingWindow& w) { d.click(*w.Button1); }},
      {"Esc", [](ScriptedDesktop& d, CountingWindow& w) { d.pressKey(w, vk::Escape); }},
      {"close box", [](ScriptedDesktop& d, CountingWindow& w) { d.closeBox(w); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.way);
    CountingWindow& window = open();
    // The test's own pointer is dropped so that only the window holds the page document. Expiry
    // after closing shows the window released it.
    std::shared_ptr<const ReportDocument> pages = window.QRPreview1->pages();
    std::weak_ptr<const ReportDocument> attached = pages;
    pages.reset();
    way.close(desktop, window);
    EXPECT_FALSE(owns(dialog, window));
    EXPECT_TRUE(attached.expired());
  }
}

// Cancelling returns false before the input writer runs. Three copies run the writer once and
// print 4 records on two pages under the caption it wrote. A failing job returns false, adds no
// job and shows one Chyba box. Each time the application's component count ends as it began.
TEST_F(ReportPreviewWindowTest, DirectPrintAsksFirstAndLeavesNoWindowBehind) {
  PrintDialog& printDialog = dialog.make<PrintDialog>("PrintDialog1");
  const auto components = app.components().size();
  int written = 0;
  const auto writeInputs = [&](CountingWindow& w) {
    ++written;
    w.setCaption("Přehled kč za měsíc Březen");
  };

  desktop.cancelPrintDialog();
  EXPECT_FALSE(printReportDirectly<CountingWindow>(app, printDialog, writeInputs,
                                                   designOf(StartZoom::HundredMarked, false), "1", 4));
  EXPECT_EQ(written, 0);
  EXPECT_TRUE(desktop.printJobs().empty());
  EXPECT_EQ(app.components().size(), components);

  desktop.answerPrintDialog(3);
  EXPECT_TRUE(printReportDirectly<CountingWindow>(app, printDialog, writeInputs,
                                                  designOf(StartZoom::HundredMarked, false), "1", 4));
  EXPECT_EQ(written, 1);
  ASSERT_EQ(desktop.printJobs().size(), 1u);
  EXPECT_EQ(desktop.printJobs()[0].title, "Přehled kč za měsíc Březen - Kvelbor 1.4");
  EXPECT_EQ(desktop.printJobs()[0].copies, 3);
  EXPECT_EQ(desktop.printJobs()[0].pages.pageCount(), 2);
  EXPECT_EQ(app.components().size(), components);

  desktop.answerPrintDialog(1);
  desktop.failNextPrintJob("Není papír.");
  desktop.answerNextMessage(MessageResult::Ok);
  EXPECT_FALSE(printReportDirectly<CountingWindow>(app, printDialog, writeInputs,
                                                   designOf(StartZoom::HundredMarked, false), "1", 4));
  EXPECT_EQ(desktop.printJobs().size(), 1u);
  ASSERT_EQ(desktop.messages().size(), 1u);
  EXPECT_EQ(desktop.messages()[0].caption, "Chyba");
  EXPECT_EQ(app.components().size(), components);
}

}  // namespace
}  // namespace kvelbor
